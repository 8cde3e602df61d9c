#!/usr/bin/env python3
"""Where the homeward jue stands in the bag when a piloted folder opens it, and the tap for it.

jue_cell.py FOLDER [--host HOST]

The bag lists its kinds by item id, five a row ("WP_List" in the default store: id,count pairs),
so the jue's cell is the count of kinds with a smaller id. The folder's input is played headless
to its tap commented "the bag", the store read there, and the cell and its tap point printed.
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
JUE = 177
PER_ROW = 5
FIRST_CELL = (140, 707)  # design point of the bag's first cell, origin bottom left
CELL_PITCH = (111, -100)


def bag_tap_frame(inputs):
    for line in open(inputs):
        if line.rstrip().endswith("# the bag"):
            return int(line.split()[0])
    return None


def jue_cell(folder, host):
    """(row, column, x, y) of the jue, or None when the input never opens the bag or holds no jue."""
    inputs = os.path.join(folder, "input.txt")
    frame = bag_tap_frame(inputs)
    if frame is None:
        return None
    work = tempfile.mkdtemp(prefix="jue_cell.")
    try:
        saves = os.path.join(work, "saves")
        shutil.copytree(os.path.join(folder, "start"), saves)
        with open(os.path.join(work, "input.txt"), "w") as out:
            out.writelines(line for line in open(inputs) if int(line.split()[0]) < frame)
        with open(os.path.join(folder, "flags")) as f:
            flags = re.sub(r" ?--frames \d+", "", f.read()).split() + ["--frames", str(frame)]
        subprocess.run([host, "--headless", "--save-dir", saves, "--input", os.path.join(work, "input.txt"),
                        "--debug-log-dir", work] + flags, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                       env=dict(os.environ, TZ="UTC"), check=True)
        with open(os.path.join(saves, "UserDefault.xml")) as f:
            bag = re.search(r'<string name="WP_List">([^<]*)</string>', f.read()).group(1)
    finally:
        shutil.rmtree(work)
    ids = [int(kind.split(",")[0]) for kind in bag.split("_") if kind]
    if JUE not in ids:
        return None
    place = sorted(ids).index(JUE)
    row, column = divmod(place, PER_ROW)
    return row, column, FIRST_CELL[0] + column * CELL_PITCH[0], FIRST_CELL[1] + row * CELL_PITCH[1]


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("folder")
    parser.add_argument("--host", default=os.path.join(ROOT, "build-test", "gravelight"))
    args = parser.parse_args()
    cell = jue_cell(args.folder, args.host)
    if cell is None:
        print("no jue in the bag, or the bag is never opened")
        return 1
    print("row %d, column %d: tap %d %d" % (cell[0] + 1, cell[1] + 1, cell[2], cell[3]))
    return 0


if __name__ == "__main__":
    sys.exit(main())
