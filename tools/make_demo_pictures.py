#!/usr/bin/env python3
"""Writes the engine demo scene's pictures into assets/demo/ (plain PNGs, standard library only).

Run from anywhere: python3 tools/make_demo_pictures.py
The output is deterministic, so running it again changes no file.
"""
import math
import os

from assetlib import png
from assetlib.draw import noise, rounded_box

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets", "demo")


def stone(x, y):
    # Rough floor slabs: mortar lines every 64 pixels, speckled stone between them.
    mortar = x % 64 < 3 or (y + (32 if x // 64 % 2 else 0)) % 64 < 3
    shade = 70 + 30 * noise(x // 2, y // 2)
    if mortar:
        return (35, 28, 24, 255)
    return (shade * 1.1, shade, shade * 0.85, 255)


def glow(x, y, size=96):
    # A warm light that fades to nothing at the edge; drawn additively over the floor.
    d = math.hypot(x + 0.5 - size / 2, y + 0.5 - size / 2) / (size / 2)
    a = max(0.0, 1 - d) ** 2
    return (255, 170, 70, 255 * a)


def gem(x, y, size=64):
    # A diamond shape lit from the top-left.
    u, v = abs(x + 0.5 - size / 2), abs(y + 0.5 - size / 2)
    if u + v > size / 2 - 2:
        return (0, 0, 0, 0)
    light = 1.2 if (x < size / 2) == (y < size / 2) else 0.8
    return (90 * light, 200 * light, 230 * light, 255)


def main():
    os.makedirs(OUT, exist_ok=True)
    png.write(os.path.join(OUT, "stone.png"), 128, 128, stone)
    png.write(os.path.join(OUT, "glow.png"), 96, 96, glow)
    png.write(os.path.join(OUT, "gem.png"), 64, 64, gem)
    png.write(os.path.join(OUT, "button.png"), 280, 90, rounded_box(280, 90, 24, (120, 84, 52), (200, 160, 100)))
    png.write(os.path.join(OUT, "button_selected.png"), 280, 90, rounded_box(280, 90, 24, (170, 120, 70), (250, 210, 140)))
    png.write(os.path.join(OUT, "button_disabled.png"), 280, 90, rounded_box(280, 90, 24, (70, 64, 60), (110, 104, 100)))


if __name__ == "__main__":
    main()
