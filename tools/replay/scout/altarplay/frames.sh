#!/bin/sh
# frames.sh FOLDER OUT FRAME... : plays FOLDER's input.txt from its start/ headless with a shot at each
# FRAME (played to the last FRAME); the shots go to OUT/f-FRAME.png, the battle log to OUT/logs. $HOST is the host (default
# the worktree's build-test/gravelight).
set -e
folder=$1 out=$2
shift 2
root=$(cd "$(dirname "$0")/../../../.." && pwd)
rm -rf "$out" && mkdir -p "$out/logs"
cp -r "$folder/start" "$out/saves"
{ cat "$folder/input.txt"; for f in "$@"; do echo "$f shot"; done; } | sort -n -s -k1,1 >"$out/input.txt"
last=$(printf "%s\n" "$@" | sort -n | tail -1)
# The flags of a run the pilot stopped keep the source's --frames: play to the last shot.
flags=$(grep -v '^#' "$folder/flags" | sed "s/--frames [0-9]*/--frames $((last + 1))/")
TZ=UTC "${HOST:-$root/build-test/gravelight}" --headless --save-dir "$out/saves" --input "$out/input.txt" \
  --debug-log-dir "$out/logs" --trace "$out/trace.txt" --screenshot "$out/f" $flags >"$out/host.log" 2>&1
for f in "$out"/f-*; do case $f in *.png) ;; *) mv "$f" "$f.png" ;; esac; done
rm -rf "$out/saves"
