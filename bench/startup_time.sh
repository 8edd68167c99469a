#!/usr/bin/env bash
# Start-up time: from starting the process to its first painted frame, for the program, for the
# same window drawn by plain Qt (bench/plain_form: same layout, controls, texts and fonts, no skin,
# frame or banners) and for a bare Qt window showing one label, in interleaved rounds; prints the
# medians, the program's ratios against both and the memory each process holds once its first
# frame is up. The plain form is the yardstick: the ratio against it is what the skin, the frame
# and the banners cost. The one-label window stays as a second reference.
#
#   bench/startup_time.sh [BUILD_DIR] [ROUNDS]    (31 rounds unless told)
#   bench/startup_time.sh --instructions [BUILD_DIR]
#
# With --instructions, the program and the plain form each run once under valgrind's callgrind
# and end right after their first frame (VORNAXEL_EXIT_AFTER_FIRST_FRAME): prints the
# instructions their GUI thread ran up to it, in total and by stage (reading the machine's
# font list, matching and loading fonts, parsing rant styles, working out the window's shape,
# the rest), then the instructions all its other threads ran by then, and both ratios. A
# stage's count is the inclusive cost of the functions that enter it; the GUI thread is
# callgrind's thread 1.
#
# With VORNAXEL_PRINT_FIRST_PAINT set, both programs print "first-paint <ns>" (CLOCK_MONOTONIC)
# when the window itself is first painted, before its child controls, and "first-frame <ns>"
# once that whole first frame, children included, is painted and handed to the window system:
# the second is what a person sees. The resident memory is read from /proc as soon as the
# first-frame line arrives. Runs on $DISPLAY, or on a private Xvfb with openbox when
# no display is given. The program is built with its settings site pointing at a closed local
# port, so its show-time download (which starts after the first frame) fails at once.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
measure=time
if [ "${1:-}" = --instructions ]; then
  measure=instructions
  shift
  command -v valgrind >/dev/null || { echo "--instructions needs valgrind" >&2; exit 1; }
fi
build_dir="${1:-build-bench}"
runs="${2:-31}"

if [ ! -f "$build_dir/CMakeCache.txt" ]; then
  launcher=()
  command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVORNAXEL_BUILD_TESTS=OFF \
    -DVORNAXEL_SITE_BASE_ADDRESS=http://127.0.0.1:9/ "${launcher[@]}" >/dev/null
fi
# Always brought up to date, so the figures are those of the sources as they are.
cmake --build "$build_dir" --target vornaxel vornaxel-network vornaxel_plain_form \
  vornaxel_bare_window >/dev/null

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
cp "$build_dir/app/vornaxel" "$build_dir/app/libvornaxel-network.so" "$scratch/"

if [ "$measure" = instructions ]; then
  python3 - "$scratch" "$scratch/vornaxel" "$build_dir/bench/plain_form/vornaxel_plain_form" <<'PY'
import glob, os, re, subprocess, sys

scratch = sys.argv[1]
programs = {"vornaxel": sys.argv[2], "plain form": sys.argv[3]}
# The functions that enter each stage. Reading the machine's font list is counted apart: the
# plain form reads it while matching its first font, the program beforehand.
font_list = "QFontDatabasePrivate::ensureFontDatabase()"
stages = {
    "font matching": ["QFontDatabasePrivate::load(QFontPrivate const*, int)",
                      "QFontEngineMulti::ensureEngineAt(int)",
                      "QFontEngineMulti::ensureFallbackFamiliesQueried()"],
    "style parsing": ["vornaxel::readStyle(QByteArrayView, QString const&)"],
    "shape region": ["vornaxel::regionOfMask(QImage const&)",
                     "vornaxel::cornerSafeRepeatArea(QImage const&, QRect const&)"],
}
entry = re.compile(r"\s*([\d,]+) \([^)]*\)\s+(<|\*)?\s*[^:\s]*:(.+?)(?: \(\d+x\))?"
                   r" \[[^]]*\]$")

def annotated(profile, *options):
    return subprocess.run(["callgrind_annotate", "--inclusive=yes", "--threshold=100", *options,
                           profile], capture_output=True, text=True, check=True).stdout

