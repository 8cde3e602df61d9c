#!/usr/bin/env python3
"""Builds the item table assets/qzr/wp_new.xml: 452 records of 37 fields joined by "@" under "a0".

The map reads the first 447 rows, the home all 452. Names and texts are our own; the columns the
map reads are filled: 0 code, 1 name, 2 description, 3 kind letter, 4 units per stack (the home's
maximum durability), 5 weight, 6 price, 9 picture number, 23 effect text, 30 extra; the item screen
also reads 36, the luck a piece adds when fed to an artefact. The home economy reads 7, the base
price factor, and per visiting merchant 1 to 3 a group of five from 8, 13 and 18: sold flag,
minimum and maximum stock, stock chance in percent and price factor. Column 9 is both the map's
picture number and merchant 1's minimum stock, so merchant 1 only sells the cheapest rows.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from assetlib import plist  # noqa: E402

COUNT, MAP_COUNT, FIELDS = 452, 447, 37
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
SITE_MAPS = range(448, 452)  # rows past the map's: the maps of exploration sites

# Items each merchant stocks beyond its own kinds: the stock lists of map progress 2 to 5.
LATER_STOCK = {146, 150, 154, 237, 238, 239, 130, 135, 140, 147, 151, 155, 175, 176, 131, 136, 141, 223, 148, 152,
               156, 37, 38, 132, 137, 142, 224, 149, 153, 157, 133, 138, 143, 225}
VIEW_CODE_ITEM = 292  # its view shows a code instead of a text


def merchant_columns(fields, i, kind):
    """Columns 7 to 22: the base price factor, then per merchant sold flag, minimum and maximum
    stock, chance and price factor. Column 9 (merchant 1's minimum) is already set."""
    fields[7] = "%.1f" % (1 + (i % 5) * 0.1)
    lowest = int(fields[9])
    groups = [
        (i <= 30 and kind != "S" or i in SITE_MAPS, lowest, lowest + (0 if i in SITE_MAPS else 5), 60, 1.1),
        (kind == "N" or i in LATER_STOCK, 1, 4, 50, 1.2),
        (kind in "JT" or i in LATER_STOCK, 1, 3, 35, 1.5),
    ]
    for g, (sold, low, high, chance, factor) in enumerate(groups):
        first = 8 + 5 * g
        if g > 0:
            fields[first + 1] = str(low)
        fields[first] = "1" if sold else "0"
        fields[first + 2] = str(high)
        fields[first + 3] = str(chance)
        fields[first + 4] = "%.1f" % factor


def record(i):
    name, kind, units, weight = NAMED.get(i, ("Relic %d" % i, KINDS[i % len(KINDS)], 1 + i % 5, 1 + i % 4))
    if i in SITE_MAPS:
        kind, units = "Q", 1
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
    fields[9] = str(i) if i < MAP_COUNT else "1"
    if kind == "S":
        fields[23] = "Grants a lasting boon of # while carried."
    elif kind == "L":
        fields[23] = "Faded writing on %s: the way down is marked on the left wall." % name.lower()
    else:
        fields[23] = "No special effect."
    merchant_columns(fields, i, kind)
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
