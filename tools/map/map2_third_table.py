"""The third script table's scripts on the second map's demo level, which make_map2.py lists after
the second table's.

The puzzles stand on the tiles their keys and tables name, in halls of their own (ROOMS,
CORRIDORS); every other id of 8000 to 8535 takes a cell of the two store halls in id order. A grid
script is listed on every tile of its grid under its home tile's key (LISTED_ON). SHUT holds what
starts blocked: the corridor doors, the board's gates (every board key starts clear), the plates a fresh set does not point at
and the doors and dig spots on the store halls' cells.
"""

from assetlib.ids import runs

# --- The puzzles' tiles.

GRID_A = [(x, y) for x in range(109, 115) for y in range(32, 26, -1)
          if (x, y) not in ((110, 31), (110, 28), (113, 31), (113, 28))]
GRID_B = [(98, 30), (98, 29), (99, 30), (99, 29), (100, 29)]
GRID_HOMES = {8368: (109, 32), 8371: (98, 30)}
MECHANISMS = {8369: (109, 32), 8372: (98, 30)}
CORRIDOR_DOORS = {8370: (117, 29), 8373: (106, 29)}

BOARD = [(64, 76), (64, 75), (64, 74), (63, 74), (63, 75), (63, 76)]  # ids 8374 to 8379
BOARD_GATES = [(66, 78), (69, 75), (66, 72), (61, 72), (59, 75), (61, 78)]
BOARD_RESET = (60, 73)  # id 8465

RING = [(56, 76), (56, 75), (56, 74), (55, 74), (54, 74), (54, 75), (54, 76), (55, 76)]  # ids 8405 to 8412
MIRROR = [(x - 5, y) for x, y in RING]
TOMB = (50, 75)
TOMB_STEPS = [(52, 77 - i) for i in range(5)]  # ids 8413 to 8417, east of the mirror ring
RING_RESET = (52, 72)  # id 8430

CENTRES = [(100, 67), (114, 67), (131, 67)]  # ids 8431 to 8433


def plates(centre):
    x, y = centre
    return [(x, y - 3), (x - 3, y), (x, y + 3), (x + 3, y)]


# The test script acts on its header tile (1, 1), where it is listed too.
TEST_TILE = (1, 1)

# --- Halls: (room, x0, y0, x1, y1) inclusive; corridors (room, fixed, from, to, horizontal).

ROOMS = [
    (40, 97, 27, 105, 32),   # grid B
    (41, 107, 26, 116, 33),  # grid A, behind grid B's door
    (42, 118, 26, 124, 33),  # behind grid A's door
    (43, 60, 73, 68, 77),    # the toggle board
    (44, 60, 79, 67, 80),    # behind its north gates
    (45, 60, 70, 67, 71),    # behind its south gates
    (46, 70, 73, 72, 77),    # behind its east gate
    (47, 101, 10, 122, 19),  # the first pits' hall, beside the hall they fall into
    (48, 104, 43, 111, 61),  # the second pits
    (49, 130, 35, 140, 41),  # the third pits
    (50, 130, 43, 140, 47),
    (51, 120, 72, 178, 97),  # the store halls
    (52, 150, 42, 178, 71),
] + [(53 + i, x - 2, 65, x + 2, 69) for i, (x, _) in enumerate(CENTRES)]  # the turning sets
CORRIDORS = [
    (60, 29, 96, 96, True),     # grid B from the corridor down column 95
    (61, 73, 57, 59, True),     # the board from the ring's hall
    (62, 100, 43, 63, False),   # the first set from the passage, through its open plate
    (63, 67, 78, 96, True),     # the first set's west plate to the coffin pair's hall
    (64, 67, 104, 110, True),   # between the first and second sets
    (65, 67, 118, 127, True),   # between the second and third sets
    (66, 42, 145, 149, True),   # the passage on to the store halls
]

# --- Every other id, on the store halls' cells, with the object it stands for.


CHESTS = runs((8001, 8003), (8008, 8011), 8024, (8027, 8035), (8039, 8047), (8049, 8057), (8060, 8072),
              (8075, 8085), (8087, 8099), (8345, 8367), (8380, 8386), (8393, 8404), (8418, 8429), (8459, 8461),
              8466, 8469, (8476, 8481), (8483, 8485), (8487, 8489), (8494, 8503), (8509, 8526), (8531, 8534))
