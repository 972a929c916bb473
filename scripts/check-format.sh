#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when a source file lacks its licence line (scripts/add-licence-lines.py), or when a
# tracked C++ source differs from what clang-format makes of it (.clang-format at the root);
# the formatting is not checked, with a message, where clang-format is not installed.
#
#   bash scripts/check-format.sh          list the unformatted files and fail
#   bash scripts/check-format.sh --fix    format them in place
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
if [ "${1:-}" = "--fix" ]; then
  python3 scripts/add-licence-lines.py
else
  python3 scripts/add-licence-lines.py --check
fi
if ! command -v clang-format >/dev/null; then
  echo "check-format: clang-format is not installed; formatting not checked" >&2
  exit 0
fi
mapfile -t files < <(git ls-files --cached --others --exclude-standard '*.cpp' '*.h' 2>/dev/null || find core app cli ui tests bench fuzz -name '*.cpp' -o -name '*.h')
if [ "${1:-}" = "--fix" ]; then
  clang-format -i "${files[@]}"
  exit 0
fi
bad=0
for f in "${files[@]}"; do
  if ! clang-format --dry-run -Werror "$f" >/dev/null 2>&1; then
    echo "check-format: $f is not formatted (bash scripts/check-format.sh --fix)" >&2
    bad=1
  fi
done
exit $bad
