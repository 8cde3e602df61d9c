#!/usr/bin/env python3
"""Builds the demo level of the first map: assets/map/map1/*.xml.

A tomb of rectangular rooms joined by one-cell corridors through doorways (room 100), a cave
that is revealed by flood fill (room 120) with rubble cells (collision 2), cracked walls
(collision 3), decorations of both layers and encounter groups on the corridors and the cave.
Every script of the first script table is listed under its "x_y_id" key (first_table.py): the
tiles the scripts name are dug open, shut doors block their tiles, and chests, doors, traps, notes
and sites get decorations of the kinds make_script_pictures.py writes. map1_route.md lists the
tiles of a walk through a few of them. Run from anywhere; the output is checked in.
"""
import os
import random
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from assetlib import plist  # noqa: E402

import first_table  # noqa: E402

W, H = 120, 99
START = (16, 10)
OUT = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "map", "map1")

FLOOR, WALL, DOOR, RUBBLE, CRACK = "m1_floor", "m1_wall", "m1_door", "m1_rubble", "m1_wall"

# (room, x0, y0, x1, y1) inclusive floor rectangles.
ROOMS = [
    (1, 16, 10, 28, 22), (3, 42, 8, 72, 20), (4, 90, 10, 106, 26), (7, 6, 72, 16, 88),
    (9, 6, 90, 16, 96), (10, 40, 86, 60, 96), (11, 56, 50, 76, 66), (12, 84, 40, 100, 52),
    (13, 86, 70, 110, 82), (14, 100, 88, 112, 96),
]
# (room, fixed, from, to, horizontal): one-cell corridors.
CORRIDORS = [
    (2, 14, 30, 40, True), (5, 14, 74, 88, True), (6, 22, 24, 40, False), (8, 12, 68, 70, False),
    (15, 58, 42, 54, True), (16, 52, 78, 82, True), (17, 95, 28, 38, False), (18, 60, 68, 84, False),
    (19, 92, 54, 68, False), (20, 106, 84, 86, False),
]
DOORS = [(29, 14), (41, 14), (73, 14), (89, 14), (22, 23), (22, 41), (12, 67), (12, 71), (10, 89),
         (41, 58), (55, 58), (77, 52), (83, 52), (95, 27), (95, 39), (60, 67), (60, 85), (92, 53),
         (92, 69), (106, 83), (106, 87)]
CAVE = (120, 10, 42, 40, 66)
CRACKED = [(15, 16), (57, 21), (100, 9)]
# The first map's scripts live in first_table.py; build() opens the cells they need.
# The first four are spread over corridors and the cave; the chain lies on one stretch of corridor.
MONSTER_GROUPS = ["1_2", "3", "2_4", "5_6", "1,2"]
SPREAD_GROUPS = 4
CHAIN_GROUP, CHAIN_STRETCH = 4, (60, 74, 78)


