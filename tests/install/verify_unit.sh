#!/bin/sh
# `systemd-analyze verify` on the service unit as the package installs it, with two things a
# build machine lacks put in place: verify refuses an ExecStart program that does not exist, so a
# copy of the unit names this build's program instead of /usr/bin/vornaxel, and it opens every
# man: page the unit names, so the manual from the sources is put on MANPATH.
# verify exits 0 on unknown keys and unparsable values, only saying so: any output fails.
# Usage: verify_unit.sh SYSTEMD_ANALYZE UNIT_FILE PROGRAM MANUAL
set -eu
analyze=$1 unit=$2 program=$3 manual=$4

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
copy="$work/$(basename "$unit")"
sed "s|^ExecStart=/usr/bin/vornaxel |ExecStart=$program |" "$unit" >"$copy"
if ! grep -q "^ExecStart=$program " "$copy"; then
  echo "$unit: no ExecStart=/usr/bin/vornaxel to point at $program" >&2
  exit 1
fi
mkdir "$work/man1"
cp "$manual" "$work/man1/vornaxel.1"

status=0
said=$(MANPATH="$work" "$analyze" verify "$copy" 2>&1) || status=$?
if [ "$status" -ne 0 ] || [ -n "$said" ]; then
  printf '%s\n' "$said" >&2
  exit 1
fi
