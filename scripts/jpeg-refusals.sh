#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Counts the sound JPEGs that Brimly refuses. Every JPEG under the folders given (default
# /usr/share), and files written from some of them by each encoder found (cjpeg and jpegtran with
# -optimize, -progressive, -restart and -arithmetic; ImageMagick; PIL; libvips), are read through
# brimly-fit (re-encoded, so every file is decoded and checked). Prints the counts, then each
# refused file with djpeg's and PIL's verdict.
#
#   bash scripts/jpeg-refusals.sh [FOLDER...]    with build/cli/brimly-fit (or $BRIMLY_FIT)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
fit=${BRIMLY_FIT:-$root/build/cli/brimly-fit}
[ -x "$fit" ] || { echo "no $fit: build first" >&2; exit 1; }
[ $# -gt 0 ] || set -- /usr/share
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/encoded" "$work/out"

find "$@" -xdev -xtype f \( -iname '*.jpg' -o -iname '*.jpeg' -o -iname '*.jpe' \) 2>/dev/null |
  sort > "$work/found.txt"

# Up to 12 of the files found, as PPM, are the encoders' pictures.
n=0
while IFS= read -r f && [ $n -lt 12 ]; do
  if djpeg -outfile "$work/src$n.ppm" "$f" 2>/dev/null; then
    n=$((n + 1))
  fi
done < "$work/found.txt"
for ((i = 0; i < n; i++)); do
  src=$work/src$i.ppm
  j=0
  for options in "" "-optimize" "-progressive" "-restart 1" "-restart 2B -optimize" \
    "-progressive -restart 1" "-sample 1x1" "-sample 2x1" "-grayscale -optimize" \
    "-arithmetic" "-arithmetic -restart 1" "-arithmetic -progressive" "-quality 100" \
    "-quality 10 -optimize"; do
    # shellcheck disable=SC2086
    cjpeg $options -outfile "$work/encoded/cjpeg$i-$j.jpg" "$src" 2>/dev/null || true
    j=$((j + 1))
  done
  for options in "-optimize" "-progressive" "-restart 1" "-arithmetic"; do
    # shellcheck disable=SC2086
    jpegtran $options -outfile "$work/encoded/jpegtran$i-$j.jpg" "$work/encoded/cjpeg$i-0.jpg" \
      2>/dev/null || true
    j=$((j + 1))
  done
  if command -v convert >/dev/null; then
    convert "$src" -quality 85 "$work/encoded/magick$i-a.jpg"
    convert "$src" -interlace JPEG -sampling-factor 4:2:2 "$work/encoded/magick$i-b.jpg"
  fi
  if command -v vips >/dev/null; then
    vips copy "$src" "$work/encoded/vips$i-a.jpg[Q=75]"
    vips copy "$src" "$work/encoded/vips$i-b.jpg[Q=90,optimize_coding,interlace]"
  fi
  /usr/bin/python3 - "$src" "$work/encoded/pil$i" <<'PY' 2>/dev/null || true
import sys
from PIL import Image
image = Image.open(sys.argv[1])
image.save(sys.argv[2] + "-a.jpg", quality=85)
image.save(sys.argv[2] + "-b.jpg", quality=95, optimize=True, progressive=True, subsampling=0)
PY
done
find "$work/encoded" -name '*.jpg' | sort > "$work/encoded.txt"

refused=$work/refused.txt
: > "$refused"
check() { # the list of files, in batches
  local list=$1
  xargs -d '\n' -n 50 "$fit" --reencode --limit 25MB --max-edge 0 -o "$work/out" < "$list" \
    2>&1 | grep -F ': This file isn’t a supported image, or it could not be read' |
    sed 's/: This file isn’t a supported image.*//' >> "$refused" || true
  rm -rf "$work/out" && mkdir "$work/out"
}
check "$work/found.txt"
check "$work/encoded.txt"

echo "found on the machine: $(wc -l < "$work/found.txt") JPEGs"
echo "written by the encoders: $(wc -l < "$work/encoded.txt") JPEGs"
echo "refused: $(wc -l < "$refused")"
while IFS= read -r f; do
  [ -n "$f" ] || continue
  djpeg_says=$(djpeg -outfile /dev/null "$f" 2>&1 | head -1 || true)
  pil_says=$(/usr/bin/python3 -W error -c 'import sys; from PIL import Image
Image.open(sys.argv[1]).load()' "$f" 2>&1 | tail -1 || true)
  echo "  $f"
  echo "    djpeg: ${djpeg_says:-clean}; PIL: ${pil_says:-clean}"
done < "$refused"
