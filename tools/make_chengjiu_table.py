#!/usr/bin/env python3
"""Writes the demo achievement table assets/qzr/chengjiu.xml (standard library only).

Run from anywhere: python3 tools/make_chengjiu_table.py
The table holds one record for every achievement the game counts: the workshop, home and
exploration counters, the battle counters, the completions of story scripts and the story
switches. Icons are the pictures tools/make_chengjiu_pictures.py draws. The output is
deterministic.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from assetlib.names import PLACES  # noqa: E402

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets", "qzr", "chengjiu.xml")

LEVELS = 10
FIELDS = 5 + 2 * LEVELS
ONCE = [(1, 100)]

# The tombs by their number, as the maps call them.
TOMBS = {n: PLACES["map%d" % n] for n in range(1, 5)}

# (id, name, description, icon, hidden, [(threshold, reward) per level]); "%" shows the level or
# the count.
RECORDS = [
    (1, "Tinkerer %", "Tools made in the workshop: %", "tools", 0, [(5, 50), (20, 100), (50, 200), (100, 400)]),
    (2, "Torchbearer %", "Torches and ropes made: %", "torch", 0, [(10, 50), (40, 100), (100, 200)]),
    (3, "Provisioner %", "Provisions cooked: %", "food", 0, [(10, 50), (50, 150), (150, 300)]),
    (4, "Patron %", "Sponsored films watched: %", "film", 0, [(1, 20), (5, 50), (20, 100)]),
    (5, "Coffin Breaker %", "Coffins opened: %", "coffin", 0, [(1, 30), (10, 80), (30, 150), (60, 300)]),
    (6, "Unlucky Hand %", "Traps sprung in containers: %", "trap", 1, [(1, 30), (10, 100)]),
    (7, TOMBS[1] + " Surveyor %", TOMBS[1] + " explored: %", "map1", 0, [(10, 50), (50, 150), (100, 300)]),
    (8, TOMBS[2] + " Surveyor %", TOMBS[2] + " explored: %", "map2", 0, [(10, 50), (50, 150), (100, 300)]),
    (9, TOMBS[3] + " Surveyor %", TOMBS[3] + " explored: %", "map3", 0, [(10, 50), (50, 150), (100, 300)]),
    (10, TOMBS[4] + " Surveyor %", TOMBS[4] + " explored: %", "map4", 0, [(10, 50), (50, 150), (100, 300)]),
    (11, "Scholar %", "Old writings found: %", "book", 0, [(1, 50), (5, 150), (15, 400)]),
    (12, "Relic Hunter %", "Rare relics found: %", "relic", 0, [(1, 50), (4, 200)]),
    (13, "Storyteller %", "Home stories lived through: %", "story", 0, [(1, 30), (4, 100), (8, 250)]),
    (14, "Mentor %", "Grades gained by companions: %", "grade", 0, [(1, 30), (10, 100), (30, 300)]),
    (15, "Angler %", "Fish landed: %", "fish", 0, [(1, 10), (10, 50), (50, 150)]),
    (16, "Empty Hook %", "Catches missed: %", "hook", 1, [(5, 10), (30, 50)]),
    (17, "Artificer %", "Artefact levels gained: %", "artefact", 0, [(1, 40), (10, 120), (30, 300)]),
    (19, "Veteran %", "Battles fought to the end: %", "battle", 0, [(1, 20), (10, 60), (50, 150), (200, 400)]),
    (20, "Bell of the " + TOMBS[1], "Woke the bronze bell in the " + TOMBS[1] + "'s far hall", "map1", 0, ONCE),
    (21, "Monkey Tamer %", "Red monkeys driven off: %", "battle", 0, [(1, 50), (5, 150)]),
    (23, "Wayfarer", "Walked the road outside the tombs to its end", "story", 0, ONCE),
    (25, "Shrine Finder", "Found the hidden shrine of the " + TOMBS[1], "map1", 1, ONCE),
    (26, "Mechanist %", "Tomb mechanisms worked out: %", "tools", 0, [(1, 30), (5, 100), (15, 300)]),
    (28, "Quick Feet %", "Escapes from wandering foes: %", "flee", 1, [(1, 20), (10, 80)]),
    (29, "Grave Robber %", "Sealed coffins forced open: %", "coffin", 0, [(1, 30), (4, 100), (8, 250)]),
    (30, "Into the " + TOMBS[1], "Set foot in the " + TOMBS[1], "enter1", 0, [(1, 100)]),
    (31, "Into the " + TOMBS[2], "Set foot in the " + TOMBS[2], "enter2", 0, [(1, 100)]),
    (32, "Into the " + TOMBS[3], "Set foot in the " + TOMBS[3], "enter3", 0, [(1, 100)]),
    (33, "Into the " + TOMBS[4], "Set foot in the " + TOMBS[4], "enter4", 0, [(1, 100)]),
    (35, "Twin Coffins %", "Coffins of the " + TOMBS[2] + "'s pair opened: %", "coffin", 0, [(2, 100)]),
    (36, "Five Seals %", "Seals of the " + TOMBS[2] + "'s pillars broken: %", "map2", 0, [(5, 150)]),
    (37, "Flooded Passage", "Crossed the flooded passage of the " + TOMBS[2], "map2", 0, ONCE),
    (38, TOMBS[2] + " Archive", "Read the records kept deep in the " + TOMBS[2], "book", 0, ONCE),
    (39, "Lantern Hall", "Lit every lantern of the " + TOMBS[2] + "'s hall", "torch", 0, ONCE),
    (40, "Guardian's Bane %", "The " + TOMBS[2] + "'s guardian beaten: %", "battle", 0, [(1, 100), (3, 200)]),
    (41, "Immortal's Road", "Walked the immortal's road of the " + TOMBS[3], "map3", 0, ONCE),
    (42, "Cooling Fan", "Took up the fan that cools the " + TOMBS[3] + "'s fire", "relic", 0, ONCE),
    (43, "Five Peaks Calm", "Found the calm of the five peaks", "relic", 1, ONCE),
    (44, "Master of the " + TOMBS[3], "Opened the great coffin of the " + TOMBS[3], "coffin", 0, ONCE),
    (45, "Hall of Coffins", "Laid the " + TOMBS[3] + "'s hall of coffins to rest", "coffin", 0, ONCE),
    (46, "Storeroom", "Emptied the " + TOMBS[3] + "'s hidden storeroom", "map3", 0, ONCE),
    (47, "Lord Below", "Ended the lord who waits below the " + TOMBS[3], "story", 0, ONCE),
    (49, "Dark Door", "Opened the dark door of the " + TOMBS[3], "map3", 1, ONCE),
    (50, "Coffin in the Wall", "Found the coffin walled up in the " + TOMBS[3], "coffin", 1, ONCE),
    (52, "Eight Gates", "Read the eight gates of the " + TOMBS[4], "map4", 0, ONCE),
    (54, "Great Mirror", "Looked into the " + TOMBS[4] + "'s great mirror", "map4", 1, ONCE),
    (55, TOMBS[4] + " Riddle", "Solved the riddle carved in the " + TOMBS[4], "tools", 0, ONCE),
    (57, "Soul Gate", "Closed the gate the souls came through", "map4", 0, ONCE),
    (58, "Silent Zither", "Played the " + TOMBS[4] + "'s zither to the end", "story", 0, ONCE),
    (61, "Gambler's Luck", "Won the dead gambler's game", "story", 1, ONCE),
    (64, "Rescuer", "Brought a lost companion back from the endless tomb", "story", 0, ONCE),
]


def record_fields(record):
    rid, name, description, icon, hidden, levels = record
    assert len(levels) <= LEVELS and all("@" not in t for t in (name, description))
    fields = [str(rid), name, description, "cj_%s.png" % icon, str(hidden)]
    for k in range(LEVELS):
        threshold, reward = levels[k] if k < len(levels) else (0, 0)
        fields += [str(threshold), str(reward)]
    assert len(fields) == FIELDS
    return fields


def main():
    ids = [r[0] for r in RECORDS]
    assert ids == sorted(set(ids)), "one record per id, in id order"
    text = "@".join(field for record in RECORDS for field in record_fields(record))
    with open(OUT, "w", encoding="utf-8", newline="\n") as out:
        out.write('<?xml version="1.0" encoding="UTF-8"?>\n<plist version="1.0">\n<dict>\n  <key>a0</key>\n')
        out.write("  <string>%s</string>\n</dict>\n</plist>\n" % text)


if __name__ == "__main__":
    main()
