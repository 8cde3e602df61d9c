#!/usr/bin/env python3
"""Makes the start of the stretch after campaign_37: campaign_35's end with what 36 and 37 bring.

make_start.py FOLDER [--clock SECONDS]

FOLDER/start becomes tests/replays/campaign_35/expected/ without logs/, with the two artefacts the
links 36 (200, from the ghost child) and 37 (192, the octagonal plate) bring one each in "WP_Sum",
the fifth party place of link 37's episode (item 70 at 5); FOLDER/flags gets the clock.
"""

import argparse
import os
import re
import shutil

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.dirname(HERE))))
# campaign_35's end (its clock and 30,504 frames) and three hours for the links 36 and 37.
CLOCK = 1767425650 + 30504 // 30 + 3 * 3600
COUNTS = {200: 1, 192: 1, 70: 5}


def set_counts(text, counts):
    match = re.search(r'<string name="WP_Sum">([^<]*)</string>', text)
    values = match.group(1).split(",")
    for item, amount in counts.items():
        values[item] = "%.6f" % amount
    return text[:match.start(1)] + ",".join(values) + text[match.end(1):]


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("folder")
    parser.add_argument("--clock", type=int, default=CLOCK)
    args = parser.parse_args()
    start = os.path.join(args.folder, "start")
    shutil.rmtree(start, ignore_errors=True)
    shutil.copytree(os.path.join(ROOT, "tests", "replays", "campaign_35", "expected"), start,
                    ignore=shutil.ignore_patterns("logs"))
    path = os.path.join(start, "UserDefault.xml")
    with open(path) as f:
        text = f.read()
    with open(path, "w") as f:
        f.write(set_counts(text, COUNTS))
    flags = os.path.join(args.folder, "flags")
    if os.path.exists(flags):
        with open(flags) as f:
            text = f.read()
        with open(flags, "w") as f:
            f.write(re.sub(r"--clock \d+", "--clock %d" % args.clock, text))


if __name__ == "__main__":
    main()
