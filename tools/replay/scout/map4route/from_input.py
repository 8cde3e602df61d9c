#!/usr/bin/env python3
"""Turns a recorded map route (an input.txt of pad holds, taps and shots) into a pilot plan.

from_input.py INPUT [--from-frame F] > plan.txt

Each pad hold becomes `step DIR N` (N from its comment), the bowl `eat`, a tap whose comment names
a battle is followed by `fight`, the spoils screen's tap is dropped (`fight` takes all), and every
other tap keeps the gap to the next line as its wait. A weaker party's battles then last as long as
they must, and the steps after them still land.
"""

import argparse
import re

PAD = {(360, 205): "up", (360, 66): "down", (500, 66): "right", (215, 66): "left"}
BOWL = (650, 207)
SPOILS = (600, 93)


def lines_of(path):
    for line in open(path):
        text, _, comment = line.partition("#")
        words = text.split()
        if words:
            yield int(words[0]), words[1], [int(w) for w in words[2:]], comment.strip()


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("input")
    parser.add_argument("--from-frame", type=int, default=0)
    args = parser.parse_args()
    rows = [row for row in lines_of(args.input) if row[0] >= args.from_frame]
    stepped = False
    for i, (frame, kind, xy, comment) in enumerate(rows):
        following = rows[i + 1][0] if i + 1 < len(rows) else frame + 30
        note = "   # " + comment if comment else ""
        if kind == "up":
            continue
        after_step, stepped = stepped, kind == "down" or (kind == "shot" and stepped)
        if kind == "shot":
            print("shot" + note)
        elif kind == "down":
            direction = PAD[tuple(xy)]
            counts = re.findall(r"\b%s (\d+)\b" % direction, comment)
            if "once its frames have played" in comment:
                print("wait 30")
            print("step %s %s%s" % (direction, counts[-1] if counts else 1, note))
        elif tuple(xy) == BOWL:
            print("eat" + note)
        elif tuple(xy) == SPOILS:
            continue
        else:
            if after_step:
                print("wait 20")  # the last move ends before the button is tapped
            battle = re.search(r"battle \d+", comment)
            print("tap %d %d %d%s" % (xy[0], xy[1], 200 if battle else min(following - frame, 300), note))
            if battle:
                print("fight")


if __name__ == "__main__":
    main()
