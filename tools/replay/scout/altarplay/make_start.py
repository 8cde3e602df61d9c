#!/usr/bin/env python3
"""Makes the home start of the fourth tomb's story route from the chain's last save.

make_start.py FOLDER [--chain LINK] [--level N]

FOLDER/start becomes LINK's expected/ (default campaign_33) without logs/, at home, with the party
the chain is to have when it goes down: "RW_List" 511_502_515_518_517 (Lu Feng 10, Lan Ye 1,
Du Heng 14, Ox Gao 17 and Chen Wu 16, owned, all at grade 5), five party places (item 70 x5 in
the warehouse) and the artefacts 196, 192 and 197 at level N (default 10) in the warehouse.
"""

import argparse
import os
import re
import shutil

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.dirname(HERE))))
PARTY = "511_502_515_518_517"
MEMBERS = (10, 1, 14, 17, 16)
GRADE = 5
PLACES = 5
ARTEFACTS = (196, 192, 197)


def read(text, key):
    match = re.search(r'<string name="%s">([^<]*)</string>' % re.escape(key), text)
    return match.group(1)


def set_string(text, key, value):
    full = '<string name="%s">%s</string>' % (key, value)
    text, n = re.subn(r'<string name="%s"(?: />|>[^<]*</string>)' % re.escape(key), full, text)
    return text if n else text.replace("</map>", "    %s\n</map>" % full)


def set_int(text, key, value):
    full = '<int name="%s" value="%d" />' % (key, value)
    text, n = re.subn(r'<int name="%s" value="-?\d+" />' % re.escape(key), full, text)
    return text if n else text.replace("</map>", "    %s\n</map>" % full)


def set_list_entry(text, key, index, value):
    entries = read(text, key).split(",")
    entries[index] = value
    return set_string(text, key, ",".join(entries))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("folder")
    parser.add_argument("--chain", default="campaign_33")
    parser.add_argument("--level", type=int, default=10)
    args = parser.parse_args()
    start = os.path.join(args.folder, "start")
    shutil.rmtree(start, ignore_errors=True)
    shutil.copytree(os.path.join(ROOT, "tests", "replays", args.chain, "expected"), start,
                    ignore=shutil.ignore_patterns("logs"))
    path = os.path.join(start, "UserDefault.xml")
    with open(path) as f:
        text = f.read()
    text = set_string(text, "RW_List", PARTY)
    text = set_string(text, "RW_List_last", PARTY)
    for member in MEMBERS:
        text = set_int(text, "RW_%d_DeDao" % member, 1)
        text = set_int(text, "RW_%d_DengJi" % member, GRADE)
    text = set_list_entry(text, "WP_Sum", 70, "%f" % PLACES)
    for artefact in ARTEFACTS:
        if float(read(text, "WP_Sum").split(",")[artefact]) < 1:
            text = set_list_entry(text, "WP_Sum", artefact, "%f" % 1)
        text = set_list_entry(text, "WP_LV", artefact, str(args.level))
    with open(path, "w") as f:
        f.write(text)


if __name__ == "__main__":
    main()
