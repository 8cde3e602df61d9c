#!/usr/bin/env bash
# Fails when a tracked C++ file differs from what the root .clang-format makes of it.
#   tools/check_format.sh                  checks every tracked C++ file
#   tools/check_format.sh --fix [FILE...]  formats FILEs in place (default: every tracked C++ file);
#                                          any FILE that is not C++ (Markdown, scripts) is left as it is
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
# clang-format takes a file of any other name for C++ and would run a document's lines together.
is_cpp() { case "$1" in *.cpp | *.h) return 0 ;; *) return 1 ;; esac }
if [ "${1:-}" = "--fix" ]; then
  shift
  files=()
  if [ "$#" -eq 0 ]; then
    mapfile -d '' files < <(git ls-files -z '*.cpp' '*.h')
  else
    for file in "$@"; do
      if is_cpp "$file"; then files+=("$file"); else echo "not C++, left as it is: $file" >&2; fi
    done
  fi
  [ "${#files[@]}" -eq 0 ] || printf '%s\0' "${files[@]}" | xargs -0 -n 64 -P "$(nproc)" clang-format -i
  exit 0
fi
# A few files to a clang-format, on every core; each names the files it would change.
status=0
report="$(git ls-files -z '*.cpp' '*.h' | xargs -0 -n 64 -P "$(nproc)" clang-format --dry-run -Werror 2>&1)" || status=$?
bad="$(sed -n 's/^\(.*\):[0-9]*:[0-9]*: error: code should be clang-formatted.*/\1/p' <<<"$report" | sort -u)"
if [ -n "$bad" ]; then
  printf 'not formatted (run tools/check_format.sh --fix):\n' >&2
  printf '  %s\n' $bad >&2
  exit 1
fi
if [ "$status" -ne 0 ]; then
  printf '%s\n' "$report" >&2
  exit 1
fi
