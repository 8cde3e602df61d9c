#!/usr/bin/env python3
"""Gives each monster kind its own description line in "fonts/string.xml": a monster whose line is
one that several kinds share (a stand-in written before the kind had words of its own) takes its
kind's line from the table below. Lines a number already has to itself stay. The battle shows the
line on one row at size 18, so each is kept short enough to fit there.
Run from anywhere: python3 tools/make_monster_descriptions.py.
"""
import html
import re

from assetlib.names import MONSTER_KINDS
from assetlib.paths import asset
from assetlib.texts import add_texts

KIND_DESCRIPTIONS = {
    "Bat of Lotus Halls": "A bat of the lotus halls; it flies at the torch first.",
    "Man-Bear": "Half man, half bear, it keeps its corridor with its claws.",
    "Drifting Wraith": "A wraith that creeps along the floor like a low mist.",
    "White-Haired Corpse": "A corpse whose white hair has grown down to its feet.",
    "Red Bones": "A skeleton stained red, held together by an old grudge.",
    "Vine Walker": "A walking knot of vines that strangles what stands still.",
    "Stone-Faced Ape": "A mask of stone has grown into its face.",
    "Man-Faced Spider": "A pale spider the size of a dog, with a face that almost smiles.",
    "Old Man-Faced Spider": "The oldest of the man-faced spiders, grey and patient.",
    "Corpse-Eating Hound": "A huge hound that has fed on the dead of the halls.",
    "Weeping Ghost": "Its weeping fills the hall long before it is seen.",
    "Black-Haired Corpse": "A corpse grown over with black hair, stiff but quick.",
    "Shadow Soldier": "A soldier of shadow that still keeps the watch it was set.",
    "Green-Eyed Fox Corpse": "A fox corpse with green eyes that lights its own way.",
    "Blood Corpse": "A blood corpse grown fat on the halls' dead.",
    "Red Monkey": "A red-furred monkey that shrieks and throws bones.",
}


def present_descriptions():
    with open(asset("fonts/string.xml"), encoding="utf-8") as f:
        return {int(number): html.unescape(text) for number, text in
                re.findall(r"<key>monster_miaoshu_(\d+)</key>\s*<string>([^<]*)</string>", f.read())}


def own_descriptions(present):
    """Number to description for each monster whose present line other kinds share as well."""
    kinds_of_line = {}
    for name, numbers in MONSTER_KINDS.items():
        for number in numbers:
            if number in present:
                kinds_of_line.setdefault(present[number], set()).add(name)
    return {number: KIND_DESCRIPTIONS[name] for name, numbers in MONSTER_KINDS.items() for number in numbers
            if number in present and len(kinds_of_line[present[number]]) > 1}


if __name__ == "__main__":
    lines = own_descriptions(present_descriptions())
    texts = {"monster_miaoshu_%d" % number: html.escape(text, quote=False) for number, text in lines.items()}
    add_texts(texts, replace=True, name="fonts/string.xml")
