#!/usr/bin/env bash
# Writes a PNG of each screen the recorded replays pass into a folder, for a person to look at:
# every replay is played headless through SDL's offscreen driver, each "shot" frame of its input
# as <replay>-<frame>.png and its last frame as <replay>.png.
#   tools/gallery.sh [folder]      (default: build-test/gallery; needs a built build-test/)
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
host="$root/build-test/gravelight"
out="${1:-$root/build-test/gallery}"
[ -x "$host" ] || { echo "gallery: build first (./test, or cmake --build build-test)" >&2; exit 2; }
mkdir -p "$out"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

for replay in "$root"/tests/replays/*/; do
  name="$(basename "$replay")"
  [ -f "$replay/flags" ] || continue
  prefs="$work/$name" logs="$work/$name-logs"
  mkdir -p "$prefs" "$logs"
  [ -d "$replay/start" ] && cp -r "$replay/start/." "$prefs/"
  read -ra flags <<< "$(sed 's/#.*//' "$replay/flags" | tr '\n' ' ')"
  TZ=UTC "$host" --headless --save-dir "$prefs" --input "$replay/input.txt" --debug-log-dir "$logs" \
    --log "$work/$name.log" --screenshot "$out/$name.png" "${flags[@]}" >/dev/null &
  # A few at a time: the machine is shared.
  while [ "$(jobs -rp | wc -l)" -ge 4 ]; do wait -n; done
done
wait
echo "gallery: $(ls "$out"/*.png | wc -l) pictures in $out"
