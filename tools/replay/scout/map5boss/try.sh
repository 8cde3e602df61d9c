#!/bin/bash
# try.sh NAME ORDER "PLAN LINES": a copy of the fixture $BOSS (default boss/; $HEAD its plan lines before the fight, default 6)
# with the party reordered (ORDER: slots of its party, e.g. 43012), $CLOCK for its clock, and PLAN LINES put before
# the boss's step; plays it with the pilot and prints the boss's battle.
set -e
cd "$(dirname "$0")"
name=$1 order=$2 lines=$3
rm -rf "$name"; mkdir "$name"; cp -r ${BOSS:-boss}/start ${BOSS:-boss}/flags "$name"/
python3 - "$name/start/UserDefault.xml" "$order" <<'PY'
import re, sys
path, order = sys.argv[1], sys.argv[2]
s = open(path).read()
for key in ("RW_List", "peoples_state"):
    m = re.search(r'(name="%s">)([^<]*)' % key, s)
    parts = m.group(2).split("_")
    s = s.replace(m.group(0), m.group(1) + "_".join(parts[int(i)] for i in order))
open(path, "w").write(s)
PY
[ -n "$CLOCK" ] && sed -i "s/--clock [0-9]*/--clock $CLOCK/" "$name/flags"
head -${HEAD:-6} ${BOSS:-boss}/plan.txt > "$name/plan.txt"
printf "%b\n" "$lines" >> "$name/plan.txt"
tail -2 ${BOSS:-boss}/plan.txt >> "$name/plan.txt"
python3 ../../pilot.py "$name" > "$name.log" 2>&1 || tail -1 "$name.log"
python3 ../farm5/battles.py "$name" > "$name.battles" 2>&1; echo "$name $order [$lines]: $(head -1 "$name.battles" | awk '{print "dealt", $(NF-1), $NF, "last", $(NF-3)}')"
