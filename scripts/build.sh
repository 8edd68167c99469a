#!/usr/bin/env bash
# Installs what is missing, then configures and builds Vornaxel in ./build (or $BUILD_DIR).
# Extra arguments go to the CMake configure step, e.g. -DVORNAXEL_SITE_BASE_ADDRESS=http://host/
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
build_dir="${BUILD_DIR:-build}"
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-RelWithDebInfo}" "${launcher[@]}" "$@"
cmake --build "$build_dir" --parallel "$(nproc)"
