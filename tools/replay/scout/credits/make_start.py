#!/usr/bin/env python3
"""Makes a scouting start at dravik's tile from the campaign's last home save.

make_start.py FOLDER PARTY ARTEFACTS [--chain LINK]

FOLDER/start becomes LINK's expected/ (default campaign_27) without logs/, standing on the fourth
map at (160, 25) with both altars won (farm5's map store), "RW_List" PARTY (grade * 100 +
character + 1, the lead first) and "SQ_List" ARTEFACTS ("id,level" joined by "_"). The carried
items and the hunger are farm5's.
"""

import argparse
import os
import re
import shutil

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.dirname(HERE))))
DRAVIK = os.path.join(HERE, "..", "farm5", "dravik", "start")


def set_string(text, key, value):
    full = '<string name="%s">%s</string>' % (key, value)
    text, n = re.subn(r'<string name="%s"(?: />|>[^<]*</string>)' % re.escape(key), full, text)
    return text if n else text.replace("</map>", "    %s\n</map>" % full)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("folder")
    parser.add_argument("party")
    parser.add_argument("artefacts")
    parser.add_argument("--chain", default="campaign_27")
    args = parser.parse_args()
    start = os.path.join(args.folder, "start")
    shutil.rmtree(start, ignore_errors=True)
    shutil.copytree(os.path.join(ROOT, "tests", "replays", args.chain, "expected"), start,
                    ignore=shutil.ignore_patterns("logs"))
    shutil.copy(os.path.join(DRAVIK, "map4_UserDefault.xml.xml"), start)
    path = os.path.join(start, "UserDefault.xml")
    with open(path) as f:
        text = f.read()
    for key, value in (("current_map_name", "map4"), ("RW_List", args.party), ("SQ_List", args.artefacts),
                       ("WP_List", "0,90_16,110_22,900_377,1"), ("map4_jitan_1_switch", "a"),
                       ("map4_jitan_2_switch", "a")):
        text = set_string(text, key, value)
    text = re.sub(r'<int name="hunger" value="\d+" />', '<int name="hunger" value="80" />', text)
    with open(path, "w") as f:
        f.write(text)


if __name__ == "__main__":
    main()
