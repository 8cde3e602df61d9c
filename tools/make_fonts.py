#!/usr/bin/env python3
"""Copies the pack's three fonts from freely licensed Debian font packages into assets/fonts/,
each with its package's licence beside it (<font>.license.txt).

Run from anywhere: python3 tools/make_fonts.py
The packages are in tools/env.sh; the copies are byte for byte, so running it again changes no file.
"""
import shutil
import sys

from assetlib.paths import asset as out

# name in the pack: (Debian package, font file it installs)
FONTS = {
    # the plain font of most labels
    "fonts/arial.ttf": ("fonts-liberation2", "/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf"),
    # the book face of story, tips and speech
    "fonts/hwkt.ttf": ("fonts-ebgaramond", "/usr/share/fonts/opentype/ebgaramond/EBGaramond12-Regular.otf"),
    # the narrow bold face of figures and counters
    "fonts/309.ttf": ("fonts-dejavu-extra", "/usr/share/fonts/truetype/dejavu/DejaVuSansCondensed-Bold.ttf"),
}


def main():
    for name, (package, source) in FONTS.items():
        try:
            shutil.copyfile(source, out(name))
            shutil.copyfile(f"/usr/share/doc/{package}/copyright", out(name + ".license.txt"))
        except FileNotFoundError as missing:
            sys.exit(f"{missing.filename} is missing: install {package} (tools/env.sh)")


if __name__ == "__main__":
    main()
