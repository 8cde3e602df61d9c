#!/usr/bin/env bash
# Fails when a tracked C++ file differs from what the root .clang-format makes of it.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
# A few files to a clang-format, on every core; each names the files it would change.
status=0
report="$(git ls-files -z '*.cpp' '*.h' | xargs -0 -n 64 -P "$(nproc)" clang-format --dry-run -Werror 2>&1)" || status=$?
bad="$(sed -n 's/^\(.*\):[0-9]*:[0-9]*: error: code should be clang-formatted.*/\1/p' <<<"$report" | sort -u)"
if [ -n "$bad" ]; then
  printf 'not formatted (run clang-format -i):\n' >&2
  printf '  %s\n' $bad >&2
  exit 1
fi
if [ "$status" -ne 0 ]; then
  printf '%s\n' "$report" >&2
  exit 1
fi
