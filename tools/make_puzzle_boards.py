#!/usr/bin/env python3
"""Writes the sliding-block boards (standard library only): "hrd/h1.xml" to "h5.xml" (every piece a
part of the level's picture, matched exactly), "hrd/p0.xml" to "p9.xml" (patterned blockers, four
picture pieces 30 to 33 whose square may stand anywhere, a fixed piece) and "hrd/s1.xml" to
"s209.xml" (the box-and-lock boards: blocks 0 to 9 slide across, 10 to 29 up and down, the key 30
must reach the top of its column, placed by the fixed piece 40, piece 32 drives the switch).

Each start is its target scrambled by legal moves under its mode's rules, so every board can be
solved. Run from anywhere: python3 tools/make_puzzle_boards.py. The output is deterministic.
"""
import random

from assetlib import plist
from assetlib.paths import asset

COLUMNS, ROWS = 10, 14
WALL, FREE = "x", ""


def empty_board(left, top, width, height):
    """Walls everywhere but the free area of width x height cells from (left, top)."""
    board = [[WALL] * COLUMNS for _ in range(ROWS)]
    for r in range(top, top + height):
        for c in range(left, left + width):
            board[r][c] = FREE
    return board


def place(board, piece, cells):
    for c, r in cells:
        assert board[r][c] == FREE, (piece, c, r)
        board[r][c] = str(piece)


def cells_of(board, piece):
    return [(c, r) for r in range(ROWS) for c in range(COLUMNS) if board[r][c] == str(piece)]


def may_move(piece, dc, dr, locked):
    if piece >= 40:
        return False
    if locked:
        return dr == 0 if piece <= 9 else dc == 0
    return True


def try_move(board, piece, dc, dr):
    """Moves the piece one cell when every cell it enters is free or its own."""
    cells = cells_of(board, piece)
    for c, r in cells:
        c2, r2 = c + dc, r + dr
        if not (0 <= c2 < COLUMNS and 0 <= r2 < ROWS) or board[r2][c2] not in (FREE, str(piece)):
            return False
    for c, r in cells:
        board[r][c] = FREE
    for c, r in cells:
        board[r + dr][c + dc] = str(piece)
    return True


def scramble(target, moves, locked, rng, solved, prefer=None):
    """Random legal moves from the target until the board is no longer solved."""
    board = [row[:] for row in target]
    pieces = sorted({int(code) for row in board for code in row if code not in (WALL, FREE)})
    done = tries = 0
    while done < moves or solved(board):
        tries += 1
        if tries > 200000:
            return None
        piece = prefer if prefer is not None and rng.random() < 0.3 else rng.choice(pieces)
        dc, dr = rng.choice([(1, 0), (-1, 0), (0, 1), (0, -1)])
        if may_move(piece, dc, dr, locked) and try_move(board, piece, dc, dr):
            done += 1
    return board


def text(board):
    return "@".join(board[r][c] for r in range(ROWS) for c in range(COLUMNS))


def exact(target):
    def solved(board):
        return all(board[r][c] == target[r][c] or WALL in (board[r][c], target[r][c])
                   for r in range(ROWS) for c in range(COLUMNS))
    return solved


def shifted(target):
    pattern = [(c, r, target[r][c]) for r in range(ROWS) for c in range(COLUMNS) if target[r][c] not in (WALL, FREE)]

    def solved(board):
        if not pattern:
            return True
        tc, tr, code = pattern[0]
        found = [(c, r) for r in range(ROWS) for c in range(COLUMNS) if board[r][c] == code]
        if not found:
            return False
        dc, dr = found[0][0] - tc, found[0][1] - tr
        return all(0 <= c + dc < COLUMNS and 0 <= r + dr < ROWS and board[r + dr][c + dc] == code
                   for c, r, code in pattern)
    return solved


def picture_board(level, rng):
    """A square of single cells in picture order with the last one free."""
    size = 3 if level <= 3 else 4
    left, top = (2, 3) if size == 3 else (2, 2)
    target = empty_board(left, top, size, size)
    for i in range(size * size - 1):
        place(target, i, [(left + i % size, top + i // size)])
    return target, scramble(target, 40 + 20 * level, False, rng, exact(target))


def pattern_board(level, rng):
    """Patterned blockers and a fixed piece around the four picture pieces of a square, in a free
    area of 5 by 5 cells: enlarged on the screen, that is what the frame holds below the target picture."""
    target = empty_board(1, 1, 5, 5)
    place(target, 30, [(2, 2)])
    place(target, 31, [(3, 2)])
    place(target, 32, [(2, 3)])
    place(target, 33, [(3, 3)])
    start = [row[:] for row in target]
    place(start, 40, [(1, 5)])
    blockers = [[(1, 1), (2, 1)], [(5, 1), (5, 2)], [(1, 3), (1, 4)], [(4, 5), (5, 5)], [(2, 5), (3, 5)]]
    for piece, cells in enumerate(blockers[: 3 + level % 3]):
        place(start, piece, cells)
    # The pattern may stand anywhere, so the target names only the picture pieces.
    picture = shifted(target)
    return target, scramble(start, 60 + 10 * level, False, rng, picture)


def lock_board(level, rng):
    """The key 30 (two cells tall) in column 3 of a 6 by 8 box, held in by blocks."""
    left, top = 1, 2
    target = empty_board(left, top, 6, 8)
    key = [(3, 2), (3, 3)]
    place(target, 40, [(1, 9)])
    place(target, 30, key)
    start = [row[:] for row in target]
    # Across blocks (0 to 9) and up-and-down blocks (10 to 29, 31, 32) in the free cells.
    across, down = 0, 10
    spots = [(c, r) for r in range(top, top + 8) for c in range(left, left + 6)]
    rng.shuffle(spots)
    wanted = 4 + level % 5
    for c, r in spots:
        if across + (down - 10) >= wanted:
            break
        length = rng.choice([2, 2, 3])
        if rng.random() < 0.5 and across <= 9:
            cells = [(c + i, r) for i in range(length)]
            number = across
        else:
            cells = [(c, r + i) for i in range(length)]
            number = down if down != 30 else 31
        if all(0 <= x < COLUMNS and 0 <= y < ROWS and start[y][x] == FREE for x, y in cells):
            place(start, number, cells)
            if number < 10:
                across += 1
            else:
                down = number + 1
    if not cells_of(start, 32):
        for c in range(left, left + 6):
            cells = [(c, top + 6), (c, top + 7)]
            if all(start[y][x] == FREE for x, y in cells):
                place(start, 32, cells)
                break
    return target, scramble(start, 80 + level % 40, True, rng, shifted(target), prefer=30)


def write(name, target, start):
    assert start is not None, name
    plist.write(asset("hrd/%s.xml" % name), {"a0": text(start), "a1": text(target)})


def main():
    for level in range(1, 6):
        write("h%d" % level, *picture_board(level, random.Random("h%d" % level)))
    for level in range(10):
        write("p%d" % level, *pattern_board(level, random.Random("p%d" % level)))
    for level in range(1, 210):
        rng = random.Random("s%d" % level)
        target, start = lock_board(level, rng)
        while start is None:  # blocks that hold the key in for good: lay them out again
            target, start = lock_board(level, rng)
        write("s%d" % level, target, start)


if __name__ == "__main__":
    main()
