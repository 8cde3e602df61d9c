#!/usr/bin/env python3
"""Builds the demo level of the second map: assets/map/map2/*.xml.

Rectangular halls of a tomb joined by one-cell corridors, most of them off one long passage on
row 42. Every script of the second map is listed under its "x_y_id" key (second_table.py, with
the third table's placements from map2_third_table.py after them): the tiles the scripts name are
dug open, what a script opens starts shut, and every tile an event animates carries a decoration
of the kinds make_script_pictures.py writes, whose timeline holds the frames played there.
map2_route.md walks through the chapter. Run from anywhere; the output is checked in.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))

import level_grid  # noqa: E402
import map2_third_table  # noqa: E402
import second_table  # noqa: E402

W, H = 180, 99
START = (17, 40)
OUT = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "map", "map2")

# (room, x0, y0, x1, y1) inclusive floor rectangles.
ROOMS = [
    (1, 14, 38, 26, 46),    # the entrance hall
    (2, 3, 30, 10, 35),     # the plates
    (3, 3, 37, 10, 41),     # the vault behind the plates
    (4, 5, 49, 20, 60),     # the coffin column
    (5, 4, 80, 20, 92),     # the tomb owner's hall with the stone piles
    (6, 4, 10, 20, 20),     # the side hall with the pits
    (7, 88, 10, 100, 20),   # the hall the pits fall into
    (8, 43, 65, 56, 76),    # the hall of tips and search spots
    (9, 44, 78, 46, 80),    # closets behind its doors
    (10, 48, 78, 50, 80),
    (11, 62, 53, 85, 61),   # the offerings
    (12, 70, 66, 77, 71),   # the coffin pair
    (13, 140, 20, 148, 30),  # the illusion
    (14, 55, 19, 66, 30),   # where the companion waits
    (15, 55, 9, 80, 13),    # behind the hidden door
    (16, 68, 16, 78, 21),   # the parting
    (17, 56, 1, 66, 5),     # the dark room
]
# (room, fixed, from, to, horizontal): one-cell corridors.
CORRIDORS = [
    (20, 42, 27, 144, True), (21, 33, 11, 19, True), (22, 19, 34, 37, False), (23, 12, 21, 32, False),
    (24, 20, 47, 48, False), (25, 10, 61, 79, False), (26, 50, 34, 41, False), (27, 49, 43, 64, False),
    (28, 58, 31, 41, False), (29, 60, 16, 18, False), (30, 60, 14, 14, False), (31, 75, 14, 15, False),
    (32, 95, 21, 41, False), (33, 76, 43, 52, False), (34, 144, 31, 41, False), (35, 73, 62, 65, False),
    (36, 6, 43, 48, False),  # the vault's hidden door to the coffin column
]


def build():
    grid = level_grid.Grid(W, H, "m2_floor", "m2_wall")
    grid.rooms(ROOMS + map2_third_table.ROOMS)
    for number, fixed, a, b, horizontal in CORRIDORS + map2_third_table.CORRIDORS:
        for x, y in grid.corridor_cells(fixed, a, b, horizontal):
            grid.floor(x, y, number)
    for x, y in second_table.fixed_tiles():
        grid.open_towards_floor(x, y)
    grid.draw_walls()
    for x, y in second_table.SHUT + map2_third_table.SHUT:
        grid.collision[y][x] = level_grid.DOOR_SHUT
        grid.picture[y][x] = "m2_door"
    assert grid.collision[START[1]][START[0]] == 0
    return grid


def decorations(grid):
    deco = level_grid.decoration
    kinds = level_grid.SCRIPT_KINDS
    first = [deco(grid, x, y, anim=kinds[kind]) for (x, y), kind in sorted(second_table.OBJECTS.items())]
    first += [deco(grid, x, y, picture=picture) for (x, y), picture in sorted(second_table.OFFERINGS.items())]
    first += [deco(grid, x, y, anim=anim, picture=picture) for x, y, anim, picture in map2_third_table.DECORATIONS]
    # Bones and moss on the floor, below the lead.
    second = level_grid.floor_decorations(grid, [(20, 44, "map/deco/bones.png", 2), (66, 58, "map/deco/moss.png", 2),
                                                 (145, 29, "map/deco/bones.png", 3), (12, 90, "map/deco/moss.png", 2)])
    return first, second


def main():
    grid = build()
    first, second = decorations(grid)
    # No cell has an encounter group: the chapter's fights are its scripts'.
    level_grid.write_level(OUT, "map2", grid, START, second_table.tile_lists(), first, second, [])

if __name__ == "__main__":
    main()
