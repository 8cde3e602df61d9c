#!/usr/bin/env bash
# Plays one recorded replay on the built host, headless, with the replay's own flags, start folder
# and input, three times, and prints each run's whole-process peak resident set and their median.
# With --drawn each run draws its frames offscreen through SDL's software renderer, as a window does.
#   bench/peak_resident.sh [--drawn] <host binary> [replay name, default map5_run]
set -euo pipefail
drawn=""
if [ "${1:-}" = "--drawn" ]; then
  drawn=1
  shift
fi
host="$1"
replay="$(dirname "${BASH_SOURCE[0]}")/../tests/replays/${2:-map5_run}"
assets="$(dirname "${BASH_SOURCE[0]}")/../assets"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
shot=()
[ -n "$drawn" ] && shot=(--screenshot "$work/last.png")
flags=$(sed 's/#.*//' "$replay/flags")
peaks=()
for run in 1 2 3; do
  rm -rf "$work/prefs" "$work/logs"
  if [ -d "$replay/start" ]; then cp -r "$replay/start" "$work/prefs"; else mkdir "$work/prefs"; fi
  mkdir "$work/logs"
  # shellcheck disable=SC2086
  TZ=UTC /usr/bin/time -f "%M" -o "$work/peak" "$host" --headless --assets "$assets" \
    --save-dir "$work/prefs" --input "$replay/input.txt" --log "$work/log.txt" \
    --debug-log-dir "$work/logs" "${shot[@]}" $flags >/dev/null
  peaks+=("$(cat "$work/peak")")
done
printf '%s\n' "${peaks[@]}" | sort -n | awk '
  { kib[NR] = $1; printf "run: %.1f MiB\n", $1 / 1024 }
  END { printf "median peak resident: %.1f MiB\n", kib[2] / 1024 }'
