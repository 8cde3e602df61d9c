#!/usr/bin/env bash
# Shared by ./run and ./test: installs missing Debian packages, configures and builds.
set -euo pipefail

GRAVELIGHT_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

GRAVELIGHT_PACKAGES=(
  cmake ninja-build g++ pkg-config ccache mold
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
  libpugixml-dev zlib1g-dev libcurl4-openssl-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  openjdk-17-jdk-headless fonts-dejavu-core
  fonts-dejavu-extra fonts-liberation2 fonts-ebgaramond python3-pil
)
# Only tools/make_sounds.py needs these; the checked-in sounds play without them.
GRAVELIGHT_SOUND_TOOL_PACKAGES=(lame)

gravelight_install_packages() {
  local missing=()
  for pkg in "${GRAVELIGHT_PACKAGES[@]}" "$@"; do
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" || missing+=("$pkg")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=()
  [ "$(id -u)" -ne 0 ] && sudo=(sudo)
  "${sudo[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# gravelight_build <build-dir> <build-type> [extra cmake args...]
# Builds everything, or only the targets named in GRAVELIGHT_TARGETS.
gravelight_build() {
  local dir="$1" type="$2"
  shift 2
  local launcher=()
  command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
  cmake -S "$GRAVELIGHT_ROOT" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE="$type" "${launcher[@]}" "$@" >/dev/null
  local targets=()
  [ -n "${GRAVELIGHT_TARGETS:-}" ] && targets=(--target ${GRAVELIGHT_TARGETS})
  cmake --build "$dir" --parallel "$(nproc)" "${targets[@]}"
}

# Lets ccache hit across checkouts in different folders (CI builds a fresh clone): paths under the
# checkout are hashed relative to it, and the build folder, which debug info names, is not hashed.
export CCACHE_BASEDIR="$GRAVELIGHT_ROOT"
export CCACHE_NOHASHDIR=1
