# SPDX-License-Identifier: GPL-3.0-or-later
"""The Files (Nautilus) extension, run without Files: which selections get the action, and
that the selection reaches the brimly program as the same paths, whatever they are called."""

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


if __name__ == "__main__":
    unittest.main(verbosity=2)
