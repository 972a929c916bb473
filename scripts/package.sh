#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Brimly and makes its Debian package, build/brimly_<version>_<arch>.deb (or in
# $BRIMLY_BUILD_DIR). Installs missing Debian packages first. Extra arguments go to cmake.
#
#   bash scripts/package.sh
#   sudo apt install ./build/brimly_*.deb
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BRIMLY_BUILD_DIR:-$root/build}
# dpkg-shlibdeps (dpkg-dev) finds the libraries the package depends on.
bash "$root/scripts/install-deps.sh" dpkg-dev
bash "$root/scripts/build.sh" "$@"
cd "$build"
rm -f brimly_*.deb
cpack -G DEB >/dev/null
ls "$build"/brimly_*.deb
