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

# The member panel's remedies, whose names sit on 80-point buttons: short names.
REMEDIES = {
    83: ("Salve", "A salve that closes wounds and brings back blood."),
    26: ("Antidote", "A bitter draught that draws out poison."),
    49: ("Amulet", "An amulet that turns aside a blow for a while."),
    50: ("Talisman", "A paper talisman that keeps the dead's curse away for a while."),
    51: ("Charm", "A knotted charm that steadies the hand for a while."),
}

# Each kind's vocabulary: (first words, things, lines): tools, food, bronzes, jades, lacquer and silk,
# pottery, writings and artefacts. A row's name is the next unused pairing of a first word with a
# thing of its kind, at most NAME_LETTERS long, so that it fits the item grids' cells; its line is
# one of the kind's lines about it.
NAME_LETTERS = 13
VOCABULARY = {
    "J": (("Iron", "Bronze", "Old", "Bent", "Worn", "Heavy", "Small", "Long", "Rusty", "Sturdy"),
          ("lamp", "spade", "chisel", "hook", "awl", "mallet", "tongs", "sieve", "wedge", "ladle"),
          ("%s, still fit for work.", "%s a tomb robber left behind.", "%s worn smooth by the hand.")),
    "N": (("Dry", "Salted", "Sweet", "Smoked", "Sour", "Spiced", "Stale", "Wild", "Boiled", "Black"),
          ("dates", "jerky", "millet", "gruel", "buns", "tea", "honey", "wine", "pickles", "beans"),
          ("%s, wrapped in a cloth; it keeps.", "%s for the road, enough for a meal.", "%s: plain, but filling.")),
    "R": (("Bronze", "Gilt", "Green", "Inlaid", "Cast", "Small", "Old", "Twin", "Bird", "Ox"),
          ("ding", "gui", "jue", "hu", "mirror", "bell", "dagger", "buckle", "axe", "lamp"),
          ("%s of bronze, green with age.", "%s with a tomb's dark patina.", "%s that rings when struck.")),
    "T": (("Jade", "White", "Green", "Carved", "Pale", "Tiny", "Dragon", "Tiger", "Fish", "Cloud"),
          ("bi", "cong", "cicada", "pendant", "ring", "seal", "hairpin", "disc", "tablet", "bead"),
          ("%s of cool, polished jade.", "%s laid beside the dead.", "%s, cut thin as paper.")),
    "M": (("Lacquer", "Red", "Black", "Silk", "Painted", "Gold", "Phoenix", "Lotus", "Crane", "Plum"),
          ("box", "cup", "tray", "comb", "fan", "screen", "shoe", "scarf", "robe", "cap"),
          ("%s, its lacquer still bright.", "%s from a lady's chest.", "%s, light and finely made.")),
    "Q": (("Clay", "Glazed", "Grey", "Celadon", "Painted", "Tall", "Squat", "Burial", "Cracked", "Brown"),
          ("jar", "bowl", "urn", "vase", "figure", "horse", "pillow", "tile", "flask", "cup"),
          ("%s fired for the grave.", "%s, chipped at the rim.", "%s sealed with old wax.")),
    "L": (("Silk", "Bamboo", "Torn", "Burnt", "Faded", "Sealed", "Old", "Oiled", "Bound", "Lost"),
          ("scroll", "slips", "map", "letter", "rubbing", "sutra", "ledger", "page", "chart", "note"),
          ("%s in an old hand.", "%s, brittle at the edges.", "%s that names a forgotten tomb.")),
    "S": (("Starlit", "Ghost", "Dawn", "Thunder", "Moon", "Ember", "Frost", "Hollow", "Sun", "Storm"),
          ("mirror", "seal", "lamp", "bell", "sword", "crown", "cup", "drum", "censer", "tablet"),
          ("%s that hums with an old power.", "%s the tomb's lord carried.", "%s, warm to the touch.")),
}


def pairings(kind):
    firsts, things, _ = VOCABULARY[kind]
    return [(first, thing) for thing in things for first in firsts if len(first) + 1 + len(thing) <= NAME_LETTERS]


def item_kind(i):
    kind = NAMED[i][1] if i in NAMED else KINDS[i % len(KINDS)]
    if 180 <= i <= 200 and i not in NAMED:
        kind = "S"
    if i == VIEW_CODE_ITEM:
        kind = "L"
    return kind


def with_article(words):
    return ("An " if words[0].lower() in "aeiou" else "A ") + words


def names_and_lines(count):
    """Each row's name and description; a kind whose pairings run out is an error."""
    used = {kind: 0 for kind in VOCABULARY}
    rows = []
    for i in range(count):
        kind = item_kind(i)
        if i in REMEDIES:
            rows.append(REMEDIES[i])
            continue
        if i in NAMED:
            name = NAMED[i][0]
        else:
            first, thing = pairings(kind)[used[kind]]
            name = "%s %s" % (first, thing)
            used[kind] += 1
        lines = VOCABULARY[kind][2]
        subject = name if kind == "N" else with_article(name.lower())  # food is named without an article
        rows.append((name, lines[i % len(lines)] % subject))
    names = [name for name, _ in rows]
    if len(set(names)) != len(names):
        raise SystemExit("two rows share a name")
    return rows


def record(i, name, line):
    _, _, units, weight = NAMED.get(i, (None, None, 1 + i % 5, 1 + i % 4))
    kind = item_kind(i)
    fields = [""] * FIELDS
    fields[0] = "C%03d" % i
    fields[1] = name
    fields[2] = line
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
    for i, (name, line) in enumerate(names_and_lines(COUNT)):
        values.extend(record(i, name, line))
    plist.write(OUT, {"a0": "@".join(values)})


if __name__ == "__main__":
    main()
