#include "qt_desktop_services.h"

#include <QAbstractItemView>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QMimeDatabase>

namespace brimly {

namespace {

/// A file dialog that confirms whatever is selected, folders included. Qt's own dialog in
/// ExistingFiles mode opens a selected folder on "Open" instead of returning it; this one
/// returns files and folders alike, and a folder is still entered by double-clicking it.
class FilesAndFoldersDialog : public QFileDialog {
  public:
    using QFileDialog::QFileDialog;

    QList<QUrl> chosen() const { return chosen_; }

    void accept() override {
        // A folder path typed by hand, with nothing picked in the file list, is opened for
        // browsing as in any file dialog.
        if (!listSelection()) {
            const auto* edit = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            const QString typed = edit ? edit->text().trimmed() : QString();
            if (!typed.isEmpty() && QFileInfo(QDir(directory()).absoluteFilePath(typed)).isDir())
                return QFileDialog::accept();
        }
        const QStringList selected = selectedFiles();
        QList<QUrl> urls;
        for (const QString& path : selected) {
            const QFileInfo info(path);
            if (!info.exists())
                return QFileDialog::accept(); // lets the dialog explain what is wrong
            urls.append(QUrl::fromLocalFile(info.absoluteFilePath()));
        }
        // Nothing selected but a folder shown: confirming picks nothing, like cancelling.
        chosen_ = urls;
        QDialog::accept();
    }

  private:
    /// Whether the user picked entries in the dialog's file list (either of its two views).
    bool listSelection() const {
        for (const char* name : {"listView", "treeView"}) {
            const auto* view = findChild<QAbstractItemView*>(QLatin1String(name));
            if (!view || !view->isVisible() || !view->selectionModel())
                continue;
            // Typing a path selects it in the model even when it is not in the shown folder;
            // only entries of the shown folder were picked by the user.
            const QModelIndexList rows = view->selectionModel()->selectedRows();
            if (std::any_of(rows.begin(), rows.end(), [view](const QModelIndex& row) {
                    return row.parent() == view->rootIndex();
                }))
                return true;
        }
        return false;
    }

    QList<QUrl> chosen_;
};

void raise(QFileDialog* dialog) {
    dialog->show();
    dialog->raise();
    dialog->activateWindow();
}

} // namespace

QtDesktopServices::QtDesktopServices(QWidget* window) : window_(window) {}

QtDesktopServices::~QtDesktopServices() {
    delete filesDialog_.data();
    delete folderDialog_.data();
}

QStringList QtDesktopServices::nameFilters(const QStringList& mimeTypes) {
    QStringList patterns;
    const QMimeDatabase database;
    for (const QString& name : mimeTypes) {
        if (name == u"inode/directory")
            continue;
        const QMimeType type = database.mimeTypeForName(name);
        for (const QString& pattern : type.globPatterns()) {
            if (!patterns.contains(pattern))
                patterns.append(pattern);
        }
    }
    if (patterns.isEmpty())
        return {};
    return {QStringLiteral("Images (") + patterns.join(u' ') + u')',
            QStringLiteral("All files (*)")};
}

void QtDesktopServices::chooseFiles(const FileDialogRequest& request,
                                    std::function<void(const QList<QUrl>&)> onChosen) {
    if (filesDialog_)
        return raise(filesDialog_);
    auto* dialog = new FilesAndFoldersDialog(window_, request.title);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setOption(QFileDialog::DontUseNativeDialog); // a native dialog cannot pick both kinds
    dialog->setOption(QFileDialog::ReadOnly, !request.createsFolders);
    dialog->setFileMode(request.multipleSelection ? QFileDialog::ExistingFiles
                                                       : QFileDialog::ExistingFile);
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    if (!request.acceptLabel.isEmpty())
        dialog->setLabelText(QFileDialog::Accept, request.acceptLabel);
    if (request.choosesFiles) {
        const QStringList filters = nameFilters(request.allowedMimeTypes);
        if (!filters.isEmpty())
            dialog->setNameFilters(filters);
    } else {
        dialog->setFileMode(QFileDialog::Directory);
        dialog->setOption(QFileDialog::ShowDirsOnly);
    }
    dialog->setDirectory(QDir::homePath());
    QObject::connect(dialog, &QDialog::accepted, dialog, [dialog, onChosen] {
        const QList<QUrl> urls = dialog->chosen();
        if (!urls.isEmpty() && onChosen)
            onChosen(urls);
    });
    filesDialog_ = dialog;
    dialog->open(); // window-modal when it has a window, returns at once
}

void QtDesktopServices::chooseFolder(const FileDialogRequest& request,
                                     std::function<void(const QString&)> onChosen) {
    if (folderDialog_)
        return raise(folderDialog_);
    auto* dialog = new QFileDialog(window_, request.title);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setFileMode(QFileDialog::Directory);
    dialog->setOption(QFileDialog::ShowDirsOnly);
    dialog->setOption(QFileDialog::ReadOnly, !request.createsFolders);
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    if (!request.acceptLabel.isEmpty())
        dialog->setLabelText(QFileDialog::Accept, request.acceptLabel);
    dialog->setDirectory(QDir::homePath());
    // A window of its own: the main window stays usable while it is open.
    dialog->setWindowModality(Qt::NonModal);
    QObject::connect(dialog, &QFileDialog::fileSelected, dialog, [onChosen](const QString& folder) {
        if (!folder.isEmpty() && QFileInfo(folder).isDir() && onChosen)
            onChosen(QFileInfo(folder).absoluteFilePath());
    });
    folderDialog_ = dialog;
    dialog->show();
}

void QtDesktopServices::openInImageViewer(const QString& file) {
    QDesktopServices::openUrl(QUrl::fromLocalFile(file));
}

void QtDesktopServices::revealFolder(const QString& folder) {
    QDesktopServices::openUrl(QUrl::fromLocalFile(folder));
}

void QtDesktopServices::openLink(const QUrl& link) {
    QDesktopServices::openUrl(link);
}

} // namespace brimly
