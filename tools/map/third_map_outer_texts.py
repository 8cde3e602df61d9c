#!/usr/bin/env python3
"""Adds the texts of the third table's third-map scripts to assets/fonts/script_string.xml.

As second_chapter_texts.py: every key below replaces a key of its name, every other key stays.
The instruments, the assassin's story, the coffins and hall, the guards, talismans and the
beast doors; the inspect tips of the halls after them. "script_5030_text_1" and
"script_5101_text_1" keep the second map's words, which these scripts share. Run it again after
editing the texts.
"""

import second_chapter_texts

# The five instruments: title (also the tip without the instrument), the one answer, the tip once set.
INSTRUMENTS = [
    ("An empty rack for a set of bells.", "Hang the bells", "The bells hang in their rack and ring once, softly."),
    ("A stand with a hollow shaped like a drum.", "Set the drum", "The drum settles into the stand with a dull beat."),
    ("A frame for a chime stone.", "Hang the chime stone", "The chime stone hangs and hums a long, low note."),
    ("A small niche shaped for an ocarina.", "Lay the ocarina", "The ocarina fits its niche; wind whistles through it."),
    ("A cradle for a clay pipe.", "Lay the pipe", "The pipe rests in its cradle and sighs a single tone."),
]

TEXTS = {
    "script_5001_text_1": "A bronze cauldron, its legs cast as kneeling musicians.",
    "script_5002_text_1": "A stele: \"Let five voices sing, and the door will listen.\"",
    "script_5003_text_1": "A row of bronze bells on a fallen rack. One of them is still whole.",
    "script_5004_text_1": "A toppled stand. Among the shards lies a chime stone without a crack.",
    "script_5005_text_1": "Five stands face the door, each waiting for its instrument.",
    "script_5006_text_1": "Musicians are painted on the wall, five of them, each with a different instrument.",
    "script_5007_text_1": "A clay tablet lists the five voices: bells, drum, stone, ocarina and pipe.",
    "script_5008_text_1": "A heavy door without a handle. Five stands wait before it.",
    "script_5024_text_1": "The five voices sound together. With a groan, the door swings open.",
    "script_5025_text_1": "A stele: \"The music of this hall was made for the dead.\"",
    "script_5026_text_1": "An open coffin. The bones inside wear a musician's robe.",
    "script_5027_text_1": "A stele: \"The players were buried beside their lord.\"",
    # The guarded coffin at (167, 48).
    "script_5028_text_1": "A coffin bound with bronze chains. Something inside shifts.",
    "script_5029_text_1": "Break the chains",
    "script_5031_text_1": "The chains fall away and the lid bursts open.",
    "script_5031_1_text_1": "A guard in rusted armour climbs out, sword in hand.",
    "script_5032_text_1": "The chains are old. Break them?",
    "script_5071_text_1": "The chained coffin lies open and empty.",
    "script_5071_text_2": "Only the rust of its guard's armour is left inside.",
    "script_5071_text_3": "Whatever it protected is yours now.",
    "script_5072_text_1": "Among the rust lies something the guard kept safe.",
    # Coffins of the east and west wings.
    "script_5035_text_1": "A coffin of the west wing. A servant lies here with a broom of bronze.",
    "script_5035_text_2": "A coffin of the west wing. A cook lies here with a ladle in her hands.",
    "script_5035_text_3": "A coffin of the east wing. A scribe lies here, brush still between his fingers.",
    "script_5035_text_4": "A coffin of the east wing. A groom lies here with a horse's bridle.",
    # The assassin's story: the stone table, the sleeper's coffin and the main coffin.
    "script_5070_text_1": "A stone table. A hollow in its top is shaped like a dagger.",
    "script_5073_text_1": "A great coffin carved with a hunting scene.",
    "script_5074_text_1": "The lid is heavy, but it moves. Open the coffin?",
    "script_5075_text_1": "The lid slides aside. The sleeper inside opens his eyes.",
    "script_5076_text_1": "The sleeper falls still. On his chest lies a sealed letter.",
    "script_5077_text_1": "\"Vorhal guarded the assassin's secret. Now you carry it.\"",
    "script_5078_text_1": "The main coffin of the hall, sealed with lacquer and gold.",
    "script_5079_text_1": "Inside lies a woman in a warrior's robe.",
    "script_5079_text_2": "Her hands are folded over an empty sheath.",
    "script_5079_text_3": "A wound runs across her throat, old and clean.",
    "script_5079_text_4": "Someone laid her here with care.",
    "script_5079_text_5": "But her blade is gone.",
    "script_5079_text_6": "The sheath is carved with the name Teskor.",
    "script_5080_text_1": "Lay the dagger back",
    "script_5081_text_1": "Take it",
    "script_5082_text_1": "The sheath is empty. Lay the dagger in it?",
    "script_5083_text_1": "Lay the dagger in the sheath",
    "script_5084_text_1": "The dagger slides into the sheath.",
    "script_5084_text_2": "The air in the hall grows cold.",
    "script_5084_text_3": "The woman's eyes open.",
    "script_5084_text_4": "She sits up and looks at you.",
    "script_5085_text_1": "\"I was sent to kill the lord of this tomb.\"",
    "script_5086_text_1": "\"I reached him, and I failed.\"",
    "script_5087_text_1": "\"His guards cut me down beside his throne.\"",
    "script_5088_text_1": "\"He had me buried here, in honour, with my blade stolen.\"",
    "script_5089_text_1": "\"A killer without her blade cannot rest.\"",
    "script_5090_text_1": "\"You gave it back to me.\"",
    "script_5091_text_1": "\"Go on. He is still waiting for someone braver than me.\"",
    "script_5092_text_1": "She lies down again.",
    "script_5092_text_2": "Her face is calm now.",
    "script_5092_text_3": "The coffin closes by itself.",
    "script_5146_text_1": "The dagger fits the hollow in the table. Lay it back?",
    "script_5147_text_1": "A dagger lies in the hollow of the table. Take it?",
    # The hall's coffins and stele.
    "script_5109_text_1": "A stone table with a set of grave goods laid out in order.",
    "script_5114_text_1": "A coffin carved with clouds, its lid cracked.",
    "script_5115_text_1": "Inside lies a minister in a robe of faded silk.",
    "script_5116_text_1": "His seal of office is still tied to his belt.",
    "script_5117_text_1": "He was buried in the hall of the lord he served.",
    "script_5119_text_1": "A coffin carved with waves, its lid askew.",
    "script_5123_text_1": "One of the hall's three coffins, set in a row before the throne.",
    "script_5124_text_1": "The lid slides aside.",
    "script_5125_text_1": "A general lies inside, his armour laced with gold.",
    "script_5126_text_1": "His helmet bears a crest of four beasts.",
    "script_5127_text_1": "He holds a broken spear against his chest.",
    "script_5128_text_1": "Inside lies a young prince with a bow of black wood.",
    "script_5129_text_1": "His face is covered with a mask of jade.",
    "script_5130_text_1": "The first of the hall's three coffins, larger than the others.",
    "script_5131_text_1": "Inside lies the chancellor of the river towns.",
    "script_5132_text_1": "In his hands, a scroll with the names of everyone buried here.",
    "script_5138_text_1": "A coffin of the lower hall. Its owner was buried with his dogs.",
    # The guards and the talismans.
    "script_5133_text_1": "The guard is beaten. What it kept lies open.",
    "script_5134_text_1": "The guard still stands watch. It will fight again.",
    "script_5136_text_1": "An altar with a bowl for offerings.",
    "script_5136_text_2": "You lay the offering in the bowl.",
    "script_5136_text_3": "Something clicks beneath the altar.",
    "script_5136_text_4": "A small drawer slides open.",
    "script_5136_text_5": "Inside lies a gift for whoever remembered the dead.",
    "script_5145_text_1": "The dagger in your pack grows warm.",
    "script_5145_text_2": "The floor gives way and carries you elsewhere.",
    # The beast doors' second tip.
    "script_3273_text_1": "Somewhere in the hall a beast statue turns its head.",
    # Memorandum entries.
    "bwl_str_127": "A stele by the cauldron: this tomb's lord heard music no living ear could hear.",
    "bwl_str_136": "Under a stone lid: a list of the dead buried with the lord, and what each was given.",
    "bwl_str_137": "Four talismans make one seal. Together they name the guards of the beast hall.",
    "bwl_str_138": "A chancellor's scroll: the lord of the river towns took his court into the grave.",
    "bwl_str_139": "Two caskets, one key: the builders hid their tools where only they would look.",
}

