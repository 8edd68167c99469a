#!/usr/bin/env bash
# Brings resources/translations/vornaxel_zh_CN.ts up to date with the texts in the sources (new
# texts arrive unfinished, texts gone from the sources leave), keeping every translation made.
#   scripts/update-translations.sh            update the file in place
#   scripts/update-translations.sh --check    change nothing; fail when the file is out of date
#                                             or a text has no finished Chinese translation
# LUPDATE names the lupdate to use (Qt 6's, from qt6-l10n-tools, by default).
set -euo pipefail
cd "$(dirname "$0")/.."
lupdate="${LUPDATE:-$(command -v lupdate || echo /usr/lib/qt6/bin/lupdate)}"
ts=resources/translations/vornaxel_zh_CN.ts
# The texts the program writes; the window's layout (.ui) is Chinese as it stands.
mapfile -t sources < <(find app common promo rant serve skin tools/settings -maxdepth 2 \
  \( -name '*.cpp' -o -name '*.h' \) | LC_ALL=C sort)

if [ "${1:-}" != "--check" ]; then
  "$lupdate" -silent -no-obsolete -locations none -I . "${sources[@]}" -ts "$ts"
  exit 0
fi

scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
cp "$ts" "$scratch/current.ts"
"$lupdate" -silent -no-obsolete -locations none -I . "${sources[@]}" -ts "$scratch/current.ts"
status=0
if ! cmp -s "$ts" "$scratch/current.ts"; then
  echo "$ts is out of date with the sources; run scripts/update-translations.sh:" >&2
  diff -u "$ts" "$scratch/current.ts" >&2 || true
  status=1
fi
if grep -n 'type="unfinished"\|type="vanished"\|type="obsolete"' "$ts" >&2; then
  echo "$ts: the texts above have no finished Chinese translation" >&2
  status=1
fi
exit $status
