#!/usr/bin/env python3
"""Builds the item table assets/qzr/wp_new.xml: 447 records of 37 fields joined by "@" under "a0".

Names and texts are our own; the columns the map reads are filled: 0 code, 1 name, 2 description,
3 kind letter, 4 units per stack, 5 weight, 6 price, 9 picture number, 23 effect text, 30 extra;
the item screen also reads 36, the luck a piece adds when fed to an artefact.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from assetlib import plist  # noqa: E402

COUNT, FIELDS = 447, 37
OUT = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "qzr", "wp_new.xml")

# Items the map rules name, by id: (name, kind, units per stack, weight).
NAMED = {
    16: ("Torch", "J", 100, 2),
    17: ("Crowbar", "J", 1, 3),
    18: ("Rope", "J", 10, 1),
    0: ("Dry ration", "N", 10, 1),
    1: ("Water skin", "N", 5, 1),
    181: ("Jade of mending", "S", 1, 0),
    185: ("Everburning lamp", "S", 1, 0),
    192: ("Heart of the mountain", "S", 1, 0),
    198: ("Porter's yoke", "S", 1, 0),
}
KINDS = "JNRTMQL"
VIEW_CODE_ITEM = 292  # its view shows a code instead of a text


def record(i):
    name, kind, units, weight = NAMED.get(i, ("Relic %d" % i, KINDS[i % len(KINDS)], 1 + i % 5, 1 + i % 4))
    if 180 <= i <= 200 and i not in NAMED:
        kind = "S"
    if i == VIEW_CODE_ITEM:
        kind = "L"
    fields = [""] * FIELDS
    fields[0] = "C%03d" % i
    fields[1] = name
    fields[2] = "%s, found in the tombs." % name
    fields[3] = kind
    fields[4] = str(units)
    fields[5] = str(weight)
    fields[6] = str(10 + 5 * (i % 20))
    fields[9] = str(i)
    if kind == "S":
        fields[23] = "Grants a lasting boon of # while carried."
    elif kind == "L":
        fields[23] = "Faded writing on %s: the way down is marked on the left wall." % name.lower()
    else:
        fields[23] = "No special effect."
    fields[36] = str(i % 3)
    fields[30] = "-"
    for k in range(FIELDS):
        if not fields[k]:
            fields[k] = "0"
    return fields


def main():
    os.makedirs(os.path.dirname(OUT), exist_ok=True)
    values = []
    for i in range(COUNT):
        values.extend(record(i))
    plist.write(OUT, {"a0": "@".join(values)})


if __name__ == "__main__":
    main()
