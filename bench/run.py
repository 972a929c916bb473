#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Side-by-side benchmark of brimly-fit against the usual ways of getting an image under a size
limit, on the same inputs and in one run:

  brimly-fit         the engine: one shrink-on-load decode, then a quality and size search
  ImageMagick        mogrify -resize … -strip -define jpeg:extent=LIMIT (a JPEG quality search)
  vips trial&error   vipsthumbnail run again and again, as a script would: JPEG Q 90, 80 … 50,
                     then 80 % smaller; PNG 80 % smaller each time
  vips floor         one vipsthumbnail to Brimly's final pixel size at one fixed quality (Q 85):
                     one decode, one resize, one encode, the least work any tool can do

It reports median wall-clock times with the ratio Brimly / peer (below 1: Brimly is faster), the
peak memory of every process, each copy's size against the limit, SSIM of the JPEG copies
against the same high-quality resized reference, brimly-fit -j N throughput on a batch of 40
photos, and the peak memory of a 100-megapixel PNG at --max-edge 0 next to the size of one
8192-pixel working image.

Standard library only. Installs the Debian packages it needs (apt-get, through sudo when not
root) unless --no-install is given. Everything it writes goes to a temporary folder, removed at
the end unless --keep is given.

    python3 bench/run.py [--quick] [--brimly PATH] [--markdown FILE] [--raw FILE]
"""

from __future__ import annotations

import argparse
import dataclasses
import filecmp
import glob
import hashlib
import json
import math
import os
import re
import shutil
import statistics
import subprocess
import sys
import tempfile
import threading
import time
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent

PACKAGES = [
    "libvips-tools",  # vips, vipsthumbnail, vipsheader
    "imagemagick",  # mogrify (the Debian package puts the real tools in /usr/bin)
    "ffmpeg",  # the ssim filter
    "plasma-workspace-wallpapers",  # KDE: photos (JPEG) and illustrations (JPEG, PNG)
    "mate-backgrounds",  # MATE: photos, a painting scan, PNGs with real transparency
]

WALL = "/usr/share/wallpapers"
MATE = "/usr/share/backgrounds/mate"

# Encoder settings the engine uses, so that the floor and the trial-and-error loop do exactly the
# encoding work Brimly does for one try.
JPEG_OPTS = "strip,optimize_coding,interlace,subsample_mode=on"
PNG_OPTS = "compression=6,filter=all,strip"
FLOOR_Q = 85
TRIAL_QUALITIES = (90, 80, 70, 60, 50)

KB = 1000
MB = 1000 * 1000


# ----------------------------------------------------------------------------------------------
# Inputs and requirements


@dataclasses.dataclass
class Source:
    key: str  # short name in the tables
    kind: str  # photo, painting, illustration, generated…
    origin: str  # path of a packaged file, or "generate:<how>"
    path: str = ""  # the copy in the work folder
    width: int = 0
    height: int = 0
    bands: int = 0
    fmt: str = ""  # jpeg or png
    bytes: int = 0
    heavy: bool = False  # fewer runs: each one takes many seconds

    @property
    def megapixels(self) -> float:
        return self.width * self.height / 1e6


@dataclasses.dataclass
class Requirement:
    key: str
    title: str
    limit: int  # bytes
    max_edge: int = 0  # flexible mode; 0 = original, capped at 8192
    exact: tuple[int, int] | None = None
    fmt: str = "auto"

    def brimly_args(self) -> list[str]:
        args = ["--limit", f"{self.limit // KB}KB", "--format", self.fmt]
        if self.exact:
            args += ["--exact", f"{self.exact[0]}x{self.exact[1]}"]
        else:
            args += ["--max-edge", str(self.max_edge)]
        return args

    @property
    def edge(self) -> int:
        return self.max_edge or 8192

    @property
    def jpeg(self) -> bool:
        return self.fmt != "png"


SOURCES = {
    s.key: s
    for s in [
        Source("pier-4mp", "photo", f"{WALL}/ColdRipple/contents/images/2560x1600.jpg"),
        Source("wood-5mp", "photo", f"{MATE}/nature/Wood.jpg"),
        Source("leaf-4mp", "photo", f"{WALL}/FallenLeaf/contents/images/2560x1600.jpg"),
        Source("drops-2mp", "photo", f"{MATE}/nature/RainDrops.jpg"),
        Source("painting-18mp", "painting scan", f"{MATE}/abstract/Elephants_5640x3172.jpg"),
        Source("volna-15mp", "illustration", f"{WALL}/Volna/contents/images/5120x2880.jpg"),
        Source("canopee-8mp-png", "illustration", f"{WALL}/Canopee/contents/images/3840x2160.png"),
        Source("gulp-alpha-png", "illustration, alpha", f"{MATE}/abstract/Gulp.png"),
        Source("stripes-alpha-png", "illustration, alpha", f"{MATE}/desktop/MATE-Stripes-Dark.png"),
        Source("patak-15mp-png", "illustration, alpha", f"{WALL}/Patak/contents/images/5120x2880.png"),
        Source("gen-24mp", "generated photo", "generate:photo24"),
        Source("gen-alpha-12mp-png", "generated, alpha", "generate:alpha12"),
        Source("gen-100mp-png", "generated", "generate:png100", heavy=True),
    ]
}

# Photos for the batch: every packaged JPEG photo, repeated to fill the batch.
BATCH_PHOTOS = [
    f"{WALL}/{name}/contents/images/2560x1600.jpg"
    for name in (
        "ColdRipple", "FallenLeaf", "BytheWater", "ColorfulCups", "DarkestHour", "EveningGlow",
        "Kite", "OneStandsOut", "Path", "summer_1am",
    )
] + [f"{MATE}/nature/{name}.jpg" for name in ("Wood", "TwoWings", "LadyBird", "Blinds", "Storm",
                                               "RainDrops", "Dune")]

REQUIREMENTS = {
    "web": Requirement("web", "500 KB · longest side 1920 px · auto", 500 * KB, max_edge=1920),
    "square": Requirement("square", "200 KB · exactly 600 × 600 · auto", 200 * KB, exact=(600, 600)),
    "png": Requirement("png", "2 MB · longest side 2560 px · PNG keeping transparency", 2 * MB,
                       max_edge=2560, fmt="png"),
    "original": Requirement("original", "5 MB · --max-edge 0 (original size, ≤ 8192 px) · auto",
                            5 * MB, max_edge=0),
}

PLAN_FULL = {
    "web": ["pier-4mp", "wood-5mp", "leaf-4mp", "drops-2mp", "painting-18mp", "volna-15mp",
            "canopee-8mp-png", "gen-24mp"],
    "square": ["pier-4mp", "leaf-4mp", "painting-18mp", "canopee-8mp-png", "gen-24mp"],
    "png": ["gulp-alpha-png", "stripes-alpha-png", "patak-15mp-png", "gen-alpha-12mp-png"],
    "original": ["painting-18mp", "volna-15mp", "gen-24mp", "gen-100mp-png"],
}
PLAN_QUICK = {
    "web": ["pier-4mp", "painting-18mp"],
    "square": ["leaf-4mp"],
    "png": ["gulp-alpha-png"],
    "original": ["gen-24mp", "gen-100mp-png"],
}

TOOLS = ["brimly", "imagemagick", "trial", "floor"]
TOOL_TITLES = {
    "brimly": "brimly-fit",
    "imagemagick": "ImageMagick extent",
    "trial": "vips trial & error",
    "floor": "vips floor",
}


# ----------------------------------------------------------------------------------------------
# Running and measuring


@dataclasses.dataclass
class Measure:
    wall: float = 0.0  # seconds, all processes of one run together
    cpu: float = 0.0  # user + system seconds
    rss_kb: int = 0  # largest peak resident set of any one process
    ok: bool = True
    note: str = ""

    def add(self, other: "Measure") -> None:
        self.wall += other.wall
        self.cpu += other.cpu
        self.rss_kb = max(self.rss_kb, other.rss_kb)
        self.ok = self.ok and other.ok
        if other.note:
            self.note = other.note


def run(argv: list[str], env: dict | None = None, stdout_path: str | None = None) -> Measure:
    """Runs one process to its end and measures it on its own: wait4 gives that child's rusage."""
    out = open(stdout_path, "wb") if stdout_path else subprocess.DEVNULL
    err = tempfile.TemporaryFile()
    try:
        start = time.perf_counter()
        proc = subprocess.Popen(argv, stdin=subprocess.DEVNULL, stdout=out, stderr=err,
                                env=env)
        _, status, usage = os.wait4(proc.pid, 0)
        wall = time.perf_counter() - start
        proc.returncode = os.waitstatus_to_exitcode(status)
        err.seek(0)
        message = err.read().decode(errors="replace").strip()
    finally:
        if stdout_path:
            out.close()
        err.close()
    m = Measure(wall=wall, cpu=usage.ru_utime + usage.ru_stime, rss_kb=usage.ru_maxrss)
    if proc.returncode != 0:
        m.ok = False
        lines = [line for line in message.splitlines() if line.strip()]
        m.note = f"exit {proc.returncode}: " + (lines[-1][:160] if lines else "")
    return m


