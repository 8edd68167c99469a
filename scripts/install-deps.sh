#!/usr/bin/env bash
# Installs every Debian package that building, testing and running Vornaxel needs.
# Safe to run again: packages already present are skipped.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins libgl-dev libboost-dev
  zlib1g-dev libfontconfig-dev libsimpleini-dev libtomlplusplus-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  clang clang-format clang-tidy libclang-rt-14-dev ccache
  python3 chromium chromium-driver python3-selenium python3-prometheus-client nodejs
  fonts-wqy-microhei fonts-liberation
  xvfb x11-utils xdotool imagemagick openbox time
  xdg-utils systemd
  qt6-translations-l10n qt6-l10n-tools qt6-tools-dev openssl
  desktop-file-utils appstream dpkg-dev file lintian
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $sudo apt-get update -q
  $sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

# The OpenAPI validator the HTTP service's document is checked with, from the npm registry at
# the versions its lock file pins; again only when the lock file changed.
openapi="$(dirname "$0")/../tests/serve/openapi"
if [ ! -f "$openapi/node_modules/.package-lock.json" ] ||
  [ "$openapi/package-lock.json" -nt "$openapi/node_modules/.package-lock.json" ]; then
  npm ci --prefix "$openapi" --no-audit --no-fund --loglevel=error
fi
