#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (build-fuzz/) and runs each over its seed corpus in
# tests/fixtures/fuzz/<target>/ for the given seconds (default 20). Exits non-zero on a crash;
# the input that caused it is left in build-fuzz/artifacts/.
set -euo pipefail

source "$(dirname "${BASH_SOURCE[0]}")/env.sh"
seconds="${1:-20}"
build="$GRAVELIGHT_ROOT/build-fuzz"

gravelight_install_packages clang libclang-rt-14-dev
gravelight_build_fuzz() {
  local launcher=()
  command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
  cmake -S "$GRAVELIGHT_ROOT" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DGRAVELIGHT_FUZZ=ON -DGRAVELIGHT_SANITIZE=ON \
    "${launcher[@]}" >/dev/null
  cmake --build "$build" --target fuzz --parallel "$(nproc)"
}
gravelight_build_fuzz

mkdir -p "$build/artifacts"
# The targets fuzz side by side, a core each, so that each has its whole time to itself.
status=0
names=()
pids=()
finish_batch() {
  for i in "${!names[@]}"; do
    local log="$build/fuzz_${names[$i]}.log"
    if ! wait "${pids[$i]}"; then
      echo "fuzz_${names[$i]} failed; the end of $log:"
      tail -n 40 "$log"
      status=1
    fi
  done
  names=()
  pids=()
}
for seeds in "$GRAVELIGHT_ROOT"/tests/fixtures/fuzz/*/; do
  name="$(basename "$seeds")"
  # New inputs go to a working corpus, so the seeds in the repository stay as they are.
  corpus="$build/corpus/$name"
  mkdir -p "$corpus"
  echo "fuzz_$name: ${seconds} s"
  "$build/fuzz/fuzz_$name" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -artifact_prefix="$build/artifacts/$name-" "$corpus" "$seeds" >"$build/fuzz_$name.log" 2>&1 &
  names+=("$name")
  pids+=("$!")
  [ ${#pids[@]} -lt "$(nproc)" ] || finish_batch
done
finish_batch
exit "$status"
