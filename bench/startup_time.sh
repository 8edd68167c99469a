#!/usr/bin/env bash
# Start-up time: from starting the process to its first painted frame, for the program and for
# a bare Qt window showing one label, several runs each; prints the medians and their ratio.
#
#   bench/startup_time.sh [BUILD_DIR] [RUNS]
#
# Both programs print "first-paint <ns>" (CLOCK_MONOTONIC) on their first paint when
# VORNAXEL_PRINT_FIRST_PAINT is set. Runs on $DISPLAY, or on a private Xvfb with openbox when
# no display is given. The program is built with its settings site pointing at a closed local
# port, so its show-time download fails at once, as with the site unreachable.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
build_dir="${1:-build-bench}"
runs="${2:-9}"

if [ ! -x "$build_dir/app/vornaxel" ] || [ ! -x "$build_dir/bench/bare_window/vornaxel_bare_window" ]; then
  cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVORNAXEL_BUILD_TESTS=OFF \
    -DVORNAXEL_SITE_BASE_ADDRESS=http://127.0.0.1:9/ >/dev/null
  cmake --build "$build_dir" --target vornaxel vornaxel_bare_window
fi

cleanup=()
scratch="$(mktemp -d)"
trap 'for pid in "${cleanup[@]}"; do kill "$pid" 2>/dev/null || true; done; rm -rf "$scratch"' EXIT
if [ -z "${DISPLAY:-}" ]; then
  # The first display number nobody holds.
  n=90
  while [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ]; do n=$((n + 1)); done
  display=":$n"
  Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
  cleanup+=("$!")
  export DISPLAY="$display"
  for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
  if command -v openbox >/dev/null; then
    openbox >/dev/null 2>&1 &
    cleanup+=("$!")
    sleep 0.5
  fi
fi
export QT_QPA_PLATFORM=xcb

# The program writes its settings file beside itself: run a copy in a scratch folder.
cp "$build_dir/app/vornaxel" "$scratch/"

python3 - "$runs" "$scratch/vornaxel" "$build_dir/bench/bare_window/vornaxel_bare_window" <<'PY'
import os, statistics, subprocess, sys, time

runs = int(sys.argv[1])
# The third line shows how much of the difference is loading libcurl and its libraries, which
# the program needs before its first frame (the settings download runs before the window shows).
curl = "/lib/x86_64-linux-gnu/libcurl.so.4"
programs = {"vornaxel": (sys.argv[2], {}), "bare window": (sys.argv[3], {})}
if os.path.exists(curl):
    programs["bare + curl"] = (sys.argv[3], {"LD_PRELOAD": curl})

def once(program):
    path, extra = program
    env = dict(os.environ, VORNAXEL_PRINT_FIRST_PAINT="1", **extra)
    start = time.monotonic_ns()
    proc = subprocess.Popen([path], stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, env=env,
                            text=True)
    try:
        for line in proc.stdout:
            if line.startswith("first-paint "):
                return (int(line.split()[1]) - start) / 1e6
        raise SystemExit(f"{path} ended without painting")
    finally:
        proc.terminate()
        proc.wait(timeout=10)

times = {name: [] for name in programs}
for program in programs.values():
    once(program)  # warm the file cache first
# Interleaved, so a busy moment of the machine weighs on every program alike.
for _ in range(runs):
    for name, program in programs.items():
        times[name].append(once(program))
medians = {}
for name in programs:
    medians[name] = statistics.median(times[name])
    print(f"{name:12s} median {medians[name]:7.1f} ms  runs: " +
          " ".join(f"{t:.1f}" for t in times[name]))
print(f"ratio vornaxel / bare window: {medians['vornaxel'] / medians['bare window']:.2f}"
      " (target: at most 1.5)")
if "bare + curl" in medians:
    print(f"ratio vornaxel / bare window with libcurl loaded: "
          f"{medians['vornaxel'] / medians['bare + curl']:.2f}")
PY
