#!/usr/bin/env bash
# Plays one recorded replay on the built host, headless, and prints its wall time, its CPU time
# (user + system, every thread) and their ratio: near 1 when no frame waits for the disk.
#   bench/replay_wall_time.sh <host binary> [replay name, default map1_chapter]
set -euo pipefail
host="$1"
replay="$(dirname "${BASH_SOURCE[0]}")/../tests/replays/${2:-map1_chapter}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
if [ -d "$replay/start" ]; then cp -r "$replay/start" "$work/prefs"; else mkdir "$work/prefs"; fi
mkdir "$work/logs"
flags=$(sed 's/#.*//' "$replay/flags")
# shellcheck disable=SC2086
TZ=UTC /usr/bin/time -f "%e %U %S" -o "$work/time" "$host" --headless --save-dir "$work/prefs" \
  --input "$replay/input.txt" --log "$work/log.txt" --debug-log-dir "$work/logs" $flags >/dev/null
read -r wall user system <"$work/time"
awk -v w="$wall" -v u="$user" -v s="$system" \
  'BEGIN { printf "wall %.2f s, CPU %.2f s, wall over CPU %.2f\n", w, u + s, w / (u + s) }'
