#!/usr/bin/env bash
# Builds the tests with AddressSanitizer and UndefinedBehaviorSanitizer in ./build-asan (or
# $BUILD_DIR) and runs them; any report fails the run. Name test targets as arguments to
# build and run only those (e.g. scripts/sanitize.sh skin_data_test).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
build_dir="${BUILD_DIR:-build-asan}"
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake --preset asan -B "$build_dir" "${launcher[@]}"
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
if [ "$#" -gt 0 ]; then
  cmake --build "$build_dir" --target "$@" --parallel "$(nproc)"
  regex="^($(IFS='|'; echo "$*"))\$"
  ctest --test-dir "$build_dir" --output-on-failure --no-tests=error -R "$regex"
else
  cmake --build "$build_dir" --parallel "$(nproc)"
  ctest --test-dir "$build_dir" --output-on-failure --no-tests=error -j "$(nproc)"
fi
