#!/usr/bin/env python3
"""Builds the demo level of the fifth map: assets/map/map5/*.xml and its tile sheet
assets/map/map5.png with assets/map/map5.plist.

One 298 x 200 grid holds all twenty regions of the random levels (make_map5_fixture.py's region
table, which the game's level builder shares). From each region's start a corridor runs to its bet
room, its furnace and its two passages, each a shut door the level builder opens, keeping clear of
every other region's cells and of every boss room but its own, so that a level is walked in its
region only (straight where that keeps clear, else the shortest way that does); behind the boss
passage a corridor leads through the gates to the boss room, whose boss stands on the room tile
and whose gap tile, shut until the boss falls, holds the exit; behind the second passage stands a
transfer to the next level, and a container in a corner of the start's room. The entrance's row
leads east past the sealed door to the rescue. Every id of fifth_table.py is listed under its
"x_y_id" key; every tile a script or the level builder plays frames on carries a decoration whose
timeline holds every frame range played there. Run from anywhere; the output is checked in.
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, ".."))
sys.path.insert(0, HERE)

import fifth_table  # noqa: E402
import level_grid  # noqa: E402
import make_map_pictures  # noqa: E402
import make_script_pictures  # noqa: E402
from make_map5_fixture import CLOSED_BY_REGION_12, ENTRANCE, HEIGHT, REGIONS, WIDTH  # noqa: E402

OUT = os.path.join(HERE, "..", "..", "assets", "map", "map5")
FLOOR, WALL, DOOR = "m5_floor", "m5_wall", "m5_door"
ANIMATION = "donghua/script_map5.csb"
# Every frame range the fifth map's scripts and its level builder play, first to last.
FRAME_RANGES = [(0, 3), (6, 8), (6, 75), (10, 50), (11, 13), (48, 49), (73, 74), (99, 100), (999, 1000),
                (1799, 1800), (1999, 2000)]
REGION_ROOM, CORRIDOR_ROOM, BOSS_ROOM = 1, 50, 70
REGION_12 = 11  # its index in REGIONS
FURNACE = 11018
# The rescue's step-on transfer to the next level: every run of random levels has done the rescue,
# so behind a region's second passage it takes the party down.
NEXT_LEVEL = 6306
# The first table's containers, each raising the random-loot event with its kind; the regions take
# them in turn.
CONTAINERS = list(range(1100, 1106))


def path(a, b):
    """Cells from a to b: along the row of a, then along the column of b."""
    (ax, ay), (bx, by) = a, b
    step = 1 if bx >= ax else -1
    cells = [(x, ay) for x in range(ax, bx + step, step)]
    step = 1 if by >= ay else -1
    return cells + [(bx, y) for y in range(ay, by + step, step)]


def beside(door, towards):
    """The floor cell next to a door on the side facing `towards`."""
    dx, dy = door[0] - towards[0], door[1] - towards[1]
    if abs(dx) >= abs(dy):
        return (door[0] - (dx > 0) + (dx < 0), door[1])
    return (door[0], door[1] - (dy > 0) + (dy < 0))


def behind(door, towards):
    """The cell on the far side of a door from `towards`."""
    near = beside(door, towards)
    return (2 * door[0] - near[0], 2 * door[1] - near[1])


SIDES = ((0, 1), (0, -1), (1, 0), (-1, 0))
ENTRANCE_AREA = len(REGIONS)  # the owner of the entrance's row and its scripts' cells


def sides(cell):
    return [(cell[0] + dx, cell[1] + dy) for dx, dy in SIDES]


def container_cell(start, taken):
    """A corner of the start's room that no corridor from the start crosses and no script holds."""
    taken = set(taken) | {(x, y) for x, y, _ in fifth_table.placements()}
    return next(corner for corner in ((start[0] + dx, start[1] + dy) for dx in (1, -1) for dy in (1, -1))
                if corner not in taken)


def nearest_room(passage):
    return min(fifth_table.BOSS_ROOMS, key=lambda r: abs(r[1][0] - passage[0]) + abs(r[1][1] - passage[1]))


def boss_corridor(boss_passage, room):
    """The cells from the boss passage through the gates to the boss's tile, the passage first."""
    boss, middle, gate = fifth_table.boss_tiles(room)
    return [cell for cell in path(boss_passage, gate) if cell != boss_passage] + [middle, boss]


def room_cells(room):
    boss, middle, gate = fifth_table.boss_tiles(room)
    _, r, a, b, c, d, corner = room
    return set(path(boss, d)) | set(fifth_table.square(corner)) | {r, a, b, c, d, middle, gate}


