#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian 12 packages Brimly needs to build, run and test, and any
# further packages named as arguments (scripts/fuzz.sh adds clang, scripts/package.sh
# the Debian packaging tools). The GTK 3 and XDG desktop portal platform themes give
# the desktop's own file dialogs under GNOME and KDE.
# djpeg/cjpeg, tiffcp/tiffinfo, ImageMagick and PIL make and judge the damage sweep's files.
# desktop-file-validate and xmllint check the desktop files; the Noto fonts give the scripts the
# window's own font lacks (Devanagari, Bengali, Arabic, Han), which the script tests draw.
# Idempotent: packages already installed are skipped, and apt is only
# touched when something is missing.
set -euo pipefail

packages=(
  build-essential cmake pkg-config ninja-build
  libvips-dev liborc-0.4-dev libheif-dev libde265-dev libtiff-dev zlib1g-dev libjpeg62-turbo-dev libturbojpeg0-dev libicu-dev nlohmann-json3-dev
  libgtest-dev googletest
  libjpeg-turbo-progs libtiff-tools imagemagick python3-pil
  qt6-base-dev qt6-base-dev-tools qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
  xdg-utils appstream python3 desktop-file-utils libxml2-utils
  fonts-material-design-icons-iconfont fonts-quicksand fonts-noto-core fonts-noto-ui-core fonts-noto-cjk
  qt6-gtk-platformtheme qt6-xdgdesktopportal-platformtheme
  "$@"
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing: ${missing[*]}" >&2
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
  sudo_cmd=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
