#!/bin/sh
# table.sh OUT GRADE ALTAR_TABLE_ARGS... : ../altarplay/altar_table.py over ../map4story/altars_fed with
# altarplay's plan, its dravik hand-over (`cast 502 0`) given to Lan Ye's id at GRADE (402 at grade 4).
set -e
here=$(cd "$(dirname "$0")" && pwd)
out=$1 grade=$2
shift 2
mkdir -p "$out"
sed "s/^cast 502 0/cast ${grade}02 0/" "$here/../altarplay/plan.txt" >"$out/plan_grade$grade.txt"
exec python3 "$here/../altarplay/altar_table.py" "$here/../map4story/altars_fed" "$out" --plan "$out/plan_grade$grade.txt" "$@"
