# SPDX-License-Identifier: GPL-3.0-or-later
# "Fit for Upload with Brimly" in the Files (Nautilus) context menu of images and folders.
# Installed into nautilus-python's extension folder; needs python3-nautilus.
#
# The selection goes to the brimly program as plain file-system paths in one argument list (no
# shell); a running window adds them to its batch, otherwise a new one opens with them.

import os
import subprocess

IMAGE_TYPES = {
    "image/jpeg",
    "image/png",
    "image/heic",
    "image/heif",
    "image/tiff",
    "image/bmp",
    "image/gif",
}
LABEL = "Fit for Upload with Brimly"


def local_paths(files):
    """The file-system paths of the selected images and folders; None when any entry is not
    a local image or folder (remote locations, other files), so that the action is offered
    only for a selection Brimly can take whole."""
    paths = []
    for f in files:
        location = f.get_location()
        path = location.get_path() if location is not None else None
        if not path:
            return None
        if not (f.is_directory() or f.get_mime_type() in IMAGE_TYPES):
            return None
        paths.append(path)
    return paths or None


def command_for(paths):
    # "--" ends brimly's options, so a file named like an option is still a file.
    return ["brimly", "--", *paths]


def launch(paths):
    subprocess.Popen(
        command_for(paths),
        stdin=subprocess.DEVNULL,
        stdout=subprocess.DEVNULL,
        stderr=subprocess.DEVNULL,
        start_new_session=True,
        cwd=os.path.expanduser("~"),
    )


try:
    import gi

    gi.require_version("Nautilus", "4.0")
    from gi.repository import GObject, Nautilus
except (ImportError, ValueError):  # outside Files: the functions above stay usable
    Nautilus = None

if Nautilus is not None:

    class BrimlyMenuProvider(GObject.GObject, Nautilus.MenuProvider):
        def get_file_items(self, files):
            paths = local_paths(files)
            if paths is None:
                return []
            item = Nautilus.MenuItem(
                name="Brimly::FitForUpload",
                label=LABEL,
                tip="Make upload-ready copies of the selection",
                icon="brimly",
            )
            item.connect("activate", lambda _item: launch(paths))
            return [item]

        def get_background_items(self, current_folder):
            return self.get_file_items([current_folder])
