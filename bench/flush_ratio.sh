#!/usr/bin/env bash
# What the flushes to the disk cost the home replays: each replay is played headless on each host
# given, once with its flushes and twice with every flush a no-op, the runs of one replay back to
# back in an order that turns from round to round, the rounds interleaved. Every run carries the
# same preloaded timer (bench/flush_timer.c), which also makes the flushes no-ops for the runs
# without them and measures, inside the run, how long the main thread waited for the store writer.
#
# Per replay and host, medians over the rounds:
#   ratio  the wall time with flushes over the time without in the same round, and its 95 % band
#          (the ranks of the median's distribution-free confidence interval over the rounds);
#   floor  the second run without over the first, with its band: how far a ratio moves by chance;
#   wait   the main thread's wait with flushes less its wait without, over the wall without: the
#          share of the run the flushes made the player wait, measured directly (no frame's noise
#          in it), with its band;
#   busy   the share of the run with flushes during which some flush was under way, on any thread.
# Over all the replays: the sum of the median times with over the sum without, that ratio taken
# round by round with its band, and the direct one (the sum of the median waits for flushes over
# the sum of the median times without). A replay runs for some 50 ms, so take many rounds.
#   bench/flush_ratio.sh [--rounds N, default 41] <host> [<host> ...] [-- <replay> ...]
# The replays default to every home_* one; FLUSH_TIMES=<file> keeps every run's figures.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
rounds=41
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
cc -O2 -shared -fPIC -o "$work/flush_timer.so" "$here/flush_timer.c" -ldl -lpthread

