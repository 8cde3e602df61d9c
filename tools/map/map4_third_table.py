"""The third script table's scripts on the fourth map's demo level, which make_map4.py lists after
the second table's: (x, y, id) placements, the cells they start shut, the floor they need kept open
and their decorations (x, y, animation file, picture).

The puzzles stand on the tiles their keys and tables name (the boards' centres, the rings, the
lamps, the censers, the coffins named after their tiles); the others are chosen here beside the
tiles they act on (NAMED), and the containers, doors and dig spots take cells of the east hall
from its south end, three apart, clear of every named tile. No decoration stands on (0, 0): a
board's first press plays the previous centre's frames there.
"""

import fourth_table
from assetlib.ids import runs

ANIM = "donghua/script_map4.csb"


# --- The stepping-tile boards: id to (centre, neighbours, how many lead set at placement).

BOARDS = {
    10043: ((107, 57), [(106, 57), (107, 58), (108, 57), (107, 56)], 2),
    10044: ((108, 59), [(107, 59), (109, 59), (108, 58)], 2),
    10045: ((108, 60), [(107, 60), (109, 60)], 1),
    10046: ((106, 60), [(106, 61), (107, 60), (106, 59)], 3),
    10047: ((109, 61), [(110, 61), (109, 62), (109, 60)], 1),
    10048: ((108, 62), [(107, 62), (109, 62)], 1),
    10049: ((107, 63), [(107, 62), (107, 64)], 1),
    10050: ((107, 65), [(107, 66), (108, 65), (107, 64)], 1),
    10051: ((128, 57), [(127, 57), (128, 58), (129, 57)], 1),
    10052: ((126, 58), [(125, 58), (126, 57), (126, 59), (127, 58)], 2),
    10053: ((125, 60), [(124, 60), (125, 61), (126, 60)], 2),
    10054: ((130, 58), [(130, 57), (129, 58), (131, 58), (130, 59)], 3),
    10055: ((128, 60), [(128, 61), (127, 60), (128, 59)], 1),
    10056: ((131, 60), [(131, 61), (132, 60), (130, 60), (131, 59)], 2),
    10057: ((125, 63), [(124, 63), (125, 64), (125, 62)], 1),
    10058: ((131, 63), [(132, 63), (131, 64), (131, 62)], 1),
    10059: ((128, 63), [(128, 64), (129, 63)], 1),
    10060: ((146, 58), [(146, 59), (146, 57)], 2),
    10061: ((145, 60), [(145, 61), (146, 60), (144, 60), (145, 59)], 2),
    10062: ((143, 60), [(142, 60), (144, 60)], 1),
    10063: ((145, 62), [(145, 63), (145, 61), (144, 62)], 2),
    10064: ((142, 62), [(142, 61), (141, 62), (143, 62)], 1),
    10065: ((140, 62), [(139, 62), (141, 62), (140, 61)], 1),
    10066: ((140, 64), [(141, 64), (139, 64)], 1),
    10067: ((141, 67), [(141, 68), (142, 67)], 1),
}
BOARD_GATES = sorted({tile for _, gates, _ in BOARDS.values() for tile in gates})
# Two tiles beside the first board whose keys the map sets as it places them too; no press turns them.
BESIDE_FIRST_BOARD = [(108, 61), (106, 63)]
# Gates the map sets as it places their decorations: they start blocked.
SET_AT_START = sorted({tile for _, gates, k in BOARDS.values() for tile in gates[:k]} | set(BESIDE_FIRST_BOARD))

# --- The rings: the border of (5, 44) to (9, 48) in id order, the eight tiles around (149, 64).

BIG_RING = ([(5, 48), (5, 47), (5, 46), (5, 45), (5, 44), (6, 48), (6, 44), (7, 48), (7, 44), (8, 48), (8, 44)]
            + [(9, 48), (9, 47), (9, 46), (9, 45), (9, 44)])  # ids 10308 to 10323
SMALL_RING = [(148, 65), (148, 64), (148, 63), (149, 65), (149, 63), (150, 65), (150, 64), (150, 63)]  # 10342 on
RING_DOOR = (152, 64)

# --- Tiles the keys and the events name.

