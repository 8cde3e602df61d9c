"""The third script table's scripts on the third map's demo level, which make_map3.py lists after
the second table's.

The scripts whose keys or events name a tile stand on it (HOMES); a grid floor is listed on every
cell of its floor under its home tile's key (GRIDS). Every other live id takes a cell of the outer
hall in id order. SHUT holds what starts blocked: the instrument door, the passages the grid doors
open, the plates' doors and the mechanism door the tip opens; the doors on the outer hall's cells
open their own tile (OPEN_OWN).
"""

from assetlib.ids import runs

GAPS = runs((9304, 9321), 9328, 9332, 9335, 9339, (9511, 9519))
PALACE_DOORS = runs((9597, 9606))
# The palace doors last, so that they take the hall's last cells and move no other id.
LIVE = [i for i in runs((9001, 9610)) if i not in GAPS and i not in PALACE_DOORS] + PALACE_DOORS


def cells(rows):
    """A floor's cells from {y: x values}."""
    return [(x, y) for y, xs in rows.items() for x in xs]


def span(a, b):
    return list(range(a, b + 1))


# The six grid floors: home tile (the one their key names) and every cell.
GRIDS = {
    9495: ((203, 57), cells({57: span(203, 207), 56: span(203, 207), 55: span(203, 207), 54: [203, 205, 206, 207],
                             53: [203, 205, 207], 52: span(203, 207)})),
    9497: ((219, 57), cells({57: span(217, 221), 56: [217, 218, 219], 55: [217, 219, 220, 221], 54: [217, 219, 220],
                             53: span(217, 221), 52: span(217, 221)})),
    9499: ((239, 57), cells({57: span(237, 240), 56: span(237, 240), 55: span(237, 241), 54: [238, 239, 241],
                             53: span(237, 241), 52: [237, 239, 240, 241]})),
    9501: ((253, 57), cells({57: [251, 253, 254, 255], 56: [251, 253, 254, 255], 55: [251, 253, 254, 255],
                             54: span(251, 255), 53: [251, 252, 253, 255], 52: [251, 252, 253, 255]})),
    9503: ((213, 37), cells({37: span(213, 218), 36: [213, 215, 216, 218], 35: span(213, 218), 34: span(213, 218),
                             33: span(213, 218)})),
    9505: ((240, 37), cells({37: span(240, 245), 36: [240, 243, 244, 245], 35: [240, 241, 242, 243, 245],
                             34: [240, 241, 242, 243, 245], 33: [240, 243, 244, 245]})),
}

PLATES = {9508: ((168, 3), (165, 3)), 9509: ((169, 3), (166, 3)), 9510: ((170, 3), (167, 3)),
          9527: ((165, 17), (169, 17)), 9528: ((166, 17), (170, 17)), 9529: ((174, 13), (174, 9)),
          9530: ((174, 12), (174, 8)), 9531: ((174, 11), (174, 7))}

# Home tiles the keys and the events fix.
HOMES = {
    # The instruments' bells, the door's tip on the door and the five stands before it.
    9005: (157, 58), 9006: (157, 41), 9010: (153, 48),
    9011: (151, 46), 9012: (151, 48), 9013: (151, 52), 9014: (153, 45), 9015: (153, 53),
    # The assassin story: the main coffin on the tile its keys name, the stone table beside it.
    9064: (87, 19), 9062: (90, 19), 9063: (71, 8),
    # Coffins, the hall, the stele and the guarded coffin.
    9019: (167, 48), 9087: (153, 26), 9090: (153, 8), 9097: (158, 15), 9096: (159, 17), 9095: (158, 19),
    9093: (158, 17), 9582: (226, 76), 9583: (232, 76),
    # The guards on their keys' tiles; the lock, the offering and the shared-switch containers.
    9520: (147, 46), 9521: (149, 51), 9522: (149, 48), 9523: (151, 55), 9524: (151, 41), 9525: (155, 55),
    9526: (155, 41), 9074: (42, 80), 9577: (69, 80), 9390: (269, 58), 9392: (189, 58),
    # The mechanism door's tip beside the door it opens.
    9072: (55, 67),
    # The beast doors on their image tiles, the passage doors on the tiles their keys name.
    9496: (205, 61), 9498: (219, 61), 9500: (239, 61), 9502: (253, 61), 9504: (209, 35), 9506: (249, 35),
}
HOMES.update({i: plate for i, (plate, _) in PLATES.items()})

SHUT = [(153, 48), (56, 67), (229, 32), (229, 33)] + [door for _, door in PLATES.values()]

# Tiles scripts play frames on besides their own: the beast doors' second tiles, the passages,
# the offering's tray, the plates' doors and every grid cell.
FRAMED = SHUT + [(205, 61), (219, 61), (239, 61), (253, 61), (227, 47), (227, 45), (231, 45), (231, 47),
                 (209, 35), (249, 35), (69, 80)] + [c for _, floor in GRIDS.values() for c in floor]

# Doors and dig spots that open their own tile, on the outer hall's cells.
OPEN_OWN = runs((9342, 9357), 9591, (9533, 9549), 9576, (9452, 9494), 9575, 9507, (9551, 9564))

# Frame ranges the third table's scripts play, besides the second table's.
FRAME_RANGES = [(0, 3), (15, 30), (15, 87), (35, 50), (600, 601), (8000, 8000)]
