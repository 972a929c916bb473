# SPDX-License-Identifier: GPL-3.0-or-later
"""The Files (Nautilus) extension, run without Files: which selections get the action, that the
selection reaches the brimly program as the same paths, whatever they are called, and which
language its label is in."""

import importlib.util
import os
import stat
import subprocess
import sys
import tempfile
import time
import unittest

EXTENSION = sys.argv.pop(1)
spec = importlib.util.spec_from_file_location("brimly_nautilus", EXTENSION)
extension = importlib.util.module_from_spec(spec)
spec.loader.exec_module(extension)


class Location:
    def __init__(self, path):
        self.path = path

    def get_path(self):
        return self.path


class Selected:
    def __init__(self, path, mime="image/jpeg", directory=False):
        self.path, self.mime, self.directory = path, mime, directory

    def get_location(self):
        return Location(self.path)

    def is_directory(self):
        return self.directory

    def get_mime_type(self):
        return self.mime


class Selection(unittest.TestCase):
    def test_which_selections_get_the_action(self):
        photo = Selected("/home/u/a.jpg")
        folder = Selected("/home/u/Trip", "inode/directory", directory=True)
        cases = [
            ([photo], ["/home/u/a.jpg"]),
            ([photo, folder, Selected("/x/b.heic", "image/heic")],
             ["/home/u/a.jpg", "/home/u/Trip", "/x/b.heic"]),
            ([photo, Selected("/home/u/notes.txt", "text/plain")], None),  # not all images
            ([Selected(None)], None),  # a remote location has no local path
            ([], None),
        ]
        for files, expected in cases:
            with self.subTest(files=[f.path for f in files]):
                self.assertEqual(extension.local_paths(files), expected)

    def test_paths_reach_the_program_unchanged(self):
        with tempfile.TemporaryDirectory() as bin_dir:
            record = os.path.join(bin_dir, "args")
            fake = os.path.join(bin_dir, "brimly")
            with open(fake, "w") as f:
                f.write("#!/usr/bin/env python3\nimport sys\n"
                        "import os\n"
                        f"open({record!r} + '.part', 'wb').write('\\0'.join(sys.argv[1:]).encode())\n"
                        f"os.rename({record!r} + '.part', {record!r})\n")
            os.chmod(fake, stat.S_IRWXU)
            paths = ["/t/-n.jpg", "/t/a b;rm -rf ~.jpg", "/t/line\nbreak.png", "/t/$(x).gif"]
            old_path = os.environ["PATH"]
            os.environ["PATH"] = bin_dir + os.pathsep + old_path
            try:
                extension.launch(paths)
            finally:
                os.environ["PATH"] = old_path
            for _ in range(200):
                if os.path.exists(record):
                    break
                time.sleep(0.05)
            with open(record, "rb") as f:
                self.assertEqual(f.read().decode().split("\0"), ["--", *paths])


class Language(unittest.TestCase):
    def test_the_label_follows_the_language_as_gettext_chooses_it(self):
        cases = [
            ({}, "en"),
            ({"LANG": "de_DE.UTF-8"}, "de"),
            ({"LANG": "de_AT.UTF-8"}, "de"),  # the language alone when the country has none
            ({"LANG": "pt_BR.UTF-8"}, "pt_BR"),
            ({"LANG": "pt_PT.UTF-8"}, "en"),  # Brazilian Portuguese is not Portugal's
            ({"LANG": "zh_CN.UTF-8"}, "zh_CN"),
            ({"LANG": "zh_TW.UTF-8"}, "en"),
            ({"LANG": "fr_FR.UTF-8@euro"}, "fr"),
            ({"LANG": "ja_JP.UTF-8"}, "en"),
            # LC_ALL over LC_MESSAGES over LANG; LANGUAGE's list over them all, in its order.
            ({"LANG": "de_DE.UTF-8", "LC_MESSAGES": "ru_RU.UTF-8"}, "ru"),
            ({"LANG": "de_DE.UTF-8", "LC_MESSAGES": "ru_RU.UTF-8", "LC_ALL": "ar_EG.UTF-8"}, "ar"),
            ({"LANG": "de_DE.UTF-8", "LANGUAGE": "sv:hi_IN:bn"}, "hi"),
            ({"LANG": "de_DE.UTF-8", "LANGUAGE": "sv"}, "en"),  # the list, not the locale, decides
            ({"LANG": "de_DE.UTF-8", "LANGUAGE": ""}, "de"),
            # In the C locale gettext does not read LANGUAGE.
            ({"LANG": "C.UTF-8", "LANGUAGE": "de"}, "en"),
            ({"LC_ALL": "C", "LANG": "de_DE.UTF-8"}, "en"),
        ]
        for environ, expected in cases:
            with self.subTest(environ=environ):
                self.assertEqual(extension.language(environ), expected)


if __name__ == "__main__":
    unittest.main(verbosity=2)
