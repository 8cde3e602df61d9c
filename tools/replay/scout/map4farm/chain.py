#!/usr/bin/env python3
"""Gives a descent the previous one's end as its start/ (without the logs and the .prev
copies): plays the previous descent from its start/ and copies what it left. The descent's clock
is the previous one's end plus an hour at home. Run make_start.py first; after a descent's plan
moves, pilot it and run chain.py for each descent after it, in order.

    chain.py DESCENT     # such as 2_south
"""
import os
import re
import shutil
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(HERE, "..", "scout7"))
from play import play  # noqa: E402

DESCENTS = ["1_south", "2_south"]
GAP = 3600  # seconds at home between two descents


def clock_and_frames(folder):
    with open(os.path.join(folder, "flags")) as f:
        text = f.read()
    return int(re.search(r"--clock (\d+)", text).group(1)), int(re.search(r"--frames (\d+)", text).group(1))


def set_clock(folder, clock):
    path = os.path.join(folder, "flags")
    with open(path) as f:
        text = f.read()
    with open(path, "w") as f:
        f.write(re.sub(r"--clock \d+", "--clock %d" % clock, text))


def main():
    following = sys.argv[1]
    previous = DESCENTS[DESCENTS.index(following) - 1]
    start = os.path.join(HERE, following, "start")
    play(os.path.join(HERE, previous), start)
    shutil.rmtree(start + "-logs")
    for name in os.listdir(start):
        if name.endswith(".prev"):
            os.remove(os.path.join(start, name))
    clock, frames = clock_and_frames(os.path.join(HERE, previous))
    set_clock(os.path.join(HERE, following), clock + frames // 30 + GAP)


if __name__ == "__main__":
    main()
