#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Brimly and runs every test. Installs missing Debian packages first.
#
#   bash scripts/test.sh              build into build/ (or $BRIMLY_BUILD_DIR) and run ctest
#   bash scripts/test.sh --sanitize   the same with AddressSanitizer and UndefinedBehaviorSanitizer,
#                                     built into build-asan/ (or $BRIMLY_BUILD_DIR-asan);
#                                     BRIMLY_SANITIZE=1 does the same
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
sanitize=${BRIMLY_SANITIZE:-0}
if [ "${1:-}" = "--sanitize" ]; then
  sanitize=1
  shift
fi
if [ "$sanitize" = 1 ]; then
  if [ -n "${BRIMLY_BUILD_DIR:-}" ]; then
    build=$BRIMLY_BUILD_DIR-asan
  else
    build=$root/build-asan
  fi
  # Set before building too: test discovery runs the test programs.
  export ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=1:strict_string_checks=1:detect_stack_use_after_return=1"
  export LSAN_OPTIONS="${LSAN_OPTIONS:-}:suppressions=$root/tests/hardening/lsan.supp:print_suppressions=0"
  export UBSAN_OPTIONS="${UBSAN_OPTIONS:-}:print_stacktrace=1:halt_on_error=1"
  BRIMLY_BUILD_DIR=$build bash "$root/scripts/build.sh" -DBRIMLY_SANITIZE=ON
else
  build=${BRIMLY_BUILD_DIR:-$root/build}
  bash "$root/scripts/build.sh"
fi
bash "$root/scripts/check-format.sh"
export QT_QPA_PLATFORM=offscreen
cd "$build"
ctest --output-on-failure -j "${BRIMLY_JOBS:-$(nproc)}" --timeout 600
