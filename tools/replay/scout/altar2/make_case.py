#!/usr/bin/env python3
"""Makes an altar case from ../map4story/altars_fed: artefacts, clock, antidotes in the bag, auto skill.

make_case.py DEST SET [--clock K] [--antidotes N] [--auto MEMBER] [--cure SLOTS] [--fresh] [--frames F]

SET and --clock as ../map4story/altar_set.py takes them (each artefact at level 10, K * 613 added to
the clock). --antidotes N puts N antidotes (item 26) in the bag ("WP_List"). --auto MEMBER hands the
auto skill to MEMBER ("automatic_people_id"). --cure SLOTS (such as 0,1,2,4) writes the bag steps
that use one antidote on each of those party slots before the meal; none by default. --fresh empties "peoples_state", as the home does when it is
built: the party of a second descent, full and without buffs. The plan then
goes as altars_fed's (a fall ends it: a guardian's fight cannot be fled), with a meal before each
fight: the first altar, the second, dravik (auto skill handed to Lan Ye 502, or --dravik-auto
MEMBER). --frames sets the run's length.
"""

import argparse
import os
import re
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
STORY = os.path.join(HERE, "..", "map4story")
sys.dont_write_bytecode = True
sys.path.insert(0, STORY)
from make_start import read, set_int, set_string  # noqa: E402

ANTIDOTE = 26
BAG = (71, 205)  # the bottom bar's bag button
# The use panel's member slots (three a row), as the panel lays them out.
SLOTS = [(217 + 142 * (k % 3), 791 - 193 * (k // 3)) for k in range(6)]
PANEL_CLOSE = (555, 925)
# With altars_fed's bag the antidote is the grid's fourth cell; its details show the use button.
ANTIDOTE_CELL = (472, 713)
USE_BUTTON = (600, 840)
BAG_CLOSE = (659, 1220)


def with_antidotes(text, count):
    items = [e for e in read(text, "WP_List").split("_") if e and int(e.split(",")[0]) != ANTIDOTE]
    items.append("%d,%d" % (ANTIDOTE, count))
    items.sort(key=lambda e: int(e.split(",")[0]))
    return set_string(text, "WP_List", "_".join(items))


def cure_steps(slots):
    lines = ["tap %d %d 80   # the bag" % BAG,
             "shot",
             "tap %d %d 40   # the antidote in the bag's grid" % ANTIDOTE_CELL,
             "tap %d %d 60   # its use button: the member-choice panel" % USE_BUTTON,
             "shot"]
    for slot in slots:
        lines.append("tap %d %d 40   # one antidote on party slot %d" % (SLOTS[slot] + (slot,)))
        lines.append("shot")
    lines.append("tap %d %d 40   # the panel closes (when antidotes are left; else the grid takes it)" % PANEL_CLOSE)
    lines.append("tap %d %d 60   # the bag closes" % BAG_CLOSE)
    lines.append("shot")
    return lines


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("dest")
    parser.add_argument("set")
    parser.add_argument("--clock", type=int, default=0)
    parser.add_argument("--antidotes", type=int, default=0)
    parser.add_argument("--auto", type=int)
    parser.add_argument("--cure", default="")
    parser.add_argument("--fresh", action="store_true")
    parser.add_argument("--dravik-auto", type=int, help="the auto skill's member at dravik (the plan's: 502)")
    parser.add_argument("--frames", type=int, default=0)
    args = parser.parse_args()
    subprocess.run([sys.executable, os.path.join(STORY, "altar_set.py"), os.path.join(STORY, "altars_fed"), args.dest,
                    args.set, "--clock", str(args.clock)], check=True)
    for name in ("UserDefault.xml", "UserDefault.xml.prev"):
        path = os.path.join(args.dest, "start", name)
        if not os.path.exists(path):
            continue
        with open(path) as f:
            text = f.read()
        if args.antidotes:
            text = with_antidotes(text, args.antidotes)
        if args.fresh:
            text = set_string(text, "peoples_state", "")
        if args.auto:
            text = set_int(text, "automatic_people_id", args.auto)
        with open(path, "w") as f:
            f.write(text)
    plan_path = os.path.join(args.dest, "plan.txt")
    with open(plan_path) as f:
        plan = f.read().splitlines()
    # A guardian's fight cannot be fled: a fall ends the pilot there.
    plan = [line for line in plan if not line.startswith("flee")]
    # A meal before each fight: the first altar's is the plan's own.
    fights = [i for i, line in enumerate(plan) if line.startswith("tap 500 205") or "the final battle 10072" in line]
    for at in reversed(fights[1:]):
        plan.insert(at, "eat")
    if args.dravik_auto:
        plan = [("cast %d 0" % args.dravik_auto) if line.startswith("cast 502 0") else line for line in plan]
    if args.cure:
        at = next(i for i, line in enumerate(plan) if line.startswith("eat"))
        plan[at:at] = cure_steps([int(s) for s in args.cure.split(",")])
    with open(plan_path, "w") as f:
        f.write("\n".join(plan) + "\n")
    if args.frames:
        flags_path = os.path.join(args.dest, "flags")
        with open(flags_path) as f:
            flags = re.sub(r"--frames \d+", "--frames %d" % args.frames, f.read())
        with open(flags_path, "w") as f:
            f.write(flags)


if __name__ == "__main__":
    sys.exit(main())
