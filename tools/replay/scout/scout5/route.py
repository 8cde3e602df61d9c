#!/usr/bin/env python3
"""Prints the pilot's step commands of a shortest walk over the fifth map's cells.
Usage: route.py X0 Y0 X1 Y1 [OPEN_X,OPEN_Y ...]   (shut cells that the level has opened)
The map's floor is read from assets/map/map5/map5.xml; y grows upwards on the pad ("up" is y + 1).
"""
import collections
import os
import re
import sys

MAP = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "..", "assets", "map", "map5",
                   "map5.xml")
MOVES = {"right": (1, 0), "left": (-1, 0), "up": (0, 1), "down": (0, -1)}


def floor(opened):
    text = open(MAP, encoding="utf-8").read()
    cells = re.search(r"<key>MAP</key>\s*<string>([^<]*)</string>", text).group(1)
    free = set(opened)
    for cell in cells.split("#"):
        fields = cell.split("$")
        x, y = map(int, fields[0].split("_"))
        if fields[3] == "0":
            free.add((x, y))
    return free


def route(free, start, end):
    came = {start: None}
    queue = collections.deque([start])
    while queue:
        here = queue.popleft()
        if here == end:
            break
        for name, (dx, dy) in MOVES.items():
            there = (here[0] + dx, here[1] + dy)
            if there in free and there not in came:
                came[there] = (here, name)
                queue.append(there)
    if end not in came:
        sys.exit("no way from %s to %s" % (start, end))
    steps = []
    while came[end]:
        end, name = came[end]
        steps.append(name)
    return steps[::-1]


def main():
    x0, y0, x1, y1 = map(int, sys.argv[1:5])
    opened = [tuple(map(int, arg.split(","))) for arg in sys.argv[5:]]
    runs = []
    for name in route(floor(opened), (x0, y0), (x1, y1)):
        if runs and runs[-1][0] == name:
            runs[-1][1] += 1
        else:
            runs.append([name, 1])
    for name, count in runs:
        print("step %s %d" % (name, count))


if __name__ == "__main__":
    main()
