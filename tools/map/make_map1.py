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
import first_table  # noqa: E402
import level_grid  # noqa: E402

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
# The two corridors out of the start hall hold the weakest beasts, which one new companion can
# beat: a first descent has no one else.
MONSTER_GROUPS = ["1_2", "3", "2_4", "5_6", "1,2", "38_39"]
SPREAD_GROUPS = 4
CHAIN_GROUP, CHAIN_STRETCH = 4, (60, 74, 78)
NEAR_GROUP, NEAR_CORRIDORS = 5, (2, 6)


def build():
    rnd = random.Random(7)
    grid = level_grid.Grid(W, H, FLOOR, WALL)
    grid.rooms(ROOMS)
    for number, fixed, a, b, horizontal in CORRIDORS:
        for i, (x, y) in enumerate(grid.corridor_cells(fixed, a, b, horizontal), a):
            grid.floor(x, y, number)
            grid.group[y][x] = NEAR_GROUP if number in NEAR_CORRIDORS else (i // 4) % SPREAD_GROUPS
    number, x0, y0, x1, y1 = CAVE
    for y in range(y0, y1 + 1):
        for x in range(x0, x1 + 1):
            edge = x in (x0, x1) or y in (y0, y1)
            if edge and rnd.random() < 0.35 and (x, y) not in ((22, 42), (12, 66), (40, 58)):
                continue
            grid.floor(x, y, number)
            grid.group[y][x] = rnd.randrange(SPREAD_GROUPS)
    chain_x, chain_from, chain_to = CHAIN_STRETCH
    for y in range(chain_from, chain_to + 1):
        grid.group[y][chain_x] = CHAIN_GROUP
    for _ in range(40):
        x, y = rnd.randrange(x0 + 2, x1 - 1), rnd.randrange(y0 + 2, y1 - 1)
        if (x, y) == (30, 50):
            continue
        grid.collision[y][x], grid.picture[y][x] = 2, RUBBLE
    for x, y in DOORS:
        grid.floor(x, y, 100, DOOR)
    for x, y in first_table.fixed_tiles() + first_table.outer_tiles():
        grid.open_towards_floor(x, y, keep_rock=CRACKED)
    grid.draw_walls()
    for x, y in CRACKED:
        grid.collision[y][x], grid.picture[y][x] = 3, CRACK
    grid.keep_unsearched(first_table.UNSEARCHED)
    assert grid.collision[START[1]][START[0]] == 0
    return grid


PLAIN_DECORATIONS = [(17, 21, "map/deco/urn.png"), (27, 21, "map/deco/urn.png"), (44, 19, "map/deco/urn.png"),
                     (98, 18, "map/deco/coffin.png"), (98, 12, "map/deco/coffin.png"),
                     (10, 80, "map/deco/pillar.png"), (64, 62, "map/deco/coffin.png"), (106, 94, "map/deco/urn.png")]
# The cells whose floor other checks walk or read: the grid puzzle's, the far-shown one.
KEPT_FLOOR = [(9, 82), (12, 76), (98, 12)]
KINDS = level_grid.SCRIPT_KINDS
DOOR_SHUT = level_grid.DOOR_SHUT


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


def decorations(grid, objects):
    deco = level_grid.decoration
    # Urns and coffins in the rooms, plain pictures.
    first = [deco(grid, x, y, picture=pic) for x, y, pic in PLAIN_DECORATIONS]
    # A lamp tinted warm that is shown from anywhere.
    first.append(deco(grid, 22, 16, picture="map/deco/lamp.png", colour="255,200,120", last="1"))
    first += [deco(grid, x, y, anim="donghua/031.csb") for x, y in CRACKED]
    for (x, y), kind in sorted(objects.items()):
        first.append(deco(grid, x, y, anim=KINDS[kind], size=132 if kind == "cooking" else 66))
    second = level_grid.floor_decorations(grid, [(18, 12, "map/deco/bones.png", 2), (50, 10, "map/deco/bones.png", 3),
                                                 (30, 50, "map/deco/moss.png", 2), (66, 52, "map/deco/bones.png", 3),
                                                 (12, 86, "map/deco/moss.png", 4)])
    return first, second


def main():
    grid = build()
    collision = grid.collision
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
    first, second = decorations(grid, objects)
    level_grid.write_level(OUT, "map1", grid, START, first_table.tile_lists(cells), first, second, MONSTER_GROUPS)

if __name__ == "__main__":
    main()
