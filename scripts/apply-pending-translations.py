#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the translations in translations/pending.json into the catalogues.

pending.json holds {"<context>": {"<source>": {"<lang>": "text" or ["form", ...]}}}: texts the
code gained while the catalogues were being translated elsewhere. Run it after the catalogues
hold those sources (cmake --build build --target update_translations): each entry found
unfinished and empty in translations/brimly_<lang>.ts gets its translation and is marked
finished. Nothing else in a catalogue changes; an entry already translated is left as it is and
named, as is a pending entry the catalogue lacks.

    python3 scripts/apply-pending-translations.py [--pending FILE] [CATALOGUE.ts ...]
"""

import argparse
import html
import json
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent

CONTEXT = re.compile(r"(<context>\s*<name>(.*?)</name>)(.*?)(</context>)", re.S)
MESSAGE = re.compile(r"<message(?P<attributes>[^>]*)>(?P<body>.*?)</message>", re.S)
SOURCE = re.compile(r"<source>(.*?)</source>", re.S)
COMMENT = re.compile(r"<comment>(.*?)</comment>", re.S)
TRANSLATION = re.compile(
    r"(?P<indent>[ \t]*)<translation(?P<attributes>[^>]*?)(?:/>|>(?P<text>.*?)</translation>)",
    re.S)


def escaped(text):
    """Text as lupdate writes it in a .ts file."""
    return (text.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")
            .replace('"', "&quot;").replace("'", "&apos;"))


def translation_element(indent, translation):
    if isinstance(translation, list):
        forms = "".join(f"{indent}    <numerusform>{escaped(form)}</numerusform>\n"
                        for form in translation)
        return f"{indent}<translation>\n{forms}{indent}</translation>"
    return f"{indent}<translation>{escaped(translation)}</translation>"


def is_empty(match):
    text = match.group("text") or ""
    return not re.sub(r"<numerusform>\s*</numerusform>|<numerusform/>", "", text).strip()


def apply(catalogue, pending, notes):
    language = re.search(r'<TS[^>]*\blanguage="([^"]+)"', catalogue)
    language = language.group(1) if language else ""
    found = set()
    filled = 0

    def message(context, match):
        nonlocal filled
        body = match.group("body")
        source = SOURCE.search(body)
        if not source or COMMENT.search(body):
            return match.group(0)
        key = (context, html.unescape(source.group(1)))
        entry = pending.get(key[0], {}).get(key[1])
        if entry is None or language not in entry:
            return match.group(0)
        found.add(key)
        translation = TRANSLATION.search(body)
        if not translation:
            return match.group(0)
        if 'type="unfinished"' not in translation.group("attributes") or not is_empty(translation):
            notes.append(f"{language}: {context}: “{key[1]}”: already translated, left as it is")
            return match.group(0)
        filled += 1
        body = (body[:translation.start()] +
                translation_element(translation.group("indent"), entry[language]) +
                body[translation.end():])
        return f"<message{match.group('attributes')}>{body}</message>"

    def context(match):
        name = html.unescape(match.group(2))
        messages = MESSAGE.sub(lambda m: message(name, m), match.group(3))
        return match.group(1) + messages + match.group(4)

    result = CONTEXT.sub(context, catalogue)
    for name, sources in pending.items():
        for source, translations in sources.items():
            if language in translations and (name, source) not in found:
                notes.append(f"{language}: {name}: “{source}”: not in the catalogue "
                             "(run update_translations first)")
    return result, filled


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--pending", type=pathlib.Path,
                        default=ROOT / "translations" / "pending.json")
    parser.add_argument("catalogues", nargs="*", type=pathlib.Path)
    arguments = parser.parse_args()
    pending = json.loads(arguments.pending.read_text(encoding="utf-8"))
    catalogues = arguments.catalogues or sorted(
        path for path in (ROOT / "translations").glob("brimly_*.ts")
        if path.name != "brimly_en.ts")
    notes = []
    for path in catalogues:
        text, filled = apply(path.read_text(encoding="utf-8"), pending, notes)
        if filled:
            path.write_text(text, encoding="utf-8")
        print(f"{path.name}: {filled} translations written")
    for note in notes:
        print(note, file=sys.stderr)
    return 1 if notes else 0


if __name__ == "__main__":
    sys.exit(main())
