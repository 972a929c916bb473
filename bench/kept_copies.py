#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Photos that already fit, kept as they stand against encoded afresh (--reencode), over the
bench's photo set (bench/run.py's batch photos) at two sets of requirements.

For every photo and requirement set brimly-fit runs once per mode and run, the two modes taken
turn about, pair by pair, so that both see the same load. It reports how many copies are kept,
their bytes against the re-encodes of the same photos, and the median time per kept copy against
the median time per encode of the same photos (one process per copy, start-up included), with
the load average before and after.

Standard library only; runs brimly-fit and nothing else.

    python3 bench/kept_copies.py [--runs N] [--brimly PATH] [--keep]
"""

from __future__ import annotations

import argparse
import json
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
# The same photos, binary lookup and output folders as the main bench.
from run import BATCH_PHOTOS, find_brimly, fresh_dir  # noqa: E402

REQUIREMENTS = {
    "default": ("1000 KB · longest side 2560 px · auto", []),
    "original": ("2 MB · original size (--max-edge 0) · auto", ["--limit", "2MB", "--max-edge", "0"]),
}


def fit_once(brimly: str, photo: str, args: list[str], out: Path) -> tuple[dict, float]:
    fresh_dir(out.parent, out.name)
    start = time.perf_counter()
    done = subprocess.run([brimly, "--json", *args, "-o", str(out), photo], check=False,
                          capture_output=True, text=True)
    wall = time.perf_counter() - start
    lines = [line for line in done.stdout.splitlines() if line.strip()]
    if len(lines) != 1:
        sys.exit(f"unexpected output for {photo}: {done.stdout!r} {done.stderr!r}")
    return json.loads(lines[0]), wall


def batch_timing(brimly: str, photos: list[str], extra: list[str], runs: int, out: Path) -> None:
    """The kept photos fitted in one process, -j 1, kept and encoded afresh turn about: the time
    per copy without the process's start-up."""
    if not photos:
        return
    walls = {"kept": [], "fresh": []}
    for _ in range(runs):
        for mode, flags in (("kept", []), ("fresh", ["--reencode"])):
            fresh_dir(out.parent, out.name)
            start = time.perf_counter()
            subprocess.run([brimly, *extra, *flags, "-j", "1", "-o", str(out), *photos],
                           check=True, capture_output=True)
            walls[mode].append(time.perf_counter() - start)
    tk = statistics.median(walls["kept"]) / len(photos)
    tf = statistics.median(walls["fresh"]) / len(photos)
    print(f"one process, -j 1, the {len(photos)} kept photos: {tk * 1000:.0f} ms per kept copy, "
          f"{tf * 1000:.0f} ms per encode, ratio {tk / tf:.2f} (medians of {runs} batches each)")


def main() -> None:
    p = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    p.add_argument("--runs", type=int, default=3, help="timed runs per photo and mode (default 3)")
    p.add_argument("--brimly", help="the brimly-fit to measure")
    p.add_argument("--keep", action="store_true", help="keep the work folder with the last copies")
    args = p.parse_args()
    brimly = find_brimly(args.brimly)
    photos = [path for path in dict.fromkeys(BATCH_PHOTOS) if os.path.isfile(path)]
    if not photos:
        sys.exit("no bench photos found: install plasma-workspace-wallpapers and mate-backgrounds")
    work = Path(tempfile.mkdtemp(prefix="brimly-kept-"))
    load_before = os.getloadavg()
    try:
        for key, (title, extra) in REQUIREMENTS.items():
            rows = []
            for photo in photos:
                name = Path(photo).parent.parent.parent.name if "contents" in photo else Path(photo).stem
                times = {"kept": [], "fresh": []}
                results = {}
                for _ in range(args.runs):
                    for mode, flags in (("kept", []), ("fresh", ["--reencode"])):
                        result, wall = fit_once(brimly, photo, extra + flags, work / key / name / mode)
                        times[mode].append(wall)
                        results[mode] = result
                rows.append((name, os.path.getsize(photo), results, times))
            print(f"\n{title} ({len(photos)} photos, {args.runs} runs per photo and mode)")
            print(f"{'photo':<14} {'original':>10} {'kept?':>6} {'copy':>10} {'re-encode':>10}"
                  f" {'t copy':>8} {'t encode':>9}")
            kept_rows = []
            for name, original, results, times in rows:
                k, f = results["kept"], results["fresh"]
                if not (k["ok"] and f["ok"]):
                    print(f"{name:<14} failed: {k['message']} / {f['message']}")
                    continue
                tk, tf = statistics.median(times["kept"]), statistics.median(times["fresh"])
                print(f"{name:<14} {original:>10} {str(k['kept']):>6} {k['bytes']:>10}"
                      f" {f['bytes']:>10} {tk * 1000:>7.0f}ms {tf * 1000:>8.0f}ms")
                if k["kept"]:
                    kept_rows.append((original, k["bytes"], f["bytes"], tk, tf))
            print(f"kept: {len(kept_rows)} of {len(rows)}")
            if kept_rows:
                kept_bytes = sum(r[1] for r in kept_rows)
                fresh_bytes = sum(r[2] for r in kept_rows)
                original_bytes = sum(r[0] for r in kept_rows)
                tk = statistics.median(r[3] for r in kept_rows)
                tf = statistics.median(r[4] for r in kept_rows)
                print(f"bytes of the kept copies: {kept_bytes} (originals {original_bytes}, "
                      f"re-encodes of the same photos {fresh_bytes}, kept / re-encode "
                      f"{kept_bytes / fresh_bytes:.2f})")
                print(f"median time per copy: kept {tk * 1000:.0f} ms, encoded {tf * 1000:.0f} ms, "
                      f"ratio {tk / tf:.2f}")
            batch_timing(brimly, [photos[i] for i, r in enumerate(rows) if r[2]["kept"]["kept"]],
                         extra, args.runs, work / key / "batch")
    finally:
        load_after = os.getloadavg()
        print(f"\nload average (1, 5, 15 min) before {load_before[0]:.1f} {load_before[1]:.1f} "
              f"{load_before[2]:.1f}, after {load_after[0]:.1f} {load_after[1]:.1f} "
              f"{load_after[2]:.1f}; {os.cpu_count()} cores")
        if args.keep:
            print(f"copies kept in {work}")
        else:
            shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()
