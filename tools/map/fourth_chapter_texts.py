#!/usr/bin/env python3
"""Adds the fourth chapter's script texts to assets/fonts/script_string.xml: the tomb of the eight
lords, with its steles, ghosts, coffins, curse, zithers, escort, mirror hall and gambler.

As second_chapter_texts.py: every key below replaces a key of its name, every other key stays.
The leave, open and decline answers the scripts share are the first tables'. Run it again after
editing the texts.
"""

import second_chapter_texts


def numbered(first, lines):
    """"script_<n>_text_1" keys from `first` on, one per line."""
    return {"script_%d_text_1" % (first + i): line for i, line in enumerate(lines)}


TEXTS = {}
# Inspect tips of the halls.
TEXTS.update({
    # The stele by the entrance warns a young party and says where its strength is found.
    "script_3304_text_1": "A stele: \"Eight lords sleep here. Their guards crush the young. The beasts of these "
                          "halls carry what a party needs to grow.\"",
    "script_3356_text_1": "A stele: \"The first lord ruled by the sword and was buried with it.\"",
    "script_3357_text_1": "A stele: \"The fourth lord loved music more than his people.\"",
    "script_3358_text_1": "A stele: \"The last lord built this tomb and never left it.\"",
    "script_3397_text_1": "The ground here is scorched black in a perfect circle.",
    "script_3398_text_1": "A heap of broken spears, bound with rotted rope.",
    "script_3401_text_1": "Offering bowls, licked clean by something long ago.",
    "script_3402_text_1": "A stele: \"What the cauldron takes, it gives back changed.\"",
    "script_3413_text_1": "Your own face looks back at you from the polished floor.",
})
# The iron door that needs its key, the sealed door and the plain door.
TEXTS.update(numbered(3305, [
    "A heavy iron door, its lock shaped like a coiled snake.",
    "The snake-shaped key fits the lock. Turn it?",
    "Turn the key",
    "The door will not move.",
]))
TEXTS["script_3472_text_1"] = "An iron door sealed with wax and a lord's seal. Something else must break it."
TEXTS["script_3465_text_1"] = "A wooden door, barred from the other side by a lock you cannot reach."
TEXTS["script_3466_text_1"] = "Use the bronze key"
TEXTS.update(numbered(3405, ["An iron door, locked. The keyhole is small and square.", "Use the square key?"]))
# The first lord's ghost.
TEXTS.update(numbered(3309, [
    "Who walks in my hall with living feet?",
    "I am Fendar, first of the eight. I ruled the river towns before the flood.",
    "My brothers lie deeper. Each guards a piece of the way down.",
    "The king's guards break young blood. Grow strong on the beasts of these halls first.",
    "Go on, then. I am tired of guarding an empty door.",
]))
# The object with three puzzles.
TEXTS["script_3463_text_1"] = "A lacquered chest with a lid of sliding tiles."
TEXTS["script_3464_text_1"] = "Beneath the first lid lies a second one."
TEXTS["script_3314_text_1"] = "The chest is empty now."
# The steles: the choice to read on, and each stele's words and closing lines.
TEXTS.update(numbered(3315, [
    "The first stele: \"In the year of the long rain, the eight lords swore an oath of blood.\"",
    "Read on",
    "Something is written lower down, half worn away.",
    "\"...and whoever breaks the oath shall wander without a grave...\"",
    "The stone grows warm under your hand.",
    "A low note sounds somewhere in the walls.",
    "The second stele: \"The oath was broken by the youngest, for the love of a singer.\"",
    "\"...the seven turned on him, and the singer was walled up alive...\"",
    "A cold wind passes through the hall.",
    "Somewhere far away, a zither string snaps.",
    "The third stele: \"They buried him in three coffins, that he might never be whole.\"",
    "\"...his head, his heart and his hands, each under its own lid...\"",
    "The floor shudders.",
    "The dust on the stele forms letters you cannot read.",
    "The fourth stele: \"Who reads all four calls the guardian of the oath.\"",
    "The stele is silent now.",
    "The guardian falls, and its armour rings like a bell.",
    "Behind the stele, the stone slides aside.",
]))
TEXTS["script_3497_text_1"] = "A shape of bronze and smoke rises from the stele!"
TEXTS.update(numbered(3333, [
    "You woke the guardian and put it back to sleep. Well done.",
    "Take this. I never had a use for it.",
]))
TEXTS.update(numbered(3335, ["A panel of sliding stone blocks is set into the wall.",
                             "The last block falls into place with a click."]))
