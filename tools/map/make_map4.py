#!/usr/bin/env python3
"""Builds the demo level of the fourth map: assets/map/map4/*.xml and its tile sheet
assets/map/map4.png with assets/map/map4.plist.

Three halls west to east, joined by doorways on row 10: the mirror hall, the steles and the
escort's plates in the west; the ghost door, the mechanisms, the ghost show and the zithers in the
middle; the square mechanism and the last transfer point in the east. The corridors' creatures
wait on stretches of floor away from the chapter's ways, weakest by the entrance, strongest in
the east. Every id of the second
table's fourth map is listed under its "x_y_id" key on its home tile (fourth_table.py), with the
third table's placements (map4_third_table.py) after them. What a script opens starts shut; every
tile a script plays frames on carries a decoration whose timeline holds every frame range the
map's scripts play. Run from anywhere; the output is checked in.
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, ".."))
sys.path.insert(0, HERE)

import fourth_table  # noqa: E402
import level_grid  # noqa: E402
import make_map_pictures  # noqa: E402
import make_script_pictures  # noqa: E402
import map4_third_table  # noqa: E402

W, H = 180, 99
START = (10, 10)
OUT = os.path.join(HERE, "..", "..", "assets", "map", "map4")
FLOOR, WALL, DOOR = "m4_floor", "m4_wall", "m4_door"
ANIMATION = "donghua/script_map4.csb"

# The fourth map's random encounters, each one beast of its group, weakest first. Their loot is
# where a party finds the level-up items it needs before the king's guards: the first stretch's
# beasts carry 246 and 247, the later ones 250, 304 and 305.
MONSTER_GROUPS = ["307_313", "301_303", "306_309", "304_305", "308_310", "302_312", "311_315", "314_317",
                  "316_318", "319"]
# (x0, y0, x1, y1, groups) inclusive: the stretch beside the start, the middle hall's north and
# south, and the east hall's south. Every tile keeps two clear of the ways the chapter's fights and
# puzzles are walked, so walking those ways meets no creature. Rows of four tiles take the
# stretch's groups in turn.
ENCOUNTER_STRETCHES = [(22, 12, 37, 37, (0, 1, 2)), (43, 15, 73, 53, (3, 4, 5)), (43, 58, 79, 96, (6, 7)),
                       (117, 37, 177, 96, (8, 9))]

# (room, x0, y0, x1, y1) inclusive floor rectangles, west to east.
ROOMS = [(1, 1, 1, 39, 97), (2, 41, 1, 113, 97), (3, 115, 1, 178, 97)]
DOORWAYS = [(40, 10), (114, 10)]
# Every frame range the fourth map's scripts play, first to last.
FRAME_RANGES = [(0, 3), (5, 45), (6, 8), (6, 9), (10, 50), (11, 14), (11, 52), (16, 19), (20, 44), (41, 43),
                (49, 50), (50, 51), (50, 90), (50, 124), (59, 60), (100, 140), (150, 190), (549, 550), (999, 1000),
                (1799, 1800)]


def ids():
    return list(range(fourth_table.FIRST, fourth_table.LAST + 1)) + fourth_table.LATER


def build():
    grid = level_grid.Grid(W, H, FLOOR, WALL)
    grid.rooms(ROOMS)
    for x, y in DOORWAYS:
        grid.floor(x, y, 100, DOOR)
    grid.draw_walls()
    for x, y in fourth_table.TARGETS + map4_third_table.FLOOR + [START]:
        assert grid.collision[y][x] == 0, (x, y)
    return grid


def place_encounters(grid):
    for x0, y0, x1, y1, groups in ENCOUNTER_STRETCHES:
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                if grid.collision[y][x] == 0:
                    grid.group[y][x] = groups[(y - y0) // 4 % len(groups)]


def free_cells(grid):
    """Floor cells three apart, two clear of every tile the tables fix."""
    taken = set(fourth_table.FRAMED + fourth_table.TARGETS + DOORWAYS + [START] + map4_third_table.FLOOR)
    taken.update(tile for tiles in fourth_table.TILES.values() for tile in tiles)
    taken.update((x, y) for x, y, _ in map4_third_table.PLACEMENTS)
    blocked = {(x + dx, y + dy) for x, y in taken for dx in range(-2, 3) for dy in range(-2, 3)}
    cells = []
    for _, x0, y0, x1, y1 in ROOMS:
        for y in range(y0 + 2, y1 - 1, 3):
            for x in range(x0 + 2, x1 - 1, 3):
                if (x, y) not in blocked:
                    cells.append((x, y))
    return cells


def homes(grid):
    """Each id's home tiles: fixed, else the next free cell. An id that has since taken a fixed tile
    still passes over the cell it stood on, so the ids after it stay where saves and routes met them."""
    cells = iter(free_cells(grid))
    placed = {}
    for script_id in ids():
        cell = next(cells) if script_id in fourth_table.ONCE_FREE or script_id not in fourth_table.TILES else None
        placed[script_id] = fourth_table.TILES.get(script_id) or [cell]
    return placed


def shut(grid, placed):
    own = [tile for script_id in fourth_table.OPEN_OWN for tile in placed[script_id]]
    for x, y in fourth_table.OPENED + own + map4_third_table.SHUT:
        assert grid.collision[y][x] == 0, (x, y)
        grid.collision[y][x], grid.picture[y][x] = level_grid.DOOR_SHUT, DOOR


def tile_lists(placed):
    lists = {}
    placements = [(x, y, i) for i, tiles in placed.items() for x, y in tiles] + map4_third_table.PLACEMENTS
    for x, y, i in placements:
        lists.setdefault((x, y), []).append("%d_%d_%d" % (x, y, i))
    return lists


def decorations(grid, placed):
    """Every home tile and every tile a script plays frames on carries the map's decoration."""
    tiles = set(fourth_table.FRAMED)
    tiles.update(tile for tile_list in placed.values() for tile in tile_list)
    records = [level_grid.decoration(grid, x, y, anim=ANIMATION) for x, y in sorted(tiles)]
    records += [level_grid.decoration(grid, x, y, anim=anim, picture=picture)
                for x, y, anim, picture in map4_third_table.DECORATIONS]
    return records


def main():
    grid = build()
    placed = homes(grid)
    shut(grid, placed)
    place_encounters(grid)
    level_grid.write_level(OUT, "map4", grid, START, tile_lists(placed), decorations(grid, placed), [],
                           MONSTER_GROUPS)
    make_script_pictures.frame_kind("map4", FRAME_RANGES)
    make_map_pictures.tinted_sheet("map4", FLOOR, WALL, DOOR, (1.0, 0.9, 0.8))


if __name__ == "__main__":
    main()
