#!/usr/bin/env bash
# What the flushes to the disk cost the home replays: each replay is played headless on each host
# given, once with its flushes and twice with every flush a no-op (bench/no_flush.c preloaded), the
# runs of one replay back to back in an order that turns from round to round, the rounds
# interleaved. Prints per replay and host the median over the rounds of the wall time with flushes
# over the time without in the same round, and the noise floor: the median of the second run
# without over the first (near 1; how far a ratio moves by chance). Over all the replays: the sum of
# the median times with over the sum without. A replay runs for some 50 ms, so take many rounds.
#   bench/flush_ratio.sh [--rounds N, default 15] <host> [<host> ...] [-- <replay> ...]
# The replays default to every home_* one; FLUSH_TIMES=<file> keeps every run's time.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
rounds=15
if [ "${1:-}" = "--rounds" ]; then
  rounds="$2"
  shift 2
fi
hosts=()
while [ $# -gt 0 ] && [ "$1" != "--" ]; do
  hosts+=("$(realpath "$1")")
  shift
done
[ "${1:-}" = "--" ] && shift
replays=("$@")
if [ ${#replays[@]} -eq 0 ]; then
  for dir in "$here"/../tests/replays/home_*/; do replays+=("$(basename "$dir")"); done
fi
[ ${#hosts[@]} -gt 0 ] || { echo "usage: $0 [--rounds N] <host> [<host> ...] [-- <replay> ...]" >&2; exit 2; }

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cc -O2 -shared -fPIC -o "$work/no_flush.so" "$here/no_flush.c"

# Prints the wall seconds of one run: host index, mode ("with", "without" or "again"), replay.
play() {
  local host="${hosts[$1]}" mode="$2" replay="$here/../tests/replays/$3"
  local run="$work/run" preload=""
  rm -rf "$run" && mkdir -p "$run/logs"
  if [ -d "$replay/start" ]; then cp -r "$replay/start" "$run/prefs"; else mkdir "$run/prefs"; fi
  [ "$mode" = with ] || preload="$work/no_flush.so"
  local flags
  flags=$(sed 's/#.*//' "$replay/flags")
  local begin="$EPOCHREALTIME"
  local status=0
  # shellcheck disable=SC2086
  TZ=UTC LD_PRELOAD="$preload" "$host" --headless --save-dir "$run/prefs" --input "$replay/input.txt" \
    --log "$run/log.txt" --debug-log-dir "$run/logs" $flags >/dev/null 2>&1 || status=$?
  local end="$EPOCHREALTIME"
  # A run that could not save (a full disk) skipped the flushes it measures.
  [ "$status" -eq 0 ] || echo "$3 on host $1 ($mode) exited with $status" >&2
  echo "${begin/./} ${end/./}" | awk '{ printf "%.6f\n", ($2 - $1) / 1e6 }'
}

runs=()
for ((h = 0; h < ${#hosts[@]}; ++h)); do
  for mode in with without again; do runs+=("$h $mode"); done
done
for ((round = 0; round < rounds; ++round)); do
  for replay in "${replays[@]}"; do
    for ((k = 0; k < ${#runs[@]}; ++k)); do
      read -r h mode <<<"${runs[$(((k + round) % ${#runs[@]}))]}"
      echo "$replay $h $mode $round $(play "$h" "$mode" "$replay")" >>"$work/times"
    done
  done
  echo "round $((round + 1)) of $rounds done, load $(cut -d' ' -f1-3 /proc/loadavg)" >&2
done

[ -z "${FLUSH_TIMES:-}" ] || cp "$work/times" "$FLUSH_TIMES"
awk -v hosts="${#hosts[@]}" -v names="${hosts[*]}" '
  function median(list,   n, i, j, t, v) {
    n = split(list, v, " ")
    for (i = 2; i <= n; ++i) for (j = i; j > 1 && v[j - 1] + 0 > v[j] + 0; --j) { t = v[j]; v[j] = v[j - 1]; v[j - 1] = t }
    return n % 2 ? v[(n + 1) / 2] : (v[n / 2] + v[n / 2 + 1]) / 2
  }
  {
    key = $1 " " $2
    time[key " " $3 " " $4] = $5
    times[key " " $3] = times[key " " $3] " " $5
    if (!(($1 " " $4) in roundSeen)) { roundSeen[$1 " " $4] = 1; rounds[$1] = rounds[$1] " " $4 }
    if (!($1 in seen)) { seen[$1] = 1; order[++count] = $1 }
  }
  END {
    split(names, host, " ")
    for (h = 0; h < hosts; ++h) printf "host %d: %s\n", h, host[h + 1]
    printf "%-28s", "replay (wall ms without)"
    for (h = 0; h < hosts; ++h) printf "  %8s %6s", "ratio" h, "floor" h
    printf "\n"
    for (r = 1; r <= count; ++r) {
      name = order[r]
      printf "%-22s %5.0f", name, 1000 * median(times[name " 0 without"])
      n = split(rounds[name], each, " ")
      for (h = 0; h < hosts; ++h) {
        key = name " " h; ratios = ""; floors = ""
        for (i = 1; i <= n; ++i) {
          o = time[key " without " each[i]]
          ratios = ratios " " time[key " with " each[i]] / o
          floors = floors " " time[key " again " each[i]] / o
        }
        ratio = median(ratios); floor = median(floors)
        printf "  %8.3f %6.3f", ratio, floor
        sumWith[h] += median(times[key " with"]); sumWithout[h] += median(times[key " without"])
        sumAgain[h] += median(times[key " again"])
        if (ratio > worst[h]) { worst[h] = ratio; worstName[h] = name }
        if (floor > worstFloor[h]) worstFloor[h] = floor
        if (ratio >= 1.1) ++over[h]
      }
      printf "\n"
    }
    for (h = 0; h < hosts; ++h)
      printf "host %d: all %d (sums of medians) %.3f, floor %.3f; worst %.3f (%s), worst floor %.3f; %d at 1.1 or over\n",
        h, count, sumWith[h] / sumWithout[h], sumAgain[h] / sumWithout[h], worst[h], worstName[h], worstFloor[h], over[h]
  }' "$work/times"
