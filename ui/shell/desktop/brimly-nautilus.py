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
# The menu item's label and tooltip by language; the labels are the KDE service menu's.
TEXTS = {
    "en": ("Fit for Upload with Brimly", "Make upload-ready copies of the selection"),
    "ar": ("ملاءمة للرفع باستخدام Brimly", "إنشاء نسخ جاهزة للرفع من العناصر المحددة"),
    "bn": ("Brimly দিয়ে আপলোডের জন্য ফিট করুন", "নির্বাচিত ফাইলগুলোর আপলোডের জন্য প্রস্তুত কপি তৈরি করুন"),
    "de": ("Mit Brimly für den Upload anpassen", "Upload-fertige Kopien der Auswahl erstellen"),
    "es": ("Ajustar para subir con Brimly", "Crear copias de la selección listas para subir"),
    "fr": ("Ajuster pour la mise en ligne avec Brimly",
           "Créer des copies de la sélection prêtes à mettre en ligne"),
    "hi": ("Brimly से अपलोड के लिए फ़िट करें", "चुनी गई फ़ाइलों की अपलोड के लिए तैयार कॉपियाँ बनाएँ"),
    "pt_BR": ("Ajustar para envio com o Brimly", "Criar cópias da seleção prontas para envio"),
    "ru": ("Подогнать для загрузки с помощью Brimly", "Создать готовые к загрузке копии выбранных файлов"),
    "zh_CN": ("用 Brimly 适配上传", "为所选项目制作可直接上传的副本"),
}


def language(environ=os.environ):
    """The language of TEXTS that gettext would choose: the first of LANGUAGE's list (when the
    locale is not C), or else of LC_ALL, LC_MESSAGES and LANG, that is in TEXTS as it stands
    (pt_BR) or as its language alone (de_AT is de); English otherwise."""
    locale = next((environ[k] for k in ("LC_ALL", "LC_MESSAGES", "LANG") if environ.get(k)), "")
    if locale in ("", "C", "POSIX") or locale.startswith("C."):
        return "en"  # gettext leaves LANGUAGE unread in the C locale
    for name in (environ.get("LANGUAGE") or locale).split(":"):
        name = name.split(".")[0].split("@")[0]  # de_DE.UTF-8@euro is de_DE
        if name in ("C", "POSIX"):
            return "en"
        for candidate in (name, name.split("_")[0]):
            if candidate in TEXTS:
                return candidate
    return "en"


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
            label, tip = TEXTS[language()]
            item = Nautilus.MenuItem(
                name="Brimly::FitForUpload", label=label, tip=tip, icon="brimly"
            )
            item.connect("activate", lambda _item: launch(paths))
            return [item]

        def get_background_items(self, current_folder):
            return self.get_file_items([current_folder])
