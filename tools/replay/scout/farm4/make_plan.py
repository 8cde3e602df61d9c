#!/usr/bin/env python3
"""Writes plan.txt: from the fourth map's start to one row of an encounter band, then back and
forth along it, eating after every fight and fleeing a fight the party falls in.

    make_plan.py X0 X1 Y PASSES [FOLDER]
"""

import os
import sys

HEAD = """tap 360 640 10          # the notice
tap 360 400             # start: the loading scene opens the fourth map with the lead at (10, 10)
scene MapScene 900
wait 200
tap 360 640             # a note, if one shows
eat after fights
flee losses
"""


def plan(x0, x1, y, passes):
    lines = [HEAD.rstrip("\n"), "walk %d %d               # the band's west end" % (x0, y)]
    for n in range(passes):
        lines.append("step right %d" % (x1 - x0) + ("           # pass %d" % (n + 1) if n == 0 else ""))
        lines.append("step left %d" % (x1 - x0))
    lines.append("shot                    # the pack after the last pass")
    return "\n".join(lines) + "\n"


def main():
    x0, x1, y, passes = (int(v) for v in sys.argv[1:5])
    folder = sys.argv[5] if len(sys.argv) > 5 else os.path.dirname(os.path.abspath(__file__))
    with open(os.path.join(folder, "plan.txt"), "w") as out:
        out.write(plan(x0, x1, y, passes))


if __name__ == "__main__":
    main()
