"""Where the first map's scripts stand: every id of the first script table, listed as an
"x_y_id" key on its home tile, and what each script acts on there.

A home tile is the tile that the scripts' completion keys name, else the script's fixed header
tile, else a tile chosen here. The interpreter keeps a script's step and completions under its
key, so a bare id would have neither.
"""


def ids(*parts):
    """Ids from single numbers and (first, last) runs."""
    out = []
    for part in parts:
        if isinstance(part, tuple):
            out.extend(range(part[0], part[1] + 1))
        else:
            out.append(part)
    return out


# What stands on the home tile of each script, by the template family that builds it.
DOORS = ids(52, 53, (54, 57), 67, 68, 172, (1070, 1078))  # blocked until opened
CHESTS = ids(*range(1, 50, 3), 501, (58, 66), (69, 97), *range(98, 115, 2), 125, 130, 135, 140, 166,
             (145, 151), (153, 165), (339, 421), (423, 485), (487, 487), (489, 500), (502, 511), 1034, 1045, 1058, 1059,
             (1060, 1065), 1067, 1082, 1083, 1085, (1100, 1105))
TRAPS = ids((201, 214))
NOTES = ids((1046, 1057))
DIG_SPOTS = [195]
COOKING_SITES = [173, 177, 181]
# Scripts without an object of their own: tips, transfers, pick-up and kick spots, a site's
# follow-ups.
PLAIN = ids(0, 152, (185, 190), (192, 194), 196, 1002, 1021, 1022, 1025, 1027, 1038, (1086, 1088), 1090, 1094)
# Ids whose scripts come from the story templates; they are placed all the same.
STORY = ids(191, (301, 327), (329, 338), 486, 999, 1001, (1003, 1020), 1023, 1024, 1026, (1028, 1033),
            (1035, 1037), (1039, 1044), 1066, 1068, 1069, (1079, 1081), 1084, 1089, (1091, 1093), 1106, 1107)

# The story objects, by what they show: doors and gates that block what they open, coffins, spots
# and figures, plates.
GATES = ids(320, 322, 323, 337, 338, 1032, 1044, 1089, 1106, 1107)
COFFINS = ids(302, 310, 311, 327, 329, 330, 1003, (1005, 1008), 1013, 1023, 1028, 1031, 1041, 1091, 1093)
PLATES = ids(1015, 1017, 1019, 1040, 1043)

# The grid-game floor and the statues, whose tiles the scripts name.
GRID = [(9, y) for y in range(82, 76, -1)] + [(x, y) for x in (10, 11) for y in range(81, 76, -1)] + \
    [(12, y) for y in range(81, 75, -1)]
STATUES = [(42, 73), (42, 66), (49, 73), (49, 66)]
STATUE_WAY = [(45, 67), (46, 67), (43, 69), (43, 70), (45, 72), (46, 72), (48, 69), (48, 70)]
# Tiles that other scripts animate, and what stands there; the coffins' own pictures play on their
# header tiles.
FRAMED = dict([(t, "gate") for t in [(21, 79), (8, 85), (98, 12), (98, 25), (70, 15), (51, 43), (64, 43)]
               + STATUE_WAY]
              + [(t, "coffin") for t in [(21, 25), (25, 25), (26, 22), (22, 20), (21, 19), (21, 16), (40, 19),
                                         (106, 86), (107, 91), (4, 92), (47, 51), (90, 47), (93, 47)]]
              + [(t, "trap") for t in GRID] + [(t, "statue") for t in STATUES])
# Tiles shut until a script opens them (the gate at (21, 79), the passage at (98, 25) and the scholar's
# far door at (98, 12) start open).
SHUT = STATUE_WAY + [(71, 15), (72, 15), (98, 20), (8, 85), (90, 47), (93, 47), (70, 15)]
# The teleport points' targets.
TELEPORT_TARGETS = [(53, 11), (91, 25), (21, 48), (53, 76), (20, 96), (113, 85)]

