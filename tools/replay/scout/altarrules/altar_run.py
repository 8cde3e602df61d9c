#!/usr/bin/env python3
"""Plays the first altar's battle (515) to its end from ../map4story/altars_fed and prints how it ended.

altar_run.py SET CLOCK [--cure] [--auto MEMBER]

SET is the artefacts the map takes ("SQ_List" order, each at level 10, as ../map4story/altar_set.py
sets them), CLOCK the clock step k (+ k * 613). --cure takes the elders' poisons (buffs 3004 to
3008) off the party in "peoples_state", as an antidote (item 26) on each poisoned member would.
--auto MEMBER hands the auto skill to that member ("automatic_people_id"). The battle is played
from altars_fed's own taps up to the battle (no flee tap: 515 cannot be fled) for 3,200 frames,
long enough for either side to fall; the battle log's last attack line gives the guardian's blood left.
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
SOURCE = os.path.join(HERE, "..", "map4story", "altars_fed")
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(HERE, "..", "map4story"))
from make_start import read, set_int, set_string  # noqa: E402

FRAMES = 3200
BATTLE_TAP = 770  # the altar's tip closes: battle 515 starts
POISONS = {3004, 3005, 3006, 3007, 3008}


def cured(state):
    members = []
    for member in state.split("_"):
        blood, _, buffs = member.partition(",")
        kept = [b for b in buffs.split("+") if b and int(b.split("-")[0]) not in POISONS]
        members.append(blood + ("," + "+".join(kept) if kept else ""))
    return "_".join(members)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("set")
    parser.add_argument("clock", type=int)
    parser.add_argument("--cure", action="store_true")
    parser.add_argument("--auto", type=int)
    args = parser.parse_args()
    work = tempfile.mkdtemp(prefix="altar-run-")
    case = os.path.join(work, "case")
    subprocess.run([sys.executable, os.path.join(HERE, "..", "map4story", "altar_set.py"), SOURCE, case, args.set,
                    "--clock", str(args.clock)], check=True)
    saves = os.path.join(work, "saves")
    shutil.copytree(os.path.join(case, "start"), saves)
    for name in ("UserDefault.xml", "UserDefault.xml.prev"):
        path = os.path.join(saves, name)
        if not os.path.exists(path):
            continue
        with open(path) as f:
            text = f.read()
        if args.cure:
            text = set_string(text, "peoples_state", cured(read(text, "peoples_state")))
        if args.auto:
            text = set_int(text, "automatic_people_id", args.auto)
        with open(path, "w") as f:
            f.write(text)
    with open(os.path.join(SOURCE, "input.txt")) as f:
        taps = [line for line in f if int(line.split()[0]) <= BATTLE_TAP]
    with open(os.path.join(work, "input.txt"), "w") as f:
        f.writelines(taps)
    with open(os.path.join(case, "flags")) as f:
        flags = re.sub(r"--frames \d+", "--frames %d" % FRAMES, f.read()).split()
    logs = os.path.join(work, "logs")
    os.makedirs(logs)
    subprocess.run([os.path.join(ROOT, "build-test", "gravelight"), "--headless", "--save-dir", saves, "--input",
                    os.path.join(work, "input.txt"), "--debug-log-dir", logs] + flags,
                   env=dict(os.environ, TZ="UTC"), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=True)
    with open(os.path.join(logs, "tu_vek_log.txt")) as f:
        lines = f.read().splitlines()
    battle = lines[max(i for i, line in enumerate(lines) if "=====start" in line):]
    left = [int(m.group(1)) for m in (re.search(r"guaiwushengyu (\d+)", line) for line in battle) if m]
    # 335's own skills tell whether it was reached; the last attack line gives the blood left.
    reached = any(re.search(r"skill_id_5002[12]$", line) for line in battle)
    end = "won" if "win" in battle else "lost, %d left at %d" % (335 if reached else 334, left[-1])
    print("%s k%d%s%s: %s" % (args.set, args.clock, " cured" if args.cure else "",
                              " auto %d" % args.auto if args.auto else "", end))
    shutil.rmtree(work)


if __name__ == "__main__":
    sys.exit(main())
