#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Renders the window in German, Hindi and Arabic (or the languages given) with a small fitted
# batch, headless, from the built-in catalogues, and copies the pictures beside the desktop
# screenshots as ui/shell/desktop/screenshots/window-<language>.png. Build first
# (scripts/build.sh or cmake --build build).
#
#   bash scripts/window-screenshots.sh [LANGUAGE...]     default: de hi ar
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BRIMLY_BUILD_DIR:-$root/build}
languages=${*:-de hi ar}
for language in $languages; do
  rm -f "$build/screenshots/window/window-$language.png"
done
BRIMLY_WINDOW_LANGUAGES="$languages" QT_QPA_PLATFORM=offscreen \
  "$build/tests/window_tests" --gtest_filter='WindowLanguages.*'
for language in $languages; do
  shot="$build/screenshots/window/window-$language.png"
  if [ -f "$shot" ]; then
    cp "$shot" "$root/ui/shell/desktop/screenshots/"
    echo "ui/shell/desktop/screenshots/window-$language.png"
  else
    echo "window-screenshots: no picture in $language (its catalogue translates nothing yet)" >&2
  fi
done
