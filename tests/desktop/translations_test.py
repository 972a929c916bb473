# SPDX-License-Identifier: GPL-3.0-or-later
"""The desktop files outside the window speak every language of the set: each translatable text
of the menu entry, the file managers' actions, the software centres' listing and the recipe file
type has one translation in each language, no more and no other, and the file managers' labels
and the words of each language's glossary agree with them.

    translations_test.py DESKTOP_DIR GLOSSARY_DIR
"""

import configparser
import importlib.util
import os
import re
import sys
import unittest
import xml.etree.ElementTree as ET

DESKTOP = sys.argv.pop(1)
GLOSSARY = sys.argv.pop(1)
LANGUAGES = {"de", "es", "fr", "pt_BR", "ru", "zh_CN", "ar", "hi", "bn"}
XML_LANG = "{http://www.w3.org/XML/1998/namespace}lang"
# Keys of desktop entries that hold text a person reads.
LOCALIZED_KEYS = {"Name", "GenericName", "Comment", "Keywords"}
BRAND = "Brimly"


def read_entry(name):
    parser = configparser.RawConfigParser(delimiters=("=",), interpolation=None)
    parser.optionxform = str  # keys keep their case
    with open(os.path.join(DESKTOP, name), encoding="utf-8") as f:
        parser.read_file(f)
    return parser


def translations(section, key):
    """{language: value} of the key's localized forms, Key[lang]=value."""
    found = {}
    for name, value in section.items():
        match = re.fullmatch(re.escape(key) + r"\[([^]]+)\]", name)
        if match:
            found[match.group(1)] = value
    return found


def glossary(lang):
    """{English term: chosen word} from the language's glossary table."""
    terms = {}
    with open(os.path.join(GLOSSARY, lang + ".md"), encoding="utf-8") as f:
        for line in f:
            cells = [c.strip() for c in line.strip().strip("|").split("|")]
            if len(cells) == 3 and cells[0] not in ("English", "---"):
                terms[cells[0]] = cells[1]
    return terms


def load_extension():
    spec = importlib.util.spec_from_file_location(
        "brimly_nautilus", os.path.join(DESKTOP, "brimly-nautilus.py"))
    module = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(module)
    return module


class DesktopEntries(unittest.TestCase):
    def test_every_text_has_each_language_once(self):
        for file in ("brimly.desktop", "brimly-fit-for-upload.desktop"):
            entry = read_entry(file)
            for group in entry.sections():
                section = entry[group]
                for key in LOCALIZED_KEYS & set(section.keys()):
                    with self.subTest(file=file, group=group, key=key):
                        english = section[key]
                        found = translations(section, key)
                        if english == BRAND:  # the name is the same in every language
                            self.assertEqual(found, {})
                            continue
                        self.assertEqual(set(found), LANGUAGES)
                        for lang, text in found.items():
                            self.assertNotEqual(text, english, lang)
                            if key == "Keywords":
                                self.assertTrue(text.endswith(";"), lang)
                                self.assertIn("JPEG", text.split(";"), lang)

    def test_the_file_managers_say_the_same_in_each_language(self):
        action = read_entry("brimly-fit-for-upload.desktop")["Desktop Action fitForUpload"]
        kde = dict(translations(action, "Name"), en=action["Name"])
        texts = load_extension().TEXTS
        self.assertEqual(set(texts), LANGUAGES | {"en"})
        for lang, (label, tip) in texts.items():
            with self.subTest(lang=lang):
                self.assertEqual(label, kde[lang])
                if lang != "en":
                    self.assertNotEqual(tip, texts["en"][1])


class XmlFiles(unittest.TestCase):
    def assert_translated(self, parent, tags, where):
        """Each element of `tags` under `parent` without xml:lang has its translations beside
        it: as many per language as there are untranslated ones, in every language of the set
        and in no other."""
        for tag in tags:
            elements = [e for e in parent if e.tag == tag]
            source = [e for e in elements if XML_LANG not in e.attrib]
            if not source:
                continue
            with self.subTest(where=where, tag=tag):
                counts = {}
                for e in elements:
                    if XML_LANG in e.attrib:
                        counts[e.attrib[XML_LANG]] = counts.get(e.attrib[XML_LANG], 0) + 1
                        self.assertTrue((e.text or "").strip(), e.attrib[XML_LANG])
                self.assertEqual(counts, {lang: len(source) for lang in LANGUAGES})

    def test_the_listing_is_translated_to_the_last_list_item(self):
        root = ET.parse(os.path.join(DESKTOP, "app.brimly.Brimly.metainfo.xml")).getroot()
        self.assertEqual([e.text for e in root.iter("name")], [BRAND])
        self.assert_translated(root, ["summary"], "component")
        for path in (".//description", ".//description/ul", ".//screenshot", ".//keywords"):
            parents = root.findall(path)
            self.assertTrue(parents, path)
            for i, parent in enumerate(parents):
                self.assert_translated(parent, ["p", "li", "caption", "keyword"], f"{path}[{i}]")

    def test_the_recipe_type_is_named_with_each_languages_word_for_recipe(self):
        root = ET.parse(os.path.join(DESKTOP, "brimly.xml")).getroot()
        mime = root.find("{http://www.freedesktop.org/standards/shared-mime-info}mime-type")
        self.assert_translated(
            mime, ["{http://www.freedesktop.org/standards/shared-mime-info}comment"], "mime-type")
        for comment in mime:
            lang = comment.attrib.get(XML_LANG)
            if lang:
                with self.subTest(lang=lang):
                    self.assertIn(glossary(lang)["recipe"].lower(), comment.text.lower())


class Glossaries(unittest.TestCase):
    def test_each_language_names_the_programs_own_words(self):
        for lang in LANGUAGES:
            with self.subTest(lang=lang):
                terms = glossary(lang)
                for term in ("copy", "fit", "recipe", "verified", "limit", "kept"):
                    self.assertTrue(terms.get(term), term)
                words = list(terms.values())
                self.assertEqual(len(words), len(set(words)), "two terms share a word")


if __name__ == "__main__":
    unittest.main(verbosity=2)
