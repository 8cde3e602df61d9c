"""The cell grid that the demo levels' builders fill: rooms, corridors, walls, the dug way to a
named tile, and the level files' records of cells and decorations."""
import collections
import os

from assetlib import plist

CELL = 66
DOOR_SHUT = 3  # the movement state a shut door or gate has (a gate shut again gets it too)
# Decoration kinds of the scripts' objects (make_script_pictures.py): their timelines hold every
# frame range the scripts play.
SCRIPT_KINDS = {kind: "donghua/script_%s.csb" % kind
                for kind in ("door", "chest", "trap", "note", "dig", "cooking", "gate", "coffin", "statue", "pile",
                             "plate", "slab", "figure")}


class Grid:
    """Collision (1 rock, 0 floor), room number, tile picture and encounter group of every cell."""

    def __init__(self, width, height, floor_picture, wall_picture):
        self.width, self.height = width, height
        self.floor_picture, self.wall_picture = floor_picture, wall_picture
        self.collision = [[1] * width for _ in range(height)]
        self.room = [[-1] * width for _ in range(height)]
        self.picture = [[""] * width for _ in range(height)]
        self.group = [[-1] * width for _ in range(height)]

    def floor(self, x, y, number, picture=None):
        self.collision[y][x], self.room[y][x] = 0, number
        self.picture[y][x] = picture or self.floor_picture

    def rooms(self, rooms):
        """(room, x0, y0, x1, y1) inclusive floor rectangles."""
        for number, x0, y0, x1, y1 in rooms:
            for y in range(y0, y1 + 1):
                for x in range(x0, x1 + 1):
                    self.floor(x, y, number)

    def corridor_cells(self, fixed, a, b, horizontal):
        return [(i, fixed) if horizontal else (fixed, i) for i in range(a, b + 1)]

    def open_towards_floor(self, x, y, keep_rock=()):
        """Makes cell (x, y) floor and, when it lies in rock, digs the shortest way to the nearest
        floor that is no doorway (room 100); the dug cells join the room they reach, so no new room
        appears. `keep_rock` cells are never dug through."""
        if self.collision[y][x] != 1:
            return

        def inside(cell):
            return 1 <= cell[0] < self.width - 1 and 1 <= cell[1] < self.height - 1

        def reached(cell):
            return inside(cell) and self.collision[cell[1]][cell[0]] == 0 and self.room[cell[1]][cell[0]] != 100

        def diggable(cell):
            return inside(cell) and self.collision[cell[1]][cell[0]] == 1 and cell not in keep_rock

        cells = shortest_path((x, y), ((0, 1), (1, 0), (0, -1), (-1, 0)), diggable, reached)
        number = self.room[cells[-1][1]][cells[-1][0]]
        for cx, cy in cells[:-1]:
            self.floor(cx, cy, number)

    def draw_walls(self):
        """Every rock cell beside an open one is drawn; rock farther in stays without picture."""
        for y in range(self.height):
            for x in range(self.width):
                if self.collision[y][x] != 1:
                    continue
                if any(0 <= x + dx < self.width and 0 <= y + dy < self.height and self.collision[y + dy][x + dx] != 1
                       for dx in (-1, 0, 1) for dy in (-1, 0, 1)):
                    self.picture[y][x] = self.wall_picture

    def keep_unsearched(self, cells):
        """Rock left without a picture is not stored and reads as open, so the rock that keeps
        searches away from a script is drawn."""
        for x, y in cells:
            for dx, dy in ((0, 0), (-1, 0), (0, 1), (0, -1), (1, 0)):
                assert self.collision[y + dy][x + dx] == 1, "a search reaches %d,%d" % (x, y)
                self.picture[y + dy][x + dx] = self.wall_picture

    def compact_cells(self):
        records = []
        for y in range(self.height):
            for x in range(self.width):
                if not self.picture[y][x]:
                    continue
                records.append("%d_%d$%s$0$%d$%d$0$%d" % (x, y, self.picture[y][x], self.collision[y][x],
                                                         self.group[y][x], max(self.room[y][x], 0)))
        return "#".join(records)

    def editor_position(self, x, y):
        """Editor coordinates (from the top left of the map picture) of a decoration on cell (x, y)."""
        return CELL * x, self.height * CELL - CELL * y



def shortest_path(start, steps, enterable, is_goal):
    """The cells from `start` to the nearest goal, both ends included, over enterable cells, trying
    the `steps` in their order; None when no goal is reached."""
    came, queue = {start: None}, collections.deque([start])
    while queue:
        cell = queue.popleft()
        for dx, dy in steps:
            side = (cell[0] + dx, cell[1] + dy)
            if side in came:
                continue
            if is_goal(side):
                came[side] = cell
                cells = []
                while side:
                    cells.append(side)
                    side = came[side]
                return cells[::-1]
            if enterable(side):
                came[side] = cell
                queue.append(side)
    return None

def decoration(grid, x, y, anim="0", picture="0", size=CELL, last="0", colour="0"):
    """One decoration record: position, colour, animation file or picture, size and the last field
    (the z-order less 2, or 1 for a sprite shown from anywhere)."""
    ex, ey = grid.editor_position(x, y)
    return "%d$%d$%s$%s$0$%s$%d$%d$%s" % (ex, ey, colour, anim, picture, size, size, last)


def floor_decorations(grid, items):
    """Second-layer pictures (x, y, picture, z) on floor cells; the last field is the z-order less
    2, where a 1 would mark the sprite always shown."""
    records = []
    for x, y, picture, z in items:
        assert grid.collision[y][x] == 0
        records.append(decoration(grid, x, y, picture=picture, last=str(z)))
    return records


def write_level(folder, name, grid, start, tile_lists, first, second, monster_groups):
    """The five level files of map `name`: cells, script lists by tile, both decoration layers and
    the encounter groups."""
    os.makedirs(folder, exist_ok=True)
    size = {"MAPwidth": str(grid.width), "MAPheight": str(grid.height)}
    level = dict(size, lead_initial_p="%d,%d" % start, MAP=grid.compact_cells())
    plist.write(os.path.join(folder, name + ".xml"), {name: level})
    scripts = dict(size)
    for (x, y), keys in sorted(tile_lists.items()):
        scripts["%d_%d_s" % (x, y)] = ",".join(keys)
    plist.write(os.path.join(folder, name + "_scripts.xml"), {name: scripts})
    plist.write(os.path.join(folder, name + "_mapskin.xml"), {"skin": "#".join(first)})
    plist.write(os.path.join(folder, name + "_mapskin2.xml"), {"newskin": "#".join(second)})
    guai = {"ID_%d" % i: g for i, g in enumerate(monster_groups)}
    plist.write(os.path.join(folder, name + "_guai.xml"), {name: guai})
