#!/usr/bin/env python3
"""Plays the altar fight for every artefact set, plan and clock asked, and prints a table.

altar_table.py SOURCE OUT --sets 196,200,192 ... [--plans plain ward manual+cast ...] [--clocks 0 1 2]
    [--cast POOL[:MONSTER] ...]

A plan is words joined by "+": `ward` (talismans used), `manual` (auto skill off), `cast` (the
--cast lines, skill 21 by hand); see altar_set.py.

Each case is `altar_set.py SOURCE OUT/<case> ...`, piloted, then listed by ../farm5/battles.py:
its row gives each battle's monsters by blood before each blow and how it ended.
"""

import argparse
import itertools
import os
import re
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.dirname(HERE))))


def run(source, out, artefacts, plan, clock, cast):
    name = "%s_%s_%s_k%d" % (os.path.basename(source.rstrip("/")), artefacts.replace(",", "-"), plan, clock)
    folder = os.path.join(out, name)
    words = [sys.executable, os.path.join(HERE, "altar_set.py"), source, folder, artefacts, "--clock", str(clock)]
    if "ward" in plan:
        words.append("--ward")
    if "manual" in plan:
        words.append("--manual")
    if "cast" in plan:
        words += ["--cast"] + cast
    subprocess.run(words, check=True)
    pilot = subprocess.run([sys.executable, os.path.join(ROOT, "tools", "replay", "pilot.py"), folder],
                           capture_output=True, text=True, cwd=ROOT)
    listed = subprocess.run([sys.executable, os.path.join(HERE, "..", "farm5", "battles.py"), folder],
                            capture_output=True, text=True, cwd=ROOT)
    last = (pilot.stdout + pilot.stderr).strip().splitlines()
    return name, listed.stdout.strip(), last[-1] if last else ""


def summary(listed):
    """The first battle's end: won, or the blood its monsters were left at ("334 falls, 335 at N")."""
    first = listed.splitlines()[0] if listed else ""
    match = re.match(r"battle 1: ([\d ]+), dealt (\d+), (\w+)", first)
    if not match:
        return "no battle"
    if match.group(3) == "won":
        return "won"
    bloods = match.group(1).split()
    if "0" not in bloods:
        return "334 at %s" % bloods[-1]
    if bloods[-1] == "0":
        return "334 falls with the party, 335 not reached"
    return "334 falls, 335 at %s" % bloods[-1]


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("source")
    parser.add_argument("out")
    parser.add_argument("--sets", nargs="+", required=True)
    parser.add_argument("--plans", nargs="+", default=["plain"])
    parser.add_argument("--clocks", nargs="+", type=int, default=[0])
    parser.add_argument("--cast", nargs="+", default=["20:335"])
    parser.add_argument("--jobs", type=int, default=5)
    args = parser.parse_args()
    cases = list(itertools.product(args.sets, args.plans, args.clocks))
    with ThreadPoolExecutor(args.jobs) as pool:
        results = pool.map(lambda c: run(args.source, args.out, c[0], c[1], c[2], args.cast), cases)
        for name, listed, pilot in results:
            print("| %s | %s |" % (name, summary(listed)), flush=True)


if __name__ == "__main__":
    main()
