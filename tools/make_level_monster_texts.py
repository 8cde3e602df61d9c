#!/usr/bin/env python3
"""Adds the names and descriptions of the monsters the fifth map's random levels field (their
encounters and battle tiles), and their skills' names, to "fonts/string.xml" where a key is
missing. Each is a stronger one of a kind met before and shares that kind's name
(assetlib/names.py) and description; the one new kind has its own. The dictionary keeps every
other line.
Run from anywhere: python3 tools/make_level_monster_texts.py.
"""
import html
import re

from assetlib.names import MONSTER_KINDS
from assetlib.paths import asset
from make_memo_assets import append_monster_texts

LEVELS = [range(401, 421), range(501, 521), range(601, 615), range(701, 719), range(801, 819), range(901, 919)]
NEW_KINDS = {"Six-Winged Centipede": "A centipede as long as a corridor, its six wings humming in the dark."}
# Their skills that had no name yet.
SKILLS = {40002: "Frenzied Leap", 50016: "Wailing Dirge", 50034: "Wing Storm"}


def descriptions():
    with open(asset("fonts/string.xml"), encoding="utf-8") as f:
        known = {int(number): html.unescape(text) for number, text in
                 re.findall(r"<key>monster_miaoshu_(\d+)</key>\s*<string>([^<]*)</string>", f.read())}
    level = {number for numbers in LEVELS for number in numbers}
    texts = {}
    for name, numbers in MONSTER_KINDS.items():
        kin = [number for number in numbers if number in known and number not in level]
        text = NEW_KINDS[name] if name in NEW_KINDS else known[kin[0]] if kin else None
        texts.update({number: text for number in numbers if number in level})
    return texts


if __name__ == "__main__":
    append_monster_texts(descriptions(), SKILLS)
