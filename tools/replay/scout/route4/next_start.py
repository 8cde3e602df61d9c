#!/usr/bin/env python3
"""Plays one piece headless from its start/ and makes what it left the next piece's start.

next_start.py PIECE NEXT

NEXT/start becomes PIECE's stores at its last frame (without logs); NEXT/flags gets PIECE's clock
plus its frames (30 a second), as the chain's next link would be played.
"""

import argparse
import os
import shutil
import subprocess
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.dirname(HERE))))
HOST = os.path.join(ROOT, "build-test", "gravelight")


def flag_words(folder):
    with open(os.path.join(folder, "flags")) as f:
        return [w for line in f for w in line.split("#", 1)[0].split()]


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("piece")
    parser.add_argument("next")
    args = parser.parse_args()
    words = flag_words(args.piece)
    start = os.path.join(args.next, "start")
    shutil.rmtree(start, ignore_errors=True)
    shutil.copytree(os.path.join(args.piece, "start"), start)
    with tempfile.TemporaryDirectory() as logs:
        subprocess.run([HOST, "--headless", "--save-dir", start, "--input", os.path.join(args.piece, "input.txt"),
                        "--debug-log-dir", logs] + words, check=True, stdout=subprocess.DEVNULL,
                       stderr=subprocess.DEVNULL, env=dict(os.environ, TZ="UTC"))
    clock = int(words[words.index("--clock") + 1]) + int(words[words.index("--frames") + 1]) // 30
    os.makedirs(args.next, exist_ok=True)
    with open(os.path.join(args.next, "flags"), "w") as f:
        f.write("--seed 1 --clock %d --openid replay-player --frames 100\n" % clock)


if __name__ == "__main__":
    main()
