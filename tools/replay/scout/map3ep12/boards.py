#!/usr/bin/env python3
"""Solves the palace's sliding boards ("hrd/p%d.xml") and writes each solution as pilot drags.

`boards.py N [N...]` prints, for each board, a short run of moves (one piece, one way, any number
of free cells) that brings pieces 30 to 33 together as the target shows them, anywhere on the board,
as `drag` lines in design points for the puzzle's mode-1 layout (board scaled 1.16 at (-5, -320)).
`boards.py --palace N` prints the plan's lines for the palace's opening board and its first N
stages, from a lead standing beside the mechanism (96, 48).
"""
import collections
import heapq
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ASSETS = os.path.join(HERE, "..", "..", "..", "..", "assets")
SCALE, ORIGIN = 1.16, (-5, -320)


EMPTY, WALL = 0, 255  # a board is 140 bytes: 0 free, 255 wall, piece + 1


def load(number):
    text = open(os.path.join(ASSETS, "hrd", "p%d.xml" % number)).read()
    start, target = [s.split("@")[:140] for s in re.findall(r"<string>([^<]*)</string>", text)]
    code = lambda v: EMPTY if v == "" else WALL if v == "x" else int(v) + 1
    return bytes(code(v) for v in start), bytes(code(v) for v in target)


def pieces(cells):
    found = collections.defaultdict(list)
    for i, code in enumerate(cells):
        if code not in (EMPTY, WALL):
            found[code - 1].append((i % 10, i // 10))
    return found


def solved(cells, target):
    marked = [(i % 10, i // 10, code) for i, code in enumerate(target) if code not in (EMPTY, WALL)]
    c0, r0, anchor = marked[0]
    at = cells.find(bytes([anchor]))
    if at < 0:
        return False
    dc, dr = at % 10 - c0, at // 10 - r0
    for c, r, code in marked:
        cc, rr = c + dc, r + dr
        if not (0 <= cc < 10 and 0 <= rr < 14) or cells[rr * 10 + cc] != code:
            return False
    return True


def moves(cells):
    for number, spots in pieces(cells).items():
        if number >= 40:
            continue
        for dc, dr in ((1, 0), (-1, 0), (0, 1), (0, -1)):
            for k in range(1, 10):
                moved = [(c + dc * k, r + dr * k) for c, r in spots]
                if not all(0 <= c < 10 and 0 <= r < 14 and cells[r * 10 + c] in (EMPTY, number + 1)
                           for c, r in moved):
                    break
                board = bytearray(cells)
                for c, r in spots:
                    board[r * 10 + c] = EMPTY
                for c, r in moved:
                    board[r * 10 + c] = number + 1
                yield (number, spots[0], dc * k, dr * k), bytes(board)


def distance(cells, target):
    """How far pieces 30 to 33 stand from the target's pattern at its nearest place: the sum of
    their cells' steps, for the place the pattern fits best."""
    marked = [(i % 10, i // 10, code) for i, code in enumerate(target) if code not in (EMPTY, WALL)]
    where = {code: (i % 10, i // 10) for i, code in enumerate(cells) if code not in (EMPTY, WALL)}
    best = None
    for dc in range(-9, 10):
        for dr in range(-13, 14):
            if not all(0 <= c + dc < 10 and 0 <= r + dr < 14 and cells[(r + dr) * 10 + c + dc] != WALL
                       for c, r, _ in marked):
                continue
            total = sum(abs(where[code][0] - c - dc) + abs(where[code][1] - r - dr) for c, r, code in marked)
            best = total if best is None else min(best, total)
    return best


def solve(start, target):
    """Best first by moves made plus twice the distance left: short solutions, found quickly."""
    seen = {start: None}
    frontier = [(2 * distance(start, target), 0, start)]
    while frontier:
        _, made, cells = heapq.heappop(frontier)
        if cells != start and solved(cells, target):
            path = []
            while seen[cells]:
                move, cells = seen[cells]
                path.append(move)
            return path[::-1]
        for move, board in moves(cells):
            if board not in seen:
                seen[board] = (move, cells)
                heapq.heappush(frontier, (made + 1 + 2 * distance(board, target), made + 1, board))
    return None


def screen(c, r):
    return (ORIGIN[0] + SCALE * (90 * c + 46), ORIGIN[1] + SCALE * (1060 - 90 * r))


SEARCH = (500, 205)
OFFER = (360, 587)  # the stage's one choice: lay the offering in the slot
OPENING = 7
STAGES = [(6, 254), (2, 255), (0, 256), (1, 257), (4, 258), (8, 259), (3, 260), (5, 261), (9, 262)]


def drags(number):
    start, target = load(number)
    path = solve(start, target)
    lines = []
    for piece, (c, r), dc, dr in path:
        x0, y0 = screen(c, r)
        x1, y1 = screen(c + dc, r + dr)
        lines.append("drag %d %d %d %d  # board %d: piece %d by (%d, %d)" %
                     (round(x0), round(y0), round(x1), round(y1), number, piece, dc, dr))
    return lines


def palace(stages):
    """The plan's lines for a lead beside the palace's mechanism: the opening board, then the
    first STAGES stages, each with its item carried."""
    lines = ["tap %d %d 60  # search: the mechanism's picture" % SEARCH,
             "tap 360 640 120  # its tip: the opening board"]
    lines += drags(OPENING) + ["wait 150  # solved: the way at (98, 43) opens"]
    for n, (board, item) in enumerate(STAGES[:stages], 1):
        lines += ["tap %d %d 60  # search: stage %d, item %d carried" % (SEARCH + (n, item)),
                  "tap %d %d 60  # search again: the choice" % SEARCH,
                  "tap %d %d 120  # lay the offering: board %d" % (OFFER + (board,))]
        lines += drags(board) + ["wait 150  # solved: stage %d done" % n]
    return lines


def main():
    if sys.argv[1:2] == ["--palace"]:
        print("\n".join(palace(int(sys.argv[2]))))
        return
    for number in [int(a) for a in sys.argv[1:]]:
        print("\n".join(drags(number)))


if __name__ == "__main__":
    main()
