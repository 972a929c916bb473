#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Brimly and starts it. Arguments are passed to the program.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BRIMLY_BUILD_DIR:-$root/build}
bash "$root/scripts/build.sh"
if [ -x "$build/ui/brimly" ]; then
  exec "$build/ui/brimly" "$@"
fi
exec "$build/cli/brimly-fit" "${@:---help}"