class Claims:
    """The owner of every cell a region, the entrance or a boss room keeps, so that no region's
    corridor runs into or beside another's cells: each level is walked in its own region only."""

    def __init__(self, grid):
        self.grid, self.owner = grid, {}
        self.walkable = [set() for _ in REGIONS]  # what a region's corridors from its start may join

    def claim(self, owner, cells):
        for cell in cells:
            self.owner.setdefault(cell, owner)

    def usable(self, region, cell, door):
        if cell in self.walkable[region]:
            return True
        x, y = cell
        if not (0 < x < self.grid.width - 1 and 0 < y < self.grid.height - 1) or cell in self.owner:
            return False
        return all(side == door or side not in self.owner or side in self.walkable[region] for side in sides(cell))

    def route(self, region, start, door, near):
        """The straight way from the start to `near` beside the door when it keeps clear, else the
        shortest way that does."""
        straight = [path(start, near), [(x, y) for y, x in path(start[::-1], near[::-1])]]
        for cells in straight:
            if all(self.usable(region, cell, door) for cell in cells):
                return cells
        return level_grid.shortest_path(start, SIDES, lambda cell: self.usable(region, cell, door),
                                        lambda cell: cell == near and self.usable(region, cell, door))


def near_side(claims, region, start, door, far):
    """The side of the door that the start's corridor reaches: the one facing the start, unless
    that is the far side or kept by another; then the free side nearest the start."""
    facing = beside(door, start)
    if facing != far and claims.usable(region, facing, door):
        return facing
    free = [side for side in sides(door) if side != far and claims.usable(region, side, door)]
    return min(free, key=lambda side: abs(side[0] - start[0]) + abs(side[1] - start[1]))


def transfer_cell(claims, door, start):
    """The cell beside a door, away from the start, that only the door reaches: the one behind it,
    else one at its side."""
    near = beside(door, start)
    for cell in [behind(door, start)] + sides(door):
        if cell != near and cell not in claims.owner and all(
                side == door or side not in claims.owner for side in sides(cell)):
            return cell
    raise AssertionError("no cell behind %s" % (door,))


def dig(grid, cells, number):
    for x, y in cells:
        if grid.collision[y][x] == 1 and grid.room[y][x] != BOSS_ROOM:
            grid.floor(x, y, number)


def entrance_area():
    """The entrance's row east to the rescue, and the cells of the single scripts beside it."""
    cells = path(ENTRANCE, (fifth_table.TILES[6306][0] + 1, fifth_table.RESCUE_ROW))
    for script_id in fifth_table.OPEN_OWN:
        x, y = fifth_table.TILES[script_id]
        cells += [(x, y)] + path((x, y), beside((x, y), (x, fifth_table.RESCUE_ROW)))
    return cells + [fifth_table.TILES[6308]]


