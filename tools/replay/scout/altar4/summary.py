#!/usr/bin/env python3
"""Folds ../altarplay/altar_table.py's lines (one a case) into one line a party and artefact set.

summary.py TABLE... prints, for each party and set, the clocks played and, for each of the three
fights (first altar, second altar, dravik's), how many of the cases that reached it won it and at
which clocks, then the blood the last monster was left at where it was not won (with that
monster's id, in dravik's fight, when the party fell before 326).
"""

import collections
import re
import sys

LINE = re.compile(r"\| (\S+)_(\d+-\d+-\d+)_(\S+)_k(\d+) \| (.*) \|$")
FIGHTS = 3


def outcome(cell, fight):
    monsters, _, end = cell.partition(": ")
    if end == "won":
        return "won"
    last = monsters.split("-")[-1]
    blood = end.split(" at ")[1]
    return blood if fight < FIGHTS - 1 or last == "326" else "%s (%s)" % (blood, last)


def column(cases, fight):
    reached = [(k, ends[fight]) for k, ends in cases if fight < len(ends)]
    if not reached:
        return "-"
    won = [k for k, end in reached if end == "won"]
    text = "won %d of %d" % (len(won), len(reached))
    if won and len(won) < len(reached):
        text += " (%s)" % ", ".join("k%d" % k for k in won)
    lost = ["%s (k%d)" % (end, k) for k, end in reached if end != "won"]
    return text + ("; " + " / ".join(lost) if lost else "")


def main():
    groups = collections.OrderedDict()
    for path in sys.argv[1:]:
        for line in open(path):
            match = LINE.match(line.strip())
            if not match:
                continue
            party, artefacts, _, k, cells = match.groups()
            ends = [outcome(c.strip(), i) for i, c in enumerate(cells.split("|")[:FIGHTS])]
            groups.setdefault((party, artefacts.replace("-", "/")), []).append((int(k), ends))
    for (party, artefacts), cases in groups.items():
        cases.sort()
        clocks = "%d-%d" % (cases[0][0], cases[-1][0])
        print("| %s | %s | %s | %s |" % (party, artefacts, clocks, " | ".join(column(cases, f) for f in range(FIGHTS))))


if __name__ == "__main__":
    main()