for n, (title, option, tip) in zip(range(5009, 5024, 3), INSTRUMENTS):
    TEXTS["script_%d_text_1" % n] = title
    TEXTS["script_%d_text_1" % (n + 1)] = option
    TEXTS["script_%d_text_1" % (n + 2)] = tip

# Inspect tips of the halls: one line or a few, in the order of their numbers.
TIPS = {
    5033: ["A brazier, cold for a thousand years."],
    5034: ["A painted screen: a hunt in the mountains."],
    5036: ["A bronze mirror, green with age."],
    5037: ["A painted screen: the lord on his throne, musicians at his feet."],
    5038: ["A rack of halberds, their shafts gone to dust."],
    5039: ["A clay horse without a rider."],
    5040: ["A jar of grain, sealed with wax."],
    5041: ["A bronze lamp in the shape of a kneeling girl."],
    5042: ["A pile of bamboo slips, the cords rotted away."],
    5043: ["A wall painting of a feast.", "The guests all have their eyes closed."],
    5044: ["A bronze tripod, its legs cast as tigers."],
    5045: ["Carved in the floor, a map of the tomb. One hall is scratched out."],
    5046: ["A clay figure of a dancer, her sleeves flying."],
    5047: ["A row of clay soldiers.", "One of them has been turned to face the wall."],
    5048: ["A chest of lacquered wood, empty."],
    5049: ["A bronze bell too large to lift."],
    5050: ["A water clock, its basin dry."],
    5051: ["A cauldron of bronze, its inside black with soot."],
    5052: ["A stele: \"Those who walk softly walk longest.\""],
    5053: ["A painted wall of cranes.", "One crane is painted flying the wrong way."],
    5054: ["A long inscription on the wall.", "It lists the victories of the lord of the river towns.",
           "The last line is unfinished.", "The carver's chisel still lies below it."],
    5055: ["A clay scribe at a low desk.", "His scroll reads: \"Counted today: nine hundred graves.\"",
           "The number has been corrected twice."],
    5056: ["A heap of broken pottery.", "Someone searched here long ago."],
    5057: ["A wall painting of the tomb being built.", "Workers haul stone up a ramp.",
           "At the top, the lord watches.", "Below, the workers' graves are already dug."],
    5058: ["A small shrine.", "The offerings in it are fresh.", "No one has been here for centuries."],
    5059: ["A chair of black wood, too small for a grown man."],
    5060: ["A bronze tiger crouching, its eyes inlaid with shell."],
    5061: ["A stele: \"The west wing was for those who served.\""],
    5062: ["A table set for a meal that was never eaten."],
    5063: ["A jade disc hung on a silk cord."],
    5064: ["A clay dog asleep by the door."],
    5065: ["A quiver of arrows, their fletching gone."],
    5066: ["A lacquered box of combs and mirrors."],
    5067: ["A drum with a skin of leather, split down the middle."],
    5068: ["A stele: \"The east wing was for those who advised.\""],
    5069: ["A table of inlaid stone, a game of go left unfinished."],
    5093: ["A cauldron filled with rainwater that never dries."],
    5094: ["A stele: \"Walk east to find the lord; walk west to find his servants.\""],
    5095: ["A tray of offerings.", "Among the dust lies something of value."],
    5096: ["A wall of carved faces.", "Each has its mouth open.", "One of them whispers."],
    5097: ["A pit full of bones.", "They are horses'.", "They were buried with their harness on."],
    5098: ["A mechanism of bronze wheels in the wall."],
    5099: ["A pillar carved with a dragon.", "Its claws hold a pearl of stone.", "The pearl turns."],
    5100: ["A chest with a lock in two halves.", "Inside, something rattles."],
    5102: ["A talisman of bronze, the first quarter of a seal.", "It shows the head of a bird.",
           "Its edge is cut to match another."],
    5103: ["A talisman of bronze, the second quarter of a seal.", "It shows a dragon's coil.",
           "Its edge is cut to match another."],
    5104: ["A talisman of bronze, the third quarter of a seal.", "It shows a tiger's paw.",
           "Its edge is cut to match another."],
    5105: ["A talisman of bronze, the last quarter of a seal.", "It shows a turtle's shell.",
           "Its edge is cut to match another."],
    5110: ["A cauldron cast with the faces of four beasts."],
    5111: ["A wall painting of the beast hall.", "Each beast stands on a floor of tiles."],
    5112: ["A clay guard holding a lamp.", "Its lamp is still warm."],
    5113: ["A stele: \"The minister rests beside the lord he counselled.\""],
    5118: ["A stele: \"The treasurer rests beside the gold he counted.\""],
    5120: ["A stele: \"The court followed its lord into the dark.\""],
    5121: ["A stele set into a cauldron: \"He heard music no one else heard.\""],
    5122: ["A stele: \"Three coffins before the throne; open them in any order.\""],
    5135: ["A stele: \"Dig where the floor is soft.\""],
    5137: ["A cauldron, its rim worn smooth by many hands."],
    5140: ["A talisman of jade.", "It is carved with a closed eye.", "It is cold to the touch."],
    5141: ["A small altar, its incense long burned away."],
    5142: ["A talisman of jade carved with an open hand.", "It fits in your palm."],
    5143: ["A niche in the wall.", "Something was taken from it, and something else left in its place."],
    5144: ["A talisman of jade.", "It is carved with a mouth sewn shut.", "It hums faintly."],
    5186: ["A stele: \"The builders' tools were buried with the builders.\""],
    5189: ["A heap of spent torches by the wall."],
}
for n, lines in TIPS.items():
    for page, line in enumerate(lines, 1):
        TEXTS["script_%d_text_%d" % (n, page)] = line
for page, line in enumerate(["A wheel turns somewhere behind the wall.", "Chains rattle.", "Dust falls."], 1):
    TEXTS["script_5098_%d_text_1" % page] = line


if __name__ == "__main__":
    second_chapter_texts.write(TEXTS)
