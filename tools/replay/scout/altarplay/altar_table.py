#!/usr/bin/env python3
"""Plays the altar fight for every party, artefact set, plan and clock asked, and prints a table.

altar_table.py SOURCE OUT --sets 196,200,192 ... [--parties 511_502_515_518_517 ...]
    [--plans plain cure+auto512 ...] [--clocks 0 1 2] [--cast POOL[:MONSTER][@MEMBER] ...]
    [--host HOST] [--jobs N]

A plan is words joined by "+": `ward` (talismans used), `manual` (auto skill off), `cure` (no
poison), `cast` (the --cast lines), `autoM` (auto skill on member M from the start), `handM`
(member M's skill by hand at its cost, again and again: --hand-casts lines `cast M COST`); see
altar_set.py.

Each case is `altar_set.py SOURCE OUT/<case> ...`, piloted, played again headless with its battle
log kept in OUT/<case>/logs/, and summed up from that log: the first battle's monsters with the
blood each was left at, the blood the party dealt, the order the members fell in, and the end.
"""

import argparse
import itertools
import os
import re
import shutil
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.dirname(HERE))))
HIT = re.compile(r"renwu_(\d+) chenggong (\d+) guaiwushengyu (-?\d+)")
HEAL = re.compile(r"guaiwujiaxue (\d+) guaiwushengyu\s+(-?\d+)")
FRAMES = 12000  # past the end of both altars and dravik: a lost fight is not cut short
SKILL_COST = {"502": 3, "511": 3, "512": 5, "515": 6, "516": 3, "517": 6, "518": 4}


def plan_words(plan, cast, hand_casts):
    """altar_set.py's words for a plan: its flags, then one --cast list."""
    words, casts = [], []
    for word in plan.split("+"):
        if word in ("ward", "manual", "cure"):
            words.append("--" + word)
        elif word == "cast":
            casts += cast
        elif word.startswith("auto"):
            words += ["--auto", word[4:]]
        elif word.startswith("hand"):
            member = word[4:]
            words.append("--manual")
            casts += ["%d@%s" % (SKILL_COST[member], member)] * hand_casts
    return words + (["--cast"] + casts if casts else [])


def battles(log):
    """Each battle: every monster's blood at its last logged blow or heal (0 once the next came in),
    the blood the party dealt, the end (won or left: fallen or fled)."""
    lines = open(log).read().splitlines() if os.path.exists(log) else []
    found = []
    for line in lines:
        if "=====start=====" in line:
            found.append({"monsters": [], "dealt": 0, "end": "left"})
            acted = False
            continue
        if not found:
            continue
        battle, monsters = found[-1], found[-1]["monsters"]
        if line == "win":
            battle["end"] = "won"
        acted = acted or line.startswith("guaiwu skill_id_")
        heal = HEAL.search(line)
        if heal and monsters:
            monsters[-1] = int(heal.group(2))
        hit = HIT.search(line)
        if hit:
            left = int(hit.group(3))
            # Blood that rose with no monster skill since the last blow (a self-heal) is the next
            # monster's: the blow of a member's skill is not logged, so a monster can fall unseen.
            if monsters and (left <= monsters[-1] or acted):
                monsters[-1] = left
            else:
                monsters[-1:] = [0] * len(monsters[-1:]) + [left]
            acted = False
            battle["dealt"] += int(hit.group(2))
    return found


def summary(log):
    found = battles(log)
    if not found:
        return "no battle"
    return " | ".join("%s, dealt %d, %s" % (" / ".join(str(max(m, 0)) for m in b["monsters"]), b["dealt"], b["end"])
                      for b in found)


def run(args, source, party, artefacts, plan, clock):
    name = "%s_%s_%s_k%d" % (party or "as", artefacts.replace(",", "-"), plan, clock)
    folder = os.path.join(args.out, name)
    words = [sys.executable, os.path.join(HERE, "altar_set.py"), source, folder, artefacts, "--clock", str(clock)]
    if party:
        words += ["--party", party]
    if args.plan:
        words += ["--plan", args.plan]
    words += plan_words(plan, args.cast, args.hand_casts)
    subprocess.run(words, check=True)
    pilot = subprocess.run([sys.executable, os.path.join(ROOT, "tools", "replay", "pilot.py"), folder, "--host",
                            args.host], capture_output=True, text=True, cwd=ROOT)
    with open(os.path.join(folder, "pilot.log"), "w") as f:
        f.write(pilot.stdout + pilot.stderr)
    saves, logs = os.path.join(folder, "saves"), os.path.join(folder, "logs")
    shutil.rmtree(saves, ignore_errors=True)
    shutil.rmtree(logs, ignore_errors=True)
    shutil.copytree(os.path.join(folder, "start"), saves)
    os.makedirs(logs)
    with open(os.path.join(folder, "flags")) as f:
        flags = re.sub(r"--frames \d+", "--frames %d" % FRAMES, f.read()).split()
    subprocess.run([args.host, "--headless", "--save-dir", saves, "--input", os.path.join(folder, "input.txt"),
                    "--debug-log-dir", logs] + flags, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                   env=dict(os.environ, TZ="UTC"))
    shutil.rmtree(saves)
    return name, summary(os.path.join(logs, "tu_vek_log.txt"))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("source")
    parser.add_argument("out")
    parser.add_argument("--sets", nargs="+", required=True)
    parser.add_argument("--parties", nargs="+", default=[""])
    parser.add_argument("--plans", nargs="+", default=["plain"])
    parser.add_argument("--clocks", nargs="+", type=int, default=[0])
    parser.add_argument("--cast", nargs="+", default=["20:335"])
    parser.add_argument("--plan", default=os.path.join(HERE, "plan.txt"))
    parser.add_argument("--hand-casts", type=int, default=12)
    parser.add_argument("--host", default=os.path.join(ROOT, "build-test", "gravelight"))
    parser.add_argument("--jobs", type=int, default=4)
    args = parser.parse_args()
    cases = list(itertools.product(args.parties, args.sets, args.plans, args.clocks))
    with ThreadPoolExecutor(args.jobs) as pool:
        results = pool.map(lambda c: run(args, args.source, *c), cases)
        for name, line in results:
            print("| %s | %s |" % (name, line), flush=True)


if __name__ == "__main__":
    main()