# Hadrum's story.
TEXTS.update(numbered(3337, [
    "I am Hadrum, the third lord. Sit, if the living still sit.",
    "You have read the steles. Let me tell you what they leave out.",
    "The youngest of us was Jorrick. He was kind, and that was his fault.",
    "He loved a singer from the hill towns. She played the zither for him every night.",
    "The oath forbade us wives, heirs, anything that might divide us.",
    "When the others learned of her, they called a council.",
    "I voted for mercy. I was alone.",
    "They walled her up in the music room while she played.",
    "Jorrick went mad. He cursed us all with his last breath.",
    "We buried him in three coffins, and still he would not lie still.",
    "His curse lives in this floor. It will find you if you are careless.",
    "Belvor, the fifth, learned how to lift it. Find him.",
    "Corsen built the mirrors. He trusted no one, not even his reflection.",
    "The gambler came later. He was never one of us.",
    "He wandered in, lost, and bet his life against the tomb. He is still playing.",
    "The singer still plays too, if you listen.",
    "Play her melody and she may rest.",
    "I have talked too long. The dead have little else to do.",
    "Go. And do not trust the floor near the cauldron.",
]))
# The three coffins of the ghost door: tip, choice, four pages and the note when empty, each.
for first, part in ((3359, "head"), (3367, "heart"), (3375, "hands")):
    TEXTS["script_%d_text_1" % first] = "A narrow coffin. A name is scratched out on its lid."
    TEXTS["script_%d_text_1" % (first + 1)] = "Open the coffin?"
    TEXTS["script_%d_text_1" % (first + 2)] = "Lift the lid"
TEXTS.update(numbered(3362, [
    "The coffin is empty.",
    "Inside lies a skull wrapped in silk.",
    "A thin voice: \"Give me back my head...\"",
    "The silk is embroidered with a zither.",
    "You take the skull. It is lighter than it should be.",
]))
TEXTS.update(numbered(3370, [
    "Inside lies a heart of red stone.",
    "It beats once when you touch it.",
    "A thin voice: \"Give me back my heart...\"",
    "You take the stone heart.",
    "The coffin is empty.",
]))
TEXTS.update(numbered(3378, [
    "Inside lie two hands of bone, clasped as if in prayer.",
    "Their fingers are worn, like a musician's.",
    "A thin voice: \"Give me back my hands...\"",
    "You take the hands. They hold a small iron key.",
    "The coffin is empty.",
]))
# Jorrick behind the ghost door.
TEXTS["script_3383_text_1"] = "You brought me back together. After all this time."
TEXTS.update(numbered(3384, [
    "The ghost gathers itself: a young man in a torn robe.",
    "\"I am Jorrick. I broke the oath, and I would break it again.\"",
    "\"They took her from me. I took the tomb from them.\"",
    "\"Every lord here is bound to me by my curse.\"",
    "\"But I am tired. Curses are heavy to carry.\"",
    "\"Find her. She still plays in the music room.\"",
    "\"Play her song on the second zither, the one I made for her.\"",
    "\"If she rests, perhaps I can rest too.\"",
    "He looks at his hands, then at you.",
    "\"The way down lies past the mirrors. Corsen guards it.\"",
    "\"Tell him I forgive him. He will not believe it.\"",
    "The ghost fades, and the door behind him opens.",
    "In the quiet, you hear a zither, very faint.",
]))
# The cauldron and its mechanism.
TEXTS["empty_string"] = "Something lies at the bottom of the cauldron."
TEXTS["script_3399_text_1"] = "A great bronze cauldron, cold for centuries. Its legs are lion's paws."
TEXTS["script_3400_text_1"] = "Something turns inside the cauldron's base with a grinding sound."
# Belvor, who opens a way and lifts the curse.
TEXTS.update(numbered(3403, ["I am Belvor, the fifth. You walk well for someone cursed.",
                             "Let me open the way. I was always the one with keys."]))