def build():
    rnd = random.Random(7)
    collision = [[1] * W for _ in range(H)]
    room = [[-1] * W for _ in range(H)]
    picture = [[""] * W for _ in range(H)]
    group = [[-1] * W for _ in range(H)]

    def floor(x, y, number, pic=FLOOR):
        collision[y][x], room[y][x], picture[y][x] = 0, number, pic

    for number, x0, y0, x1, y1 in ROOMS:
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                floor(x, y, number)
    for number, fixed, a, b, horizontal in CORRIDORS:
        for i in range(a, b + 1):
            x, y = (i, fixed) if horizontal else (fixed, i)
            floor(x, y, number)
            group[y][x] = (i // 4) % SPREAD_GROUPS
    number, x0, y0, x1, y1 = CAVE
    for y in range(y0, y1 + 1):
        for x in range(x0, x1 + 1):
            edge = x in (x0, x1) or y in (y0, y1)
            if edge and rnd.random() < 0.35 and (x, y) not in ((22, 42), (12, 66), (40, 58)):
                continue
            floor(x, y, number)
            group[y][x] = rnd.randrange(SPREAD_GROUPS)
    chain_x, chain_from, chain_to = CHAIN_STRETCH
    for y in range(chain_from, chain_to + 1):
        group[y][chain_x] = CHAIN_GROUP
    for _ in range(40):
        x, y = rnd.randrange(x0 + 2, x1 - 1), rnd.randrange(y0 + 2, y1 - 1)
        if (x, y) == (30, 50):
            continue
        collision[y][x], picture[y][x] = 2, RUBBLE
    for x, y in DOORS:
        floor(x, y, 100, DOOR)
    for x, y in first_table.fixed_tiles():
        open_towards_floor(collision, room, picture, x, y)
    # Walls: every rock cell beside an open one is drawn; rock farther in stays without picture.
    for y in range(H):
        for x in range(W):
            if collision[y][x] != 1:
                continue
            near = any(0 <= x + dx < W and 0 <= y + dy < H and collision[y + dy][x + dx] != 1
                       for dx in (-1, 0, 1) for dy in (-1, 0, 1))
            if near:
                picture[y][x] = WALL
    for x, y in CRACKED:
        collision[y][x], picture[y][x] = 3, CRACK
    # Rock left without a picture is not stored and reads as open, so the rock that keeps searches
    # away from a script is drawn.
    for x, y in first_table.UNSEARCHED:
        for dx, dy in ((0, 0), (-1, 0), (0, 1), (0, -1), (1, 0)):
            assert collision[y + dy][x + dx] == 1, "a search reaches %d,%d" % (x, y)
            picture[y + dy][x + dx] = WALL
    assert collision[START[1]][START[0]] == 0
    return collision, room, picture, group


def open_towards_floor(collision, room, picture, x, y):
    """Makes cell (x, y) floor and, when it lies in rock, digs the shortest way to the nearest
    floor; the dug cells join the room they reach, so no new room appears."""
    if collision[y][x] != 1:
        return
    came = {(x, y): None}
    queue = [(x, y)]
    reached = None
    while queue and not reached:
        cx, cy = queue.pop(0)
        for dx, dy in ((0, 1), (1, 0), (0, -1), (-1, 0)):
            nx, ny = cx + dx, cy + dy
            if not (1 <= nx < W - 1 and 1 <= ny < H - 1) or (nx, ny) in came:
                continue
            came[(nx, ny)] = (cx, cy)
            if collision[ny][nx] == 0 and room[ny][nx] != 100:
                reached = (nx, ny)
                break
            if collision[ny][nx] == 1 and (nx, ny) not in CRACKED:
                queue.append((nx, ny))
    number = room[reached[1]][reached[0]]
    cell = came[reached]
    while cell:
        cx, cy = cell
        collision[cy][cx], room[cy][cx], picture[cy][cx] = 0, number, FLOOR
        cell = came[cell]


def compact_cells(collision, room, picture, group):
    records = []
    for y in range(H):
        for x in range(W):
            if not picture[y][x]:
                continue
            records.append("%d_%d$%s$0$%d$%d$0$%d" % (x, y, picture[y][x], collision[y][x], group[y][x],
                                                     max(room[y][x], 0)))
    return "#".join(records)


def editor_position(x, y):
    """Editor coordinates (from the top left of the map picture) of a decoration on cell (x, y)."""
    return 66 * x, H * 66 - 66 * y


PLAIN_DECORATIONS = [(17, 21, "map/deco/urn.png"), (27, 21, "map/deco/urn.png"), (44, 19, "map/deco/urn.png"),
                     (98, 18, "map/deco/coffin.png"), (98, 12, "map/deco/coffin.png"),
                     (10, 80, "map/deco/pillar.png"), (64, 62, "map/deco/coffin.png"), (106, 94, "map/deco/urn.png")]
# The cells whose floor other checks walk or read: the grid puzzle's, the far-shown one.
KEPT_FLOOR = [(9, 82), (12, 76), (98, 12)]
# Decoration kinds of the scripts' objects: their timelines hold every frame range the scripts play.
KINDS = {"door": "donghua/script_door.csb", "chest": "donghua/script_chest.csb", "trap": "donghua/script_trap.csb",
         "note": "donghua/script_note.csb", "dig": "donghua/script_dig.csb",
         "cooking": "donghua/script_cooking.csb", "gate": "donghua/script_gate.csb",
         "coffin": "donghua/script_coffin.csb", "statue": "donghua/script_statue.csb"}
DOOR_SHUT = 3  # the movement state a shut door or gate has (a gate shut again gets it too)


def free_cells(collision):
    """Floor cells for scripts without a named tile, spaced so that objects never touch,
    away from doorways, from the named tiles and from the start hall and the long
    hall's middle row that the walking checks use."""
    blocked = set()
    for x, y in DOORS + first_table.fixed_tiles() + KEPT_FLOOR + [(x, y) for x, y, _ in PLAIN_DECORATIONS]:
        blocked.update((x + dx, y + dy) for dx in (-1, 0, 1) for dy in (-1, 0, 1))
    cells = []
    for number, x0, y0, x1, y1 in ROOMS + [CAVE]:
        if number == 1:
            continue
        for y in range(y0 + 1, y1, 3):
            for x in range(x0 + 1, x1, 2):
                if y != 14 and collision[y][x] == 0 and (x, y) not in blocked and not (40 <= x <= 49 and y <= 20):
                    cells.append((x, y))
    return cells


def decorations(collision, objects):
    first, second = [], []
    # Urns and coffins in the rooms, plain pictures.
    for x, y, pic in PLAIN_DECORATIONS:
        ex, ey = editor_position(x, y)
        first.append("%d$%d$0$0$0$%s$66$66$0" % (ex, ey, pic))
    # A lamp tinted warm that is shown from anywhere.
    ex, ey = editor_position(22, 16)
    first.append("%d$%d$255,200,120$0$0$map/deco/lamp.png$66$66$1" % (ex, ey))
    for x, y in CRACKED:
        ex, ey = editor_position(x, y)
        first.append("%d$%d$0$donghua/031.csb$0$0$66$66$0" % (ex, ey))
    for (x, y), kind in sorted(objects.items()):
        ex, ey = editor_position(x, y)
        size = 132 if kind == "cooking" else 66
        first.append("%d$%d$0$%s$0$0$%d$%d$0" % (ex, ey, KINDS[kind], size, size))
    # The last field is the z-order less 2; a 1 there would mark the sprite always shown.
    for x, y, pic, z in [(18, 12, "map/deco/bones.png", 2), (50, 10, "map/deco/bones.png", 3),
                         (30, 50, "map/deco/moss.png", 2), (66, 52, "map/deco/bones.png", 3),
                         (12, 86, "map/deco/moss.png", 4)]:
        assert collision[y][x] == 0
        ex, ey = editor_position(x, y)
        second.append("%d$%d$0$0$0$%s$66$66$%d" % (ex, ey, pic, z))
    return "#".join(first), "#".join(second)


def main():
    os.makedirs(OUT, exist_ok=True)
    collision, room, picture, group = build()
    cells = free_cells(collision)
    objects = first_table.objects(cells)
    route = [(16, y) for y in range(10, 15)] + [(x, 14) for x in range(16, 47)] + [(45, 16), (44, 11), (43, 18)]
    for (x, y), kind in objects.items():
        if kind == "door":
            collision[y][x] = DOOR_SHUT
    # The locked doors at (34, 14) and (51, 14) stand on row 14, which the walks from the start
    # through the long hall take, and let them through.
    walked = set(route + [(x, 14) for x in range(47, 60)])
    for x, y in first_table.shut_tiles(cells):
        if (x, y) not in walked:
            collision[y][x] = DOOR_SHUT
    assert all(collision[y][x] == 0 for x, y in route), "the demo route is blocked"
    level = {"MAPwidth": str(W), "MAPheight": str(H), "lead_initial_p": "%d,%d" % START,
             "MAP": compact_cells(collision, room, picture, group)}
    plist.write(os.path.join(OUT, "map1.xml"), {"map1": level})
    scripts = {"MAPwidth": str(W), "MAPheight": str(H)}
    for (x, y), keys in sorted(first_table.tile_lists(cells).items()):
        scripts["%d_%d_s" % (x, y)] = ",".join(keys)
    plist.write(os.path.join(OUT, "map1_scripts.xml"), {"map1": scripts})
    first, second = decorations(collision, objects)
    plist.write(os.path.join(OUT, "map1_mapskin.xml"), {"skin": first})
    plist.write(os.path.join(OUT, "map1_mapskin2.xml"), {"newskin": second})
    guai = {"ID_%d" % i: g for i, g in enumerate(MONSTER_GROUPS)}
    plist.write(os.path.join(OUT, "map1_guai.xml"), {"map1": guai})


if __name__ == "__main__":
    main()
