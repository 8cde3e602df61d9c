#!/usr/bin/env python3
"""Plays the altars' link at several clocks and Lu Feng's grades and prints who won each fight.

table.py OUT [--chain LINK] [--raise] [--away SECONDS] [--lu-feng 4 5] [--clocks 0 1 ...] [--plan FILE]
    [--host HOST] [--jobs N]

Each case is `make_start.py OUT/<case> --k K` (with --chain, --raise, --away and one of --lu-feng's
grades passed on; without --lu-feng the save's grade) with the plan (default this folder's)
less its `flee losses` line, so that a lost altar is fought out and not fled; then piloted, played
again headless with its battle log kept, and summed up by ../altarplay/altar_table.py's reading of
the log: each battle's monsters and "won", or the last monster's blood at the last logged blow;
then the jue's cell in the bag where the plan opens it (jue_cell.py), and where the pilot stopped.
"""

import argparse
import itertools
import os
import shutil
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.dirname(HERE))))
sys.path.insert(0, os.path.join(HERE, "..", "altarplay"))
from altar_table import pilot_and_replay, summary  # noqa: E402
from jue_cell import jue_cell  # noqa: E402

PAST_THE_END = 6000  # frames played after the pilot's last input: a lost fight runs to its end


def last_input_frame(path):
    frames = [int(line.split()[0]) for line in open(path) if line.strip() and not line.startswith("#")]
    return max(frames) if frames else 0


def run(args, grade, k):
    name = "lu%s_k%d" % (grade or "", k)
    folder = os.path.join(args.out, name)
    shutil.rmtree(folder, ignore_errors=True)
    words = [sys.executable, os.path.join(HERE, "make_start.py"), folder, "--chain", args.chain, "--away",
             str(args.away), "--k", str(k)]
    words += ["--raise"] if args.raise_two else []
    words += ["--lu-feng", str(grade)] if grade else []
    subprocess.run(words, check=True)
    with open(args.plan) as f:
        plan = [line for line in f if line.split()[:2] != ["flee", "losses"]]
    with open(os.path.join(folder, "plan.txt"), "w") as f:
        f.writelines(plan)
    pilot = pilot_and_replay(folder, args.host, lambda inputs: last_input_frame(inputs) + PAST_THE_END)
    ended = "ran to the end" if pilot.returncode == 0 else pilot.stderr.strip().splitlines()[-1]
    cell = jue_cell(folder, args.host)
    jue = "jue row %d column %d (tap %d %d)" % (cell[0] + 1, cell[1] + 1, cell[2], cell[3]) if cell else "-"
    return name, summary(folder), jue, ended


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("out")
    parser.add_argument("--chain", default="campaign_43")
    parser.add_argument("--raise", dest="raise_two", action="store_true")
    parser.add_argument("--away", type=int, default=0)
    parser.add_argument("--lu-feng", nargs="+", type=int, default=[0])
    parser.add_argument("--clocks", nargs="+", type=int, default=list(range(12)))
    parser.add_argument("--plan", default=os.path.join(HERE, "plan.txt"))
    parser.add_argument("--host", default=os.path.join(ROOT, "build-test", "gravelight"))
    parser.add_argument("--jobs", type=int, default=4)
    args = parser.parse_args()
    cases = list(itertools.product(args.lu_feng, args.clocks))
    with ThreadPoolExecutor(args.jobs) as pool:
        for name, line, jue, ended in pool.map(lambda c: run(args, *c), cases):
            print("| %s | %s | %s | %s |" % (name, line, jue, ended), flush=True)


if __name__ == "__main__":
    main()
