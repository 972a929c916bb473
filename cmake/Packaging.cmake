# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package: `cpack -G DEB` in the build folder (scripts/package.sh) turns what
# `cmake --install` puts under /usr into brimly_<version>_<arch>.deb.
#
# Depends: the shared libraries the two programs link, found by dpkg-shlibdeps, libvips at
# least at the version the build requires, and the icon font every symbol of the window is
# drawn from (icon-only buttons would be blank without it), and Qt's own translations (the
# dialog buttons and context menus Qt draws, in the user's language; Brimly's own catalogues
# are built into the programs).
# Recommends: what the desktop application uses when it is there and does without otherwise:
# Qt's GTK 3 and XDG desktop portal platform themes (the desktop's own file dialogs under
# GNOME and KDE; Qt's own dialog otherwise), the rounded face of the titles (the desktop's
# font otherwise), xdg-utils (opening copies in the image viewer and folders in the file
# manager), Qt's Wayland platform plugin (a native window in Wayland sessions, sharp at
# every scale; XWayland otherwise) and the Noto fonts of the scripts the desktop's font may lack
# (fonts-noto-core: Devanagari, Bengali, Arabic; fonts-noto-ui-core: the same with lines as high
# as Latin ones; fonts-noto-cjk: Chinese), without which text in those scripts shows as empty
# boxes or in a face that covers the script only in part.

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME brimly)
set(CPACK_PACKAGE_VENDOR Brimly)
set(CPACK_PACKAGE_CONTACT "Brimly <support@brimly.app>")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "upload-ready copies of your photos")
set(CPACK_PACKAGE_DESCRIPTION
    "Brimly turns a batch of photos into copies that meet one set of upload\n"
    "requirements: a file-size limit, a largest or an exact pixel size and a\n"
    "format. Each copy is the largest and, for JPEG, the highest-quality one that\n"
    "fits the limit, verified by re-reading the finished bytes, and carries no\n"
    "metadata. Originals are never changed and no file is ever overwritten.\n"
    "\n"
    "The package holds the desktop application, brimly, and its command-line\n"
    "front end, brimly-fit.")
string(JOIN "" CPACK_PACKAGE_DESCRIPTION ${CPACK_PACKAGE_DESCRIPTION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT) # brimly_<version>_<arch>.deb
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://brimly.app")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# libvips' own shlibs entry accepts any libvips42, but the engine needs 8.14's calls.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "libvips42 (>= 8.14), fonts-material-design-icons-iconfont, qt6-translations-l10n")
string(JOIN ", " CPACK_DEBIAN_PACKAGE_RECOMMENDS
    qt6-gtk-platformtheme qt6-xdgdesktopportal-platformtheme fonts-quicksand xdg-utils qt6-wayland
    python3-nautilus fonts-noto-core fonts-noto-ui-core fonts-noto-cjk)

# What Debian asks of every package's documentation folder: the licence and a changelog,
# compressed as Debian keeps it.
include(GNUInstallDirs)
include(${CMAKE_CURRENT_LIST_DIR}/ManPage.cmake)
configure_file(${CMAKE_CURRENT_LIST_DIR}/debian/changelog.in ${CMAKE_BINARY_DIR}/changelog @ONLY)
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/changelog.gz
    COMMAND ${GZIP_PROGRAM} -9 -n -c ${CMAKE_BINARY_DIR}/changelog > ${CMAKE_BINARY_DIR}/changelog.gz
    DEPENDS ${CMAKE_BINARY_DIR}/changelog)
add_custom_target(brimly-changelog ALL DEPENDS ${CMAKE_BINARY_DIR}/changelog.gz)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/debian/copyright ${CMAKE_BINARY_DIR}/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/brimly)

include(CPack)
