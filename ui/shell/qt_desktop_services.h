// The desktop services of the windowed application: Qt file dialogs and the desktop's own
// handlers for files, folders and links.
#pragma once

#include "desktop_services.h"

#include <QPointer>
#include <QWidget>

#include <QFileDialog>

namespace brimly {

/// Implements the model's DesktopServices with Qt's own file dialog (so one dialog can pick files
/// and folders together) and QDesktopServices. Dialogs never block the caller: the files dialog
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
    void openInImageViewer(const QString& file) override;
    void revealFolder(const QString& folder) override;
    void openLink(const QUrl& link) override;

    /// The dialog that is open for files or for a folder, if any (for tests).
    QFileDialog* filesDialog() const { return filesDialog_; }
    QFileDialog* folderDialog() const { return folderDialog_; }

    /// Name filters for the dialog: the extensions of `mimeTypes` ("inode/directory" is left out,
    /// folders are always shown), followed by "All files (*)". Empty when no type is given.
    static QStringList nameFilters(const QStringList& mimeTypes);

  private:
    QPointer<QWidget> window_;
    QPointer<QFileDialog> filesDialog_;
    QPointer<QFileDialog> folderDialog_;
};

} // namespace brimly
