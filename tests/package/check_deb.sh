#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package from a build folder into a temporary folder and checks it: its
# name and fields, that it holds exactly the installed files under /usr with root ownership,
# that it depends on the libraries the programs link and recommends the desktop extras, and
# that its programs start from the unpacked tree.
#
#   check_deb.sh BUILD_DIR VERSION
set -euo pipefail
build=$1
version=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work" >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log" >&2; exit 1; }
deb="$work/brimly_${version}_$(dpkg --print-architecture).deb"
[ -f "$deb" ] || { ls "$work" >&2; fail "no package named $(basename "$deb")"; exit 1; }

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = brimly ] || fail "Package: $(field Package)"
[ "$(field Version)" = "$version" ] || fail "Version: $(field Version)"

# Depends as a list of package names, without versions.
names() { tr ',' '\n' | sed -E 's/\(.*\)//; s/^ +//; s/ +$//' | grep -v '^$' | sort -u; }
depends=$(field Depends | names)
recommends=$(field Recommends | names)
for p in libc6 libstdc++6 libvips42 libglib2.0-0 libqt6core6 libqt6gui6 libqt6widgets6 \
         libqt6network6 fonts-material-design-icons-iconfont qt6-translations-l10n; do
  grep -qx "$p" <<<"$depends" || fail "Depends lacks $p: $(field Depends)"
done
grep -qE '^libicu[0-9]+$' <<<"$depends" || fail "Depends lacks ICU: $(field Depends)"
for p in qt6-gtk-platformtheme qt6-xdgdesktopportal-platformtheme fonts-quicksand xdg-utils \
         qt6-wayland python3-nautilus fonts-noto-core fonts-noto-ui-core fonts-noto-cjk; do
  grep -qx "$p" <<<"$recommends" || fail "Recommends lacks $p: $(field Recommends)"
done
# The programs are built against libvips 8.14 and use its newer calls: an older one will not do.
vips_floor=$(field Depends | tr ',' '\n' | sed -nE 's/^ *libvips42 \(>= ([^)]+)\).*/\1/p' | head -1)
if [ -z "$vips_floor" ] || ! dpkg --compare-versions "$vips_floor" ge 8.14; then
  fail "libvips42 not at least 8.14: $(field Depends)"
fi

# Exactly these files, owned by root; the programs executable by everyone.
expected=$(printf '%s\n' ./usr/bin/brimly ./usr/bin/brimly-fit \
  ./usr/share/applications/brimly.desktop \
  ./usr/share/metainfo/app.brimly.Brimly.metainfo.xml \
  ./usr/share/kio/servicemenus/brimly-fit-for-upload.desktop \
  ./usr/share/nautilus-python/extensions/brimly-nautilus.py \
  ./usr/share/man/man1/{brimly,brimly-fit}.1.gz \
  ./usr/share/doc/brimly/{copyright,changelog.gz} \
  ./usr/share/bash-completion/completions/brimly-fit \
  ./usr/share/zsh/vendor-completions/_brimly-fit \
  ./usr/share/fish/vendor_completions.d/brimly-fit.fish \
  ./usr/share/mime/packages/brimly.xml \
  ./usr/share/icons/hicolor/{48x48,64x64,128x128,256x256,512x512}/apps/brimly.png | sort)
listing=$(dpkg-deb -c "$deb")
files=$(awk '$1 !~ /^d/ { print $6 }' <<<"$listing" | sort)
[ "$files" = "$expected" ] || fail "files differ:"$'\n'"$(diff <(echo "$expected") <(echo "$files"))"
awk '$2 != "root/root" { bad = 1; print } END { exit bad }' <<<"$listing" >&2 ||
  fail "files not owned by root"
for program in brimly brimly-fit; do
  grep -qE "^-rwxr-xr-x .* \./usr/bin/$program\$" <<<"$listing" || fail "$program not 0755"
done

# The unpacked programs run as installed: no path back into the build folder.
dpkg-deb -x "$deb" "$work/root"
for program in brimly brimly-fit; do
  binary="$work/root/usr/bin/$program"
  if readelf -d "$binary" | grep -qE 'RPATH|RUNPATH'; then
    fail "$program keeps a library path: $(readelf -d "$binary" | grep -E 'RPATH|RUNPATH')"
  fi
  if readelf -S "$binary" | grep -q '\.debug_info'; then
    fail "$program is not stripped"
  fi
  out=$(QT_QPA_PLATFORM=offscreen "$binary" --version 2>&1) || fail "$program --version failed: $out"
  grep -q "$version" <<<"$out" || fail "$program --version printed: $out"
done

# The menu entry starts the installed program, with the installed icon, for image files.
entry="$work/root/usr/share/applications/brimly.desktop"
exec_line=$(grep -m1 '^Exec=' "$entry" | cut -d= -f2-)
[ -x "$work/root/usr/bin/${exec_line%% *}" ] || fail "Exec= names no installed program: $exec_line"
grep -qx 'Icon=brimly' "$entry" || fail "Icon= is not brimly"
grep -qE '^MimeType=.*image/jpeg;' "$entry" || fail "MimeType= lacks image/jpeg"
# Recipe files open with Brimly: their type is registered, and the entry takes it.
recipe_type=application/x-brimly-recipe
grep -qE "^MimeType=.*$recipe_type;" "$entry" || fail "MimeType= lacks $recipe_type"
mime="$work/root/usr/share/mime/packages/brimly.xml"
grep -q "<mime-type type=\"$recipe_type\">" "$mime" || fail "brimly.xml lacks $recipe_type"
grep -q '<glob pattern="\*.brimly-recipe"/>' "$mime" || fail "brimly.xml lacks the .brimly-recipe glob"
if command -v xmllint >/dev/null; then
  xmllint --noout "$mime" || fail "brimly.xml is not well-formed"
fi
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$entry" || fail "desktop entry is not valid"
fi

# The software centres' listing names the installed menu entry and programs.
metainfo="$work/root/usr/share/metainfo/app.brimly.Brimly.metainfo.xml"
grep -q '<launchable type="desktop-id">brimly.desktop</launchable>' "$metainfo" ||
  fail "metainfo launches no brimly.desktop"
grep -q "<release version=\"$version\"" "$metainfo" || fail "metainfo has no release $version"
# The file managers' action starts the installed program.
service="$work/root/usr/share/kio/servicemenus/brimly-fit-for-upload.desktop"
grep -qx 'Exec=brimly -- %F' "$service" || fail "service menu Exec= is not brimly -- %F"
# The manual pages read without complaint; the completions load.
for page in brimly brimly-fit; do
  command -v man >/dev/null || break
  warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l \
    "$work/root/usr/share/man/man1/$page.1.gz" 2>&1 >/dev/null) || fail "man $page failed"
  [ -z "$warnings" ] || fail "man $page warns: $warnings"
done
bash -c "complete() { :; }; compopt() { :; }; source '$work/root/usr/share/bash-completion/completions/brimly-fit'" ||
  fail "the bash completion does not load"

# Debian's checks find no error in the package.
if command -v lintian >/dev/null; then
  errors=$(lintian --allow-root "$deb" 2>&1 | grep '^E:' || true)
  [ -z "$errors" ] || fail "lintian: $errors"
fi

[ "$failures" -eq 0 ] || exit 1
echo "$(basename "$deb"): $(wc -l <<<"$files") files, Depends: $(field Depends)"
