// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop services the batch model needs: file and folder dialogs, opening a file in the
// image viewer, revealing a folder and opening a link. The windowed application provides an
// implementation with real dialogs; tests provide one with canned answers.
#pragma once

#include <functional>

#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

namespace brimly {

/// How a file dialog is set up.
struct FileDialogRequest {
    QString title;
    QString acceptLabel; ///< text of the confirm button; empty for the default
    bool multipleSelection = false;
    bool choosesFiles = true;
    bool choosesFolders = false;
    bool createsFolders = false;
    QStringList allowedMimeTypes; ///< for files, e.g. "image/jpeg"; empty allows any file
    QString startFolder;          ///< the folder the dialog opens in; empty for the home folder
};

/// Desktop services, all called on the main thread. Dialogs must not block the caller: they
/// return at once and report the user's choice later through the callback, on the main thread.
class DesktopServices {
  public:
    virtual ~DesktopServices() = default;

    /// Shows a file dialog for files and/or folders. Calls `onChosen` with the chosen
    /// locations only when the user confirms; a cancelled dialog never calls it.
    virtual void chooseFiles(const FileDialogRequest& request,
                             std::function<void(const QList<QUrl>&)> onChosen) = 0;

    /// Shows a dialog that picks one folder. Calls `onChosen` with its path only when the user
    /// confirms a folder.
    virtual void chooseFolder(const FileDialogRequest& request,
                              std::function<void(const QString&)> onChosen) = 0;

    /// Shows a dialog that picks a file to write, starting with `suggestedName`. Calls
    /// `onChosen` with its path only when the user confirms (having agreed to replace a file
    /// that exists).
    virtual void chooseSaveFile(const FileDialogRequest& request, const QString& suggestedName,
                                std::function<void(const QString&)> onChosen) = 0;

    /// Asks a question with the buttons `choices` (the first is the default, the last cancels)
    /// and calls `onAnswer` with the index of the one chosen.
    virtual void ask(const QString& title, const QString& text, const QStringList& choices,
                     std::function<void(int)> onAnswer) = 0;

    /// Opens `file` in the desktop's image viewer. The outcome is not reported.
    virtual void openInImageViewer(const QString& file) = 0;

    /// Shows `folder` in the file manager. False when no file manager could be asked to.
    virtual bool revealFolder(const QString& folder) = 0;

    /// Opens a web or mail link.
    virtual void openLink(const QUrl& link) = 0;
};

} // namespace brimly
