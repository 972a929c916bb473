// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop services of the windowed application: file dialogs and the desktop's own
// handlers for files, folders and links.
#pragma once

#include "desktop_services.h"

#include <QByteArray>
#include <QPointer>
#include <QWidget>

#include <QFileDialog>

namespace brimly {

/// Implements the model's DesktopServices with file dialogs and QDesktopServices. A dialog is the
/// desktop's own dialog where the platform theme offers one (GTK 3 under GNOME, the XDG desktop
/// portal under KDE), except one that picks files and folders together, which no desktop dialog
/// does: that one, and every dialog where the desktop has no dialog, is Qt's own, opened large
/// enough for its columns. Dialogs never block the caller: the files dialog
/// is window-modal over the main window, the folder dialog is a separate window; each reports
/// the choice later on the main thread. Asking for a dialog of a kind that is already open brings
/// that dialog to the front instead of opening a second one. Main thread only.
class QtDesktopServices : public DesktopServices {
  public:
    /// `window` is the parent of the dialogs; it may be set later with setWindow().
    explicit QtDesktopServices(QWidget* window = nullptr);
    ~QtDesktopServices() override;

    void setWindow(QWidget* window) { window_ = window; }

    void chooseFiles(const FileDialogRequest& request,
                     std::function<void(const QList<QUrl>&)> onChosen) override;
    void chooseFolder(const FileDialogRequest& request,
                      std::function<void(const QString&)> onChosen) override;
    void chooseSaveFile(const FileDialogRequest& request, const QString& suggestedName,
                        std::function<void(const QString&)> onChosen) override;
    void ask(const QString& title, const QString& text, const QStringList& choices,
             std::function<void(int)> onAnswer) override;
    void openInImageViewer(const QString& file) override;
    bool revealFolder(const QString& folder) override;
    void openLink(const QUrl& link) override;

    /// The dialog that is open for files or for a folder, if any (for tests).
    QFileDialog* filesDialog() const { return filesDialog_; }
    QFileDialog* folderDialog() const { return folderDialog_; }

    /// The Qt platform theme to ask for before the application is created so that file dialogs
    /// are the desktop's own in the session `desktop` (XDG_CURRENT_DESKTOP, names separated by
    /// ':'), or empty to keep Qt's choice. Qt itself picks its GTK 3 theme, with GTK's dialogs,
    /// under GNOME and the desktops built on GTK; under KDE, which has no Qt 6 theme of its own
    /// on this system, it is the XDG desktop portal ("xdgdesktopportal"), whose dialogs are
    /// KDE's and which falls back to Qt's own dialog when no portal runs. Empty when the user
    /// chose a theme (`chosenTheme`, QT_QPA_PLATFORMTHEME).
    static QByteArray platformThemeFor(const QByteArray& desktop, const QByteArray& chosenTheme);

    /// Name filters for the dialog: the extensions of `mimeTypes` ("inode/directory" is left out,
    /// folders are always shown), followed by "All files (*)". Empty when no type is given.
    static QStringList nameFilters(const QStringList& mimeTypes);

  private:
    QPointer<QWidget> window_;
    QPointer<QFileDialog> filesDialog_;
    QPointer<QFileDialog> folderDialog_;
};

} // namespace brimly
