#!/usr/bin/env python3
"""Adds the texts of the fourth map's puzzles, fights, tips and story pages of the third script
table to assets/fonts/script_string.xml, as second_chapter_texts.py does for its own: every key
below replaces a key of its name, every other key stays. The leave and decline answers these
scripts share are the first tables'. Run it again after editing the texts.
"""

import second_chapter_texts

# The scholar's account on the stele by the elders' hall, one page each.
ACCOUNT = [
    "I came to this valley to copy the tomb's inscriptions. I stayed to count its dead.",
    "The tomb was built for Dravik, who called himself the last king of the gorge.",
    "He feared death so much that he would not die alone.",
    "Eight lords of his court were walled in behind him, still breathing.",
    "Their ghosts keep the gate to his hall. Their voices can still be heard through the stone.",
    "Four elders of the ghost valley served him as seers. They serve him still.",
    "A fifth elder refused, and was sealed in a coffin of his own.",
    "The king's builders laid five plates of the elements before the west door.",
    "Metal, wood, water, fire and earth: each feeds the next, and only in that order.",
    "The censers of the east hall were lit once, on the day of the burial.",
    "It is said the coffin tables open only when the censers burn again.",
    "Two altars guard the king's stair. Each holds a part of his strength.",
    "Break them, and the king rises weakened. Leave them, and he rises whole.",
    "The ring of sixteen stones in the west answers only when every stone is lit.",
    "My lamp is burning low. I have written what I know.",
    "If you read this, go no further than you must.",
    "And if you must, take your dead with you when you leave.",
]

# The coffins of the servants' hall, one page each, and the nine coffins of the last gallery.
SERVANT_COFFINS = [
    "A cook, buried with a ladle of bronze.",
    "A groom, buried with a horse's bridle.",
    "A scribe, his brush still tucked behind his ear.",
    "A musician, a broken zither across his chest.",
    "A maid, her hair pinned with a comb of bone.",
    "A guard, his sword rusted to the scabbard.",
    "A child, small hands folded over a clay bird.",
    "An old woman, buried with a basket of dried herbs.",
]
GALLERY_COFFINS = [
    "A coffin of red lacquer. The one inside was a general, by the armour.",
    "A coffin of black lacquer. The one inside wears a steward's seal.",
    "A plain coffin, one of a row. Its sleeper wears no name.",
]

# The illusion elder's fourteen pages, read from his coffin lid.
ELDER_STORY = [
    "\"I was the fifth seer of the ghost valley.\"",
    "\"When Dravik ordered his lords walled in, I spoke against it.\"",
    "\"He did not strike me. He smiled, and asked me to read his fate.\"",
    "\"I saw him in a hall of stone, alive, alone, for a thousand years.\"",
    "\"I told him so. He thanked me.\"",
    "\"Then he ordered my coffin built beside his own.\"",
    "\"My brothers read the stars for him, and were rewarded.\"",
    "\"They are bound to this valley as surely as I am.\"",
    "\"Beat them, and the binding weakens.\"",
    "\"I cannot leave. But my words can.\"",
    "\"The king draws strength from the two altars by his stair.\"",
    "\"Break them before you face him.\"",
    "\"And when you stand before him, do not answer his questions.\"",
    "\"He has had a thousand years to think of them.\"",
]

# Dravik's last pages, after the final battle.
DRAVIK_END = [
    "Dravik falls to his knees on the cold stone of his hall.",
    "\"A thousand years,\" he says, \"and it was you who came.\"",
    "His crown of iron cracks down the middle.",
    "\"My lords... tell them they may go.\"",
    "Far off, behind the eight doors, a sigh runs through the walls.",
    "The torches along the stair gutter and go out one by one.",
    "In the dark, the king's body turns to ash, and the ash to nothing.",
    "Only his seal remains, heavy and warm in your hand.",
    "The ghost valley is quiet at last.",
    "You find the way out by the light of your own lamp.",
]

