#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Configures and builds Brimly into build/ (or $BRIMLY_BUILD_DIR) with $BRIMLY_JOBS jobs (all cores
# when unset). Extra arguments go to cmake.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BRIMLY_BUILD_DIR:-$root/build}
bash "$root/scripts/install-deps.sh"
generator=()
if [ ! -f "$build/CMakeCache.txt" ] && command -v ninja >/dev/null; then
  generator=(-G Ninja)
fi
cmake -S "$root" -B "$build" "${generator[@]}" "$@" >/dev/null
cmake --build "$build" -j "${BRIMLY_JOBS:-$(nproc)}"
