#!/usr/bin/env python3
"""Writes the achievements panel's pictures into assets/res/du_img/chengjiu/ (standard library; the
".jpg" pictures through python3-pil).

Run from anywhere: python3 tools/make_chengjiu_pictures.py
The game asks for some of these under ".jpg" names; they hold JPEG data. The output is deterministic.
"""
import math
import os

from assetlib import png
from assetlib.draw import noise

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets", "res", "du_img", "chengjiu")

# 5 x 7 glyphs for the few letters the pictures carry.
GLYPHS = {
    "?": ["01110", "10001", "00001", "00110", "00100", "00000", "00100"],
    "X": ["10001", "10001", "01010", "00100", "01010", "10001", "10001"],
}


def inside(x, y, left, top, width, height):
    return left <= x < left + width and top <= y < top + height


def framed(width, height, fill, edge, border=3, grain=12):
    """A box with a lighter border and a little grain, like worn wood."""

    def pixel(x, y):
        if x < border or y < border or x >= width - border or y >= height - border:
            return (*edge, 255)
        g = grain * noise(x // 3, y)
        return (fill[0] + g, fill[1] + g, fill[2] + g, 255)

    return pixel


def row_background(x, y, width=640, height=130):
    # The row, with dark slots where the icon and the progress bar sit (y counted from the top).
    if inside(x, y, 14, height - 18 - 99, 102, 102):
        return (30, 22, 18, 255)
    if inside(x, y, 117, height - 42 - 34, 334, 36):
        return (24, 18, 15, 255)
    return framed(width, height, (58, 42, 33), (120, 92, 64))(x, y)


def bar(x, y, height=32):
    # Gold, brighter along the top edge.
    light = 1.25 - 0.5 * y / height
    return (200 * light, 150 * light, 60 * light, 255)


def badge(x, y, width=82, height=96):
    # A coin on a dark tab; the row writes the reward on the tab below the coin, clear of it.
    d = math.hypot(x + 0.5 - width / 2, y + 0.5 - 31)
    if d < 23:
        shade = 1.1 - d / 80
        return (220 * shade, 180 * shade, 70 * shade, 255)
    return framed(width, height, (32, 24, 20), (96, 76, 52))(x, y)


def glyph_on(pixel, letter, size, scale, colour):
    """Draws a glyph, `scale` pixels per dot, centred on a square picture of `size`."""
    rows = GLYPHS[letter]
    left, top = (size - 5 * scale) // 2, (size - 7 * scale) // 2

    def drawn(x, y):
        gx, gy = (x - left) // scale, (y - top) // scale
        if 0 <= gx < 5 and 0 <= gy < 7 and x >= left and y >= top and rows[gy][gx] == "1":
            return (*colour, 255)
        return pixel(x, y)

    return drawn


def round_button(size, fill, edge):
    def pixel(x, y):
        d = math.hypot(x + 0.5 - size / 2, y + 0.5 - size / 2)
        if d > size / 2:
            return (0, 0, 0, 0)
        colour = edge if d > size / 2 - 4 else fill
        return (*colour, 255 * min(1.0, size / 2 - d))

    return pixel


def icon(seed):
    # A tinted medallion, different for every icon name.
    hue = (sum(map(ord, seed)) * 37 % 360) / 60.0
    k = lambda n: max(0.0, min(1.0, abs((hue + n) % 6 - 3) - 1))
    tint = (80 + 150 * k(5), 80 + 150 * k(3), 80 + 150 * k(1))

    def pixel(x, y, size=96):
        d = math.hypot(x + 0.5 - size / 2, y + 0.5 - size / 2)
        if d > 46:
            return (0, 0, 0, 0)
        if d > 42:
            return (170, 140, 90, 255)
        ring = 0.75 if d > 30 else 1.0
        return (tint[0] * ring, tint[1] * ring, tint[2] * ring, 255)

    return pixel


ICONS = [
    "artefact", "battle", "book", "coffin", "enter1", "enter2", "enter3", "enter4", "film", "fish", "flee", "food",
    "grade", "hook", "map1", "map2", "map3", "map4", "relic", "story", "tools", "torch", "trap",
]


def main():
    os.makedirs(OUT, exist_ok=True)
    # What each row is built from.
    png.write(os.path.join(OUT, "cengjiu_di.jpg"), 640, 130, row_background)
    png.write(os.path.join(OUT, "cengjiu_tiao.jpg"), 330, 32, bar)
    png.write(os.path.join(OUT, "cengjiu_jiangli.jpg"), 82, 96, badge)
    for name in ICONS:
        png.write(os.path.join(OUT, "cj_%s.png" % name), 96, 96, icon(name))
    # The panel's buttons.
    png.write(os.path.join(OUT, "cengjiu_x.png"), 72, 72, glyph_on(round_button(72, (110, 50, 40), (200, 150, 110)), "X", 72, 6,
                                                (240, 220, 200)))
    png.write(os.path.join(OUT, "cengjiu_wen.png"), 72, 72, glyph_on(round_button(72, (60, 80, 110), (150, 170, 200)), "?", 72, 6,
                                                  (240, 230, 210)))
    # The help box: top, a middle part of 250 rows that the game stretches, and the bottom.
    png.write(os.path.join(OUT, "help_kuang1.png"), 600, 70, framed(600, 70, (70, 52, 40), (150, 118, 80), border=4))
    png.write(os.path.join(OUT, "help_kuang2.png"), 600, 250, lambda x, y: (150, 118, 80, 255) if x < 4 or x >= 596 else
              (52, 39, 31, 255))
    png.write(os.path.join(OUT, "help_kuang3.png"), 600, 24, framed(600, 24, (52, 39, 31), (150, 118, 80), border=4, grain=0))


if __name__ == "__main__":
    main()
