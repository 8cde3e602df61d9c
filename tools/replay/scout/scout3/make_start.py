#!/usr/bin/env python3
"""Makes start/ for the third map's scouting run from campaign_8's end: the stores a save plausibly
holds once the second map's story is done. README.md says what is preset and why."""
import os
import re
import shutil

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.join(HERE, "..", "..", "..", "..")
BASE = os.path.join(ROOT, "tests", "replays", "campaign_8", "expected")
START = os.path.join(HERE, "start")

INTS = {
    "Map_JD": 3, "JuQing_ID": 0, "home_tansuo_ok": 1,
    "RW_0_DeDao": 1, "RW_0_DengJi": 0, "RW_6_DeDao": 1, "RW_6_DengJi": 0,
    "RW_20_DeDao": 1, "RW_20_DengJi": 2, "RW_28_DeDao": 1, "RW_28_DengJi": 2,
    "map2_exploration": 40,
}
STRINGS = {
    "Over_JQ": ",6,", "JuQing_wait": ",7,",
    "map1_switch_xieyanshiwang": "a", "map2_transfer_11_15": "a",
}
COUNTS = {61: 500, 177: 1}  # money, homeward jue


def set_entry(text, kind, name, value):
    line = ('    <%s name="%s" value="%s" />' % (kind, name, value) if kind == "int"
            else '    <string name="%s">%s</string>' % (name, value))
    pattern = re.compile(r'    <(int|string) name="%s"[^\n]*' % re.escape(name))
    if pattern.search(text):
        return pattern.sub(lambda _: line, text)
    return text.replace("</map>", line + "\n</map>")


def set_counts(text):
    match = re.search(r'name="WP_Sum">([^<]*)<', text)
    counts = match.group(1).split(",")
    for item, count in COUNTS.items():
        counts[item] = "%f" % count
    return text[:match.start(1)] + ",".join(counts) + text[match.end(1):]


def main():
    shutil.rmtree(START, ignore_errors=True)
    shutil.copytree(BASE, START, ignore=shutil.ignore_patterns("logs"))
    path = os.path.join(START, "UserDefault.xml")
    with open(path, encoding="utf-8") as f:
        text = f.read()
    for name, value in INTS.items():
        text = set_entry(text, "int", name, value)
    for name, value in STRINGS.items():
        text = set_entry(text, "string", name, value)
    text = set_counts(text)
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


if __name__ == "__main__":
    main()
