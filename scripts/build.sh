#!/usr/bin/env bash
# Installs what is missing, then configures (preset "dev") and builds Vornaxel in ./build (or
# $BUILD_DIR). Extra arguments go to the CMake configure step, e.g.
# -DVORNAXEL_SITE_BASE_ADDRESS=http://host/
# BUILD_TARGETS names the targets to build (all of them when empty).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
build_dir="${BUILD_DIR:-build}"
extra=()
[ -n "${BUILD_TYPE:-}" ] && extra+=("-DCMAKE_BUILD_TYPE=$BUILD_TYPE")
command -v ccache >/dev/null && extra+=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake --preset dev -B "$build_dir" "${extra[@]}" "$@"
targets=()
for target in ${BUILD_TARGETS:-}; do
  targets+=(--target "$target")
done
cmake --build "$build_dir" --parallel "$(nproc)" "${targets[@]}"
