#!/usr/bin/env python3
"""Makes this scouting's start from the chain's save.

make_start.py FOLDER [--chain LINK] [--at X,Y --party LIST --carry ITEMS]

FOLDER/start becomes LINK's expected/ (default campaign_33) without logs/, with what campaign_34
adds and this scouting needs: Ox Gao (17) and Du Heng (14) at grade 4. With --at the party stands
on the third map at (X, Y), "RW_List" LIST (grade * 100 + character + 1, the lead first), carrying
ITEMS ("id,count" joined by "_"): a scratch start for trying one spot, not a chain start.
"""

import argparse
import os
import re
import shutil

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.dirname(HERE))))


def set_value(text, kind, key, value):
    if kind == "string":
        full = '<string name="%s">%s</string>' % (key, value)
        pattern = r'<string name="%s"(?: />|>[^<]*</string>)' % re.escape(key)
    else:
        full = '<%s name="%s" value="%s" />' % (kind, key, value)
        pattern = r'<%s name="%s" value="[^"]*" />' % (kind, re.escape(key))
    text, n = re.subn(pattern, full, text)
    return text if n else text.replace("</map>", "    %s\n</map>" % full)


def edit(path, changes):
    with open(path) as f:
        text = f.read()
    for kind, key, value in changes:
        text = set_value(text, kind, key, value)
    with open(path, "w") as f:
        f.write(text)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("folder")
    parser.add_argument("--chain", default="campaign_33")
    parser.add_argument("--at")
    parser.add_argument("--party", default="411_417_418_415")
    parser.add_argument("--carry", default="22,200_16,100")
    args = parser.parse_args()
    start = os.path.join(args.folder, "start")
    shutil.rmtree(start, ignore_errors=True)
    shutil.copytree(os.path.join(ROOT, "tests", "replays", args.chain, "expected"), start,
                    ignore=shutil.ignore_patterns("logs"))
    changes = [("int", "RW_17_DengJi", 4), ("int", "RW_14_DengJi", 4)]
    if args.at:
        changes += [("string", "current_map_name", "map3"), ("string", "RW_List", args.party),
                    ("string", "WP_List", args.carry), ("int", "hunger", 80)]
        edit(os.path.join(start, "map3_UserDefault.xml.xml"), [("string", "map3_point", args.at)])
    edit(os.path.join(start, "UserDefault.xml"), changes)


if __name__ == "__main__":
    main()
