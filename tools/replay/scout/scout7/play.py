#!/usr/bin/env python3
"""Plays one session folder (start/, flags, input.txt) headless, as the replay test does, and
leaves its end stores in END (default: $TMPDIR/scout7/<session>-end) and its last frame and
`shot` frames beside them as PNGs.

    play.py SESSION [END]
"""
import os
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.join(HERE, "..", "..", "..", "..")
HOST = os.path.join(ROOT, "build-test", "gravelight")


def flags(folder):
    with open(os.path.join(folder, "flags")) as lines:
        return [word for line in lines for word in line.split("#", 1)[0].split()]


def play(folder, end):
    name = os.path.basename(os.path.normpath(folder))
    shutil.rmtree(end, ignore_errors=True)
    shutil.copytree(os.path.join(folder, "start"), end)
    logs = end + "-logs"
    shutil.rmtree(logs, ignore_errors=True)
    os.makedirs(logs)
    command = [HOST, "--headless", "--save-dir", end, "--input", os.path.join(folder, "input.txt"),
               "--debug-log-dir", logs, "--screenshot", os.path.join(logs, name + ".png")] + flags(folder)
    subprocess.run(command, check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                   env=dict(os.environ, TZ="UTC"))


def main():
    folder = sys.argv[1]
    name = os.path.basename(os.path.normpath(folder))
    end = sys.argv[2] if len(sys.argv) > 2 else os.path.join(tempfile.gettempdir(), "scout7", name + "-end")
    play(folder, end)
    print(end)


if __name__ == "__main__":
    main()
