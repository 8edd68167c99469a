#!/usr/bin/env bash
# Builds every libFuzzer harness with clang (libFuzzer + ASan + UBSan) in ./build-fuzz (or
# $BUILD_DIR), seeds each corpus from fuzz/seeds/NAME (the skin loader's from small skins and the
# embedded one) and fuzzes each harness for $FUZZ_SECONDS seconds (default 120). Name harnesses
# as arguments to run only those (e.g. scripts/fuzz.sh gbk_text_fuzz). A campaign's log and any
# crashing input land in build-fuzz/fuzz-runs/NAME/; the run fails when any campaign finds one.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
build_dir="${BUILD_DIR:-build-fuzz}"
harnesses=(skin_loader_fuzz settings_file_fuzz gbk_text_fuzz banner_picture_fuzz style_file_fuzz)
[ "$#" -gt 0 ] && harnesses=("$@")

launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake --preset fuzz -B "$build_dir" "${launcher[@]}" >/dev/null
cmake --build "$build_dir" --target "${harnesses[@]}" skin_fuzz_seeds --parallel "$(nproc)"

export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
failed=0
for name in "${harnesses[@]}"; do
  work="$build_dir/fuzz-runs/$name"
  rm -rf "$work/findings"
  mkdir -p "$work/corpus" "$work/findings"
  if [ "$name" = skin_loader_fuzz ]; then
    "$build_dir/fuzz/skin_fuzz_seeds" "$work/corpus"
  else
    cp fuzz/seeds/"${name%_fuzz}"/* "$work/corpus/"
  fi
  status=0
  "$build_dir/fuzz/$name" "$work/corpus" \
    -max_total_time="${FUZZ_SECONDS:-120}" -rss_limit_mb=2048 -max_len=2000000 \
    -artifact_prefix="$work/findings/" >"$work/log" 2>&1 || status=$?
  runs=$(grep -o 'Done [0-9]* runs' "$work/log" | grep -o '[0-9]*' || echo "?")
  findings=$(find "$work/findings" -type f | wc -l)
  reports=$(grep -c -E 'ERROR: (AddressSanitizer|LeakSanitizer|libFuzzer)|runtime error:' "$work/log" || true)
  echo "$name: ${runs} runs, exit ${status}, ${findings} crashing inputs, ${reports} sanitizer reports"
  if [ "$status" -ne 0 ] || [ "$findings" -ne 0 ]; then
    failed=1
    tail -n 40 "$work/log"
  fi
done
exit "$failed"
