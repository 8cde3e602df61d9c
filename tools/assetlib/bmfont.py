"""Writes bitmap fonts in the text .fnt form the engine reads: one page picture of stroke-drawn
glyphs beside the .fnt file."""
import math
import os

from assetlib import png

# Glyph strokes as polylines in a box 0..1 wide and 0..1 high, y down.
STROKES = {
    "0": [[(0.5, 0), (0.9, 0.15), (1, 0.5), (0.9, 0.85), (0.5, 1), (0.1, 0.85), (0, 0.5), (0.1, 0.15), (0.5, 0)]],
    "1": [[(0.25, 0.2), (0.6, 0), (0.6, 1)], [(0.25, 1), (0.95, 1)]],
    "2": [[(0.05, 0.2), (0.4, 0), (0.85, 0.1), (0.95, 0.3), (0.8, 0.55), (0.05, 1), (1, 1)]],
    "3": [[(0.05, 0.1), (0.5, 0), (0.9, 0.15), (0.9, 0.35), (0.45, 0.48), (0.95, 0.65), (0.9, 0.88), (0.5, 1),
           (0.05, 0.9)]],
    "4": [[(0.75, 1), (0.75, 0), (0, 0.7), (1, 0.7)]],
    "5": [[(0.95, 0), (0.1, 0), (0.05, 0.45), (0.6, 0.4), (0.95, 0.6), (0.9, 0.9), (0.5, 1), (0.05, 0.9)]],
    "6": [[(0.85, 0.05), (0.4, 0.05), (0.05, 0.45), (0.05, 0.8), (0.4, 1), (0.85, 0.9), (0.95, 0.65), (0.6, 0.45),
           (0.05, 0.6)]],
    "7": [[(0, 0), (1, 0), (0.35, 1)]],
    "8": [[(0.5, 0.47), (0.1, 0.3), (0.2, 0.05), (0.5, 0), (0.8, 0.05), (0.9, 0.3), (0.5, 0.47), (0.05, 0.7),
           (0.2, 0.95), (0.5, 1), (0.8, 0.95), (0.95, 0.7), (0.5, 0.47)]],
    "9": [[(0.95, 0.4), (0.4, 0.55), (0.05, 0.35), (0.15, 0.1), (0.55, 0), (0.95, 0.2), (0.95, 0.55), (0.6, 0.95),
           (0.15, 0.95)]],
    "+": [[(0.1, 0.55), (0.9, 0.55)], [(0.5, 0.2), (0.5, 0.9)]],
    "-": [[(0.1, 0.55), (0.9, 0.55)]],
}


def _distance(px, py, a, b):
    ax, ay = a
    dx, dy = b[0] - ax, b[1] - ay
    length = dx * dx + dy * dy
    t = 0 if length == 0 else max(0.0, min(1.0, ((px - ax) * dx + (py - ay) * dy) / length))
    return math.hypot(px - ax - t * dx, py - ay - t * dy)


def glyph_pixel(char, box, stroke, fill, edge):
    """pixel(x, y) of one glyph cell: box is (left, top, width, height) of the strokes' frame, stroke the
    line's half width; the line is filled and has a dark rim of `edge` colour."""
    left, top, width, height = box
    lines = [[(left + x * width, top + y * height) for x, y in line] for line in STROKES[char]]

    def pixel(x, y):
        d = min(_distance(x + 0.5, y + 0.5, a, b) for line in lines for a, b in zip(line, line[1:]))
        if d <= stroke:
            return (*fill, 255)
        if d <= stroke + 2.5:
            return (*edge, 255 * min(1.0, stroke + 2.5 - d))
        return (0, 0, 0, 0)

    return pixel


def write(path, chars, cell, fill, edge, stroke=3.2):
    """Writes path (.fnt) and its page, named as the .fnt with .png, with the chars in one row of
    cells of size (width, height)."""
    width, height = cell
    page = os.path.splitext(os.path.basename(path))[0] + ".png"
    margin = stroke + 3
    pixels = [glyph_pixel(c, (margin, margin, width - 2 * margin, height - 2 * margin), stroke, fill, edge)
              for c in chars]
    png.write(os.path.join(os.path.dirname(path), page), width * len(chars), height,
              lambda x, y: pixels[x // width](x % width, y))
    lines = ['info face="%s" size=%d bold=0 italic=0 charset="" unicode=1 stretchH=100 smooth=1 aa=1 '
             'padding=0,0,0,0 spacing=0,0' % (os.path.splitext(page)[0], height),
             "common lineHeight=%d base=%d scaleW=%d scaleH=%d pages=1 packed=0" %
             (height, height, width * len(chars), height),
             'page id=0 file="%s"' % page, "chars count=%d" % len(chars)]
    for i, c in enumerate(chars):
        lines.append("char id=%d x=%d y=0 width=%d height=%d xoffset=0 yoffset=0 xadvance=%d page=0 chnl=15" %
                     (ord(c), i * width, width, height, width - 4))
    with open(path, "w") as f:
        f.write("\n".join(lines) + "\n")
