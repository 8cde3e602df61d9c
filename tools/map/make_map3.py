#!/usr/bin/env python3
"""Builds the demo level of the third map: assets/map/map3/*.xml and its tile sheet
assets/map/map3.png with assets/map/map3.plist.

Four halls in the route's order, west to east, joined by doorways: the golden men's wing, the
middle halls (statues, screens, the nine-yin palace, tea trays, altar and soldiers), the
four-beast and final halls, and the pit below; a fifth hall east of the pit holds the third
table's scripts that no key places, off the route. Every id 6000 to 6213 of the second script
table and every live id 9001 to 9610 of the third is listed under its "x_y_id" key on its home
tile: the tile its completion key or its switch key names, else the tile the events name, else a
tile chosen here (map3_route.md lists the choices).
What a script opens starts shut; every tile a script plays frames on carries the mechanism
decoration, whose timeline holds every frame range. Run from anywhere; the output is checked in.
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, ".."))
sys.path.insert(0, HERE)
from assetlib import plist, png  # noqa: E402

import make_map_pictures  # noqa: E402
import make_script_pictures  # noqa: E402
import map3_third_table as outer  # noqa: E402

W, H = 372, 99
START = (8, 50)
ASSETS = os.path.join(HERE, "..", "..", "assets")
OUT = os.path.join(ASSETS, "map", "map3")
FLOOR, WALL, DOOR = "m3_floor", "m3_wall", "m3_door"
SHUT = 3  # the movement state of a shut door, gate or passage
CELL = 66

# (room, x0, y0, x1, y1) inclusive floor rectangles, in the route's order.
ROOMS = [(1, 2, 2, 61, 96), (2, 63, 2, 160, 96), (3, 162, 2, 260, 96), (4, 262, 2, 307, 96)]
DOORWAYS = [(x, 50) for x in (62, 161, 261)]
# The third table's hall, beyond the pit.
OUTER_HALL = (5, 309, 2, 369, 96)
OUTER_DOORWAY = (308, 50)


def ids(first, last):
    return list(range(first, last + 1))


# Home tiles the keys and the events fix.
FIXED = {
    6013: [(105, 21), (105, 25), (106, 20), (110, 20), (111, 21), (111, 25)],
    6014: [(108, 16)], 6035: [(94, 72)], 6064: [(41, 47)], 6105: [(39, 12)], 6111: [(129, 61)],
    6119: [(125, 78)], 6168: [(27, 18)], 6170: [(27, 6)], 6206: [(229, 18)], 6211: [(60, 73)],
    # The passages that wait for them open their own tile, beyond what their mechanism opened.
    6012: [(108, 26)], 6015: [(108, 12)], 6036: [(94, 76)], 6065: [(37, 47)], 6104: [(35, 12)],
    6110: [(129, 65)], 6113: [(129, 81)], 6167: [(27, 16)], 6169: [(27, 8)], 6210: [(60, 77)],
    # Keys that name their guard's, spot's, tray's or soldier's tile.
    6086: [(33, 66)], 6087: [(42, 66)], 6088: [(33, 28)], 6089: [(42, 28)], 6090: [(23, 47)],
    6091: [(20, 47)], 6092: [(12, 38)], 6093: [(4, 47)], 6094: [(12, 56)],
    6114: [(125, 78)], 6115: [(127, 78)], 6116: [(129, 78)], 6117: [(131, 78)], 6118: [(133, 78)],
    6125: [(134, 59)], 6126: [(126, 72)], 6127: [(135, 72)], 6128: [(129, 75)], 6129: [(124, 63)],
    6130: [(123, 76)], 6131: [(135, 76)], 6132: [(123, 72)], 6133: [(132, 72)],
    6150: [(142, 84)], 6151: [(116, 84)], 6148: [(142, 86)], 6149: [(116, 86)],
    6156: [(114, 94)], 6157: [(113, 92)], 6158: [(109, 94)], 6159: [(111, 95)], 6160: [(112, 94)],
    6161: [(113, 96)], 6162: [(111, 92)], 6163: [(153, 95)], 6164: [(153, 93)], 6165: [(154, 94)],
    6166: [(152, 94)],
    # The pit traps on the rows their mechanisms' keys name; the mechanisms beside what they open.
    6171: [(27, 3)], 6172: [(28, 3)], 6173: [(27, 21)], 6174: [(28, 21)], 6175: [(26, 12)], 6176: [(21, 12)],
    # The octagonal plate's five positions around its door (19, 12); the reward beyond it.
    6177: [(14, 12)], 6178: [(14, 14)], 6179: [(14, 10)], 6180: [(16, 16)], 6181: [(16, 8)],
    6182: [(18, 12)], 6183: [(19, 13)],
    # The immortal path's start, doors on their own tiles and reward.
    6095: [(6, 47)], 6096: [(12, 51)], 6097: [(12, 43)], 6098: [(9, 47)], 6099: [(13, 47)],
    # The nine-yin palace's mechanism and exit; the altar and the boulder.
    6100: [(96, 48)], 6208: [(93, 47)], 6190: [(116, 52)], 6054: [(70, 20)],
    # The four-beast hall: its doors, statues and guardians; the final hall.
    6193: [(209, 36)], 6194: [(209, 34)], 6195: [(249, 36)], 6196: [(249, 34)],
    6197: [(205, 61)], 6203: [(219, 61)], 6204: [(239, 61)], 6205: [(253, 61)],
    6198: [(205, 64)], 6199: [(219, 64)], 6200: [(239, 64)], 6201: [(253, 64)],
    6202: [(229, 50)], 6207: [(229, 14)], 6212: [(232, 12)],
    6000: [(100, 30)], 6001: [(168, 20)],
}

# Tiles a script opens: shut when the level starts.
OPENED = [(108, 25), (108, 13), (94, 75), (38, 47), (36, 12), (129, 64), (129, 80), (27, 17), (27, 7), (60, 76),
          (27, 47), (26, 47), (25, 47), (24, 47), (23, 47), (24, 14), (24, 10), (23, 14), (23, 10),
          (116, 53), (98, 43), (94, 53), (88, 50), (88, 46), (98, 53), (100, 50), (90, 43), (90, 53), (100, 46),
          (229, 48), (227, 47), (231, 47), (227, 45), (231, 45), (12, 51), (12, 43), (9, 47),
          (209, 36), (249, 36), (205, 61), (219, 61), (239, 61), (253, 61), (229, 18), (100, 30), (168, 20),
          (19, 12)] + [(20, y) for y in range(10, 15)]  # the plate door's row, which its pause jumps over
# Scripts that open their own tile, wherever it lies.
OPEN_OWN = ids(6006, 6011) + ids(6055, 6059) + ids(6066, 6069) + [6012, 6015, 6036, 6065, 6104, 6110, 6113, 6167,
                                                                   6169, 6210]
# Tiles scripts play frames on, besides the home tiles of the scripts that play on their own.
FRAMED = OPENED + [(13, 46), (25, 14), (25, 10), (22, 14), (22, 10), (93, 48), (142, 84), (116, 84)]
# Scripts that play frames on their own tile.
OWN_FRAMES = [6000, 6001, 6086, 6087, 6088, 6089, 6114, 6115, 6116, 6117, 6118, 6125, 6126, 6127, 6128, 6129,
              6130, 6131, 6132, 6133, 6137, 6177, 6178, 6179, 6180, 6181, 6185, 6193, 6194, 6195, 6196, 6197, 6203,
              6204, 6205, 6206, 6207, 6212] + ids(6006, 6011) + ids(6055, 6059) + ids(6066, 6069) + \
    [6012, 6015, 6036, 6065, 6104, 6110, 6113, 6167, 6169, 6210]
# Every frame range the third map's scripts play, first to last.
FRAME_RANGES = [(6, 8), (7, 63), (10, 50), (11, 13), (11, 72), (49, 50), (70, 74), (71, 72), (185, 365),
                (800, 801), (999, 1000), (1000, 1003), (1799, 1800), (1999, 2000)] + outer.FRAME_RANGES
# The step-on transfers' targets and the pit's landing tiles must be floor.
TARGETS = [(94, 66), (98, 44), (46, 47), (94, 52), (45, 12), (89, 50), (108, 33), (89, 46), (129, 56), (98, 52),
           (94, 47), (300, 93), (300, 85), (301, 93), (301, 85), (116, 42)]


# --- Later additions of the second table on this map: the hidden door that sets
# "map3_switch_anmen_135_90", and the doors behind the four golden men that open beside their
# guardians' switches. Listed after the placements above, so they move no other id.
LATER_DOORS = {6396: (135, 90), 6399: (33, 69), 6400: (42, 69), 6401: (33, 25), 6402: (42, 25)}


def add_later_doors(collision, picture, placed):
    taken = {tile for tiles in placed.values() for tile in tiles}
    for script_id, (x, y) in LATER_DOORS.items():
        assert collision[y][x] == 0 and (x, y) not in taken, (x, y)
        collision[y][x], picture[y][x] = SHUT, DOOR
        placed[script_id] = [(x, y)]
# --- End of the later additions.


def build():
    collision = [[1] * W for _ in range(H)]
    room = [[-1] * W for _ in range(H)]
    picture = [[""] * W for _ in range(H)]
    for number, x0, y0, x1, y1 in ROOMS:
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                collision[y][x], room[y][x], picture[y][x] = 0, number, FLOOR
    _, x0, y0, x1, y1 = OUTER_HALL
    for y in range(y0, y1 + 1):
        for x in range(x0, x1 + 1):
            collision[y][x], room[y][x], picture[y][x] = 0, OUTER_HALL[0], FLOOR
    for x, y in DOORWAYS + [OUTER_DOORWAY]:
        collision[y][x], room[y][x], picture[y][x] = 0, 100, DOOR
    for y in range(H):
        for x in range(W):
            if collision[y][x] == 1 and any(0 <= x + dx < W and 0 <= y + dy < H and collision[y + dy][x + dx] == 0
                                            for dx in (-1, 0, 1) for dy in (-1, 0, 1)):
                picture[y][x] = WALL
    for x, y in OPENED:
        assert collision[y][x] == 0, (x, y)
        collision[y][x], picture[y][x] = SHUT, DOOR
    for x, y in TARGETS + [START]:
        assert collision[y][x] == 0, (x, y)
    return collision, room, picture


def free_cells(collision):
    """Floor cells two apart from each other and from every fixed, opened or framed tile."""
    taken = set(FRAMED + TARGETS + DOORWAYS + [START])
    for tiles in FIXED.values():
        taken.update(tiles)
    blocked = {(x + dx, y + dy) for x, y in taken for dx in (-2, -1, 0, 1, 2) for dy in (-2, -1, 0, 1, 2)}
    cells = []
    for _, x0, y0, x1, y1 in ROOMS:
        for y in range(y0 + 2, y1 - 1, 3):
            for x in range(x0 + 2, x1 - 1, 3):
                if collision[y][x] == 0 and (x, y) not in blocked:
                    cells.append((x, y))
    return cells


def homes(collision):
    """Each id's home tiles: fixed, else the next free cell."""
    cells = iter(free_cells(collision))
    placed = {}
    for script_id in ids(6000, 6213):
        placed[script_id] = FIXED.get(script_id) or [next(cells)]
    return placed


