#!/usr/bin/env python3
"""Makes the home start after dravik's death from the chain's last save.

make_start.py [--chain LINK] [--fight DIR]

1_home/start becomes LINK's expected/ (default campaign_33) without logs/, brought home from the
fourth map with dravik dead. The keys the map writes are those a won battle 520 left in DIR
(default /tmp/e5/d0.saves: 0_dravik's stores after the pilot's plan, played headless): the four
map4 switches of the final hall, "JuQing_ID" 15, "Map_JD" 5, the snapshot set 4009 and the map4
store. The rest is what the links before it give: the five at grade 5, item 70 at 5 (episode 12),
artefacts 196 and 192 owned, 196/192/197 at level 10, episodes 14, 12 and 13 played.
"""

import argparse
import glob
import os
import re
import shutil

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.dirname(HERE))))
PARTY = "511_502_515_518_517"
MEMBERS = (10, 1, 14, 17, 16)
ARTEFACTS = ((196, 10), (192, 10), (197, 10))
MAP_KEYS = ("map4_dravik_1_switch", "map4_dravik_si_switch", "map4_moku_switch",
            "map4_jitan_1_switch", "map4_jitan_2_switch")


def set_string(text, key, value):
    full = '<string name="%s">%s</string>' % (key, value)
    text, n = re.subn(r'<string name="%s"(?: />|>[^<]*</string>)' % re.escape(key), full, text)
    return text if n else text.replace("</map>", "    %s\n</map>" % full)


def set_int(text, key, value):
    full = '<int name="%s" value="%d" />' % (key, value)
    text, n = re.subn(r'<int name="%s" value="-?\d+" />' % re.escape(key), full, text)
    return text if n else text.replace("</map>", "    %s\n</map>" % full)


def get_string(text, key):
    m = re.search(r'<string name="%s">([^<]*)</string>' % re.escape(key), text)
    return m.group(1) if m else ""


def set_entries(text, key, values):
    entries = get_string(text, key).split(",")
    for index, value in values.items():
        entries[index] = value
    return set_string(text, key, ",".join(entries))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--chain", default="campaign_33")
    parser.add_argument("--fight", default="/tmp/e5/d0.saves")
    args = parser.parse_args()
    start = os.path.join(HERE, "1_home", "start")
    shutil.rmtree(start, ignore_errors=True)
    shutil.copytree(os.path.join(ROOT, "tests", "replays", args.chain, "expected"), start,
                    ignore=shutil.ignore_patterns("logs"))
    for path in glob.glob(os.path.join(args.fight, "data_4009_*")):
        shutil.copy(path, start)
    shutil.copy(os.path.join(args.fight, "map4_UserDefault.xml.xml"), start)
    path = os.path.join(start, "UserDefault.xml")
    with open(path) as f:
        text = f.read()
    for key in MAP_KEYS:
        text = set_string(text, key, "a")
    text = set_int(text, "JuQing_ID", 15)
    text = set_int(text, "Map_JD", 5)
    text = set_string(text, "Over_JQ", get_string(text, "Over_JQ") + ",14,,12,,13,")
    for member in MEMBERS:
        text = set_int(text, "RW_%d_DengJi" % member, 5)
    text = set_string(text, "RW_List_last", PARTY)
    text = set_string(text, "SQ_List", "_".join("%d,%d" % a for a in ARTEFACTS))
    text = set_entries(text, "WP_Sum", {70: "5.000000", 196: "1.000000", 192: "1.000000"})
    text = set_entries(text, "WP_LV", {a: str(level) for a, level in ARTEFACTS})
    with open(path, "w") as f:
        f.write(text)


if __name__ == "__main__":
    main()
