#!/usr/bin/env python3
"""Adds the texts of the second map's puzzles, notes and tips of the third script table to
assets/fonts/script_string.xml, as second_chapter_texts.py does for its own. Run it again after
editing the texts.
"""

import second_chapter_texts

TEXTS = {
    # The corridor doors.
    "script_1106_text_1": "Somewhere in the wall a mechanism groans, and stone grinds over stone.",
    # Inspect tips on the floor.
    "script_4001_text_1": "Lines are cut into the floor here, worn almost smooth by many feet.",
    "script_4010_text_1": "A crack runs across the floor. Cold air rises from below.",
    # The notes: one first page, then each its own.
    "script_4003_text_1": "A scrap of paper, folded small. The ink has run, but a few lines can still be read.",
    "script_4005_text_1": "Day nine. The floor here moves when you walk on it. Stepped on every stone once and a door "
                          "opened. Stepped on one twice and they all went dark.",
    "script_4006_text_1": "They say the old lord buried his builders with him. I believe it now.",
    "script_4007_text_1": "The ring of stones by the tomb must all be lit, or the guardian wakes.",
    "script_4008_text_1": "Three wheels in the east hall. Turn them until the open gate faces you.",
    "script_4009_text_1": "If you find this, do not follow me down. Go back while the lamp still burns.",
    # The memorandum entry of the bed in the east rooms.
    "bwl_str_132": "A lacquered bed in the tomb's east rooms. Someone slept in it long after the burial.",
    # A tip shown once on stepping in.
    "script_5106_text_1": "The air changes: older, drier, and very still.",
    "script_5107_text_1": "Painted figures march along the walls, all walking the same way.",
    "script_5107_text_2": "At the end of the march stands a figure with no face.",
    "script_5108_text_1": "Whatever they walked towards, it lies further in.",
}


def main():
    second_chapter_texts.write(TEXTS)


if __name__ == "__main__":
    main()
