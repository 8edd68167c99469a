#!/usr/bin/env bash
# Fails when a tracked C++ source differs from what clang-format (with the repo's
# .clang-format) makes of it. Run `clang-format -i FILE` to mend one.
set -euo pipefail
cd "$(dirname "$0")/.."
git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run -Werror
