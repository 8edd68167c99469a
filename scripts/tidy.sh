#!/usr/bin/env bash
# Runs clang-tidy (the repo's .clang-tidy) over every C++ source the build compiles, using the
# compile commands of the everyday build in ./build (or $BUILD_DIR), which it configures and
# builds first so that generated headers exist. Any finding fails.
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir="${BUILD_DIR:-build}"
BUILD_DIR="$build_dir" bash scripts/build.sh >/dev/null
# The program's, tools' and benchmarks' sources: not the tests, nor the files moc and uic generate
# into the build folder.
run-clang-tidy -quiet -p "$build_dir" -j "$(nproc)" \
  "^$(pwd)/(app|bench|common|promo|rant|serve|skin|tools)/.*\.cpp$"