def gui_thread_costs(name, program):
    out = os.path.join(scratch, "callgrind." + name.replace(" ", "_"))
    env = dict(os.environ, VORNAXEL_PRINT_FIRST_PAINT="1", VORNAXEL_EXIT_AFTER_FIRST_FRAME="1")
    subprocess.run(["valgrind", "--tool=callgrind", "--separate-threads=yes",
                    "--callgrind-out-file=" + out, program], env=env, check=True, timeout=600,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    thread1 = out + "-01"
    total = thread_total(thread1)
    # Work handed to other threads (the font configuration, the skin, the font names) is work
    # all the same: on a machine of few processors it competes with the GUI thread.
    others = sum(thread_total(path) for path in glob.glob(glob.escape(out) + "-*")
                 if path != thread1)
    inclusive = {}
    for line in annotated(thread1).splitlines():
        match = entry.match(line)
        if match:
            inclusive[match.group(3)] = int(match.group(1).replace(",", ""))
    # What reading the font list cost inside the font matching rather than before it.
    nested = 0
    callers = []
    for line in annotated(thread1, "--tree=caller").splitlines():
        match = entry.match(line)
        if not match:
            callers = []
        elif match.group(2) == "<":
            callers.append((match.group(3), int(match.group(1).replace(",", ""))))
        elif match.group(2) == "*":
            if match.group(3) == font_list:
                nested = sum(cost for caller, cost in callers
                             if not caller.startswith("QFontDatabase::families"))
            callers = []
    by_stage = {"font list": inclusive.get(font_list, 0)}
    for stage, entries in stages.items():
        by_stage[stage] = sum(inclusive.get(function, 0) for function in entries)
    by_stage["font matching"] -= nested
    by_stage["the rest"] = total - sum(by_stage.values())
    return total, by_stage, others

def thread_total(path):
    with open(path) as profile:
        return next(int(line.split()[1]) for line in profile
                    if line.startswith(("summary:", "totals:")))

results = {name: gui_thread_costs(name, program) for name, program in programs.items()}
for name, (total, by_stage, others) in results.items():
    print(f"{name:12s} GUI-thread instructions to the first frame: {total / 1e6:8.1f} M")
    for stage, cost in by_stage.items():
        print(f"{'':12s}   {stage:14s} {cost / 1e6:8.1f} M")
    print(f"{'':12s} other threads, up to the same moment: {others / 1e6:8.1f} M")
program, plain = results["vornaxel"], results["plain form"]
print(f"ratio vornaxel / plain form: GUI thread {program[0] / plain[0]:.2f}"
      f" ({(program[0] - plain[0]) / 1e6:+.1f} M), all threads"
      f" {(program[0] + program[2]) / (plain[0] + plain[2]):.2f}"
      f" ({(program[0] + program[2] - plain[0] - plain[2]) / 1e6:+.1f} M)")
PY
  exit 0
fi

python3 - "$runs" "$scratch/vornaxel" "$build_dir/bench/plain_form/vornaxel_plain_form" \
  "$build_dir/bench/bare_window/vornaxel_bare_window" <<'PY'
import os, statistics, subprocess, sys, time

runs = int(sys.argv[1])
programs = {"vornaxel": [sys.argv[2]], "plain form": [sys.argv[3]], "bare window": [sys.argv[4]]}

def resident_mib(pid):
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith("VmRSS:"):
                return int(line.split()[1]) / 1024
    return float("nan")

def once(program):
    """Milliseconds to the first paint and to the first whole frame, and MiB resident then."""
    path = program[0]
    env = dict(os.environ, VORNAXEL_PRINT_FIRST_PAINT="1")
    start = time.monotonic_ns()
    proc = subprocess.Popen(program, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, env=env,
                            text=True)
    try:
        paint = None
        for line in proc.stdout:
            if line.startswith("first-paint "):
                paint = (int(line.split()[1]) - start) / 1e6
            elif line.startswith("first-frame "):
                frame = (int(line.split()[1]) - start) / 1e6
                if paint is None:
                    raise SystemExit(f"{path} finished a frame it never painted")
                return paint, frame, resident_mib(proc.pid)
        raise SystemExit(f"{path} ended without a whole first frame")
    finally:
        proc.terminate()
        proc.wait(timeout=10)

samples = {name: [] for name in programs}
for program in programs.values():
    once(program)  # warm the file cache first
# Interleaved, so a busy moment of the machine weighs on every program alike.
for _ in range(runs):
    for name, program in programs.items():
        samples[name].append(once(program))

medians = {}
for name in programs:
    paint, frame, rss = zip(*samples[name])
    medians[name] = (statistics.median(paint), statistics.median(frame), statistics.median(rss))
    print(f"{name:12s} first paint {medians[name][0]:7.1f} ms  whole frame {medians[name][1]:7.1f} ms"
          f"  resident {medians[name][2]:6.1f} MiB")
    print(f"{'':12s} whole-frame runs: " + " ".join(f"{t:.1f}" for t in frame))
program, plain, bare = medians["vornaxel"], medians["plain form"], medians["bare window"]
print(f"ratio vornaxel / plain form: first paint {program[0] / plain[0]:.2f},"
      f" whole frame {program[1] / plain[1]:.2f}")
print(f"ratio vornaxel / bare window: first paint {program[0] / bare[0]:.2f},"
      f" whole frame {program[1] / bare[1]:.2f}")
print(f"resident vornaxel - plain form: {program[2] - plain[2]:+.1f} MiB,"
      f" vornaxel - bare window: {program[2] - bare[2]:+.1f} MiB")
PY
