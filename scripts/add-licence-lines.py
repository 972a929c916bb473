#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Puts the licence line at the top of every source file that lacks it (after a #! line).

    python3 scripts/add-licence-lines.py          add it where it is missing
    python3 scripts/add-licence-lines.py --check  list the files without it and fail
"""
import subprocess
import sys
from pathlib import Path

TAG = "SPDX-License-Identifier: GPL-3.0-or-later"
ROOT = Path(__file__).resolve().parent.parent


def comment_for(path: Path):
    name = path.name
    if path.suffix in (".cpp", ".h"):
        return "// "
    if name == "CMakeLists.txt" or path.suffix in (".cmake", ".sh", ".py") or name == "run":
        return "# "
    return None


def sources():
    listed = subprocess.run(
        ["git", "ls-files", "--cached", "--others", "--exclude-standard"],
        cwd=ROOT, capture_output=True, text=True, check=True).stdout.split("\n")
    for entry in listed:
        if not entry:
            continue
        path = ROOT / entry
        if path.is_file() and not path.is_symlink() and comment_for(path) and \
                "fixtures" not in path.parts:
            yield path


def main():
    check = "--check" in sys.argv[1:]
    missing = []
    for path in sources():
        text = path.read_text(encoding="utf-8")
        if TAG in "\n".join(text.split("\n")[:3]):
            continue
        missing.append(path)
        if check:
            continue
        line = comment_for(path) + TAG + "\n"
        if text.startswith("#!"):
            first, _, rest = text.partition("\n")
            text = first + "\n" + line + rest
        else:
            text = line + text
        path.write_text(text, encoding="utf-8")
    if check and missing:
        for path in missing:
            print(f"licence line missing: {path.relative_to(ROOT)} "
                  "(python3 scripts/add-licence-lines.py)", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
