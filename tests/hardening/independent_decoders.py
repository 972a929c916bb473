#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Reads image files with decoders that share no code with the engine's own reading of them and
# prints one line per file, in the order given: "clean", or "damaged: <what a decoder said>".
# A file counts as damaged when any decoder fails on it or warns while decoding all of it:
# libjpeg-turbo's djpeg (JPEG), libtiff's tiffinfo -D (TIFF), PIL (all but HEIC) and ImageMagick
# with -regard-warnings (all). The zlib streams of a PNG's image data and of a deflate-compressed
# TIFF's strips are also inflated with Python's zlib: a stream that fails its Adler-32, ends early
# or (in a PNG) goes on after its end is damage whatever the decoders make of it.
#
#   independent_decoders.py FILE...
import os
import struct
import subprocess
import sys
import warnings
import zlib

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


def png_stream(path):
    """The image data of a PNG as one zlib stream: complete, its check right, nothing after it."""
    with open(path, "rb") as f:
        data = f.read()
    at, idat = 8, bytearray()
    while at + 8 <= len(data):
        length, kind = struct.unpack(">I4s", data[at:at + 8])
        if kind == b"IDAT":
            idat += data[at + 8:at + 8 + length]
        at += 12 + length
    return zlib_stream("PNG image data", bytes(idat), trailing=False)


def tiff_streams(path):
    """Each strip or tile of a deflate-compressed TIFF's first page as a complete zlib stream."""
    with open(path, "rb") as f:
        data = f.read()
    order = "<" if data[:2] == b"II" else ">"
    if struct.unpack(order + "H", data[2:4])[0] != 42:
        return None
    directory = struct.unpack(order + "I", data[4:8])[0]
    try:
        entries = {}
        for i in range(struct.unpack(order + "H", data[directory:directory + 2])[0]):
            at = directory + 2 + 12 * i
            tag, kind, count = struct.unpack(order + "HHI", data[at:at + 8])
            size = 2 if kind == 3 else 4
            where = at + 8 if count * size <= 4 else struct.unpack(order + "I", data[at + 8:at + 12])[0]
            entries[tag] = struct.unpack(order + ("H" if size == 2 else "I") * count,
                                         data[where:where + count * size])
        if entries.get(259, (1,))[0] not in (8, 32946):
            return None
        offsets = entries.get(273) or entries[324]
        counts = entries.get(279) or entries[325]
    except (KeyError, struct.error):
        return None  # left to the decoders
    for offset, count in zip(offsets, counts):
        said = zlib_stream("TIFF strip", data[offset:offset + count], trailing=True)
        if said:
            return said
    return None


def zlib_stream(what, data, trailing):
    stream = zlib.decompressobj()
    try:
        stream.decompress(data)
    except zlib.error as error:
        return f"zlib: {what}: {error}"
    if not stream.eof:
        return f"zlib: {what} ends before its stream does"
    if stream.unused_data and not trailing:
        return f"zlib: {what} goes on after its stream ends"
    return None


def verdict(path):
    what = kind(path)
    checks = []
    if what == "jpeg":
        checks.append(lambda: run(["djpeg", "-outfile", os.devnull, path]))
    if what == "tiff":
        checks.append(lambda: run(["tiffinfo", "-D", path]))
        checks.append(lambda: tiff_streams(path))
    if what == "png":
        checks.append(lambda: png_stream(path))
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
