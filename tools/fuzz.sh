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
  cmake --build "$build" --target fuzz --parallel 4
}
gravelight_build_fuzz

mkdir -p "$build/artifacts"
status=0
for seeds in "$GRAVELIGHT_ROOT"/tests/fixtures/fuzz/*/; do
  name="$(basename "$seeds")"
  # New inputs go to a working corpus, so the seeds in the repository stay as they are.
  corpus="$build/corpus/$name"
  mkdir -p "$corpus"
  log="$build/fuzz_$name.log"
  echo "fuzz_$name: ${seconds} s"
  if ! "$build/fuzz/fuzz_$name" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -artifact_prefix="$build/artifacts/$name-" "$corpus" "$seeds" >"$log" 2>&1; then
    echo "fuzz_$name failed; the end of $log:"
    tail -n 40 "$log"
    status=1
  fi
done
exit "$status"