def outer_homes():
    """The third table's ids: each on its named tile, else on the next cell of the outer hall."""
    _, x0, y0, x1, y1 = OUTER_HALL
    cells = iter([(x, y) for y in range(y0 + 2, y1 - 1, 3) for x in range(x0 + 2, x1 - 1, 3)])
    placed = {}
    for script_id in outer.LIVE:
        if script_id in outer.GRIDS:
            placed[script_id] = outer.GRIDS[script_id][1]
        else:
            placed[script_id] = [outer.HOMES[script_id] if script_id in outer.HOMES else next(cells)]
    return placed


def key_home(script_id, tile):
    """The tile an entry's key names: a grid floor's cells all carry its home tile's key."""
    return outer.GRIDS[script_id][0] if script_id in outer.GRIDS else tile


def compact_cells(collision, room, picture):
    records = []
    for y in range(H):
        for x in range(W):
            if picture[y][x]:
                records.append("%d_%d$%s$0$%d$-1$0$%d" % (x, y, picture[y][x], collision[y][x], max(room[y][x], 0)))
    return "#".join(records)


def editor_position(x, y):
    return CELL * x, H * CELL - CELL * y


def mechanism_kind():
    """donghua/script_mechanism.csb: shut at each range's first frame, open at its last."""
    keys = {0: "door_shut"}
    for first, last in FRAME_RANGES:
        keys.setdefault(first, "door_shut")
        keys[last] = "door_open"
    frames = "\n".join('      <frame index="%d" value="donghua/script/%s.png"/>' % (index, name)
                       for index, name in sorted(keys.items()))
    layout = make_script_pictures.LAYOUT % {"name": "mechanism", "size": CELL, "half": CELL // 2,
                                     "first": "donghua/script/door_shut.png",
                                     "duration": max(last for _, last in FRAME_RANGES), "frames": frames}
    with open(os.path.join(ASSETS, "donghua", "script_mechanism.csb"), "w", encoding="utf-8") as f:
        f.write(layout)