# Prints one run's figures: the wall seconds seen from outside, then the timer's line (the wall,
# the main thread's wait, the time with a flush under way, all in µs; the flushes; the renames,
# links and unlinks).
# Arguments: host index, mode ("with", "without" or "again"), replay.
play() {
  local host="${hosts[$1]}" mode="$2" replay="$here/../tests/replays/$3"
  local run="$work/run" noFlush=1
  rm -rf "$run" && mkdir -p "$run/logs"
  if [ -d "$replay/start" ]; then cp -r "$replay/start" "$run/prefs"; else mkdir "$run/prefs"; fi
  [ "$mode" = with ] && noFlush=0
  local flags
  flags=$(sed 's/#.*//' "$replay/flags")
  local begin="$EPOCHREALTIME"
  local status=0
  # shellcheck disable=SC2086
  TZ=UTC LD_PRELOAD="$work/flush_timer.so" FLUSH_TIMER_NO_FLUSH=$noFlush FLUSH_TIMER_OUT="$run/timer" \
    "$host" --headless --save-dir "$run/prefs" --input "$replay/input.txt" \
    --log "$run/log.txt" --debug-log-dir "$run/logs" $flags >/dev/null 2>&1 || status=$?
  local end="$EPOCHREALTIME"
  # A run that could not save (a full disk) skipped the flushes it measures.
  [ "$status" -eq 0 ] || echo "$3 on host $1 ($mode) exited with $status" >&2
  local timer="0 0 0 0 0 0"
  [ -s "$run/timer" ] && timer="$(tail -n 1 "$run/timer")"
  echo "${begin/./} ${end/./} $timer" | awk '{ printf "%.6f %d %d %d %d %d\n", ($2 - $1) / 1e6, $3, $4, $5, $6, $7 }'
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
# Fields of a line: replay, host, mode, round, wall s, timer wall µs, main wait µs, flush busy µs,
# flushes, renames (links and unlinks among them).
awk -v hosts="${#hosts[@]}" -v names="${hosts[*]}" '
  function sorted(list, v,   n, i, j, t) {
    n = split(list, v, " ")
    for (i = 2; i <= n; ++i) for (j = i; j > 1 && v[j - 1] + 0 > v[j] + 0; --j) { t = v[j]; v[j] = v[j - 1]; v[j - 1] = t }
    return n
  }
  function median(list,   v, n) {
    n = sorted(list, v)
    return n % 2 ? v[(n + 1) / 2] : (v[n / 2] + v[n / 2 + 1]) / 2
  }
  # The 95 % band of the median: the ranks n/2 -+ 0.98 sqrt(n) of the sorted values.
  function band(list,   v, n, low, high) {
    n = sorted(list, v)
    low = int(n / 2 - 0.98 * sqrt(n)); high = int(n / 2 + 1 + 0.98 * sqrt(n) + 0.999)
    if (low < 1) low = 1
    if (high > n) high = n
    return sprintf("%.3f-%.3f", v[low], v[high])
  }
  {
    key = $1 " " $2 " " $3
    wall[key " " $4] = $5; wait[key " " $4] = $7; busy[key " " $4] = $8; timerWall[key " " $4] = $6
    times[key] = times[key] " " $5
    flushes[key] = flushes[key] " " $9
    if (!(($1 " " $4) in roundSeen)) { roundSeen[$1 " " $4] = 1; rounds[$1] = rounds[$1] " " $4 }
    if (!($4 in allRoundSeen)) { allRoundSeen[$4] = 1; allRounds = allRounds " " $4 }
    if (!($1 in seen)) { seen[$1] = 1; order[++count] = $1 }
  }
  END {
    split(names, host, " ")
    for (h = 0; h < hosts; ++h) printf "host %d: %s\n", h, host[h + 1]
    printf "%-24s %5s", "replay", "ms"
    for (h = 0; h < hosts; ++h) printf "  %-19s %-19s %-19s %5s %3s", "ratio" h, "floor" h, "wait" h, "busy" h, "fl" h
    printf "\n"
    for (r = 1; r <= count; ++r) {
      name = order[r]
      printf "%-24s %5.0f", name, 1000 * median(times[name " 0 without"])
      n = split(rounds[name], each, " ")
      for (h = 0; h < hosts; ++h) {
        key = name " " h; ratios = ""; floors = ""; waits = ""; busies = ""
        for (i = 1; i <= n; ++i) {
          o = wall[key " without " each[i]]
          ratios = ratios " " wall[key " with " each[i]] / o
          floors = floors " " wall[key " again " each[i]] / o
          waits = waits " " (wait[key " with " each[i]] - wait[key " without " each[i]]) / (1e6 * o)
          busies = busies " " busy[key " with " each[i]] / timerWall[key " with " each[i]]
          roundWith[h " " each[i]] += wall[key " with " each[i]]; roundWithout[h " " each[i]] += o
        }
        ratio = median(ratios); floor = median(floors); waited = median(waits)
        printf "  %5.3f %-13s %5.3f %-13s %5.3f %-13s %5.3f %3d", ratio, band(ratios), floor, band(floors), waited,
          band(waits), median(busies), median(flushes[key " with"])
        sumWith[h] += median(times[key " with"]); sumWithout[h] += median(times[key " without"])
        sumAgain[h] += median(times[key " again"]); sumWait[h] += waited * median(times[key " without"])
        if (ratio > worst[h]) { worst[h] = ratio; worstName[h] = name }
        if (waited > worstWait[h]) { worstWait[h] = waited; worstWaitName[h] = name }
        if (floor > worstFloor[h]) worstFloor[h] = floor
        if (floor < lowestFloor[h] || r == 1) lowestFloor[h] = floor
        if (ratio >= 1.1) ++over[h]
        if (waited >= 0.1) ++waitOver[h]
      }
      printf "\n"
    }
    m = split(allRounds, every, " ")
    for (h = 0; h < hosts; ++h) {
      totals = ""
      for (i = 1; i <= m; ++i) totals = totals " " roundWith[h " " every[i]] / roundWithout[h " " every[i]]
      printf "host %d: all %d: sums of medians %.3f (floor %.3f), round by round %.3f (%s); direct (1 + the waits for flushes over the times without) %.3f\n",
        h, count, sumWith[h] / sumWithout[h], sumAgain[h] / sumWithout[h], median(totals), band(totals),
        1 + sumWait[h] / sumWithout[h]
      printf "host %d: worst ratio %.3f (%s), floors %.3f to %.3f, %d at 1.1 or over; worst wait %.3f (%s), %d at 0.1 or over\n",
        h, worst[h], worstName[h], lowestFloor[h], worstFloor[h], over[h], worstWait[h], worstWaitName[h], waitOver[h]
    }
  }' "$work/times"
