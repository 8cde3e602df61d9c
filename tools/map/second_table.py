"""Where the second map's scripts stand: every id of the second script table's second map, listed
as an "x_y_id" key on its home tile, and what each script acts on there.

A home tile is the tile that the scripts' completion or switch keys name, else the script's fixed
header tile, else a tile chosen here (map2_route.md walks through them). The interpreter keeps a
script's step and completions under its key, so a bare id would have neither.
"""
import map2_third_table

# Home tiles, by the story they belong to.
TILES = {
    # the test script's fixed header tile
    5000: (1, 1),
    # pits and the fall's trap, the way back to the entrance, all stepped on in the side hall
    5001: (8, 17), 5002: (14, 17), 5003: (17, 13), 5004: (11, 12),
    # tips
    5005: (89, 18), 5006: (93, 12), 5007: (99, 12), 5008: (45, 74), 5009: (47, 74), 5010: (45, 72),
    5011: (55, 68), 5061: (89, 12), 5062: (97, 18), 5063: (99, 16), 5064: (89, 15), 5065: (55, 72),
    # the plates, their vault door and the question in the vault
    5014: (5, 32), 5015: (8, 34), 5016: (8, 32), 5017: (5, 34), 5012: (6, 42), 5013: (8, 39),
    # the offerings, the gate they open (listed with the first offering) and the door it opens
    5018: (63, 54), 5019: (84, 54), 5020: (63, 62), 5021: (84, 62), 5022: (63, 54), 5023: (73, 64),
    # the coffin pair, the searchable spot and the coffin column
    5025: (73, 68), 5026: (74, 67), 5024: (71, 66), 5027: (16, 57), 5028: (16, 54), 5029: (16, 51),
    # the illusion: trap, four spots, coffin
    5030: (147, 25), 5031: (142, 28), 5032: (146, 28), 5033: (142, 22), 5034: (146, 22), 5035: (142, 25),
    # the stone piles, the pile that names its own switch's tile among them
    5036: (6, 81), 5037: (10, 81), 5038: (14, 81), 5039: (18, 81),
    # the tomb owner's coffin and the coffin with the key item
    5040: (9, 87), 5041: (15, 87),
    # two doors of the side rooms
    5042: (45, 77), 5045: (48, 77),
    # the hidden-door story: door, join and leave tiles, parting tile, coffin
    5043: (60, 15), 5044: (56, 27), 5046: (56, 23), 5047: (71, 18), 5048: (77, 20),
    # the transfer points, each on its key's tile
    5049: (11, 15), 5050: (50, 33), 5051: (41, 70), 5052: (8, 73), 5053: (75, 45),
    # the plate that sinks, the locked door to the dark room, its entry and exit
    5054: (5, 12), 5055: (61, 8), 5066: (61, 6), 5067: (61, 7),
    # search spots, the break-open chest and the guarded spot, the step-on speech
    5057: (47, 70), 5058: (51, 70), 5059: (91, 20), 5060: (97, 10), 5068: (53, 66), 5069: (144, 33),
}

# What stands on a tile, by the decoration kinds of make_script_pictures.py.
OBJECTS = dict(
    [(t, "trap") for t in [(5, 32), (8, 34), (8, 32), (5, 34), (8, 17), (14, 17), (11, 12)]]
    + [(t, "gate") for t in [(6, 36), (73, 62)]]
    + [(t, "door") for t in [(6, 42), (73, 64), (45, 77), (48, 77), (61, 8)]]
    + [(t, "coffin") for t in [(73, 68), (74, 67), (16, 57), (16, 54), (16, 51), (142, 25), (10, 58), (9, 87),
                               (15, 87), (77, 20)]]
    + [(t, "dig") for t in [(142, 28), (146, 28), (142, 22), (146, 22), (71, 66), (47, 70), (91, 20), (97, 10),
                            (53, 66)]]
    + [(t, "chest") for t in [(51, 70)]]
    + [(t, "pile") for t in [(6, 81), (10, 81), (14, 81), (18, 81)]]
    + [(t, "plate") for t in [(5, 12)]]
    + [(t, "slab") for t in [(60, 15)]]
    # the guardian of the coffin pair, and the places the companion of the hidden door stands
    + [(t, "statue") for t in [(74, 68)]]
    + [(t, "figure") for t in [(60, 24), (59, 26), (73, 18)]])

# The offering places show their offering.
OFFERINGS = {(63, 54): "res/gc/cj1_offering.png", (84, 54): "res/gc/cj2_offering.png",
             (63, 62): "res/gc/cj3_offering.png", (84, 62): "res/gc/cj4_offering.png"}

# Tiles shut until a script opens them: the plates' and the offerings' gates, the doors.
SHUT = [(6, 36), (73, 62), (6, 42), (73, 64), (45, 77), (48, 77), (61, 8), (60, 15)]

# Targets of the transfer points and of the transfers and falls that the scripts make.
TARGETS = [(10, 15), (50, 34), (42, 70), (9, 73), (75, 46), (94, 16), (94, 15), (17, 40), (144, 25), (10, 58)]


# Scripts listed before the object of their tile: the gate that the offerings open.
LISTED_FIRST = [(63, 54, 5022)]


def placements():
    """(x, y, id) of every listed script, the third table's after the second's."""
    return [(x, y, i) for i, (x, y) in sorted(TILES.items())] + list(map2_third_table.PLACEMENTS)


def tile_lists():
    """(x, y) -> the keys its script list holds, in order. The gate 5022 shares the first
    offering's tile and is listed first: the offering's button is on top and takes the tap."""
    lists = {}
    for x, y, i in sorted(placements(), key=lambda p: p not in LISTED_FIRST):
        lists.setdefault((x, y), []).append("%d_%d_%d" % (x, y, i))
    # The third table's grids: every tile runs the grid script kept under its home tile's key.
    for x, y, home_x, home_y, i in map2_third_table.LISTED_ON:
        lists.setdefault((x, y), []).append("%d_%d_%d" % (home_x, home_y, i))
    return lists


def fixed_tiles():
    """Every tile the level holds as floor or as a shut object: the scripts', what they act on and
    where they send the party."""
    third = [(x, y) for x, y, *_ in map2_third_table.LISTED_ON] + map2_third_table.SHUT + map2_third_table.FLOOR
    return sorted(set([(x, y) for x, y, _ in placements()] + list(OBJECTS) + SHUT + TARGETS + third))