def check(argv: list[str], **kw) -> str:
    return subprocess.run(argv, check=True, capture_output=True, text=True, **kw).stdout


def vips(*args) -> None:
    subprocess.run(["vips", *map(str, args)], check=True, capture_output=True)


def header(path: str) -> tuple[int, int, int, str]:
    out = check(["vipsheader", "-f", "width", path]), check(["vipsheader", "-f", "height", path]), \
        check(["vipsheader", "-f", "bands", path]), check(["vipsheader", "-f", "vips-loader", path])
    loader = out[3].strip()
    fmt = "jpeg" if loader.startswith("jpeg") else "png" if loader.startswith("png") else loader
    return int(out[0]), int(out[1]), int(out[2]), fmt


def read_file(path: str) -> None:
    with open(path, "rb") as f:
        while f.read(1 << 22):
            pass


def fresh_dir(base: Path, name: str) -> Path:
    d = base / name
    shutil.rmtree(d, ignore_errors=True)
    d.mkdir(parents=True)
    return d


# ----------------------------------------------------------------------------------------------
# Set-up


def ensure_packages(install: bool, packages: list[str]) -> None:
    missing = [p for p in packages
               if "install ok installed" not in subprocess.run(
                   ["dpkg-query", "-W", "-f=${Status}", p], capture_output=True,
                   text=True).stdout]
    if not missing:
        return
    if not install:
        sys.exit(f"missing Debian packages: {' '.join(missing)} (run without --no-install)")
    print(f"Installing: {' '.join(missing)}", file=sys.stderr)
    sudo = [] if os.geteuid() == 0 else ["sudo"]
    env = dict(os.environ, DEBIAN_FRONTEND="noninteractive")
    subprocess.run(sudo + ["apt-get", "update", "-qq"], check=True, env=env)
    subprocess.run(sudo + ["apt-get", "install", "-y", "-qq", "--no-install-recommends", *missing],
                   check=True, env=env)


def find_brimly(option: str | None) -> str:
    candidates = [option, os.environ.get("BRIMLY_FIT")]
    if os.environ.get("BRIMLY_BUILD_DIR"):
        candidates.append(os.path.join(os.environ["BRIMLY_BUILD_DIR"], "cli", "brimly-fit"))
    candidates += [str(ROOT / "build" / "cli" / "brimly-fit"), shutil.which("brimly-fit")]
    for c in candidates:
        if c and os.path.isfile(c) and os.access(c, os.X_OK):
            return os.path.abspath(c)
    sys.exit("brimly-fit not found: build it (bash scripts/build.sh), or name it with --brimly "
             "PATH or BRIMLY_FIT=PATH")


def find_window_driver(brimly: str) -> str:
    """brimly-window-batch from the build that holds the brimly-fit measured."""
    driver = Path(brimly).resolve().parent.parent / "bench" / "brimly-window-batch"
    if not os.access(driver, os.X_OK):
        sys.exit(f"{driver} not found: build it (bash scripts/build.sh)")
    return str(driver)


def magick_policy(work: Path) -> dict:
    """ImageMagick with resource limits that never throttle it. Debian's policy caps the pixel
    cache at 256 MiB of memory and 1 GiB of disk, and the 100-megapixel PNG then fails with
    "cache resources exhausted"; raised limits let ImageMagick run as fast as it can."""
    d = work / "magick"
    d.mkdir()
    (d / "policy.xml").write_text(
        '<policymap>\n'
        '  <policy domain="resource" name="memory" value="8GiB"/>\n'
        '  <policy domain="resource" name="map" value="8GiB"/>\n'
        '  <policy domain="resource" name="area" value="1GP"/>\n'
        '  <policy domain="resource" name="disk" value="16GiB"/>\n'
        '</policymap>\n')
    return dict(os.environ, MAGICK_CONFIGURE_PATH=str(d))


def noise_layer(tmp: Path, name: str, w: int, h: int, cw: int, ch: int, sigma: float,
                mean: float = 0) -> str:
    """Gaussian noise on a coarse grid, enlarged smoothly: structure at one scale."""
    small, big, out = tmp / f"{name}_s.v", tmp / f"{name}_b.v", tmp / f"{name}.v"
    vips("gaussnoise", small, cw, ch, "--sigma", sigma, "--mean", mean)
    vips("resize", small, big, w / cw, "--vscale", h / ch, "--kernel", "cubic")
    vips("extract_area", big, out, 0, 0, w, h)
    return str(out)


