#!/usr/bin/env python3
"""Prints the pilot's plan for the fifth map's random levels of a run, from the deal the run stored.
Usage: levels.py MAP5_STORE FIRST LAST
MAP5_STORE is a save's "map5_UserDefault.xml.xml" once the run has begun (its "level_%d_begin_point"
keys). On a boss level the walk goes through the boss passage to the boss's tile, where the battle
starts (the pilot fights it), then on through the opened room to its exit; on any other level it
goes through the second passage onto the transfer behind it. The bowl is tapped every 36 steps
(hunger falls 2 a step; the bowl feeds below 30).
"""
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "map"))
import fifth_table  # noqa: E402
from make_map5_fixture import REGIONS  # noqa: E402
from route import floor, route  # noqa: E402

SCRIPTS = os.path.join(HERE, "..", "..", "..", "..", "assets", "map", "map5", "map5_scripts.xml")
BOSS_LEVELS = {2, 5, 7, 10, 12, 15, 17, 20, 22, 25, 27, 30}
NEXT_LEVEL = 6306
MEAL_EVERY = 36
BOWL = "tap 650 207 60 # the bowl"


def placed():
    text = open(SCRIPTS, encoding="utf-8").read()
    cells = {}
    for x, y, script in re.findall(r"<string>(\d+)_(\d+)_(\d+)</string>", text):
        cells.setdefault(int(script), []).append((int(x), int(y)))
    return cells


def nearest(free, start, targets):
    """The shortest walk from start to any of targets, as a list of pad directions."""
    best = None
    for target in targets:
        try:
            steps = route(free, start, target)
        except SystemExit:
            continue
        if best is None or len(steps) < len(best[1]):
            best = (target, steps)
    return best


def runs(steps):
    out = []
    for name in steps:
        if out and out[-1][0] == name:
            out[-1][1] += 1
        else:
            out.append([name, 1])
    return out


class Plan:
    def __init__(self):
        self.lines = []
        self.walked = 0

    def walk(self, steps, comment):
        for name, count in runs(steps):
            while count:
                part = min(count, MEAL_EVERY - self.walked)
                self.lines.append("step %s %d%s" % (name, part, " # " + comment if comment else ""))
                comment = ""
                count -= part
                self.walked += part
                if self.walked == MEAL_EVERY:
                    self.lines.append(BOWL)
                    self.walked = 0


def main():
    store, first, last = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
    deal = dict(re.findall(r'<string name="level_(\d+)_begin_point">(\d+_\d+)_\d+</string>', open(store).read()))
    cells = placed()
    bosses = {room[0]: room for room in fifth_table.BOSS_ROOMS}
    plan = Plan()
    for level in range(first, last + 1):
        start = tuple(map(int, deal[str(level)].split("_")))
        region = next(r for r in REGIONS if r[0] == start)
        _, _, boss_passage, second_passage, _ = region
        plan.lines.append("# level %d: region start %s" % (level, start))
        if level in BOSS_LEVELS:
            free = floor([boss_passage])
            tiles = {cell: boss for boss in bosses for cell in cells.get(boss, [])}
            target, steps = nearest(free, start, tiles)
            room = bosses[tiles[target]]
            plan.walk(steps, "through the boss passage %s to the boss %s" % (boss_passage, target))
            plan.lines.append("wait 60")
            plan.lines.append("tap 360 640 60 # the words of a new item among the spoils, if any")
            free = floor([boss_passage, room[1], room[5]])
            plan.walk(route(free, target, room[5]), "through the opened room to its exit %s" % (room[5],))
        else:
            free = floor([second_passage])
            target, steps = nearest(free, start, cells[NEXT_LEVEL])
            plan.walk(steps, "through the second passage %s onto the transfer %s" % (second_passage, target))
        plan.lines.append("wait 150")
        plan.lines.append("shot")
    print("\n".join(plan.lines))


if __name__ == "__main__":
    main()
