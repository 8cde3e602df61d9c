#!/usr/bin/env python3
"""The fourth tomb's box-and-lock boards: shows one, or solves it into pilot drags.

board.py N            prints board "hrd/sN.xml": start and target, a cell a character
board.py N --solve    the fewest moves that meet the target (breadth first over whole-cell slides),
                      and the pilot's `drag` lines for them

The rules are the game's: pieces 0-9 slide along their row, 10-39 along their column, 40-49 stand;
the board is solved when the target's pattern stands anywhere on it (the shifted test). A cell
(c, r), row 0 at the top, is drawn at design point (90c + 46, 1072 - 90r).
"""

import argparse
import collections
import os
import re
import xml.etree.ElementTree as ElementTree

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.dirname(HERE))))
COLUMNS, ROWS = 10, 14


def load(number):
    path = os.path.join(ROOT, "assets", "hrd", "s%d.xml" % number)
    values = {}
    items = list(ElementTree.parse(path).getroot().find("dict"))
    for key, value in zip(items[::2], items[1::2]):
        values[key.text] = (value.text or "").split("@")[:COLUMNS * ROWS]
    return values["a0"], values["a1"]


def show(cells):
    rows = []
    for r in range(ROWS):
        row = cells[r * COLUMNS:(r + 1) * COLUMNS]
        rows.append(" ".join("%3s" % ("." if c == "" else c) for c in row))
    return "\n".join(rows)


def pieces(cells):
    found = collections.defaultdict(list)
    for i, code in enumerate(cells):
        if code not in ("", "x"):
            found[code].append((i % COLUMNS, i // COLUMNS))
    return found


def solved(cells, target):
    anchor = next(((i, c) for i, c in enumerate(target) if c not in ("", "x")), None)
    if anchor is None:
        return True
    first = next((i for i, c in enumerate(cells) if c == anchor[1]), None)
    if first is None:
        return False
    dc = first % COLUMNS - anchor[0] % COLUMNS
    dr = first // COLUMNS - anchor[0] // COLUMNS
    for i, code in enumerate(target):
        if code in ("", "x"):
            continue
        c, r = i % COLUMNS + dc, i // COLUMNS + dr
        if not (0 <= c < COLUMNS and 0 <= r < ROWS) or cells[r * COLUMNS + c] != code:
            return False
    return True


def moves(cells):
    """Every whole-cell slide: (piece, cells moved, board after), positive right or down."""
    for code, where in pieces(cells).items():
        number = int(code)
        if number >= 40:
            continue
        dc, dr = (1, 0) if number <= 9 else (0, 1)
        for sign in (1, -1):
            k = 1
            while True:
                moved = [(c + sign * k * dc, r + sign * k * dr) for c, r in where]
                if not all(0 <= c < COLUMNS and 0 <= r < ROWS and cells[r * COLUMNS + c] in ("", code) for c, r in moved):
                    break
                after = list(cells)
                for c, r in where:
                    after[r * COLUMNS + c] = ""
                for c, r in moved:
                    after[r * COLUMNS + c] = code
                yield code, sign * k, tuple(after)
                k += 1


def solve(start, target):
    start = tuple(start)
    seen = {start: None}
    queue = collections.deque([start])
    while queue:
        cells = queue.popleft()
        if solved(cells, target) and cells != start:
            path = []
            while seen[cells] is not None:
                before, code, k = seen[cells]
                path.append((before, code, k))
                cells = before
            return path[::-1]
        for code, k, after in moves(cells):
            if after not in seen:
                seen[after] = (cells, code, k)
                queue.append(after)
    return None


def centre(c, r):
    return 90 * c + 46, 1072 - 90 * r


def drag_lines(path):
    lines = []
    for before, code, k in path:
        c, r = pieces(before)[code][0]
        x0, y0 = centre(c, r)
        horizontal = int(code) <= 9
        x1, y1 = (x0 + 90 * k, y0) if horizontal else (x0, y0 - 90 * k)
        wait = 20 + 3 * abs(k)
        lines.append("drag %d %d %d %d %d   # piece %s %s %d" % (
            x0, y0, x1, y1, wait, code, ("right" if k > 0 else "left") if horizontal else ("down" if k > 0 else "up"),
            abs(k)))
    return lines


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("number", type=int)
    parser.add_argument("--solve", action="store_true")
    args = parser.parse_args()
    start, target = load(args.number)
    print(show(start))
    print()
    print(show(target))
    if args.solve:
        path = solve(start, target)
        print()
        print("\n".join(drag_lines(path)) if path is not None else "no solution")


if __name__ == "__main__":
    main()
