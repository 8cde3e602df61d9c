#!/usr/bin/env python3
"""Names the characters that scripts add to or take from the party at a grade: the join and leave
messages look a member up by the whole number (202 is character 2 at grade 2), so each such number
carries its character's name in "fonts/string.xml", where a key is missing.
Run from anywhere: python3 tools/make_grade_names.py.
"""
import re

from make_memo_assets import append_missing, asset

# The hidden door's two companions (333, 202), the fourth map's escort (321) and the stand-in the
# illusion puts in the lead's place (211).
GRADED = (202, 211, 321, 333)


def main():
    with open(asset("fonts/string.xml"), encoding="utf-8") as f:
        names = dict(re.findall(r"<key>people_name_(\d+)</key>\s*<string>([^<]*)</string>", f.read()))
    append_missing("fonts/string.xml", {"people_name_%d" % n: names[str(n % 100)] for n in GRADED})


if __name__ == "__main__":
    main()