TEXTS = {
    # Steles and tips.
    "script_5148_text_1": "A stele: \"Those who enter the king's valley leave their names at the gate.\"",
    "script_5155_text_1": "A stele: \"The censers burn for the king; the king burns for no one.\"",
    "script_5149_text_1": "Look: the four censers. Something moves behind them.",
    # The censers.
    "script_5178_text_1": "A censer of black bronze, cold. A shadow crouches behind it.",
    "script_5151_text_1": "Fight it",
    "script_5152_text_1": "All four censers burn. Across the hall, a coffin table shifts on its base.",
    # The coffin tables.
    "script_5156_text_1": "A coffin table, its lid fastened down with bronze pins.",
    "script_5157_text_1": "The pins slide out by themselves. The lid lifts.",
    "script_5158_text_1": "A second coffin table. Four hollows in its top wait for the censers' light.",
    "script_5159_text_1": "The censers' light falls on the table. Its lid can be moved now.",
    "script_5160_text_1": "Push the lid",
    "script_5161_text_1": "The lid grinds aside. Somewhere, another table answers with a click.",
    # The lords' door and their ghosts.
    "script_5154_text_1": "\"You have come for the lords? Then you have brought their token.\"",
    "script_5153_text_1": "\"This door was shut on the eight lords of the court.\"",
    "script_5153_text_2": "\"It opens only for the token of their house.\"",
    "script_5153_text_3": "\"Without it you will hear them, and never see them.\"",
    "script_5153_text_4": "\"Come back when you carry it.\"",
    "script_5170_text_1": "\"We were eight, and we were loyal.\"",
    "script_5170_text_2": "\"He asked us to follow him into the dark, and we did.\"",
    "script_5170_text_3": "\"We did not know he meant us to stay.\"",
    "script_5170_text_4": "\"Open the way to his hall. We will not hold you.\"",
    "script_5170_text_5": "\"Go, and end what we could not.\"",
    # Dravik's words.
    "script_5171_text_1": "\"Who walks in my valley without leave?\"",
    "script_5171_text_2": "\"Come up the stair, then. I have waited long enough.\"",
    "script_5175_text_1": "\"So. The seers failed, and the lords let you pass.\"",
    "script_5175_text_2": "\"Kneel, and I will let you serve me as they did.\"",
    "script_5177_text_1": "\"No... not yet...\"",
    "script_5177_text_2": "\"I was promised a thousand more years...\"",
    "script_5177_text_8": "\"Who promised it? I cannot remember.\"",
    "script_5182_text_1": "A spot where the stone is scorched black. The air here is hard to breathe.",
    "script_5182_text_2": "The scorch marks have faded. The air is still.",
    # The altars and their stair.
    "script_5181_text_1": "An altar of dark stone, thrumming with a slow heartbeat.",
    "script_5181_text_2": "Break it",
    "script_5187_text_1": "The altar's guardian wakes.",
    "script_5181_text_3": "The altar cracks and its light drains away. A way opens beside it.",
    "script_5172_text_1": "A stair carved with the king's victories.",
    "script_5172_text_2": "The first step gives a little under your weight.",
    "script_5173_text_1": "The carvings here show the king's coronation.",
    "script_5173_text_2": "The second step gives way with a grinding sound.",
    "script_5174_text_1": "The last carving shows the king in his tomb, his eyes open.",
    "script_5174_text_2": "The third step sinks, and the stair falls silent.",
    # The elders.
    "script_5165_text_1": "A coffin wound with chains. The chains are warm, as if something strains against them.",
    "script_5167_text_1": "The fourth elder falls. Somewhere, the chains of a coffin go slack.",
    "script_5179_text_1": "The chains fall from the coffin. The lid is carved with writing.",
    "script_5169_text_1": "\"You beat my brother too. Take what I kept for this day.\"",
    # The study's coffins.
    "script_5168_text_1": "The coffin of the king's tutor, his books stacked at his feet.",
    "script_5168_text_2": "Among the books, a purse of old coins.",
    "script_5168_text_3": "The coffin of the king's physician, a case of needles by her hand.",
    "script_5168_text_4": "Beneath the case, a few vials still sealed.",
    "script_5168_text_5": "The coffin of the king's astronomer.",
    "script_5168_text_6": "His charts show the same star, night after night.",
    "script_5168_text_7": "Folded in the last chart is something of value.",
    # The memorandum page the illusion elder's coffin adds.
    "bwl_str_131": "The fifth seer saw Dravik's fate and was sealed. Break both altars before the king.",
}

for n, line in enumerate(ACCOUNT, 1):
    TEXTS["script_5163_text_%d" % n] = line
for n, line in enumerate(SERVANT_COFFINS, 1):
    TEXTS["script_5164_text_%d" % n] = line
for n, line in enumerate(GALLERY_COFFINS, 1):
    TEXTS["script_5180_text_%d" % n] = line
for n, line in enumerate(ELDER_STORY, 1):
    TEXTS["script_5166_text_%d" % n] = line
for n, line in enumerate(DRAVIK_END, 1):
    TEXTS["script_5188_text_%d" % n] = line


if __name__ == "__main__":
    second_chapter_texts.write(TEXTS)
