#!/usr/bin/env bash
# Builds the skin loader fuzzer with clang (libFuzzer + ASan + UBSan) in ./build-fuzz (or
# $BUILD_DIR), seeds a corpus with small skins and the embedded one, and fuzzes for
# $FUZZ_SECONDS seconds (default 120). Extra arguments go to the fuzzer.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
build_dir="${BUILD_DIR:-build-fuzz}"
cmake --preset fuzz -B "$build_dir"
cmake --build "$build_dir" --target skin_loader_fuzz skin_fuzz_seeds --parallel "$(nproc)"
corpus="$build_dir/fuzz/corpus"
mkdir -p "$corpus" "$build_dir/fuzz/findings"
QT_QPA_PLATFORM=offscreen "$build_dir/fuzz/skin_fuzz_seeds" "$corpus"
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
exec "$build_dir/fuzz/skin_loader_fuzz" "$corpus" \
  -max_total_time="${FUZZ_SECONDS:-120}" -rss_limit_mb=2048 -max_len=2000000 \
  -artifact_prefix="$build_dir/fuzz/findings/" "$@"
