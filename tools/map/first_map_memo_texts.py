#!/usr/bin/env python3
"""Writes the first map's memo pages into assets/fonts/script_string.xml, as second_chapter_texts.py
does for its own: every key below replaces a key of its name, every other key stays. Each page
says what its script has just done, in the words of that script's own texts. Run it again after
editing the texts, then tools/make_memo_assets.py, which copies every page into the memo book.
"""

import second_chapter_texts

TEXTS = {
    # The chained man, fed one of the party's road rations, joins it.
    "bwl_str_102": "Fed a ration, Old Zhou broke his chains in the east wing.",
    # The locked door of the great hall, first met without its key and later opened with it.
    "bwl_str_105": "The great hall ends in a door that wants the bronze key.",
    # The two shadows, fought or asked aside.
    "bwl_str_108": "The black and the white shadow no longer bar the way.",
    # The seventh coffin's battle, won.
    "bwl_str_122": "We struck down the last guard of the seventh coffin: all of the lamps burn.",
    # The trap coffin, opened either way, springs its curse.
    "bwl_str_123": "We forced open a trap coffin, near the south stair. Its old curse lingers.",
    # The white soul's cauldron, once her rest is made.
    "bwl_str_124": "The white soul rests now. Her cauldron is at last cold.",
}


def main():
    second_chapter_texts.write(TEXTS)


if __name__ == "__main__":
    main()
