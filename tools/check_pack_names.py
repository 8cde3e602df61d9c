#!/usr/bin/env python3
"""Checks that the pack's texts call every character, monster and tomb as the one name table
(assetlib/names.py) does: a name written into "fonts/string.xml" by hand, or by a generator that
does not take it from the table, is reported as one line. Prints nothing and exits 0 when all agree.
Usage: check_pack_names.py [string.xml]   (default: the pack's "fonts/string.xml")
"""
import html
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from assetlib.names import CHARACTERS, MONSTERS, PLACES  # noqa: E402
from assetlib.paths import asset  # noqa: E402


def read_texts(path):
    with open(path, encoding="utf-8") as f:
        content = f.read()
    return {key: html.unescape(value)
            for key, value in re.findall(r"<key>([^<]*)</key>\s*<string>([^<]*)</string>", content)}


def expected_names():
    names = {"people_name_%d" % (base + 1): name for base, name in enumerate(CHARACTERS)}
    names.update({"monster_name_%d" % number: name for number, name in MONSTERS.items()})
    names.update({"%s_name" % place: name for place, name in PLACES.items()})
    return names


def disagreements(texts):
    lines = []
    for key, name in sorted(expected_names().items()):
        if key not in texts:
            lines.append("%s: missing, the table says \"%s\"" % (key, name))
        elif texts[key] != name:
            lines.append("%s: \"%s\", the table says \"%s\"" % (key, texts[key], name))
    # A monster the pack names that the table does not know has a name of its own.
    for key in sorted(texts):
        if re.fullmatch(r"monster_name_\d+", key) and key not in expected_names():
            lines.append("%s: \"%s\" is not in the table" % (key, texts[key]))
    return lines


def main():
    path = sys.argv[1] if len(sys.argv) > 1 else asset("fonts/string.xml")
    lines = disagreements(read_texts(path))
    for line in lines:
        print(line)
    return 1 if lines else 0


if __name__ == "__main__":
    sys.exit(main())
