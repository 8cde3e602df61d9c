#!/usr/bin/env python3
"""Gives every session after the first the previous session's end as its start/: plays the
sessions in order (SESSIONS), each from its start/, and copies what it left over the next one's
start/ (without the logs). Run make_start.py first, and again after the first session's plan moves."""
import os
import shutil
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from play import play  # noqa: E402

SESSIONS = ["1_diamonds", "2_descent", "3_home", "4_map3"]  # 5_altar is hand-made


def main():
    for previous, following in zip(SESSIONS, SESSIONS[1:]):
        start = os.path.join(HERE, following, "start")
        play(os.path.join(HERE, previous), start)
        shutil.rmtree(start + "-logs")


if __name__ == "__main__":
    main()