# Home tiles that the scripts' completion keys name (several for a script listed on several tiles).
KEYED = {
    52: [(47, 14), (27, 79), (63, 71)], 172: [(20, 35), (22, 40), (98, 25)], 173: [(91, 46)], 177: [(64, 55)],
    181: [(67, 81)], 301: [(38, 14), (38, 20), (43, 14), (43, 20)], 303: [(42, 66), (42, 73), (49, 66), (49, 73)],
    304: [(20, 23)], 305: [(20, 20)], 306: [(20, 17)], 307: [(20, 14)], 308: [(26, 23)], 309: [(26, 17)],
    310: [(22, 13)], 320: [(13, 85)], 322: [(12, 93), (9, 93)], 327: [(106, 92), (107, 91)],
    1004: [(98, 24)], 1005: [(102, 20)], 1006: [(102, 16)], 1007: [(95, 16)], 1008: [(95, 20)], 1015: [(68, 14)],
    1023: [(64, 59)], 1028: [(45, 94)], 1032: [(51, 14)], 1035: [(23, 20)], 1036: [(102, 20)], 1037: [(98, 20)],
    1040: [(8, 89)], 1043: [(13, 89)], 1044: [(34, 14), (21, 27)], 1071: [(91, 35)], 1074: [(65, 48)],
    1079: [(9, 82)], 303: STATUES, 313: GRID,
    # teleport points, each under the key of its own entry
    1084: [(54, 11)], 334: [(92, 25)], 335: [(21, 49)], 336: [(53, 77)], 1066: [(20, 97)], 1016: [(113, 84)],
}

# Fixed header tiles of the rest.
HEADER_TILES = {
    1: (20, 14), 4: (20, 17), 7: (20, 20), 10: (20, 23), 13: (115, 15), 16: (108, 11), 19: (108, 15),
    22: (4, 92), 25: (16, 92), 28: (8, 22), 31: (106, 92), 34: (26, 23), 37: (54, 56), 40: (75, 56),
    43: (115, 11), 46: (26, 17), 49: (76, 39), 501: (67, 82), 98: (76, 42), 100: (77, 56), 102: (52, 55),
    104: (4, 95), 106: (16, 95), 108: (1, 91), 110: (8, 92), 112: (13, 91), 114: (20, 92), 125: (106, 86),
    130: (97, 94), 135: (115, 94), 140: (40, 28), 166: (2, 84), 185: (91, 46), 186: (64, 55), 187: (67, 81),
    302: (8, 22), 311: (23, 20), 314: (115, 15), 315: (115, 11), 316: (108, 11), 317: (108, 15), 324: (97, 3),
    325: (106, 11), 326: (115, 3), 1003: (8, 22), 1014: (70, 15), 1018: (51, 43), 1020: (64, 43),
    1041: (4, 92), 1091: (40, 19),
}

# A site's follow-ups stand on the other tiles of its two-by-two object.
SITE_FOLLOW_UPS = {173: (188, 192), 177: (189, 193), 181: (190, 194)}

# Spots that act on what another script of their tile left: the kick spot beside a first-room
# chest, the pick-up spot beside a simple chest.
SHARES = {0: 1, 152: 77}

# The seven-coffin hall's coffins keep the keys the ape's reward reads, which name first-room
# chests' tiles, but stand on the tiles where their pictures play: on a chest's tile one button
# would lie over the other's.
LISTED_ON = {309: (21, 16), 307: (22, 20), 304: (21, 25), 308: (21, 19), 306: (26, 22), 305: (25, 25)}

# The tiles of the demo route (see map1_route.md), chosen here.
ROUTE = {54: (45, 17), 201: (44, 11), 1086: (43, 19)}

# Scripts listed on a tile of their own instead of a free cell. The repeated ambush (1039) has no
# button, so any search that reaches its tile runs it, and the search after each escape would
# start it again at once: it lies in the rock, out of every search's reach, since counted moves
# run it by id. The gate tip (1042) needs the shut gate's tile, which it is read from the west.
# Their free cells stay empty, so the scripts after them keep the tiles their saved keys name.
UNSEARCHED = [(3, 3)]
PLACED = {1039: UNSEARCHED[0], 1042: (21, 79)}

