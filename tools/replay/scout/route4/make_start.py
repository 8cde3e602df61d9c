#!/usr/bin/env python3
"""Makes the home start of the fourth tomb's story route after campaign_37.

make_start.py FOLDER [--chain LINK]

Without --chain, FOLDER/start becomes campaign_37's expected/ without logs/ with what the two home
links after it bring: the artefacts 200, 192 and 197 at level 10 ("WP_LV"; the roll spends 1,455
bronze lamps, item 14), Little Qiu (character 5) hired at grade 3, the money (item 61) 4,000 less;
FOLDER/flags gets campaign_37's clock plus two hours. With --chain LINK (a link that holds those
itself: a link's name under tests/replays/ or its folder), FOLDER/start is LINK's expected/ as it is
and the clock LINK's end plus half a minute.
"""

import argparse
import os
import re
import shutil

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.dirname(HERE))))
BASE = "campaign_37"
LEVELLED = (200, 192, 197)
LAMPS, LAMPS_SPENT = 14, 1455
MONEY, MONEY_SPENT = 61, 4000
HIRED, HIRED_GRADE = 5, 3


def replays(link):
    return link if os.path.isdir(link) else os.path.join(ROOT, "tests", "replays", link)


def link_flags(link):
    with open(os.path.join(replays(link), "flags")) as f:
        words = [w for line in f for w in line.split("#", 1)[0].split()]
    return int(words[words.index("--clock") + 1]), int(words[words.index("--frames") + 1])


def set_int(text, key, value):
    full = '<int name="%s" value="%d" />' % (key, value)
    text, n = re.subn(r'<int name="%s" value="-?\d+" />' % re.escape(key), full, text)
    return text if n else text.replace("</map>", "    %s\n</map>" % full)


def change_list(text, key, change):
    match = re.search(r'<string name="%s">([^<]*)</string>' % re.escape(key), text)
    entries = match.group(1).split(",")
    change(entries)
    return text[:match.start(1)] + ",".join(entries) + text[match.end(1):]


def with_next_links(text):
    def levels(entries):
        for artefact in LEVELLED:
            entries[artefact] = "10"

    def counts(entries):
        entries[LAMPS] = "%f" % (float(entries[LAMPS]) - LAMPS_SPENT)
        entries[MONEY] = "%f" % (float(entries[MONEY]) - MONEY_SPENT)

    text = change_list(text, "WP_LV", levels)
    text = change_list(text, "WP_Sum", counts)
    text = set_int(text, "RW_%d_DeDao" % HIRED, 1)
    return set_int(text, "RW_%d_DengJi" % HIRED, HIRED_GRADE)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("folder")
    parser.add_argument("--chain")
    args = parser.parse_args()
    link = args.chain or BASE
    start = os.path.join(args.folder, "start")
    shutil.rmtree(start, ignore_errors=True)
    shutil.copytree(os.path.join(replays(link), "expected"), start, ignore=shutil.ignore_patterns("logs"))
    clock, frames = link_flags(link)
    if args.chain:
        clock += frames // 30 + 30
    else:
        clock += 2 * 3600
        path = os.path.join(start, "UserDefault.xml")
        with open(path) as f:
            text = f.read()
        with open(path, "w") as f:
            f.write(with_next_links(text))
    flags = os.path.join(args.folder, "flags")
    with open(flags, "w") as f:
        f.write("--seed 1 --clock %d --openid replay-player --frames 100\n" % clock)


if __name__ == "__main__":
    main()
