#!/usr/bin/env python3
"""Adds the second chapter's script texts to assets/fonts/script_string.xml.

Every key below is written into the text dictionary, replacing a key of the same name; every other
key of the dictionary is kept as it is, in its place. Run it again after editing the texts.
"""

import re
from pathlib import Path
from xml.sax.saxutils import escape

HERE = Path(__file__).resolve().parent
DICTIONARY = HERE.parent.parent / "assets" / "fonts" / "script_string.xml"

TEXTS = {
    # Inspect tips.
    "script_2001_text_1": "An ivory casket, its lid carved with cranes. It is empty but for dust.",
    "script_2002_text_1": "A stone table set with cups. Whoever drank here left long ago.",
    "script_2003_text_1": "Another stone table. Scratched into it: count the plates, then the steps.",
    "script_2004_text_1": "A stone guardian with a spear. Its eyes follow the door to the west.",
    "script_2005_text_1": "A stone guardian with a shield. Moss has grown over its feet.",
    "script_2006_text_1": "A stone guardian, its face worn smooth by dripping water.",
    "script_2007_text_1": "A stone guardian that points at the floor, where four plates lie.",
    "script_2118_text_1": "A carved chair. Nobody has sat in it for a thousand years.",
    "script_2119_text_1": "A low table with an ink stone, dried hard.",
    "script_2120_text_1": "A table laid for a feast that never came.",
    "script_2121_text_1": "A bed of lacquered wood, its curtains long rotted away.",
    "script_2122_text_1": "A stone guardian, half sunk into the floor.",
    # The question at the old shrine and its story.
    "script_2008_text_1": "An old shrine, its offering bowl still warm. Kneel before it?",
    "script_2009_text_1": "Kneel",
    "script_2010_text_1": "Walk on",
    "script_2011_text_1": "A warm wind fills the hall, and a voice speaks from the bowl.",
    "script_2012_text_1": "Long ago a lord named Oskarn ruled the valley below these hills.",
    "script_2013_text_1": "He feared death more than any enemy, and sought a way to outlast it.",
    "script_2014_text_1": "His builders dug this tomb for forty years, and none of them came home.",
    "script_2015_text_1": "He filled it with traps, with guardians, with dreams to lead thieves astray.",
    "script_2016_text_1": "On the day he was laid to rest, his guard swore to keep him for ever.",
    "script_2017_text_1": "The guard keeps that oath still, though his flesh is gone.",
    "script_2018_text_1": "Four offerings open the inner gate. Four plates open the west door.",
    "script_2019_text_1": "A dream waits in the east hall. Do not trust what it shows you.",
    "script_2020_text_1": "The stone piles hide what the guard cares for. Each one you move weakens him.",
    "script_2021_text_1": "The lord's coffin opens only with his own seal.",
    "script_2022_text_1": "Take this gift, and remember that the dead are patient.",
    "script_2023_text_1": "The voice fades. In the bowl lies something that was not there before.",
    # The coffin pair.
    "script_2025_text_1": "A coffin bound with iron bands. The lock wants a bronze seal.",
    "script_2026_text_1": "A coffin of black wood. Its seal slot matches the one beside it.",
    "script_2027_text_1": "Search",
    "script_2028_text_1": "A heap of rags and bones in the corner. Search it?",
    "script_2029_text_1": "Open it",
    "script_2030_text_1": "The lid slides aside. Cold air rolls out, and something stirs.",
    "script_2031_text_1": "Who wakes Tandrel? Who breaks the seal of the loyal?",
    "script_2032_text_1": "Enough. Take what you came for, and let my brother sleep.",
    "script_2033_text_1": "This one is empty. Whoever lay here walked away on his own feet.",
    "script_2115_text_1": "The seal slot stays shut. Without a bronze seal it will not open.",
    # The coffin column.
    "script_2034_text_1": "A plain coffin. The body inside wears a soldier's belt.",
    "script_2035_text_1": "A plain coffin. A scribe lies here, his brush still in his hand.",
    "script_2036_text_1": "A plain coffin. A child's toy lies on the lid.",
    # The illusion.
    "script_2037_text_1": "A coffin sealed by something no hand can see. The hall must be cleared first.",
    "script_3492_text_1": "The air shimmers. The walls fold away, and your friends are gone.",
    "script_3493_text_1": "You stand alone in a hall that cannot be real.",
    "script_3494_text_1": "Four lights burn in the corners. Each one calls to you.",
    "script_3495_text_1": "Follow the lights, and do not step where the floor is cracked.",
    "script_2038_text_1": "The second light flares. You see a village by a river.",
    "script_2039_text_1": "Men with spades walk up the hill, singing.",
    "script_2040_text_1": "They dig a door into the hill, and then a hall behind it.",
    "script_2041_text_1": "Years pass in a breath. The singers grow old.",
    "script_2042_text_1": "A lord in red rides up the hill to see the work.",
    "script_2043_text_1": "He smiles, and orders the door sealed with the workers inside.",
    "script_2044_text_1": "Their voices fall silent one by one.",
    "script_2045_text_1": "Something of them stayed behind, and it is angry.",
    "script_2046_text_1": "The vision darkens. A shape gathers in front of you.",
    "script_2047_text_1": "It has a spade in one hand and nothing where its face should be.",
    "script_2048_text_1": "It does not speak. It only lifts the spade.",
    "script_2049_text_1": "You have no friends here to help you.",
    "script_2050_text_1": "Fight!",
    "script_2053_text_1": "The third light flares. You see the lord alone at night.",
    "script_2054_text_1": "He reads old books by a single candle.",
    "script_2055_text_1": "Every book speaks of one thing: how not to die.",
    "script_2056_text_1": "A shadow stands behind his chair. He does not see it.",
    "script_2057_text_1": "It has been waiting for him a long time.",
    "script_2058_text_1": "The candle goes out. The shadow turns to you.",
    "script_2059_text_1": "You were not meant to see this.",
    "script_2060_text_1": "The shadow attacks!",
    "script_2062_text_1": "The last light flares. You see the lord's funeral.",
    "script_2063_text_1": "A guard in bronze walks beside the coffin.",
    "script_2064_text_1": "He kneels at the door and swears an oath.",
    "script_2065_text_1": "As long as the stones stand, none shall wake my lord.",
    "script_2066_text_1": "The door closes on him too.",
    "script_2067_text_1": "The vision shakes. The floor breaks apart.",
    "script_2068_text_1": "A figure climbs out of the cracks, wearing the lord's red.",
    "script_2069_text_1": "It is not the lord. It only wears his shape.",
    "script_2070_text_1": "Wake up, it whispers. Or stay here for ever.",
    "script_2071_text_1": "Fight your way out of the dream!",
    "script_2128_text_1": "We are back. That coffin held more than bones.",
    # The tomb owner.
    "script_2075_text_1": ("A heavy coffin, colder than the stone around it. Its guard's blow takes over half of "
                           "anyone's blood: come with a companion. Open it?"),
    "script_2076_text_1": "The lid lifts. The guard no longer stands in your way.",
    "script_2077_text_1": "A round hollow in the lid waits for a seal. You do not have it.",
    "script_2078_text_1": "A round hollow in the lid, the size of a seal. Press a seal into it?",
    "script_2079_text_1": "Press the seal",
    "script_2080_text_1": "So. Thieves with manners. You found my seal.",
    "script_2081_text_1": "I am Oskarn. I built this place to keep death out.",
    "script_2082_text_1": "It kept me in instead.",
    "script_2125_text_1": "My guard is gone, thanks to you. At last I can rest.",
    "script_3498_text_1": "Take my treasure. I have no more use for it.",
    "script_2083_text_1": "The old lord's body crumbles into dust.",
    "script_2084_text_1": "In the coffin lies a book bound in red leather.",
    "script_2085_text_1": "It is Oskarn's own account, written in a careful hand.",
    "script_2086_text_1": "He writes of the village he burned to build this tomb.",
    "script_2087_text_1": "He writes of the guard who loved him more than his own life.",
    "script_2088_text_1": "He writes of a door to the north that he never dared to open.",
    "script_2089_text_1": "Behind it, he says, lies the road to the older tombs.",
    "script_2090_text_1": "Deeper down, the dead are older, and they do not rest.",
    "script_2091_text_1": "The last pages are blank, but for one line.",
    "script_2092_text_1": "I was wrong. Nobody outlasts death. They only keep it waiting.",
    "script_3499_text_1": "The book falls shut.",
    "script_2093_text_1": "There is nothing more here. It is time to go home.",
    "script_2094_text_1": "Inside lies a bronze seal with a red cord, and the guard's empty armour.",
    # The hidden-door story.
    "script_2106_text_1": "Behind the cracked wall someone is breathing. Break through?",
    "script_2107_text_1": "Break through",
    "script_2108_text_1": "Leave it",
    "script_2109_text_1": "A pale beast guards a prisoner in the dark cell!",
    "script_2097_text_1": "The beast is down. Its prisoner lifts a weary head.",
    "script_2096_text_1": "You came for me? Then I will walk with you as far as the old gate.",
    "script_2095_text_1": "You could not beat it, but you gave me my chance. I am coming with you.",
    "script_2099_text_1": "Wait for me. I know the way through here.",
    "script_2098_text_1": "I will wait here. Come back for me when you go on.",
    "script_2100_text_1": "This is the old gate. My road goes another way. Thank you, friends.",
    "script_2101_text_1": "A small coffin, hidden in the wall of the cell.",
    "script_2102_text_1": "It holds a letter from the prisoner's family, never sent.",
    "script_2103_text_1": "We should bring it to someone who can read it.",
    "script_2104_text_1": "The day is late. The party turns for home.",
    # Transfers and small scripts.
    "script_2124_text_1": "It is pitch dark in here. Keep close together.",
    "script_2129_text_1": "Do you hear that? Something is scratching behind the walls.",
    # Memorandum pages, laid out by memo_page below.
    "bwl_str_126": "Behind a wall of the seal room lay a heap of old coins and tools.",
    "bwl_str_133": "Three coffins stood in a row; the last one held a child's toy.",
    "bwl_str_134": "The dream in the east hall is broken, and the coffin in it is open.",
    "bwl_str_135": "Lord Oskarn rests at last. His book tells of older tombs below.",
    "bwl_str_142": "The brother of Tandrel fought us at the iron coffin, then let us go.",
    "bwl_str_143": "The black coffin was empty: its sleeper had walked away.",
}


# The memorandum types a page one character to a cell, fifteen cells a line: each line is filled
# up with spaces so that no word runs over the end of one.
CELLS_PER_LINE = 15


def memo_page(text):
    lines = [""]
    for word in text.split():
        if lines[-1] and len(lines[-1]) + 1 + len(word) > CELLS_PER_LINE - 1:
            lines.append("")
        lines[-1] = (lines[-1] + " " + word).strip()
    return "".join(line.ljust(CELLS_PER_LINE) for line in lines).rstrip()


def write(texts):
    """Writes the keys into the dictionary, each in place of a key of the same name."""
    text = DICTIONARY.read_text(encoding="utf-8")
    for key, value in texts.items():
        if key.startswith("bwl_str_"):
            value = memo_page(value)
        entry = "  <key>%s</key>\n  <string>%s</string>\n" % (key, escape(value))
        pattern = re.compile(r"  <key>%s</key>\n  <string>[^<]*</string>\n" % re.escape(key))
        if pattern.search(text):
            text = pattern.sub(lambda _: entry, text, count=1)
        else:
            text = text.replace("</dict>", entry + "</dict>", 1)
    DICTIONARY.write_text(text, encoding="utf-8")


def main():
    write(TEXTS)


if __name__ == "__main__":
    main()