def build():
    grid = level_grid.Grid(WIDTH, HEIGHT, FLOOR, WALL)
    claims = Claims(grid)
    rooms = [nearest_room(boss_passage) for _, _, boss_passage, _, _ in REGIONS]
    # What each region keeps before any corridor is dug: its start's room, its doors, its boss room
    # with the corridor to it, and behind its second passage the transfer down.
    for index, (start, *region_doors) in enumerate(REGIONS):
        start_room = [(start[0] + dx, start[1] + dy) for dx in (-1, 0, 1) for dy in (-1, 0, 1)]
        claims.claim(index, start_room + region_doors + boss_corridor(region_doors[1], rooms[index]))
        claims.claim(index, room_cells(rooms[index]))
        claims.walkable[index].update(start_room)
    claims.claim(ENTRANCE_AREA, entrance_area() + fifth_table.OPENED + list(fifth_table.TILES.values()))
    # The second transfer lands beside the tile region 12 closes, reached from behind that region's
    # second passage, so that a party put there can walk out; the first lands on the boss corridor.
    # The two step-on transfers stand in dead ends beside region 12's bet room, off its way in.
    landing = fifth_table.LANDINGS[6398]
    second = REGIONS[REGION_12][3]
    landing_way = path(landing, CLOSED_BY_REGION_12) + path(landing, (second[0], second[1] + 1))
    for cell in landing_way + [fifth_table.TILES[i] for i in (6397, 6398)]:
        claims.owner[cell] = REGION_12
    claims.walkable[REGION_12].update(fifth_table.TILES[i] for i in (6397, 6398))
    transfers = []
    for index, (start, *region_doors) in enumerate(REGIONS):
        transfer = landing_way[-1] if index == REGION_12 else transfer_cell(claims, region_doors[2], start)
        claims.claim(index, [transfer])
        transfers.append(transfer)
    corridors = []
    for index, (start, bet, boss_passage, second, furnace) in enumerate(REGIONS):
        boss_far = boss_corridor(boss_passage, rooms[index])[0]
        corridor = set()
        for door, far in ((bet, None), (boss_passage, boss_far), (second, transfers[index]), (furnace, None)):
            cells = claims.route(index, start, door, near_side(claims, index, start, door, far))
            claims.claim(index, cells)
            claims.walkable[index].update(cells)
            corridor.update(cells)
            dig(grid, cells, REGION_ROOM + index)
        corridors.append(corridor)
        grid.rooms([(REGION_ROOM + index, start[0] - 1, start[1] - 1, start[0] + 1, start[1] + 1)])
    doors = set()
    for index, (start, bet, boss_passage, second, furnace) in enumerate(REGIONS):
        doors.update((bet, boss_passage, second, furnace))
        room = rooms[index]
        dig(grid, [boss_passage] + boss_corridor(boss_passage, room), CORRIDOR_ROOM + index)
        boss, _, _ = fifth_table.boss_tiles(room)
        _, r, a, b, c, d, corner = room
        dig(grid, [cell for cell in path(boss, d) if cell not in (r, d)] + fifth_table.square(corner), BOSS_ROOM)
        for x, y in (r, d):
            grid.floor(x, y, BOSS_ROOM)
            doors.add((x, y))
    dig(grid, entrance_area(), ENTRANCE_AREA + REGION_ROOM)
    dig(grid, [CLOSED_BY_REGION_12] + [fifth_table.TILES[i] for i in (6397, 6398)], ENTRANCE_AREA + REGION_ROOM)
    dig(grid, landing_way, REGION_ROOM + REGION_12)
    placed = []
    for index, (start, *_) in enumerate(REGIONS):
        grid.floor(*transfers[index], REGION_ROOM + index)
        placed += [container_cell(start, corridors[index]) + (CONTAINERS[index % len(CONTAINERS)],),
                   transfers[index] + (NEXT_LEVEL,)]
    grid.draw_walls()
    # The gates, the image tiles and the captive stand in rock, drawn so that they stay rock.
    for room in fifth_table.BOSS_ROOMS:
        for x, y in (room[2], room[3], room[4]):
            grid.collision[y][x], grid.picture[y][x] = 1, WALL
    shut = (doors | set(fifth_table.OPENED) | {fifth_table.TILES[i] for i in fifth_table.OPEN_OWN}) - set(
        fifth_table.LANDINGS.values())
    for x, y in sorted(shut):
        grid.collision[y][x], grid.picture[y][x] = level_grid.DOOR_SHUT, DOOR
    return grid, sorted(shut), placed


def tile_lists(placed):
    lists = {}
    for x, y, i in fifth_table.placements() + placed:
        lists.setdefault((x, y), []).append("%d_%d_%d" % (x, y, i))
    # The third table's alchemy furnace on every region's furnace tile; the level builder marks it done
    # on the regions whose furnace it leaves out.
    for *_, (x, y) in REGIONS:
        lists.setdefault((x, y), []).append("%d_%d_%d" % (x, y, FURNACE))
    return lists


def decorations(grid, shut, placed):
    tiles = set(shut) | set(fifth_table.FRAMED) | {(x, y) for x, y, _ in fifth_table.placements()}
    for room in fifth_table.BOSS_ROOMS:
        tiles.update(room[1:6])
    chests = [level_grid.decoration(grid, x, y, anim=level_grid.SCRIPT_KINDS["chest"])
              for x, y, i in placed if i in CONTAINERS]
    return [level_grid.decoration(grid, x, y, anim=ANIMATION) for x, y in sorted(tiles)] + chests


def main():
    grid, shut, placed = build()
    # Start (0, 0): the game begins a run of random levels, or enters at the fixed entrance.
    level_grid.write_level(OUT, "map5", grid, (0, 0), tile_lists(placed), decorations(grid, shut, placed), [], [])
    make_script_pictures.frame_kind("map5", FRAME_RANGES)
    make_map_pictures.tinted_sheet("map5", FLOOR, WALL, DOOR, (0.8, 0.85, 1.0))


if __name__ == "__main__":
    main()
