#!/usr/bin/env python3
"""Makes 1_diamonds/start/ from the end of scout3's fixture (the third map played to episode 11),
played again headless, with the chain's own grades and progress set over it (README.md)."""
import os
import re
import sys
import shutil

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from play import play  # noqa: E402

SCOUT3 = os.path.join(HERE, "..", "scout3")
START = os.path.join(HERE, "1_diamonds", "start")

# What the chain holds and scout3's hand-made start did not: Lu Feng at 4 and Old Zhou at 2 from the
# second map's home visits, its first map explored to 79 %.
INTS = {"RW_10_DengJi": 4, "RW_0_DengJi": 2, "map1_exploration": 79}
STRINGS = {}


def set_entry(text, kind, name, value):
    line = ('    <%s name="%s" value="%s" />' % (kind, name, value) if kind == "int"
            else '    <string name="%s">%s</string>' % (name, value))
    pattern = re.compile(r'    <(int|string) name="%s"[^\n]*' % re.escape(name))
    if pattern.search(text):
        return pattern.sub(lambda _: line, text)
    return text.replace("</map>", line + "\n</map>")


def main():
    play(SCOUT3, START)
    shutil.rmtree(START + "-logs")
    path = os.path.join(START, "UserDefault.xml")
    with open(path, encoding="utf-8") as f:
        text = f.read()
    for name, value in INTS.items():
        text = set_entry(text, "int", name, value)
    for name, value in STRINGS.items():
        text = set_entry(text, "string", name, value)
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


if __name__ == "__main__":
    main()
