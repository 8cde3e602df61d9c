#!/usr/bin/env bash
# Runs README's headless example ("Running headless", its first command block) as written, from the
# repository root, and checks that the picture it leaves shows the first map, not the logo.
set -euo pipefail
cd "$(dirname "$0")/.."
example=$(awk '/^### Running headless/ { on = 1; next }
               on && /^    / { print substr($0, 5); block = 1; next }
               block { exit }' README.md)
[ -n "$example" ] || { echo "README has no headless example" >&2; exit 1; }
picture=$(grep -o -- '--screenshot [^ ]*' <<<"$example" | head -1 | cut -d' ' -f2)
[ -n "$picture" ] || { echo "README's headless example writes no screenshot" >&2; exit 1; }
rm -f "$picture"
echo "$example"
bash -euo pipefail -c "$example"
tools/check_tomb_picture.py "$picture"