def photo_like(tmp: Path, w: int, h: int, out: Path, grain: float, alpha: bool = False) -> None:
    """An 8-bit sRGB image with smooth gradients, blobs, hard edges and fine grain, which
    compresses like a photograph rather than like a flat drawing."""
    big = noise_layer(tmp, "big", w, h, 12, 8, 55, 128)
    mid = noise_layer(tmp, "mid", w, h, max(2, w // 64), max(2, h // 64), 25)
    fine = noise_layer(tmp, "fine", w, h, max(2, w // 8), max(2, h // 8), 10)
    vips("gaussnoise", tmp / "grain.v", w, h, "--sigma", grain, "--mean", 0)
    vips("relational_const", mid, tmp / "edge.v", "more", 8)
    vips("linear", tmp / "edge.v", tmp / "edges.v", 0.15, 0)
    grain_v, edges = str(tmp / "grain.v"), str(tmp / "edges.v")
    vips("sum", " ".join([big, mid, fine, grain_v, edges]), tmp / "r.v")
    vips("linear", big, tmp / "bigg.v", 0.9, 20)
    vips("sum", " ".join([str(tmp / "bigg.v"), fine, grain_v]), tmp / "g.v")
    vips("linear", big, tmp / "bigb.v", "--", -0.7, 220)
    vips("sum", " ".join([str(tmp / "bigb.v"), mid, grain_v, edges]), tmp / "b.v")
    bands = [str(tmp / "r.v"), str(tmp / "g.v"), str(tmp / "b.v")]
    if alpha:
        # Smooth transparency from clear to opaque over the picture.
        vips("linear", big, tmp / "a.v", "--", 2.5, -200)
        bands.append(str(tmp / "a.v"))
    vips("bandjoin", " ".join(bands), tmp / "rgb.v")
    vips("cast", tmp / "rgb.v", out, "uchar")


def generate(how: str, dest: str, tmp: Path) -> None:
    tmp.mkdir(parents=True, exist_ok=True)
    if how == "photo24":  # 6000 × 4000, like a 24 MP camera JPEG (about 10 MB)
        photo_like(tmp, 6000, 4000, tmp / "p.v", grain=6)
        vips("copy", tmp / "p.v", f"{dest}[Q=92]")
    elif how == "alpha12":  # 4000 × 3000 with real transparency
        photo_like(tmp, 4000, 3000, tmp / "p.v", grain=3, alpha=True)
        vips("copy", tmp / "p.v", f"{dest}[compression=6]")
    elif how == "png100":  # 12,500 × 8,000 = 100,000,000 pixels, the largest source accepted
        # Drawn at a quarter of each side and enlarged, with light grain, so the file stays under
        # the 250 MB source limit (about 190 MB).
        photo_like(tmp, 3125, 2000, tmp / "p.v", grain=1.5)
        vips("resize", tmp / "p.v", tmp / "p4.v", 4, "--kernel", "cubic")
        vips("copy", tmp / "p4.v", f"{dest}[compression=3]")
    else:
        raise ValueError(how)
    shutil.rmtree(tmp, ignore_errors=True)


def prepare_sources(keys: set[str], work: Path) -> None:
    """Copies (or draws) every source into the work folder, so no tool ever sees a packaged file
    it could write back to."""
    folder = work / "inputs"
    folder.mkdir()
    for key in sorted(keys):
        s = SOURCES[key]
        if s.origin.startswith("generate:"):
            dest = str(folder / (key + (".png" if key.endswith("png") else ".jpg")))
            t = time.perf_counter()
            generate(s.origin.split(":", 1)[1], dest, work / "gen")
            print(f"  generated {key} in {time.perf_counter() - t:.0f} s", file=sys.stderr)
        else:
            dest = str(folder / (key + os.path.splitext(s.origin)[1]))
            shutil.copyfile(s.origin, dest)
        s.path = dest
        s.width, s.height, s.bands, s.fmt = header(dest)
        s.bytes = os.path.getsize(dest)


# ----------------------------------------------------------------------------------------------
# The tools


@dataclasses.dataclass
class Copy:
    """What one tool made for one case (from its first run)."""
    path: str = ""
    bytes: int = 0
    width: int = 0
    height: int = 0
    fmt: str = ""
    fits: bool = False  # size, pixels and format meet the requirement
    note: str = ""
    ssim_y: float | None = None
    ssim_all: float | None = None


def output_of(d: Path) -> str:
    files = sorted(p for p in glob.glob(str(d / "*")) if os.path.isfile(p))
    return files[0] if files else ""


def vipsthumbnail(src: Source, req: Requirement, out: str, edge: int | None = None) -> list[str]:
    if req.exact:
        w, h = req.exact
        return ["vipsthumbnail", src.path, "-s", f"{w}x{h}", "-m", "centre", "-o", out]
    e = edge or req.edge
    return ["vipsthumbnail", src.path, "-s", f"{e}x{e}>", "-o", out]


class Bench:
    def __init__(self, args, brimly: str, work: Path, magick_env: dict):
        self.args = args
        self.brimly = brimly
        self.work = work
        self.magick_env = magick_env
        self.results: list[dict] = []

    # Each tool returns (Measure, Copy path or "") for one run in a fresh folder.

    def t_brimly(self, src, req, d: Path):
        m = run([self.brimly, *req.brimly_args(), "-o", str(d), "--json", src.path],
                stdout_path=str(d.parent / (d.name + ".json")))
        report = {}
        try:
            report = json.loads(Path(d.parent / (d.name + ".json")).read_text().splitlines()[0])
        except (OSError, IndexError, ValueError):
            pass
        if not report.get("ok"):
            m.ok = False
            m.note = report.get("message") or m.note
        return m, report.get("output") or ""

    def t_imagemagick(self, src, req, d: Path):
        if not req.jpeg:
            return None, "no size search for PNG"
        if req.exact:
            w, h = req.exact
            geometry = ["-resize", f"{w}x{h}^", "-gravity", "center", "-extent", f"{w}x{h}"]
        else:
            geometry = ["-resize", f"{req.edge}x{req.edge}>"]
        flatten = ["-background", "white", "-alpha", "remove"] if src.bands in (2, 4) else []
        m = run(["/usr/bin/mogrify", "-path", str(d), "-format", "jpg", *flatten, *geometry,
                 "-strip", "-define", f"jpeg:extent={req.limit}", src.path], env=self.magick_env)
        return m, output_of(d)

    def t_trial(self, src, req, d: Path):
        """A thumbnailer in a loop, each try a fresh process from the original."""
        out = str(d / ("try.png" if not req.jpeg else "try.jpg"))
        total = Measure()
        edge = min(req.edge, max(src.width, src.height)) if not req.exact else None
        for _ in range(32):
            tries = [f"{out}[{PNG_OPTS}]"] if not req.jpeg else \
                [f"{out}[Q={q},{JPEG_OPTS}]" for q in TRIAL_QUALITIES]
            for target in tries:
                m = run(vipsthumbnail(src, req, target, edge))
                total.add(m)
                if not m.ok:
                    return total, ""
                if os.path.getsize(out) <= req.limit:
                    return total, out
            if req.exact or edge is None:
                break
            edge = int(edge * 0.8)
            if edge < 64:
                break
        total.note = "no try fitted"
        return total, out

    def t_floor(self, src, req, d: Path, brimly_copy: Copy):
        if req.jpeg and brimly_copy.fmt != "png":
            target = f"{d}/floor.jpg[Q={FLOOR_Q},{JPEG_OPTS}]"
        else:
            target = f"{d}/floor.png[{PNG_OPTS}]"
        edge = None
        if not req.exact:
            edge = max(brimly_copy.width, brimly_copy.height) or req.edge
        m = run(vipsthumbnail(src, req, target, edge))
        return m, output_of(d)

    # Evaluation of one copy.

    def describe(self, path: str, req: Requirement, note: str = "") -> Copy:
        c = Copy(path=path, note=note)
        if not path or not os.path.isfile(path):
            return c
        c.bytes = os.path.getsize(path)
        try:
            c.width, c.height, _, c.fmt = header(path)
        except subprocess.CalledProcessError:
            c.note = c.note or "unreadable"
            return c
        if req.exact:
            pixels_ok = (c.width, c.height) == req.exact
        else:
            pixels_ok = max(c.width, c.height) <= req.edge
        format_ok = req.fmt == "auto" or c.fmt == req.fmt
        c.fits = c.bytes <= req.limit and pixels_ok and format_ok
        return c

    def case(self, req: Requirement, src: Source, runs: int) -> dict:
        label = f"{req.key}/{src.key}"
        print(f"  {label} ({src.width}×{src.height}, {src.bytes / MB:.1f} MB) "
              f"at {time.strftime('%H:%M:%S')}", file=sys.stderr)
        read_file(src.path)
        base = self.work / "out" / req.key / src.key
        measures: dict[str, list[Measure]] = {t: [] for t in TOOLS}
        copies: dict[str, Copy] = {}
        skipped: dict[str, str] = {}
        for r in range(runs):
            # One round runs every tool once, Brimly first (the floor needs its pixel size), so
            # that changes in machine load fall on all tools alike.
            for tool in TOOLS:
                if tool in skipped:
                    continue
                if self.args.only and tool not in self.args.only:
                    skipped[tool] = "not selected"
                    continue
                if tool in ("trial", "imagemagick") and src.heavy and self.args.quick:
                    skipped[tool] = "skipped in --quick"
                    continue
                d = fresh_dir(base, f"{tool}-{r}")
                if tool == "floor":
                    m, out = self.t_floor(src, req, d, copies.get("brimly", Copy()))
                else:
                    m, out = getattr(self, f"t_{tool}")(src, req, d)
                if m is None:
                    skipped[tool] = out
                    continue
                measures[tool].append(m)
                if r == 0:
                    copies[tool] = self.describe(out, req, m.note)
                    if not m.ok and tool != "trial":
                        copies[tool].fits = False
                else:
                    shutil.rmtree(d, ignore_errors=True)
        result = {"requirement": req.key, "source": src.key, "runs": runs, "tools": {}}
        for tool in TOOLS:
            if tool in skipped:
                result["tools"][tool] = {"skipped": skipped[tool]}
                continue
            ms = measures[tool]
            result["tools"][tool] = {
                "wall": statistics.median(m.wall for m in ms),
                "cpu": statistics.median(m.cpu for m in ms),
                "rss_mb": max(m.rss_kb for m in ms) / 1024,
                "ok": all(m.ok for m in ms),
                "note": ms[0].note,
                "copy": copies.get(tool, Copy()),
            }
        if req.jpeg:
            self.quality(req, src, result)
        return result

    # Quality: SSIM against the original resized by Lanczos 3 to the copy's pixel size.

    def reference(self, src: Source, req: Requirement, w: int, h: int, dx: int = 0,
                  dy: int = 0) -> str:
        folder = self.work / "ref" / src.key
        folder.mkdir(parents=True, exist_ok=True)
        # The colours as Brimly sees them: an embedded profile turned into sRGB, transparency
        # over white.
        upright = src.path
        if "icc-profile-data" in check(["vipsheader", "-a", src.path]):
            upright = str(folder / "srgb.v")
            if not os.path.exists(upright):
                vips("icc_transform", src.path, upright, "srgb", "--embedded", "--depth", 8)
        if src.bands in (2, 4):
            flat = str(folder / "flat.v")
            if not os.path.exists(flat):
                vips("flatten", upright, flat, "--background", "255 255 255")
            upright = flat
        out = folder / f"{w}x{h}_{dx}_{dy}.ppm"
        if out.exists():
            return str(out)
        if req.exact:
            s = max(w / src.width, h / src.height)
            rw, rh = round(src.width * s), round(src.height * s)
            scaled = folder / f"cover_{rw}x{rh}.v"
            if not scaled.exists():
                vips("resize", upright, scaled, rw / src.width, "--vscale", rh / src.height,
                     "--kernel", "lanczos3")
            rw, rh, _, _ = header(str(scaled))
            left = min(max(0, (rw - w) // 2 + dx), rw - w)
            top = min(max(0, (rh - h) // 2 + dy), rh - h)
            vips("extract_area", scaled, out, left, top, w, h)
        else:
            vips("resize", upright, folder / "r.v", w / src.width, "--vscale", h / src.height,
                 "--kernel", "lanczos3")
            vips("extract_area", folder / "r.v", out, 0, 0, w, h)
        return str(out)

    @staticmethod
    def ssim(a: str, b: str) -> tuple[float, float]:
        out = subprocess.run(
            ["ffmpeg", "-hide_banner", "-nostats", "-i", a, "-i", b, "-lavfi",
             "[0:v]format=yuv444p[a];[1:v]format=yuv444p[b];[a][b]ssim", "-f", "null", "-"],
            capture_output=True, text=True).stderr
        match = re.search(r"SSIM Y:([\d.]+).*All:([\d.]+)", out)
        if not match:
            raise RuntimeError(f"ffmpeg ssim failed: {out[-300:]}")
        return float(match.group(1)), float(match.group(2))

    def quality(self, req: Requirement, src: Source, result: dict) -> None:
        for tool in ("brimly", "imagemagick", "trial"):
            entry = result["tools"].get(tool, {})
            c: Copy | None = entry.get("copy")
            if not c or not c.path or not c.width or c.fmt != "jpeg":
                continue
            # Both sides go to ffmpeg as plain RGB (PPM), decoded by libvips.
            decoded = str(Path(c.path).with_suffix(".decoded.ppm"))
            vips("copy", c.path, decoded)
            # Exact crops may sit a pixel apart between tools: take the best of three offsets
            # along the side that is cut.
            offsets = [(0, 0)]
            if req.exact:
                wide = src.width / src.height >= req.exact[0] / req.exact[1]
                offsets = [(d, 0) for d in (-1, 0, 1)] if wide else [(0, d) for d in (-1, 0, 1)]
            best = max((self.ssim(decoded, self.reference(src, req, c.width, c.height, dx, dy))
                        for dx, dy in offsets), key=lambda v: v[0])
            c.ssim_y, c.ssim_all = best

    # The batch: -j 1 against -j N.

    def batch(self, count: int, runs: int) -> dict:
        folder = self.work / "batch"
        folder.mkdir()
        photos = [p for p in BATCH_PHOTOS if os.path.isfile(p)]
        files = []
        for i in range(count):
            dest = folder / f"photo{i + 1:02d}.jpg"
            shutil.copyfile(photos[i % len(photos)], dest)
            read_file(str(dest))
            files.append(str(dest))
        cores = sorted(os.sched_getaffinity(0))
        jobs = max(1, min(len(cores), 8))
        req = REQUIREMENTS["web"]
        # -j 1 and -j N on every core the machine has; then each pinned to as many cores as it
        # runs jobs (taskset), which shows how the batch scales apart from the spare cores a
        # single fit borrows for its search.
        configs = {"j1": (1, None), f"j{jobs}": (jobs, None),
                   "j1-pinned": (1, cores[:1]), f"j{jobs}-pinned": (jobs, cores[:jobs])}
        if not shutil.which("taskset"):
            configs = {k: v for k, v in configs.items() if v[1] is None}
        times: dict[str, list[Measure]] = {key: [] for key in configs}
        for r in range(runs):
            for key, (j, pin) in configs.items():
                where = f" on {len(pin)} core(s)" if pin else ""
                print(f"  batch of {count}, -j {j}{where}, run {r + 1}/{runs}", file=sys.stderr)
                d = fresh_dir(self.work / "out", f"batch-{key}")
                prefix = ["taskset", "-c", ",".join(map(str, pin))] if pin else []
                m = run([*prefix, self.brimly, *req.brimly_args(), "-j", str(j), "-o", str(d),
                         *files])
                times[key].append(m)
        res = {"count": count, "jobs": jobs, "photos": len(photos)}
        for key, ms in times.items():
            res[key] = {"wall": statistics.median(m.wall for m in ms),
                        "cpu": statistics.median(m.cpu for m in ms),
                        "rss_mb": max(m.rss_kb for m in ms) / 1024,
                        "ok": all(m.ok for m in ms), "note": ms[0].note}
        return res


    # The window's batch: the batch model driven headless (bench/window_batch.cpp) beside
    # brimly-fit on the same folder, at the default requirements.

    def window_batch(self, count: int, runs: int) -> dict:
        driver = find_window_driver(self.brimly)
        folder, files, photos = batch_folder(self.work, "window-batch", count)
        cores = len(os.sched_getaffinity(0))
        configs = {"window-1": ["--window", "1"], "window": ["--window", "0"],
                   "j1": 1, f"j{cores}": cores}
        got: dict[str, list[dict]] = {key: [] for key in configs}
        # Round-robin, so that every configuration sees the same machine load.
        for r in range(runs):
            for key, how in configs.items():
                print(f"  window batch of {count}, {key}, run {r + 1}/{runs}", file=sys.stderr)
                if isinstance(how, list):
                    out = self.work / "window-batch.json"
                    m = run([driver, *how, str(folder)], stdout_path=str(out))
                    lines = out.read_text().strip().splitlines()
                    report = json.loads(lines[-1]) if m.ok and lines else {}
                    got[key].append({"wall": report.get("run_s", m.wall),
                                     "thumbnails": report.get("thumbnails_s"),
                                     "peak_mb": m.rss_kb / 1024,
                                     "after_mb": (report.get("after_rss_mb") or [None])[0],
                                     "ready": report.get("ready"), "ok": m.ok, "note": m.note})
                else:
                    d = fresh_dir(self.work / "out", f"window-batch-{key}")
                    m = run([self.brimly, "-j", str(how), "-o", str(d), *files])
                    got[key].append({"wall": m.wall, "thumbnails": None,
                                     "peak_mb": m.rss_kb / 1024, "after_mb": None,
                                     "ready": None, "ok": m.ok, "note": m.note})
        res = {"count": count, "cores": cores, "photos": photos, "runs": runs,
               "load": " ".join(f"{v:.1f}" for v in os.getloadavg())}

        def median(values):
            values = [v for v in values if v is not None]
            return statistics.median(values) if values else None

        for key, ms in got.items():
            res[key] = {"wall": median(m["wall"] for m in ms),
                        "thumbnails": median(m["thumbnails"] for m in ms),
                        "peak_mb": median(m["peak_mb"] for m in ms),
                        "peak_mb_max": max(m["peak_mb"] for m in ms),
                        "after_mb": median(m["after_mb"] for m in ms),
                        "ready": ms[0]["ready"], "ok": all(m["ok"] for m in ms),
                        "note": ms[0]["note"]}
        return res


# ----------------------------------------------------------------------------------------------
# The real window: the built brimly under Xvfb, driven by real key and mouse events


def batch_folder(work: Path, name: str, count: int) -> tuple[Path, list[str], int]:
    """`count` copies of the batch photos in a fresh folder, read once so that the first run
    finds them in the page cache like the others. Returns the folder, its files in name order
    and the number of distinct photos."""
    folder = work / name
    folder.mkdir(parents=True)
    photos = [p for p in BATCH_PHOTOS if os.path.isfile(p)]
    if not photos:
        sys.exit("no batch photos: install plasma-workspace-wallpapers and mate-backgrounds")
    for i in range(count):
        dest = folder / f"photo{i + 1:03d}.jpg"
        shutil.copyfile(photos[i % len(photos)], dest)
        read_file(str(dest))
    return folder, sorted(str(p) for p in folder.iterdir()), len(photos)


def find_window_app(brimly: str) -> str:
    """The brimly window from the build that holds the brimly-fit measured."""
    app = Path(brimly).resolve().parent.parent / "ui" / "brimly"
    if not os.access(app, os.X_OK):
        sys.exit(f"{app} not found: build it (bash scripts/build.sh)")
    return str(app)


class VirtualDisplay:
    """An Xvfb display of its own with openbox on it (when installed), so that a new window gets
    the keyboard focus as on a desktop."""

    def __init__(self, work: Path):
        if not shutil.which("Xvfb") or not shutil.which("xdotool"):
            sys.exit("the real window needs Xvfb and xdotool (apt-get install xvfb xdotool)")
        read_end, write_end = os.pipe()
        self.log = open(work / "xvfb.log", "wb")
        self.xvfb = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1600x1000x24", "-nolisten",
             "tcp"], pass_fds=(write_end,), stdout=self.log, stderr=self.log)
        os.close(write_end)
        with os.fdopen(read_end) as f:
            number = f.readline().strip()
        if not number:
            sys.exit("Xvfb did not start")
        self.name = f":{number}"
        self.wm = None
        if shutil.which("openbox"):
            self.wm = subprocess.Popen(["openbox"], env=dict(os.environ, DISPLAY=self.name),
                                       stdout=self.log, stderr=self.log)
            time.sleep(0.5)

    def env(self) -> dict:
        return dict(os.environ, DISPLAY=self.name)

    def xdotool(self, *args: str) -> str:
        return subprocess.run(["xdotool", *args], env=self.env(), capture_output=True,
                              text=True).stdout

    def close(self) -> None:
        for p in (self.wm, self.xvfb):
            if p and p.poll() is None:
                p.terminate()
                p.wait()
        self.log.close()


def proc_status_kb(pid: int, field: str) -> int:
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            if line.startswith(field + ":"):
                return int(line.split()[1])
    return 0


def proc_cpu_ticks(pid: int, thread: int | None = None) -> int:
    """User and system time of a process (or of one of its threads), in clock ticks."""
    with open(f"/proc/{pid}/task/{thread}/stat" if thread else f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return int(fields[11]) + int(fields[12])  # utime + stime


COPY_NAME = re.compile(r"^[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}\.(jpg|png)$")


def working_copies(tmp: Path) -> list[Path]:
    """The working copies in the window's working folder (TMPDIR/Brimly-<UUID>/<UUID>.<ext>)."""
    return [p for folder in tmp.glob("Brimly-*") for p in folder.iterdir()
            if COPY_NAME.match(p.name)]


def digests(paths) -> list[str]:
    return sorted(hashlib.sha256(Path(p).read_bytes()).hexdigest() for p in paths)


def wait_for(what: str, done, timeout: float, step: float = 0.02) -> None:
    limit = time.perf_counter() + timeout
    while not done():
        if time.perf_counter() > limit:
            raise TimeoutError(what)
        time.sleep(step)


class RssSampler:
    """The largest resident set of a process, read every 10 ms on a thread of its own."""

    def __init__(self, pid: int):
        self.pid, self.peak_kb, self.stop = pid, 0, False
        self.thread = threading.Thread(target=self.sample, daemon=True)
        self.thread.start()

    def sample(self) -> None:
        while not self.stop:
            try:
                self.peak_kb = max(self.peak_kb, proc_status_kb(self.pid, "VmRSS"))
            except OSError:
                return
            time.sleep(0.01)

    def finish(self) -> int:
        self.stop = True
        self.thread.join()
        return self.peak_kb


def window_run(app: str, display: VirtualDisplay, folder: Path, count: int, place: Path,
               wait: bool) -> dict:
    """One batch through the real window: start `brimly FOLDER` with a fresh HOME and TMPDIR,
    press Ctrl+Return, wait for every working copy, then click Clear.

    With `wait`, Ctrl+Return is pressed once the thumbnails are in (the process idle for a
    second), and the time runs from that key. Without it, as a person who does not wait for the
    thumbnails: Ctrl+Return is pressed as soon as the window shows, and again every 50 ms until
    the run has started (the key does nothing before the photos are in the batch or while a run
    goes on), and the time runs from the window showing, so that it holds the folder walk and
    whatever thumbnails the run waits for.

    Memory is the process's resident set: before the run, at its peak (VmHWM, reset when the run
    starts, and the set sampled every 10 ms), 3 s after the run and 3 s after Clear."""
    home, tmp, runtime = place / "home", place / "tmp", place / "runtime"
    for d in (home, tmp, runtime):
        d.mkdir(parents=True)
    runtime.chmod(0o700)
    env = display.env()
    env.update(HOME=str(home), TMPDIR=str(tmp), XDG_RUNTIME_DIR=str(runtime),
               QT_QPA_PLATFORM="xcb")
    for key in ("MALLOC_ARENA_MAX", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME"):
        env.pop(key, None)
    log = open(place / "brimly.log", "wb")
    proc = subprocess.Popen([app, str(folder)], env=env, stdin=subprocess.DEVNULL, stdout=log,
                            stderr=log)
    pid = proc.pid
    res: dict = {"ok": False, "note": ""}
    try:
        window = []

        def mapped() -> bool:
            window[:] = display.xdotool("search", "--onlyvisible", "--pid", str(pid)).split()
            return bool(window)

        wait_for("the window", mapped, 60, 0.02)
        started = time.perf_counter()
        if wait:
            # The thumbnails are in once the process has been idle for a second.
            last, idle_since = proc_cpu_ticks(pid), time.perf_counter()
            while time.perf_counter() - idle_since < 1.0:
                time.sleep(0.1)
                ticks = proc_cpu_ticks(pid)
                if ticks - last > 1:
                    idle_since = time.perf_counter()
                last = ticks
                if time.perf_counter() - started > 300:
                    raise TimeoutError("the thumbnails")
            res["thumbnails"] = time.perf_counter() - started - 1.0
        res["before_mb"] = proc_status_kb(pid, "VmRSS") / 1024
        with open(f"/proc/{pid}/clear_refs", "w") as f:
            f.write("5")  # resets VmHWM
        sampler = RssSampler(pid)
        main_before = proc_cpu_ticks(pid, pid)
        start = time.perf_counter() if wait else started
        display.xdotool("key", "ctrl+Return")
        if not wait:
            # The run has surely started once the working folder holds its first copy.
            while not working_copies(tmp):
                time.sleep(0.05)
                if time.perf_counter() - started > 300:
                    raise TimeoutError("the run to start")
                display.xdotool("key", "ctrl+Return")
        wait_for("the working copies", lambda: len(working_copies(tmp)) >= count, 900)
        res["wall"] = time.perf_counter() - start
        # The main thread's share: the run's bookkeeping, the views and the window's drawing.
        res["main_cpu"] = (proc_cpu_ticks(pid, pid) - main_before) / os.sysconf("SC_CLK_TCK")
        res["peak_mb"] = max(sampler.finish(), proc_status_kb(pid, "VmHWM")) / 1024
        res["digests"] = digests(working_copies(tmp))
        time.sleep(3)
        res["after_mb"] = proc_status_kb(pid, "VmRSS") / 1024
        # Clear, clicked where it sits in the header: 45 px from the window's right edge, 58 px
        # below its top (the menu bar included).
        info = subprocess.run(["xwininfo", "-id", window[0]], env=display.env(),
                              capture_output=True, text=True).stdout
        geo = {k: int(v) for k, v in re.findall(r"(Absolute upper-left [XY]|Width):\s+(-?\d+)",
                                                  info)}
        x = geo["Absolute upper-left X"] + geo["Width"] - 45
        y = geo["Absolute upper-left Y"] + 58
        display.xdotool("mousemove", str(x), str(y), "click", "1")
        wait_for("Clear", lambda: not working_copies(tmp), 20)
        time.sleep(3)
        res["cleared_mb"] = proc_status_kb(pid, "VmRSS") / 1024
        res["ok"] = True
    except (TimeoutError, OSError) as e:
        res["note"] = f"gave up waiting for {e}"
    finally:
        if proc.poll() is None:
            proc.terminate()
            try:
                proc.wait(30)
            except subprocess.TimeoutExpired:
                proc.kill()
                proc.wait()
        log.close()
    return res


def real_window(brimly: str, work: Path, counts: list[int], runs: int) -> dict:
    """The real window against brimly-fit -j <cores> on the same folder, round-robin, and
    brimly-fit -j 1 once, whose copies every other run must repeat byte for byte."""
    app = find_window_app(brimly)
    cores = len(os.sched_getaffinity(0))
    display = VirtualDisplay(work)
    loads = []
    out = {"cores": cores, "runs": runs, "sizes": {}}
    try:
        for count in counts:
            folder, files, photos = batch_folder(work, f"real-window-{count}", count)
            print(f"  {count} photos: brimly-fit -j 1, for the copies", file=sys.stderr)
            reference = fresh_dir(work / "out", f"j1-{count}")
            m1 = run([brimly, "-j", "1", "-o", str(reference), *files])
            expected = digests(reference.iterdir())
            got: dict[str, list[dict]] = {"window": [], "nowait": [], "cli": []}
            same = {"window": True, "nowait": True, "cli": True}
            for r in range(runs):
                for key, wait in (("nowait", False), ("window", True)):
                    print(f"  {count} photos, window ({'thumbnails first' if wait else 'no wait'}"
                          f"), run {r + 1}/{runs}", file=sys.stderr)
                    w = window_run(app, display, folder, count,
                                   fresh_dir(work / "window", f"{count}-{key}-{r}"), wait)
                    same[key] &= w.pop("digests", None) == expected
                    got[key].append(w)
                print(f"  {count} photos, brimly-fit -j {cores}, run {r + 1}/{runs}",
                      file=sys.stderr)
                d = fresh_dir(work / "out", f"jn-{count}")
                m = run([brimly, "-j", str(cores), "-o", str(d), *files])
                same["cli"] &= sorted(os.listdir(d)) == sorted(os.listdir(reference)) and all(
                    filecmp.cmp(d / name, reference / name, shallow=False)
                    for name in os.listdir(reference))
                got["cli"].append({"wall": m.wall, "peak_mb": m.rss_kb / 1024, "ok": m.ok,
                                   "note": m.note})
                loads.append(os.getloadavg()[0])

            def median(key: str, field: str):
                values = [g[field] for g in got[key] if g.get(field) is not None]
                return statistics.median(values) if values else None

            size = {"photos": photos, "j1_wall": m1.wall, "same": same}
            for key in got:
                size[key] = {f: median(key, f) for f in
                             ("wall", "main_cpu", "thumbnails", "before_mb", "peak_mb",
                              "after_mb", "cleared_mb")}
                size[key]["peak_mb_max"] = max((g.get("peak_mb") or 0) for g in got[key])
                size[key]["ok"] = all(g["ok"] for g in got[key])
                size[key]["note"] = next((g["note"] for g in got[key] if g["note"]), "")
            # Ratios pair by pair: each window run against the brimly-fit run of its turn.
            for key in ("window", "nowait"):
                pairs = [w["wall"] / c["wall"] for w, c in zip(got[key], got["cli"])
                         if w.get("wall") and c.get("wall")]
                size[key]["ratio"] = statistics.median(pairs) if pairs else None
            out["sizes"][count] = size
    finally:
        display.close()
    out["load"] = (f"{min(loads):.1f}–{max(loads):.1f}" if loads else "?")
    return out


def render_real_window(res: dict, markdown: bool) -> str:
    n = res["cores"]
    lines = [("### " if markdown else "== ") + f"The real window against brimly-fit -j {n} "
             f"({n} cores)" + ("" if markdown else " ==")]
    rows = []

    def mb(v):
        return f"{v:,.0f}" if v is not None else "–"

    for count, s in res["sizes"].items():
        c = s["cli"]
        for key, how in (("nowait", "at once"), ("window", "after thumbnails")):
            w = s[key]
            same = s["same"][key] and s["same"]["cli"]
            rows.append([str(count), how, fmt_s(w["wall"]) if w["wall"] else "–",
                         fmt_s(c["wall"]) if c["wall"] else "–",
                         f"{w['ratio']:.2f}" if w["ratio"] else "–",
                         fmt_s(w["thumbnails"]) if w["thumbnails"] is not None else "–",
                         f"{w['main_cpu']:.2f}" if w["main_cpu"] is not None else "–",
                         mb(w["peak_mb"]) + f" (max {mb(w['peak_mb_max'])})", mb(w["after_mb"]),
                         mb(w["cleared_mb"]), mb(c["peak_mb"]),
                         "yes" if same else f"window {s['same'][key]}, -j {n} {s['same']['cli']}",
                         "yes" if w["ok"] and c["ok"] else (w["note"] or c["note"])])
    lines.append(table(["photos", "Ctrl+Return", "window s", f"-j {n} s", "ratio",
                        "thumbnails s", "main thread CPU s", "peak MB", "3 s after MB",
                        "after Clear MB", f"-j {n} peak MB", "same copies as -j 1", "ok"], rows,
                       markdown))
    lines.append(f"\nMedians of {res['runs']} runs each, the two window runs and brimly-fit "
                 f"taking turns; the ratio is the median of each turn's window / brimly-fit. "
                 f"1-minute load average {res['load']} during the runs. \"At once\": Ctrl+Return "
                 "as soon as the window shows, the time from the window showing to the last "
                 "working copy. \"After thumbnails\": Ctrl+Return once the window has been idle "
                 "for a second, the time from the key; the thumbnails' own time is the time to "
                 "that idle second. brimly-fit's time is the whole process.")
    return "\n".join(lines) + "\n"


# ----------------------------------------------------------------------------------------------
# Report


def fmt_s(v: float) -> str:
    return f"{v:.2f}" if v < 10 else f"{v:.1f}"


def table(headers: list[str], rows: list[list[str]], markdown: bool) -> str:
    if markdown:
        lines = ["| " + " | ".join(headers) + " |",
                 "|" + "|".join("---" if i == 0 else "---:" for i in range(len(headers))) + "|"]
        lines += ["| " + " | ".join(r) + " |" for r in rows]
        return "\n".join(lines)
    widths = [max(len(h), *(len(r[i]) for r in rows)) if rows else len(h)
              for i, h in enumerate(headers)]
    line = lambda cells: "  ".join(c.ljust(widths[0]) if i == 0 else c.rjust(widths[i])
                                   for i, c in enumerate(cells))
    return "\n".join([line(headers), line(["-" * w for w in widths])] + [line(r) for r in rows])


def geomean(values: list[float]) -> float | None:
    values = [v for v in values if v > 0]
    return math.exp(sum(map(math.log, values)) / len(values)) if values else None


def copy_cell(c: Copy | None, req: Requirement) -> str:
    if not c or not c.path or not c.bytes:
        return "–" if not c else (c.note or "none")[:40]
    mark = "✓" if c.fits else "✗ over" if c.bytes > req.limit else "✗"
    text = f"{c.width}×{c.height} {c.bytes / KB:,.0f} KB {mark}"
    if c.ssim_y is not None:
        text += f" · {c.ssim_y:.4f}/{c.ssim_all:.4f}"
    return text


def render(results: list[dict], batch: dict | None, info: dict, markdown: bool) -> str:
    out = []
    h = (lambda t: f"\n### {t}\n") if markdown else (lambda t: f"\n== {t} ==\n")
    out.append(("## " if markdown else "") + "Brimly benchmark")
    out.append(f"\n{info['when']} · {info['cpus']} cores · load {info['load']} at start · "
               f"{info['mode']} · median of {info['runs']} runs ({info['heavy_runs']} for the "
               f"100 MP case) · brimly-fit {info['brimly_version']} · "
               f"{info['vips']} · ImageMagick {info['magick']}")
    out.append("\nTimes are wall-clock seconds for one image, ratio = Brimly / peer "
               "(below 1: Brimly is faster). The floor is one vipsthumbnail to Brimly's final "
               f"pixel size at Q {FLOOR_Q} with Brimly's encoder settings: no search at all.")
    ratios: dict[tuple[str, str], list[float]] = {}
    for req_key, req in REQUIREMENTS.items():
        rows_t, rows_m, rows_q = [], [], []
        for res in results:
            if res["requirement"] != req_key:
                continue
            src = SOURCES[res["source"]]
            tools = res["tools"]
            b = tools["brimly"]
            name = f"{src.key} ({src.megapixels:.0f} MP {src.fmt.upper()})"
            row_t, row_m, row_q = [name], [name], [name]
            for tool in TOOLS:
                t = tools[tool]
                if "skipped" in t:
                    row_t.append("n/a")
                    row_m.append("n/a")
                    if tool != "floor":
                        row_q.append(f"n/a ({t['skipped']})")
                    continue
                cell = fmt_s(t["wall"]) + ("" if t["ok"] else " (failed)")
                if tool != "brimly" and "skipped" not in b and t["wall"] > 0:
                    ratio = b["wall"] / t["wall"]
                    cell += f" ×{ratio:.2f}"
                    if t["ok"] and b["ok"]:
                        ratios.setdefault((tool, req_key), []).append(ratio)
                row_t.append(cell)
                row_m.append(f"{t['rss_mb']:,.0f}")
                if tool != "floor":
                    row_q.append(copy_cell(t["copy"], req))
            rows_t.append(row_t)
            rows_m.append(row_m)
            rows_q.append(row_q)
        if not rows_t:
            continue
        out.append(h(req.title))
        out.append(table(["time s (×ratio)"] + [TOOL_TITLES[t] for t in TOOLS], rows_t,
                         markdown))
        out.append("\nPeak memory, MB (largest single process):\n")
        out.append(table(["peak MB"] + [TOOL_TITLES[t] for t in TOOLS], rows_m, markdown))
        quality_note = " · SSIM Y/all" if req.jpeg else ""
        out.append(f"\nCopies: pixels, size against {req.limit / KB:,.0f} KB{quality_note}:\n")
        out.append(table(["copy"] + [TOOL_TITLES[t] for t in TOOLS[:-1]], rows_q, markdown))
        out.append("\n✓ meets the requirement (size, pixels, format); ✗ over: larger than the "
                   "limit.")
    out.append(h("Summary: Brimly / peer, geometric mean of the times (range)"))
    used = [k for k in REQUIREMENTS if any(key[1] == k for key in ratios)]
    rows = []
    for tool in TOOLS[1:]:
        row = [TOOL_TITLES[tool]]
        for k in used + ["all"]:
            values = [v for (t, r), vs in ratios.items() if t == tool and (k == "all" or r == k)
                      for v in vs]
            g = geomean(values)
            row.append(f"{g:.2f} ({min(values):.2f}–{max(values):.2f})" if g else "n/a")
        rows.append(row)
    out.append(table(["Brimly / peer"] + used + ["all"], rows, markdown))
    # The batch as a whole: total time of the JPEG cases one image at a time, over the cases
    # both tools finished.
    # The last column leaves out the heavy sources (the 100 MP PNG), whose one case weighs as
    # much as all the others together.
    rows = []
    for tool in TOOLS[1:]:
        pairs = [(r["tools"]["brimly"]["wall"], r["tools"][tool]["wall"], SOURCES[r["source"]].heavy)
                 for r in results
                 if REQUIREMENTS[r["requirement"]].jpeg and "skipped" not in r["tools"][tool]
                 and "skipped" not in r["tools"]["brimly"] and r["tools"][tool]["ok"]
                 and r["tools"]["brimly"]["ok"]]
        if pairs:
            mine, theirs = sum(p[0] for p in pairs), sum(p[1] for p in pairs)
            light = [p for p in pairs if not p[2]]
            light_ratio = (sum(p[0] for p in light) / sum(p[1] for p in light)) if light else None
            rows.append([TOOL_TITLES[tool], str(len(pairs)), fmt_s(mine), fmt_s(theirs),
                         f"{mine / theirs:.2f}",
                         f"{light_ratio:.2f}" if light_ratio is not None else "n/a"])
    if rows:
        out.append(h("Whole batch: total time of the JPEG cases, one image at a time"))
        out.append(table(["peer", "cases", "Brimly s", "peer s", "Brimly / peer",
                          "without the 100 MP case"], rows, markdown))
    big = next((r for r in results if r["source"] == "gen-100mp-png"
                and r["requirement"] == "original"), None)
    if big and "skipped" not in big["tools"]["brimly"]:
        src = SOURCES["gen-100mp-png"]
        b = big["tools"]["brimly"]
        side = 8192
        hh = round(src.height * side / src.width) if src.width >= src.height else side
        ww = side if src.width >= src.height else round(src.width * side / src.height)
        working = ww * hh * 3
        out.append(h("Memory, 100 MP PNG at --max-edge 0"))
        out.append(f"Source {src.width}×{src.height} ({src.bytes / MB:,.0f} MB PNG); one "
                   f"8192-pixel working image {ww}×{hh}×3 = {working / MB:,.1f} MB; brimly-fit "
                   f"peak {b['rss_mb']:,.0f} MB = {b['rss_mb'] * 1024 * 1024 / working:.2f} × "
                   f"the working image, in {fmt_s(b['wall'])} s.")
    if batch:
        out.append(h(f"Batch: {batch['count']} photos, 500 KB · 1920 px"))
        n = batch["jobs"]
        labels = {"j1": "-j 1", f"j{n}": f"-j {n}", "j1-pinned": "-j 1 on 1 core",
                  f"j{n}-pinned": f"-j {n} on {n} cores"}
        rows = []
        for key, label in labels.items():
            if key not in batch:
                continue
            r = batch[key]
            rows.append([label, fmt_s(r["wall"]), f"{batch['count'] / r['wall']:.2f}",
                         fmt_s(r["cpu"]), f"{r['rss_mb']:,.0f}",
                         "yes" if r["ok"] else "no: " + r["note"]])
        out.append(table(["brimly-fit", "wall s", "images/s", "cpu s", "peak MB", "all saved"],
                         rows, markdown))
        j1, jn = batch["j1"], batch[f"j{n}"]
        out.append(f"\nSpeed-up -j {n} / -j 1 on all cores: ×{j1['wall'] / jn['wall']:.2f}"
                   + (f"; -j {n} on {n} cores / -j 1 on 1 core: "
                      f"×{batch['j1-pinned']['wall'] / batch[f'j{n}-pinned']['wall']:.2f} "
                      f"(target ≥ {0.7 * n:.1f})" if "j1-pinned" in batch else "")
                   + f" ({batch['photos']} distinct photos of 2–5 MP, repeated).")
    window = info.get("window_batch")
    if window:
        out.append(h(f"Window batch: {window['count']} photos, default requirements "
                     f"(1000 KB · 2560 px), {window['cores']} cores"))
        n = window["cores"]
        labels = {"window-1": "window, one item at a time", "window": "window, fitting ahead",
                  "j1": "brimly-fit -j 1", f"j{n}": f"brimly-fit -j {n}"}
        rows = []
        for key, label in labels.items():
            r = window[key]
            rows.append([label, fmt_s(r["wall"]),
                         fmt_s(r["thumbnails"]) if r["thumbnails"] is not None else "–",
                         f"{r['peak_mb']:,.0f}", f"{r['peak_mb_max']:,.0f}",
                         f"{r['after_mb']:,.0f}" if r["after_mb"] is not None else "–",
                         "yes" if r["ok"] else "no: " + r["note"]])
        out.append(table(["run", "fit s", "thumbnails s", "peak MB", "peak MB (max)",
                          "after run MB", "ok"], rows, markdown))
        jn = window[f"j{n}"]["wall"]
        out.append(f"\nWindow fitting ahead / brimly-fit -j {n}: "
                   f"×{window['window']['wall'] / jn:.2f} (target ≤ 1.3); one item at a time / "
                   f"-j {n}: ×{window['window-1']['wall'] / jn:.2f}; fitting ahead / one at a "
                   f"time: ×{window['window']['wall'] / window['window-1']['wall']:.2f}. "
                   f"Medians of {window['runs']} runs, round-robin; load {window['load']} at "
                   f"the end. Window times are the run alone (after the thumbnails); "
                   f"brimly-fit's the whole process.")
    return "\n".join(out) + "\n"


def render_saved(raw_path: str, markdown_path: str | None) -> None:
    raw = json.loads(Path(raw_path).read_text())
    for key, fields in raw["sources"].items():
        for name, value in fields.items():
            setattr(SOURCES[key], name, value)
    known = {f.name for f in dataclasses.fields(Copy)}
    for res in raw["results"]:
        for entry in res["tools"].values():
            if "copy" in entry:
                # Files from older runs may carry fields and tools this version no longer has.
                entry["copy"] = Copy(**{k: v for k, v in entry["copy"].items() if k in known})
    print(render(raw["results"], raw["batch"], raw["info"], markdown=False))
    if markdown_path:
        Path(markdown_path).write_text(render(raw["results"], raw["batch"], raw["info"],
                                              markdown=True))


def tool_version(argv: list[str], pattern: str) -> str:
    try:
        text = subprocess.run(argv, capture_output=True, text=True).stdout
    except OSError:
        return "?"
    m = re.search(pattern, text)
    return m.group(1) if m else "?"


def main() -> None:
    p = argparse.ArgumentParser(description=__doc__.split("\n\n")[0],
                                formatter_class=argparse.RawDescriptionHelpFormatter)
    p.add_argument("--quick", action="store_true", help="fewer inputs and runs (about 2 minutes)")
    p.add_argument("--runs", type=int, help="timed runs per tool and image (default 5, quick 2)")
    p.add_argument("--brimly", help="the brimly-fit to measure (default: $BRIMLY_FIT, then "
                   "$BRIMLY_BUILD_DIR/cli/brimly-fit, build/cli/brimly-fit, PATH)")
    p.add_argument("--markdown", metavar="FILE", help="also write the tables as Markdown")
    p.add_argument("--raw", metavar="FILE", help="also write every measurement as JSON")
    p.add_argument("--render", metavar="RAW", help="print the tables of a file written by --raw "
                   "(with --markdown, write them too) and measure nothing")
    p.add_argument("--batch", type=int, help="photos in the -j batch (default 40, quick 12)")
    p.add_argument("--only", nargs="+", choices=TOOLS, help="run only these tools")
    p.add_argument("--requirements", nargs="+", choices=list(REQUIREMENTS),
                   help="run only these requirements")
    p.add_argument("--no-batch", action="store_true", help="skip the -j batch")
    p.add_argument("--window-batch", type=int, metavar="N",
                   help="photos in the window batch (default 100, quick 24)")
    p.add_argument("--no-window-batch", action="store_true", help="skip the window batch")
    p.add_argument("--only-window-batch", action="store_true",
                   help="measure the window batch and nothing else")
    p.add_argument("--real-window", type=int, nargs="+", metavar="N",
                   help="measure only the real window (brimly under Xvfb, Ctrl+Return as a key "
                   "event) against brimly-fit -j <cores> on N photos, for each N given; "
                   "3 runs each unless --runs says otherwise")
    p.add_argument("--no-install", action="store_true", help="never call apt-get")
    p.add_argument("--keep", action="store_true", help="keep the work folder with every copy")
    args = p.parse_args()
    if args.only and "brimly" not in args.only:
        args.only.insert(0, "brimly")
    if args.render:
        render_saved(args.render, args.markdown)
        return

    if args.real_window:
        # The photos, and the X server, key events and window manager the window runs with.
        ensure_packages(not args.no_install,
                        PACKAGES[-2:] + ["xvfb", "xdotool", "x11-utils", "openbox"])
        brimly = find_brimly(args.brimly)
        work = Path(tempfile.mkdtemp(prefix="brimly-bench-"))
        try:
            print(f"brimly-fit: {brimly}\nwork folder: {work}", file=sys.stderr)
            when = time.strftime("%Y-%m-%d %H:%M")
            res = real_window(brimly, work, args.real_window, args.runs or 3)
            res["when"] = when
            print(render_real_window(res, markdown=False))
            if args.markdown:
                Path(args.markdown).write_text(render_real_window(res, markdown=True))
            if args.raw:
                Path(args.raw).write_text(json.dumps(res, indent=1))
        finally:
            if args.keep:
                print(f"kept {work}", file=sys.stderr)
            else:
                shutil.rmtree(work, ignore_errors=True)
        return

    # The window batch alone needs only the photos.
    ensure_packages(not args.no_install, PACKAGES[-2:] if args.only_window_batch else PACKAGES)
    brimly = find_brimly(args.brimly)
    runs = args.runs or (2 if args.quick else 5)
    heavy_runs = 1 if args.quick else min(runs, 3)
    plan = PLAN_QUICK if args.quick else PLAN_FULL
    if args.requirements:
        plan = {k: v for k, v in plan.items() if k in args.requirements}
    batch_count = args.batch or (12 if args.quick else 40)

    work = Path(tempfile.mkdtemp(prefix="brimly-bench-"))
    info = {
        "when": time.strftime("%Y-%m-%d %H:%M"),
        "cpus": os.cpu_count(),
        "load": " ".join(f"{v:.1f}" for v in os.getloadavg()),
        "mode": "quick" if args.quick else "full",
        "runs": runs,
        "heavy_runs": heavy_runs,
        "brimly": brimly,
        "brimly_version": tool_version([brimly, "--version"], r"(\d[\w.\-]*)"),
        "vips": tool_version(["vips", "--version"], r"(vips-[\d.]+)"),
        "magick": tool_version(["/usr/bin/mogrify", "-version"], r"ImageMagick ([\d.\-]+)"),
    }
    started = time.perf_counter()
    try:
        print(f"brimly-fit: {brimly}\nwork folder: {work}", file=sys.stderr)
        print("Preparing inputs…", file=sys.stderr)
        if args.only_window_batch:
            plan = {}
            args.no_batch = True
        prepare_sources({k for keys in plan.values() for k in keys}, work)
        bench = Bench(args, brimly, work, magick_policy(work))
        results = []
        for req_key, keys in plan.items():
            print(f"{REQUIREMENTS[req_key].title}", file=sys.stderr)
            for key in keys:
                src = SOURCES[key]
                results.append(bench.case(REQUIREMENTS[req_key], src,
                                          heavy_runs if src.heavy else runs))
        batch = None if args.no_batch else bench.batch(batch_count, 1 if args.quick else 2)
        if not args.no_window_batch:
            info["window_batch"] = bench.window_batch(
                args.window_batch or (24 if args.quick else 100), 1 if args.quick else 3)
        info["seconds"] = round(time.perf_counter() - started)
        print(render(results, batch, info, markdown=False))
        print(f"(finished in {info['seconds']} s)")
        if args.markdown:
            Path(args.markdown).write_text(render(results, batch, info, markdown=True))
        if args.raw:
            def plain(o):
                return dataclasses.asdict(o) if dataclasses.is_dataclass(o) else str(o)
            Path(args.raw).write_text(json.dumps(
                {"info": info, "sources": {k: dataclasses.asdict(SOURCES[k])
                                           for keys in plan.values() for k in keys},
                 "results": results, "batch": batch}, indent=1, default=plain))
    finally:
        if args.keep:
            print(f"kept {work}", file=sys.stderr)
        else:
            shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()
