#!/usr/bin/env python3
"""Writes the battle's bitmap fonts into assets/: the members' heal and loss figures and the
monster's figures (white, so that the label's colour shows).

Run from anywhere: python3 tools/make_battle_fonts.py
The output is deterministic, so running it again changes no file.
"""
from assetlib import bmfont
from assetlib.paths import asset as out

GLYPHS = "+-0123456789"
CELL = (30, 42)

# name: (fill, rim)
FONTS = {
    "fonts/lv.fnt": ((90, 240, 90), (10, 50, 10)),
    "fonts/hong.fnt": ((250, 70, 50), (60, 8, 4)),
    "zzz.fnt": ((255, 255, 255), (60, 60, 60)),
}


def main():
    for name, (fill, rim) in FONTS.items():
        bmfont.write(out(name), GLYPHS, CELL, fill, rim)


if __name__ == "__main__":
    main()