TRAPS = runs((8136, 8147), (8151, 8233), (8235, 8305), (8434, 8458))
DOORS = runs(8007, 8036, 8048, (8109, 8135), (8462, 8464), 8467, 8468, 8471, 8472, 8475, 8482, 8486, (8504, 8508))
DIG_SPOTS = runs(8004, 8005, 8025, 8026, 8037, 8038, (8102, 8107), 8528)
NOTES = [8527]
PLAIN = runs((8148, 8150), (8306, 8344), 8470, 8473, 8474, 8529, 8535)
KINDS = dict([(i, "chest") for i in CHESTS] + [(i, "trap") for i in TRAPS] + [(i, "door") for i in DOORS]
             + [(i, "dig") for i in DIG_SPOTS] + [(i, "note") for i in NOTES])


def store_cells():
    """Cells of the store halls two apart each way, row by row from the top."""
    cells = []
    for _, x0, y0, x1, y1 in [r for r in ROOMS if r[0] in (51, 52)]:
        for y in range(y1 - 1, y0, -2):
            for x in range(x0 + 1, x1, 2):
                cells.append((x, y))
    return cells


STORED = sorted(set(CHESTS + TRAPS + DOORS + DIG_SPOTS + NOTES + PLAIN))
STORE = dict(zip(STORED, store_cells()))
assert len(STORE) == len(STORED), "the store halls are too small"

# Floor the level keeps open: where the scripts send the party, and the plates a fresh set points at.
FLOOR = [plates(centre)[0] for centre in CENTRES] + [(93, 18), (108, 18), (32, 40), (93, 29), (46, 22), (109, 40), (75, 20), (152, 36), (45, 70),
           (158, 36), (164, 36), (176, 36), (167, 56), (170, 36), (131, 33), (34, 65), (10, 61), (112, 67),
           (131, 65), (116, 67), (114, 69), (114, 65), (102, 67), (129, 67), (10, 73), (133, 67), (100, 65),
           (131, 69), (98, 67), (100, 69), (128, 20), (29, 37)] + [(53, 77 - i) for i in range(5)]

# --- What make_map2.py reads.

PLACEMENTS = (
    [(x, y, i) for i, (x, y) in sorted(GRID_HOMES.items())]
    + [(x, y, i) for i, (x, y) in sorted(MECHANISMS.items())]
    + [(x, y, i) for i, (x, y) in sorted(CORRIDOR_DOORS.items())]
    + [(x, y, 8374 + i) for i, (x, y) in enumerate(BOARD)] + [BOARD_RESET + (8465,)]
    + [(x, y, 8405 + i) for i, (x, y) in enumerate(RING)]
    + [(x, y, 8413 + i) for i, (x, y) in enumerate(TOMB_STEPS)] + [RING_RESET + (8430,)]
    + [(x, y, 8431 + i) for i, (x, y) in enumerate(CENTRES)]
    + [TEST_TILE + (8000,)]
    + [(x, y, i) for i, (x, y) in sorted(STORE.items())]
)

LISTED_ON = ([(x, y, 109, 32, 8368) for x, y in GRID_A if (x, y) != GRID_HOMES[8368]]
             + [(x, y, 98, 30, 8371) for x, y in GRID_B if (x, y) != GRID_HOMES[8371]])

SHUT = (list(CORRIDOR_DOORS.values()) + BOARD_GATES
        + [p for centre in CENTRES for p in plates(centre)[1:]]
        + [STORE[i] for i in DOORS + DIG_SPOTS])

_ANIM = "donghua/script_%s.csb"
# (x, y, animation file, picture): the grids and the ring light on 6 to 8 and go dark on 0 to 3
# (the board's reset on 1 to 3); doors, gates and plates shut on 0 to 3 and 1 to 3 and open on
# 1799 to 1800 (and on 549 to 550); the tomb opens on 6 to 8; the centres turn.
DECORATIONS = (
    [(x, y, _ANIM % "trap", "0") for x, y in GRID_A + GRID_B + BOARD + RING + MIRROR]
    + [(x, y, _ANIM % "door", "0") for x, y in list(CORRIDOR_DOORS.values()) + BOARD_GATES]
    + [(x, y, _ANIM % "door", "0") for centre in CENTRES for x, y in plates(centre)]
    + [(TOMB[0], TOMB[1], _ANIM % "coffin", "0")]
    + [(x, y, _ANIM % "statue", "0") for x, y in CENTRES]
    + [(TEST_TILE[0], TEST_TILE[1], _ANIM % "chest", "0")]
    + [(x, y, _ANIM % KINDS[i], "0") for i, (x, y) in sorted(STORE.items()) if i in KINDS]
)
