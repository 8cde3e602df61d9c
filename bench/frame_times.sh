#!/usr/bin/env bash
# Plays one recorded replay on the built host drawn (offscreen, SDL's software renderer) and prints
# each frame that took at least a share of the 33.3 ms frame (its wall time, and the processor time
# of the main thread in it), with the screen it showed, the longest frame of each screen shown, and
# the drawn run's peak resident set. Without
# --paced the frames follow each other at once; with it each begins no sooner than 1/30 s after the
# one before, as in a window, so that work done ahead over a loading screen's frames gets the wall
# time it has in the game.
#   bench/frame_times.sh [--paced] <host binary> [replay name, default home_return] [least share, default 1]
set -euo pipefail
paced=""
if [ "${1:-}" = "--paced" ]; then
  paced=1
  shift
fi
host="$1"
here="$(dirname "${BASH_SOURCE[0]}")"
replay="$here/../tests/replays/${2:-home_return}"
least="${3:-1}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cc -O2 -shared -fPIC -o "$work/present_timer.so" "$here/present_timer.c" -ldl
if [ -d "$replay/start" ]; then cp -r "$replay/start" "$work/prefs"; else mkdir "$work/prefs"; fi
mkdir "$work/logs"
# A shot's PNG is written between two frames: it would count in the next one.
grep -v '^[0-9]* *shot' "$replay/input.txt" >"$work/input.txt" || true
flags=$(sed 's/#.*//' "$replay/flags")
# shellcheck disable=SC2086
TZ=UTC PRESENT_TIMES="$work/times" PRESENT_PACE="$paced" LD_PRELOAD="$work/present_timer.so" \
  /usr/bin/time -f "%M" -o "$work/peak" "$host" --headless --screenshot "$work/last.png" --save-dir "$work/prefs" \
  --input "$work/input.txt" --log "$work/log.txt" --debug-log-dir "$work/logs" --trace "$work/trace" \
  $flags >/dev/null
awk -v least="$least" '
  FNR == NR { screen[$1] = $2; next }
  { if ($1 in screen) { now = screen[$1]; if (!(now in wall)) order[++screens] = now }
    w = $2 / (1000 / 30); c = $3 / (1000 / 30)
    if (w > wall[now]) wall[now] = w
    if (c > cpu[now]) cpu[now] = c
    if (w >= least || c >= least) printf "frame %d %s: %.2f frames, main thread %.2f\n", $1, now, w, c }
  END { for (i = 1; i <= screens; ++i)
          printf "longest %s frame: %.2f frames, main thread %.2f\n", order[i], wall[order[i]], cpu[order[i]] }' \
  "$work/trace" "$work/times"
awk '{ printf "peak resident: %.1f MiB\n", $1 / 1024 }' "$work/peak"