TEXTS.update(numbered(3407, [
    "The floor gives way into a pit of black water!",
    "Something cold grips your ankle, then lets go.",
    "You feel Jorrick's curse settle on you like wet cloth.",
]))
TEXTS.update(numbered(3410, ["I can lift the curse, if you hold still.",
                             "There. You are free of it, for now."]))
TEXTS["script_3412_text_1"] = "The stone square has sealed itself."
# The mirror hall.
TEXTS.update(numbered(3414, [
    "A pedestal with a round hollow on top.",
    "Place a mirror on the pedestal?",
    "Set it down",
    "Take the mirror back?",
    "Take it",
    "A mirror rests on the pedestal, catching the light.",
    "The mirrors blaze, and the door of the hall grinds open.",
]))
# Corsen's six lines.
TEXTS.update(numbered(3421, [
    "You found your way through my mirrors. No one has before.",
    "I am Corsen, the seventh. I trusted nothing I could not see twice.",
    "Jorrick sent you? He forgives me? Nonsense.",
    "...",
    "Then perhaps I can forgive myself.",
    "Pass. The way down is open.",
]))
# After the ghost show.
TEXTS.update(numbered(3428, [
    "The painted figures stand still again.",
    "One of them holds out an empty hand.",
    "Give it the jade figurine?",
    "Give it",
    "The figure's hand closes. A panel slides open in the floor.",
]))
TEXTS["script_3433_text_1"] = "A plain coffin, its lid already pushed aside. Only dust inside."
TEXTS["script_3452_text_1"] = "A coffin of black wood. Something glitters under the shroud."
# The gambler: his welcome, the five bets, the wins, losses and farewell.
TEXTS.update(numbered(3434, [
    "Ah, company! Nobody has sat at my table for a hundred years.",
    "Come back with grave coins to lose.",
    "Take the bet",
    "Not tonight",
    "First bet: three thousand grave coins. Play?",
    "Too few grave coins. Come back when you have nerve.",
    "Ha! The house wins.",
    "Unlucky. Another time.",
    "Beginner's luck.",
    "You win this round. Do not get used to it.",
    "Second bet: eight thousand. Play?",
    "Third bet: fifteen thousand. Play?",
    "Fourth bet: thirty thousand. Play?",
    "Last bet: fifty thousand. All or nothing?",
]))
TEXTS.update(numbered(3468, ["Again? You must be cheating.", "You are costing me my afterlife.",
                             "Enough! Take it and leave me be."]))
TEXTS["script_3471_text_1"] = "Five games. Nobody has ever lasted five games."
TEXTS["script_3500_text_1"] = "I lost this tomb to you fair and square. Go on, before I change my mind."
# The zithers and the singer.
TEXTS.update(numbered(3448, ["A zither of pale wood, its strings still taut.", "Pluck the strings"]))
TEXTS.update(numbered(3450, ["A second zither, carved with a young man's name.", "Play her song"]))
TEXTS.update(numbered(3453, ["Who plays my song? It has been so long...",
                             "Thank you. Tell Jorrick I am not angry any more."]))
TEXTS["script_3455_text_1"] = "The zither is silent."
TEXTS["script_3501_text_1"] = "The second zither rests. Its song is finished."
# The escort over the plates.
TEXTS.update(numbered(3456, [
    "A girl, alone down here? Walk with us; it is safer together.",
    "Stay close. I know where the floor is safe.",
    "This is where I leave you. Thank you for walking with me.",
    "Three stones in the wall slide back with a rumble.",
    "Stand still! The plate will carry us.",
    "This one too. Jump when I say.",
    "There is nothing more here.",
]))
TEXTS["script_3467_text_1"] = "The plate sinks under your feet."


if __name__ == "__main__":
    second_chapter_texts.write(TEXTS)
