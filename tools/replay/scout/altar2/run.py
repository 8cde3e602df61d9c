#!/usr/bin/env python3
"""Pilots one altar case (make_case.py) and prints each fight's end and the party after it.

run.py OUT SET CLOCK [--auto MEMBER] [--dravik-auto MEMBER] [--antidotes N] [--cure SLOTS] [--fresh]

OUT is the case folder (start/, plan.txt, flags, the pilot's input.txt and its output pilot.txt),
kept for play.sh. The pilot plays the plan until the route's end or the party's fall; the host then
plays its input on past that point. For each battle: lost, with the last guardian seen casting and
its blood left; or won, with the party's blood (1: fallen, as the map keeps a fallen member; * for
a member holding one of the elders' poisons, 3004 to 3008) read from the stores at the pilot's
frame after the fight, before the next meal. Last, the road rations left.
"""

import argparse
import os
import re
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.dirname(HERE))))
HOST = os.path.join(ROOT, "build-test", "gravelight")
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(HERE, "..", "map4story"))
from make_start import read  # noqa: E402

POISONS = {3004, 3005, 3006, 3007, 3008}
RATIONS = 22
# Whose cast a skill line is: the guardians (334/340, 335/341), dravik's four shades and 326 himself.
CASTER = {50020: "334", 50021: "335", 50022: "335", 50027: "339", 50026: "338", 50023: "336", 50024: "337",
          50025: "337", 30001: "326", 40012: "326"}
AFTER_FALL = 6000  # frames played past the pilot's last plan line: the lost battle runs to its end


def play(folder, frames):
    """Plays folder's input.txt for frames; returns the stores' main file and the battle log."""
    work = tempfile.mkdtemp(prefix="altar2-")
    saves = os.path.join(work, "saves")
    logs = os.path.join(work, "logs")
    shutil.copytree(os.path.join(folder, "start"), saves)
    os.makedirs(logs)
    with open(os.path.join(folder, "flags")) as f:
        flags = re.sub(r"--frames \d+", "", f.read()).split()
    subprocess.run([HOST, "--headless", "--save-dir", saves, "--input", os.path.join(folder, "input.txt"),
                    "--debug-log-dir", logs, "--frames", str(frames)] + flags,
                   env=dict(os.environ, TZ="UTC"), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=True)
    with open(os.path.join(saves, "UserDefault.xml")) as f:
        store = f.read()
    log_path = os.path.join(logs, "tu_vek_log.txt")
    log = open(log_path).read().splitlines() if os.path.exists(log_path) else []
    shutil.rmtree(work)
    return store, log


def battles(log):
    starts = [i for i, line in enumerate(log) if "=====start" in line] + [len(log)]
    for a, b in zip(starts, starts[1:]):
        lines = log[a + 1:b]
        left = [int(m.group(1)) for m in (re.search(r"guaiwushengyu (\d+)", line) for line in lines) if m]
        casts = [int(m.group(1)) for m in (re.search(r"^guaiwu skill_id_(\d+)$", line) for line in lines) if m]
        last = next((CASTER[c] for c in reversed(casts) if c in CASTER), "?")
        yield "win" in lines, (left[-1] if left else None), last


def party(store):
    """Each member's blood, a * for one holding an elder's poison."""
    words = []
    for member in read(store, "peoples_state").split("_"):
        blood, _, buffs = member.partition(",")
        ids = {int(b.split("-")[0]) for b in buffs.split("+") if b}
        words.append(blood + ("*" if ids & POISONS else ""))
    return "/".join(words)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("out")
    parser.add_argument("set")
    parser.add_argument("clock", type=int)
    parser.add_argument("--auto", type=int)
    parser.add_argument("--dravik-auto", type=int)
    parser.add_argument("--antidotes", type=int, default=4)
    parser.add_argument("--cure", default="0,1,2,4")
    parser.add_argument("--fresh", action="store_true")
    args = parser.parse_args()
    make = [sys.executable, os.path.join(HERE, "make_case.py"), args.out, args.set, "--clock", str(args.clock),
            "--antidotes", str(args.antidotes), "--frames", "20000"]
    if args.cure:
        make += ["--cure", args.cure]
    if args.auto:
        make += ["--auto", str(args.auto)]
    if args.fresh:
        make += ["--fresh"]
    if args.dravik_auto:
        make += ["--dravik-auto", str(args.dravik_auto)]
    subprocess.run(make, check=True, stdout=subprocess.DEVNULL)
    pilot = subprocess.run([sys.executable, os.path.join(ROOT, "tools", "replay", "pilot.py"), args.out, "--host", HOST],
                           capture_output=True, text=True)
    with open(os.path.join(args.out, "pilot.txt"), "w") as f:
        f.write(pilot.stdout + pilot.stderr)
    frames = [(line, int(m.group(1))) for line in pilot.stdout.splitlines()
              for m in [re.search(r"frame (\d+)$", line)] if m]
    after_fights = [frame for line, frame in frames if re.match(r"plan\.txt:\d+ fight ", line)]
    stop = frames[-1][1] if frames else 0
    store, log = play(args.out, stop + AFTER_FALL)
    words = []
    for k, (won, left, last) in enumerate(battles(log)):
        state = party(play(args.out, after_fights[k])[0]) if won and k < len(after_fights) else ""
        words.append(("won (%s)" % state) if won else "lost, %s at %s" % (last, left))
    if pilot.returncode == 0:
        words.append("route done")
    rations = [e.split(",")[1] for e in read(store, "WP_List").split("_") if e.startswith("%d," % RATIONS)]
    words.append("rations left %s" % (rations[0] if rations else 0))
    print("%s k%d auto %s dravik %s cure %s: %s" % (args.set, args.clock, args.auto, args.dravik_auto or 502,
                                                   args.cure or ("fresh" if args.fresh else "-"), "; ".join(words)),
          flush=True)


if __name__ == "__main__":
    sys.exit(main())