# --- Third script table: the second map's notes and door that the first map lists, on the tiles
# their keys name, with the kind of object each stands for.
OUTER = {8490: [(70, 35)], 8491: [(43, 49)], 8492: [(46, 79)], 8493: [(98, 76)], 8530: [(67, 33), (60, 75)]}
# The door 8530 stands in corridors that the encounter walks take, so its tiles stay open floor
# without a door's picture.
OUTER_KINDS = {8490: "note", 8491: "note", 8492: "note", 8493: "note"}


def outer_tiles():
    """The tiles OUTER names, which the level opens without keeping the free cells from them."""
    return sorted({t for tiles in OUTER.values() for t in tiles})


def first_table_ids():
    return sorted(DOORS + CHESTS + TRAPS + NOTES + DIG_SPOTS + COOKING_SITES + PLAIN + STORY)


def kind_of(script_id):
    for kind, members in (("door", DOORS), ("chest", CHESTS), ("trap", TRAPS), ("note", NOTES),
                          ("dig", DIG_SPOTS), ("cooking", COOKING_SITES), ("gate", GATES), ("coffin", COFFINS),
                          ("trap", PLATES)):
        if script_id in members:
            return kind
    return None


def fixed_tiles():
    """Every tile a completion key or a header tile names, and the route's: the level holds them as
    floor."""
    tiles = [t for ts in KEYED.values() for t in ts] + list(HEADER_TILES.values()) + list(ROUTE.values()) + \
        list(FRAMED) + SHUT + TELEPORT_TARGETS
    for site, _ in SITE_FOLLOW_UPS.items():
        x, y = KEYED[site][0]
        tiles += [(x + 1, y), (x, y + 1), (x + 1, y + 1)]
    return sorted(set(tiles))


def home_tiles(free_cells):
    """script id -> its home tiles; ids without a named tile take free cells in order."""
    homes = {i: list(ts) for i, ts in KEYED.items()}
    for i, t in list(HEADER_TILES.items()) + list(ROUTE.items()):
        homes.setdefault(i, [t])
    for site, (tip, cooking) in SITE_FOLLOW_UPS.items():
        x, y = KEYED[site][0]
        homes[tip], homes[cooking] = [(x + 1, y)], [(x + 1, y + 1)]
    free = iter(free_cells)
    for i in first_table_ids():
        if i not in homes and i not in SHARES:
            cell = next(free)
            homes[i] = [PLACED.get(i, cell)]
    for i, other in SHARES.items():
        homes[i] = list(homes[other])
    return homes


def tile_lists(free_cells):
    """(x, y) -> the keys its script list holds, in order. When several scripts of a tile wait
    behind buttons at once, the one listed last is on top and takes the tap, so on a shared tile
    the story scripts come first and the object's own script (chest, door, site) after them: the
    object opens first and the story follows once it is done. A kick or pick-up spot comes after
    its object, which it reads as the first script of the tile."""
    homes = home_tiles(free_cells)
    order = sorted(homes, key=lambda i: (i not in STORY, kind_of(i) is None, i))
    lists = {}
    for i in order:
        for x, y in homes[i]:
            lists.setdefault(LISTED_ON.get(i, (x, y)), []).append("%d_%d_%d" % (x, y, i))
    for i, tiles in OUTER.items():
        for x, y in tiles:
            lists.setdefault((x, y), []).append("%d_%d_%d" % (x, y, i))
    return lists


def objects(free_cells):
    """(x, y) -> the kind of object the first script of the tile acts on, for tiles that have one."""
    homes = home_tiles(free_cells)
    found = {}
    for i in sorted(homes):
        kind = kind_of(i)
        if kind:
            for t in homes[i]:
                found.setdefault(t, kind)
    for i, tiles in OUTER.items():
        for t in tiles:
            if i in OUTER_KINDS:
                found.setdefault(t, OUTER_KINDS[i])
    # The coffin at (4, 92) holds the chest listed there too.
    found.update(FRAMED)
    return found


def shut_tiles(free_cells):
    """Tiles that block until a script opens them: the story gates', the guarded cache's and the
    lord's coffin's own tiles, and SHUT."""
    homes = home_tiles(free_cells)
    return sorted(set(SHUT + [t for i in GATES + [1013, 1031] for t in homes[i]]))
