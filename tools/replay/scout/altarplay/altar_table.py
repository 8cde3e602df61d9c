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
log, screen trace and battle trace kept in OUT/<case>/logs/, and summed up from them: for each
battle, the monsters it fought and "won", or the last monster's blood at the last logged blow.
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


def battles(log, trace, pools):
    """Each battle: the monsters it fought in order (from the battle trace), the blood the last of
    them was left at by the last logged blow (a skill's blow is not logged), the blood the logged
    blows dealt, the end (won or left: fallen or fled)."""
    starts = [int(line.split()[0]) for line in open(trace) if line.split()[1:] == ["BattleScene"]]
    fought = [[] for _ in starts]
    for line in open(pools):
        frame, _, monster = (int(w) for w in line.split())
        n = sum(1 for s in starts if s <= frame) - 1
        if n >= 0 and monster > 0 and monster not in fought[n]:
            fought[n].append(monster)
    found = []
    for line in open(log).read().splitlines() if os.path.exists(log) else []:
        if "=====start=====" in line:
            found.append({"monsters": fought[len(found)] if len(found) < len(fought) else [], "left": None,
                          "dealt": 0, "end": "left"})
        elif found and line == "win":
            found[-1]["end"] = "won"
        elif found and HIT.search(line):
            hit = HIT.search(line)
            found[-1]["left"] = max(int(hit.group(3)), 0)
            found[-1]["dealt"] += int(hit.group(2))
    return found


def summary(folder):
    logs = os.path.join(folder, "logs")
    found = battles(os.path.join(logs, "tu_vek_log.txt"), os.path.join(logs, "trace.txt"),
                    os.path.join(logs, "pools.txt"))
    if not found:
        return "no battle"
    return " | ".join("%s: %s" % ("-".join(map(str, b["monsters"])) or "?",
                                  "won" if b["end"] == "won" else "%s at %s" % (b["monsters"][-1] if b["monsters"] else "?",
                                                                              "{:,}".format(b["left"] or 0)))
                      for b in found)


def pilot_and_replay(folder, host, frames):
    """Pilots FOLDER's plan (the pilot's output in FOLDER/pilot.log), then plays its input headless
    from start/ with the battle log, the screens and the pools kept in FOLDER/logs/, to the frame
    frames(input path) gives. Returns the pilot's finished process."""
    pilot = subprocess.run([sys.executable, os.path.join(ROOT, "tools", "replay", "pilot.py"), folder, "--host",
                            host], capture_output=True, text=True, cwd=ROOT)
    with open(os.path.join(folder, "pilot.log"), "w") as f:
        f.write(pilot.stdout + pilot.stderr)
    saves, logs = os.path.join(folder, "saves"), os.path.join(folder, "logs")
    shutil.rmtree(saves, ignore_errors=True)
    shutil.rmtree(logs, ignore_errors=True)
    shutil.copytree(os.path.join(folder, "start"), saves)
    os.makedirs(logs)
    with open(os.path.join(folder, "flags")) as f:
        flags = re.sub(r" ?--frames \d+", "", f.read()).split()
    inputs = os.path.join(folder, "input.txt")
    flags += ["--frames", str(frames(inputs))]
    subprocess.run([host, "--headless", "--save-dir", saves, "--input", inputs,
                    "--debug-log-dir", logs, "--trace", os.path.join(logs, "trace.txt"), "--battle-trace",
                    os.path.join(logs, "pools.txt")] + flags, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                   env=dict(os.environ, TZ="UTC"))
    shutil.rmtree(saves)
    return pilot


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
    pilot_and_replay(folder, args.host, lambda inputs: FRAMES)
    return name, summary(folder)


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
