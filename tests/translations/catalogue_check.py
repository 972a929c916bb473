#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks Brimly's translation catalogues (translations/brimly_<lang>.ts).

A catalogue passes when every message is translated (no unfinished, vanished or obsolete
entry), every translation carries the placeholders of its source (%1…%9, %L1, %n, rich-text
tags, & accelerators), and, given lupdate and the sources, it holds exactly the texts the code
has today.

    catalogue_check.py [--finished] [--lupdate LUPDATE --source DIR...] CATALOGUE.ts...

--finished lets no unfinished entry through, whatever the language (for catalogues edited by
hand, such as those of Qt's own texts in translations/qt/).
"""
import argparse
import collections
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree

# Languages whose catalogues are still being translated: their unfinished entries are let
# through (every other check still applies). Translators take their language out when done.
STILL_TO_TRANSLATE = set()

PLACEHOLDER = re.compile(r"%L?[1-9n]")
TAG = re.compile(r"</?([A-Za-z][A-Za-z0-9]*)\b[^>]*>")


def placeholders(text):
    return collections.Counter(PLACEHOLDER.findall(text))


def tags(text):
    return collections.Counter(m.group(0).startswith("</") and "/" + m.group(1).lower()
                               or m.group(1).lower() for m in TAG.finditer(text))


def accelerators(text):
    # "&&" is a literal ampersand; "&x" marks x as the accelerator.
    return len(re.findall(r"&(?=\S)", text.replace("&&", "")))


def language_of(path, root):
    language = root.get("language")
    if language:
        return language
    name = os.path.basename(path)
    return name[len("brimly_"):-len(".ts")] if name.startswith("brimly_") else name


def messages(root):
    """(context, source, comment, numerus, translation element) of every message."""
    for context in root.iter("context"):
        name = context.findtext("name", "")
        for message in context.iter("message"):
            yield (name, message.findtext("source", ""), message.findtext("comment", ""),
                   message.get("numerus") == "yes", message.find("translation"))


def problems_of(path, finished=False):
    """Everything wrong with the catalogue at `path`, one line each; with `finished`, an
    unfinished entry is wrong in every language."""
    root = ElementTree.parse(path).getroot()
    language = language_of(path, root)
    found = []
    for context, source, _comment, numerus, translation in messages(root):
        where = f"{os.path.basename(path)}: {context}: “{source}”"
        kind = translation.get("type") if translation is not None else "unfinished"
        if kind in ("vanished", "obsolete"):
            found.append(f"{where}: {kind}: no longer in the code")
            continue
        if kind == "unfinished":
            if finished or language not in STILL_TO_TRANSLATE:
                found.append(f"{where}: unfinished")
            continue
        forms = ([f.text or "" for f in translation.iter("numerusform")] if numerus
                 else [translation.text or ""])
        for index, form in enumerate(forms):
            if not form:
                found.append(f"{where}: empty translation")
                continue
            wanted = placeholders(source)
            have = placeholders(form)
            if numerus:
                count = "%Ln" if wanted["%Ln"] else "%n"
                wanted[count] = max(wanted[count], 1)
                # A form for one or two may say the number in words ("une seule", "صورة
                # واحدة"); the last form, the general one, always shows the count.
                if index < len(forms) - 1 and not have[count]:
                    wanted[count] = 0
            if +have != +wanted:
                found.append(f"{where}: placeholders {sorted(have.elements())} "
                             f"where the source has {sorted(wanted.elements())}")
            if tags(form) != tags(source):
                found.append(f"{where}: tags {sorted(tags(form).elements())} where the source "
                             f"has {sorted(tags(source).elements())}")
            if accelerators(source) != accelerators(form):
                found.append(f"{where}: {accelerators(form)} & accelerators where the source "
                             f"has {accelerators(source)}")
    return found


def keys(path):
    root = ElementTree.parse(path).getroot()
    return {(c, s, m, n) for c, s, m, n, t in messages(root)
            if t is None or t.get("type") not in ("vanished", "obsolete")}


def staleness_of(path, lupdate, sources):
    """The catalogue's texts against those lupdate finds in `sources` now."""
    with tempfile.TemporaryDirectory() as folder:
        fresh = os.path.join(folder, os.path.basename(path))
        shutil.copyfile(path, fresh)
        options = ["-silent", "-locations", "none", "-no-obsolete"]
        if os.path.basename(path) == "brimly_en.ts":
            options.append("-pluralonly")
        subprocess.run([lupdate, *options, *sources, "-ts", fresh], check=True,
                       stdout=subprocess.DEVNULL)
        before, after = keys(path), keys(fresh)
    found = []
    for context, source, _comment, _numerus in sorted(after - before):
        found.append(f"{os.path.basename(path)}: {context}: “{source}”: in the code but not in the "
                     "catalogue (cmake --build build --target update_translations)")
    for context, source, _comment, _numerus in sorted(before - after):
        found.append(f"{os.path.basename(path)}: {context}: “{source}”: no longer in the code "
                     "(cmake --build build --target update_translations)")
    return found


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--finished", action="store_true")
    parser.add_argument("--lupdate")
    parser.add_argument("--source", action="append", default=[], dest="sources",
                        help="a folder of sources lupdate reads (repeat for several)")
    parser.add_argument("catalogues", nargs="+")
    arguments = parser.parse_args()
    found = []
    for path in arguments.catalogues:
        found += problems_of(path, arguments.finished)
        if arguments.lupdate:
            found += staleness_of(path, arguments.lupdate, arguments.sources)
    for line in found:
        print(line)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
