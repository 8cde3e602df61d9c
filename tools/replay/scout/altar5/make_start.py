#!/usr/bin/env python3
"""Makes a home start for the altars' link ahead of the descents that come before it.

make_start.py FOLDER [--chain LINK] [--raise] [--lu-feng GRADE] [--k K] [--away SECONDS]

FOLDER/start becomes LINK's expected/ (default campaign_43) without logs/; with --raise Ox Gao and
Chen Wu are at grade 5, as the south-hall descents after LINK are to raise them, and with --lu-feng
Lu Feng is at GRADE; else the save's grades stand. FOLDER/flags gets LINK's seed and openid and a
clock of LINK's end plus five minutes plus SECONDS (default 0; 60,000 stands for descents still to
come), plus K x 613.
"""

import argparse
import os
import re
import shutil

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.dirname(HERE))))
FRAMES_A_SECOND = 30
AFTER_LINK = 300
CLOCK_STEP = 613
LU_FENG, OX_GAO, CHEN_WU = 10, 17, 16  # "RW_" indices: the roster id less one


def set_int(text, key, value):
    full = '<int name="%s" value="%d" />' % (key, value)
    text, n = re.subn(r'<int name="%s" value="-?\d+" />' % re.escape(key), full, text)
    if not n:
        raise SystemExit("no %s in the save" % key)
    return text


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("folder")
    parser.add_argument("--chain", default="campaign_43")
    parser.add_argument("--raise", dest="raise_two", action="store_true")
    parser.add_argument("--lu-feng", type=int, choices=(4, 5))
    parser.add_argument("--k", type=int, default=0)
    parser.add_argument("--away", type=int, default=0)
    args = parser.parse_args()
    link = os.path.join(ROOT, "tests", "replays", args.chain)
    start = os.path.join(args.folder, "start")
    shutil.rmtree(start, ignore_errors=True)
    shutil.copytree(os.path.join(link, "expected"), start, ignore=shutil.ignore_patterns("logs"))
    grades = {OX_GAO: 5, CHEN_WU: 5} if args.raise_two else {}
    if args.lu_feng:
        grades[LU_FENG] = args.lu_feng
    base = os.path.join(start, "UserDefault.xml")
    for path in (base, base + ".prev"):
        with open(path) as f:
            text = f.read()
        for member, grade in grades.items():
            text = set_int(text, "RW_%d_DengJi" % member, grade)
        with open(path, "w") as f:
            f.write(text)
    with open(os.path.join(link, "flags")) as f:
        flags = f.read()
    frames = int(re.search(r"--frames (\d+)", flags).group(1))
    clock = int(re.search(r"--clock (\d+)", flags).group(1))
    clock += frames // FRAMES_A_SECOND + AFTER_LINK + args.away + args.k * CLOCK_STEP
    flags = re.sub(r"--clock \d+", "--clock %d" % clock, flags)
    flags = re.sub(r" --frames \d+", "", flags)
    with open(os.path.join(args.folder, "flags"), "w") as f:
        f.write(flags)


if __name__ == "__main__":
    main()
