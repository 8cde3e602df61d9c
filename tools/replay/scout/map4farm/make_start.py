#!/usr/bin/env python3
"""Makes the farming start: campaign_33's end with what campaign_34 and campaign_35 will bring.

make_start.py [FOLDER] [--jues N]

FOLDER/start (default: 1_south/start) becomes tests/replays/campaign_33/expected/ without logs/,
with Lan Ye (1), Du Heng (14) and Ox Gao (17) raised to grade 4 beside Lu Feng (10) and Chen Wu
(16), the silk letters and iron hooks their grade 4 asked spent, campaign_34's money (100,936)
and N homeward jues (177) in the warehouse: the fourth tomb has no way out on foot.
"""

import argparse
import os
import re
import shutil

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.dirname(HERE))))
RAISED = (1, 14, 17)
SPENT = (244, 245)
MONEY = 61
JUE = 177


def set_int(text, key, value):
    text, n = re.subn(r'<int name="%s" value="-?\d+" />' % re.escape(key),
                      '<int name="%s" value="%d" />' % (key, value), text)
    assert n == 1, key
    return text


def set_counts(text, counts):
    match = re.search(r'<string name="WP_Sum">([^<]*)</string>', text)
    values = match.group(1).split(",")
    for item, amount in counts.items():
        values[item] = "%.6f" % amount
    return text[:match.start(1)] + ",".join(values) + text[match.end(1):]


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("folder", nargs="?", default=os.path.join(HERE, "1_south"))
    parser.add_argument("--jues", type=int, default=4)
    args = parser.parse_args()
    start = os.path.join(args.folder, "start")
    shutil.rmtree(start, ignore_errors=True)
    shutil.copytree(os.path.join(ROOT, "tests", "replays", "campaign_33", "expected"), start,
                    ignore=shutil.ignore_patterns("logs", "*.prev"))
    path = os.path.join(start, "UserDefault.xml")
    with open(path) as f:
        text = f.read()
    for character in RAISED:
        text = set_int(text, "RW_%d_DengJi" % character, 4)
    counts = {item: 0 for item in SPENT}
    counts[MONEY] = 100936
    counts[JUE] = args.jues
    text = set_counts(text, counts)
    with open(path, "w") as f:
        f.write(text)


if __name__ == "__main__":
    main()
