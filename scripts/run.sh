#!/usr/bin/env bash
# Builds Vornaxel if needed and starts it. Only the program and the network module it opens are
# built; the tests, benchmarks and tools wait for scripts/test.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_TARGETS="vornaxel vornaxel-network" bash scripts/build.sh "$@"
# Shaped, self-positioned windows need X11; a Wayland desktop that also offers X11 runs us there.
if [ -n "${WAYLAND_DISPLAY:-}" ] && [ -n "${DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  export QT_QPA_PLATFORM=xcb
fi
exec "${BUILD_DIR:-build}/app/vornaxel"
