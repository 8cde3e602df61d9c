"""The fifth map's scripts of the second script table (ids 6306 to 6393, with the later additions
6397 and 6398): the twenty boss rooms with their gates and exits, the twenty bet rooms, the rescue
by the entrance and the single scripts, with the tiles they act on. make_map5.py reads it."""

FIRST, LAST = 6306, 6393
LATER = [6397, 6398]

# Boss rooms: boss id, room tile R, gate tiles A and B, image tile C, gap tile D, square corner
# (x0, y0) of its three by three tiles; GATE_AND_EXIT_IDS holds its gate script's and exit's ids.
BOSS_ROOMS = [
    (6309, (14, 167), (16, 168), (16, 166), (11, 166), (11, 167), (9, 166)),
    (6320, (119, 169), (117, 170), (117, 168), (122, 170), (122, 169), (122, 168)),
    (6323, (66, 128), (65, 126), (67, 126), (65, 131), (66, 131), (65, 131)),
    (6326, (37, 98), (36, 96), (38, 96), (36, 101), (37, 101), (36, 101)),
    (6329, (84, 55), (82, 56), (82, 54), (90, 56), (90, 55), (90, 54)),
    (6335, (128, 190), (130, 191), (130, 189), (124, 189), (124, 190), (122, 189)),
    (6339, (133, 130), (135, 131), (135, 129), (129, 129), (129, 130), (127, 129)),
    (6343, (129, 101), (127, 102), (127, 100), (132, 102), (132, 101), (132, 100)),
    (6347, (100, 85), (102, 86), (102, 84), (97, 84), (97, 85), (95, 84)),
    (6351, (102, 35), (104, 36), (104, 34), (98, 34), (98, 35), (96, 34)),
    (6355, (97, 9), (96, 7), (98, 7), (96, 11), (97, 11), (96, 11)),
    (6359, (184, 191), (183, 193), (185, 193), (185, 188), (184, 188), (183, 186)),
    (6363, (224, 124), (222, 125), (222, 123), (227, 125), (227, 124), (227, 123)),
    (6367, (189, 114), (187, 115), (187, 113), (192, 115), (192, 114), (192, 113)),
    (6371, (197, 5), (199, 6), (199, 4), (194, 4), (194, 5), (192, 4)),
    (6375, (283, 194), (281, 195), (281, 193), (286, 195), (286, 194), (286, 193)),
    (6379, (282, 150), (280, 151), (280, 149), (285, 151), (285, 150), (285, 149)),
    (6383, (283, 82), (281, 83), (281, 81), (286, 83), (286, 82), (286, 81)),
    (6387, (269, 9), (268, 11), (270, 11), (270, 6), (269, 6), (268, 4)),
    (6391, (244, 6), (242, 7), (242, 5), (247, 7), (247, 6), (247, 5)),
]

GATE_AND_EXIT_IDS = [(6317, 6318)] + [(boss + 1, boss + 2) for boss, *_ in BOSS_ROOMS[1:]]

# The bet rooms, on their room tiles (the region table's bet tiles).
BET_ROOMS = {6307: (8, 189), 6313: (12, 143), 6314: (71, 96), 6315: (57, 39), 6316: (78, 191), 6334: (151, 193),
             6338: (127, 149), 6342: (97, 115), 6346: (151, 118), 6350: (108, 65), 6354: (89, 28),
             6358: (199, 167), 6362: (207, 145), 6366: (205, 115), 6370: (155, 56), 6374: (223, 173),
             6378: (256, 141), 6382: (287, 114), 6386: (216, 57), 6390: (249, 18)}

# By the entrance, east along its row: the sealed door's plate before (64, 149), the rescue door
# (91, 149) with the captive beside it and the transfer behind it; the single scripts' cells. The
# two step-on transfers stand in dead ends beside the bet room of region 12, off its way in.
RESCUE_ROW = 149
TILES = {6310: (63, 149), 6311: (91, 149), 6312: (90, 150), 6306: (93, 149),
         6308: (55, 151), 6319: (58, 151), 6332: (70, 151), 6333: (76, 151), 6397: (197, 167), 6398: (198, 168)}
# Where the two step-on transfers put the party: region 12's boss passage, beside its gate script,
# and the tile beside the one its second passage closes, reached from behind that passage.
LANDINGS = {6397: (184, 194), 6398: (191, 196)}
# Scripts that open their own tile: they start shut.
OPEN_OWN = [6311, 6319, 6332, 6333]
# Other tiles the scripts open, shut at the start; tiles they play frames on.
OPENED = [(64, 149), (91, 149)]
FRAMED = OPENED + [(219, 75)]


def square(corner):
    x0, y0 = corner
    return [(x, y) for y in range(y0, y0 + 3) for x in range(x0, x0 + 3)]


def unit(a, b):
    """The step from b towards a along the axis on which they differ."""
    return ((a[0] > b[0]) - (a[0] < b[0]), (a[1] > b[1]) - (a[1] < b[1]))


def boss_tiles(room):
    """The boss script's tile (before R, away from D) and the gate script's (beyond the gates)."""
    _, r, a, b, _, d, _ = room
    sx, sy = unit(r, d)
    boss = (r[0] + sx, r[1] + sy)
    middle = ((a[0] + b[0]) // 2, (a[1] + b[1]) // 2)
    gx, gy = unit(middle, r)
    return boss, middle, (middle[0] + gx, middle[1] + gy)


def placements():
    """(x, y, id) of every listed script."""
    listed = [(x, y, i) for i, (x, y) in sorted(BET_ROOMS.items())] + [(x, y, i) for i, (x, y) in TILES.items()]
    for room, (gate_id, exit_id) in zip(BOSS_ROOMS, GATE_AND_EXIT_IDS):
        boss, _, gate = boss_tiles(room)
        listed += [boss + (room[0],), gate + (gate_id,), room[5] + (exit_id,)]
    return listed
