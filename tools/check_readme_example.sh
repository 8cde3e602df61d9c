#!/usr/bin/env bash
# Runs README's headless example ("Running headless", its first command block) from the repository
# root, and checks that the picture it leaves shows the first map, not the logo. The picture goes to
# a folder of this run's own in place of the path the README names, so runs side by side on one
# machine do not write the same file.
set -euo pipefail
cd "$(dirname "$0")/.."
example=$(awk '/^### Running headless/ { on = 1; next }
               on && /^    / { print substr($0, 5); block = 1; next }
               block { exit }' README.md)
[ -n "$example" ] || { echo "README has no headless example" >&2; exit 1; }
named=$(grep -o -- '--screenshot [^ ]*' <<<"$example" | head -1 | cut -d' ' -f2)
[ -n "$named" ] || { echo "README's headless example writes no screenshot" >&2; exit 1; }
own=$(mktemp -d)
trap 'rm -rf "$own"' EXIT
picture="$own/$(basename "$named")"
example=${example//"--screenshot $named"/"--screenshot $picture"}
echo "$example"
bash -euo pipefail -c "$example"
tools/check_tomb_picture.py "$picture"