def decorations(placed):
    tiles = set(FRAMED + outer.FRAMED) | set(LATER_DOORS.values())
    for script_id in OWN_FRAMES + outer.LIVE:
        tiles.update(placed[script_id])
    records = []
    for x, y in sorted(tiles):
        ex, ey = editor_position(x, y)
        records.append("%d$%d$0$donghua/script_mechanism.csb$0$0$%d$%d$0" % (ex, ey, CELL, CELL))
    for x, y in FIXED[6013]:
        ex, ey = editor_position(x, y)
        records.append("%d$%d$0$donghua/script_statue.csb$0$0$%d$%d$0" % (ex, ey, CELL, CELL))
    return "#".join(records)


def tile_sheet():
    tiles = [(FLOOR, make_map_pictures.floor), (WALL, make_map_pictures.wall), (DOOR, make_map_pictures.door)]
    width = CELL * len(tiles)
    png.write(os.path.join(ASSETS, "map", "map3.png"), width, CELL, lambda x, y: tiles[x // CELL][1](x % CELL, y))
    frames = {name + ".png": {"frame": "{{%d,0},{%d,%d}}" % (i * CELL, CELL, CELL), "offset": "{0,0}",
                              "rotated": False, "sourceSize": "{%d,%d}" % (CELL, CELL)}
              for i, (name, _) in enumerate(tiles)}
    plist.write(os.path.join(ASSETS, "map", "map3.plist"),
                {"frames": frames, "metadata": {"format": 2, "textureFileName": "map3.png",
                                                "size": "{%d,%d}" % (width, CELL)}})


def main():
    os.makedirs(OUT, exist_ok=True)
    collision, room, picture = build()
    placed = homes(collision)
    second_table_tiles = {tile for tiles in placed.values() for tile in tiles}
    placed.update(outer_homes())
    for x, y in outer.SHUT:
        assert collision[y][x] == 0 and (x, y) not in second_table_tiles, (x, y)
        collision[y][x], picture[y][x] = SHUT, DOOR
    for script_id in OPEN_OWN + outer.OPEN_OWN:
        for x, y in placed[script_id]:
            collision[y][x], picture[y][x] = SHUT, DOOR
    add_later_doors(collision, picture, placed)
    level = {"MAPwidth": str(W), "MAPheight": str(H), "lead_initial_p": "%d,%d" % START,
             "MAP": compact_cells(collision, room, picture)}
    plist.write(os.path.join(OUT, "map3.xml"), {"map3": level})
    lists = {}
    for script_id, tiles in placed.items():
        for tile in tiles:
            lists.setdefault(tile, []).append("%d_%d_%d" % (key_home(script_id, tile) + (script_id,)))
    scripts = {"MAPwidth": str(W), "MAPheight": str(H)}
    for (x, y), keys in sorted(lists.items()):
        scripts["%d_%d_s" % (x, y)] = ",".join(keys)
    plist.write(os.path.join(OUT, "map3_scripts.xml"), {"map3": scripts})
    plist.write(os.path.join(OUT, "map3_mapskin.xml"), {"skin": decorations(placed)})
    plist.write(os.path.join(OUT, "map3_mapskin2.xml"), {"newskin": ""})
    plist.write(os.path.join(OUT, "map3_guai.xml"), {"map3": {}})
    mechanism_kind()
    tile_sheet()


if __name__ == "__main__":
    main()
