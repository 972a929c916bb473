#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Reads image files with decoders that share no code with the engine's own reading of them and
# prints one line per file, in the order given: "clean", or "damaged: <what a decoder said>".
# A file counts as damaged when any decoder fails on it or warns while decoding all of it:
# libjpeg-turbo's djpeg (JPEG), libtiff's tiffinfo -D (TIFF), PIL (all but HEIC) and ImageMagick
# with -regard-warnings (all).
#
#   independent_decoders.py FILE...
import os
import subprocess
import sys
import warnings

from PIL import Image

CONVERT = "/usr/bin/convert"


# libjpeg's one warning about a segment that never changes a pixel.
HARMLESS = ("unknown JFIF revision number",)


def run(command):
    done = subprocess.run(command, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, timeout=60)
    lines = done.stderr.decode("utf-8", "replace").strip().splitlines()
    said = "\n".join(l for l in lines if not any(h in l for h in HARMLESS))
    if (done.returncode != 0 and (said or not lines)) or said:
        return f"{os.path.basename(command[0])}: {said.splitlines()[0] if said else done.returncode}"
    return None


def kind(path):
    with open(path, "rb") as f:
        head = f.read(12)
    if head[:3] == b"\xff\xd8\xff":
        return "jpeg"
    if head[:4] in (b"II*\x00", b"MM\x00*"):
        return "tiff"
    if head[:8] == b"\x89PNG\r\n\x1a\n":
        return "png"
    if head[:3] == b"GIF":
        return "gif"
    if head[:2] == b"BM":
        return "bmp"
    if head[4:8] == b"ftyp":
        return "heif"
    return "other"


def pil(path):
    try:
        with warnings.catch_warnings():
            warnings.simplefilter("error")
            with Image.open(path) as image:
                image.load()
                # Every frame: an animation's later frames are decoded as well.
                for frame in range(1, getattr(image, "n_frames", 1)):
                    image.seek(frame)
                    image.load()
    except Exception as error:  # any failure of PIL's is its verdict
        return f"PIL: {type(error).__name__}: {error}"
    return None


def verdict(path):
    what = kind(path)
    checks = []
    if what == "jpeg":
        checks.append(lambda: run(["djpeg", "-outfile", os.devnull, path]))
    if what == "tiff":
        checks.append(lambda: run(["tiffinfo", "-D", path]))
    if what in ("jpeg", "tiff", "png", "gif", "bmp"):
        checks.append(lambda: pil(path))
    checks.append(lambda: run([CONVERT, "-regard-warnings", path, "null:"]))
    for check in checks:
        said = check()
        if said:
            return "damaged: " + " ".join(said.split())
    return "clean"


def main():
    for path in sys.argv[1:]:
        print(verdict(path), flush=True)


if __name__ == "__main__":
    main()