NAMED = {
    # The lamps, their reset tile and the two doors they open.
    10037: (128, 39), 10038: (128, 35), 10039: (136, 39), 10040: (136, 35), 10036: (132, 41),
    10041: (126, 37), 10042: (138, 37),
    # The censers on their pictures, the scene that shows them, the coffin tables, the hall's steles.
    10327: (127, 17), 10324: (134, 17), 10325: (127, 11), 10326: (134, 11), 10008: (130, 21),
    10012: (136, 14), 10013: (138, 14), 10011: (125, 14), 10007: (122, 10),
    # The lords' door, their ghosts beside the tiles they stand on, the door they open.
    10010: (128, 19), 10015: (130, 18), 10014: (132, 19),
    # The altars either side of their picture, their stair, dravik's words and the final battle.
    10339: (149, 29), 10340: (151, 29), 10069: (160, 32), 10070: (160, 31), 10071: (160, 30), 10068: (160, 34),
    10072: (160, 24), 10341: (164, 24),
    # The elders around the illusion elder's coffin, the fifth elder, the study's coffins.
    10027: (100, 86), 10028: (103, 86), 10029: (109, 86), 10030: (112, 86), 10031: (106, 88), 10035: (106, 91),
    10032: (96, 80), 10033: (98, 80), 10034: (100, 80), 10016: (102, 80), 10017: (104, 80),
    # The scholar's account; the five-elements plates and their reset tile above the fall (64, 32).
    10018: (100, 70), 10001: (60, 30), 10002: (62, 30), 10003: (64, 30), 10004: (66, 30), 10005: (68, 30),
    10006: (64, 27),
    # The first ring's reset tile, outside it.
    10353: (11, 44),
}
# The servants' coffins in a row; the last gallery's coffins on the tiles their switches name.
NAMED.update({10019 + i: (96 + 2 * i, 74) for i in range(8)})
NAMED.update({10328: (167, 28), 10329: (157, 28)})
NAMED.update({10330 + i: (156 + i, 26) for i in range(9)})
# The line-link nodes on the ten lights of the puzzle's two rows: the first of each pair on row 21
# from the west, the second on row 27 from the east, so that the links cross.
NAMED.update({10073 + 2 * k: (96 + 2 * k, 21) for k in range(5)})
NAMED.update({10074 + 2 * k: (104 - 2 * k, 27) for k in range(5)})
# The pits: one row for each landing.
NAMED.update({10251 + i: (44 + i, 64) for i in range(17)})
NAMED.update({10268 + i: (62 + i, 68) for i in range(15)})

LORDS = [(x, y) for x in range(129, 133) for y in (16, 17)]
# The final hall's nine tiles, which the altars' ways share, opened after the final battle.
FINAL_HALL = [(160, 22), (158, 21), (159, 21), (161, 21), (162, 21), (158, 20), (159, 20), (161, 20), (162, 20)]
ALTAR_WAYS = [(158, 20), (162, 20), (158, 21), (162, 21)]
# Tiles the scripts play frames on besides their own.
FRAMED = ([(129, 16), (132, 37), (150, 29), (159, 32), (161, 32), (159, 31), (161, 31), (159, 30), (161, 30),
           (106, 88)] + LORDS + FINAL_HALL + ALTAR_WAYS + [RING_DOOR])

# --- Every other id on the east hall's south cells.

CHESTS = runs((10117, 10236), (10286, 10287), (10295, 10302), (10350, 10352))
DOORS = runs((10083, 10116), (10288, 10294), (10303, 10307))
DIG_SPOTS = runs((10237, 10250), (10283, 10285))


def south_cells():
    """Cells of the east hall from its south wall up, three apart, two clear of every tile named."""
    taken = set(fourth_table.FRAMED + fourth_table.TARGETS + list(NAMED.values()) + FRAMED + BIG_RING + SMALL_RING)
    taken.update(tile for tiles in fourth_table.TILES.values() for tile in tiles)
    taken.update(tile for centre, gates, _ in BOARDS.values() for tile in [centre] + gates)
    near = {(x + dx, y + dy) for x, y in taken for dx in range(-2, 3) for dy in range(-2, 3)}
    return [(x, y) for y in range(96, 40, -3) for x in range(117, 178, 3) if (x, y) not in near]


STORED = CHESTS + DOORS + DIG_SPOTS
STORE = dict(zip(STORED, south_cells()))
assert len(STORE) == len(STORED), "the east hall's south end is too small"

HOMES = dict(NAMED)
HOMES.update({10308 + i: tile for i, tile in enumerate(BIG_RING)})
HOMES.update({10342 + i: tile for i, tile in enumerate(SMALL_RING)})
HOMES.update({i: centre for i, (centre, _, _) in BOARDS.items()})
HOMES.update(STORE)
# Of the block 11000 to 11019 only the furnace, 11018, stands on a map: the fifth's (make_map5.py).
assert sorted(HOMES) == [i for i in range(10001, 10354) if i != 10009]

# --- What make_map4.py reads.

PLACEMENTS = [(x, y, i) for i, (x, y) in sorted(HOMES.items())]

SHUT = sorted(set([STORE[i] for i in DOORS + DIG_SPOTS] + SET_AT_START + FINAL_HALL + ALTAR_WAYS
                  + [RING_DOOR, NAMED[10010], NAMED[10014], NAMED[10041], NAMED[10042]]))

# Where the scripts send the party: the five-elements fall and the line-link puzzle's way out.
FLOOR = [(64, 32), (96, 9)]

# The stored cells take the kinds whose timelines their templates play; every other tile the map's own.
KINDS = dict([(i, "chest") for i in CHESTS] + [(i, "door") for i in DOORS] + [(i, "dig") for i in DIG_SPOTS])
DECORATED = set(HOMES.values()) | set(FRAMED) | set(BOARD_GATES) | set(BESIDE_FIRST_BOARD)
DECORATIONS = ([(x, y, "donghua/script_%s.csb" % KINDS[i], "0") for i, (x, y) in sorted(STORE.items())]
               + [(x, y, ANIM, "0") for x, y in sorted(DECORATED - set(STORE.values()))])
assert (0, 0) not in {(x, y) for x, y, _, _ in DECORATIONS}
