#!/usr/bin/env bash
# Cold skin load: one load of the embedded skin in a fresh process, as at start-up, several
# processes in a row; prints the median of each stage, its page faults and the peak memory.
# The warm benchmark (skin_load_bench) reuses pages the allocator already holds and so misses
# the first-touch faults that dominate a load at start.
#
#   bench/skin_load_cold.sh [BUILD_DIR] [RUNS]
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir="${1:-build}"
runs="${2:-15}"
program="$build_dir/bench/skin_load/skin_load_cold"
if [ ! -x "$program" ]; then
  cmake --build "$build_dir" --target skin_load_cold
fi

python3 - "$runs" "$program" <<'PY'
import statistics, subprocess, sys

runs, program = int(sys.argv[1]), sys.argv[2]
values = {}
subprocess.run([program], check=True, capture_output=True)  # warm the file cache first
for _ in range(runs):
    line = subprocess.run([program], check=True, capture_output=True, text=True).stdout.split()
    for name, value in zip(line[0::2], line[1::2]):
        values.setdefault(name, []).append(float(value))
for name, series in values.items():
    unit = "ms" if name in ("inflate", "split", "build", "total") else ""
    print(f"{name:9s} median {statistics.median(series):9.3f} {unit:2s}  min {min(series):9.3f}"
          f"  max {max(series):9.3f}")
PY
