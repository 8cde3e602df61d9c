#!/usr/bin/env python3
"""Plays a scouting folder's input.txt headless and lists its battles from the battle log.

battles.py FOLDER

For each battle: the monsters struck, in order, the blood the party dealt, and how it ended (won,
or left: fled or fallen). Then the items the party holds at the end ("WP_List" of the default store).
"""

import os
import re
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.dont_write_bytecode = True  # no cache beside the fixtures
sys.path.insert(0, HERE)
from fight import HOST, HIT, flags  # noqa: E402


def main():
    folder = sys.argv[1]
    work = tempfile.mkdtemp(prefix="battles-")
    saves, logs = os.path.join(work, "saves"), os.path.join(work, "logs")
    shutil.copytree(os.path.join(folder, "start"), saves)
    os.makedirs(logs)
    words = flags(folder, None)
    with open(os.path.join(folder, "flags")) as f:
        frames = re.search(r"--frames (\d+)", f.read()).group(1)
    subprocess.run([HOST, "--headless", "--save-dir", saves, "--input", os.path.join(folder, "input.txt"),
                    "--frames", frames, "--debug-log-dir", logs] + words, check=True,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, env=dict(os.environ, TZ="UTC"))
    battles, current = [], None
    log_file = os.path.join(logs, "tu_vek_log.txt")
    lines = open(log_file).read().splitlines() if os.path.exists(log_file) else []
    for line in lines:
        if "=====start=====" in line:
            current = {"monsters": [], "dealt": 0, "end": "left"}
            battles.append(current)
        elif current is None:
            continue
        elif line == "win":
            current["end"] = "won"
        else:
            hit = HIT.search(line)
            if hit:
                monster = int(hit.group(3))
                if not current["monsters"] or current["monsters"][-1] != monster:
                    current["monsters"].append(monster)
                current["dealt"] += int(hit.group(2))
    for n, b in enumerate(battles, 1):
        print("battle %d: %s, dealt %d, %s" % (n, " ".join(map(str, b["monsters"])), b["dealt"], b["end"]))
    with open(os.path.join(saves, "UserDefault.xml")) as f:
        held = re.search(r'name="WP_List">([^<]*)<', f.read())
    print("carried:", held.group(1) if held else "-")
    shutil.rmtree(work)


if __name__ == "__main__":
    sys.exit(main())
