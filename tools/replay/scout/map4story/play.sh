#!/bin/sh
# play.sh FOLDER [OUT]: plays FOLDER's input.txt from its start/ headless; the shots go to OUT
# (default /tmp/map4story/<folder>), with the stores and the logs the run left.
set -e
folder=$1
out=${2:-/tmp/map4story/$(basename "$folder")}
root=$(cd "$(dirname "$0")/../../../.." && pwd)
rm -rf "$out" && mkdir -p "$out/shots" "$out/logs"
cp -r "$folder/start" "$out/saves"
flags=$(grep -v '^#' "$folder/flags")
TZ=UTC "$root/build-test/gravelight" --headless --save-dir "$out/saves" --input "$folder/input.txt" \
  --debug-log-dir "$out/logs" --trace "$out/trace.txt" --screenshot "$out/shots/f" $flags >"$out/host.log" 2>&1
for f in "$out"/shots/f-*; do mv "$f" "$f.png"; done
echo "$out"
