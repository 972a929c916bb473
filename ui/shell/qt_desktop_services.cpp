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

void raise(QFileDialog* panel) {
    panel->show();
    panel->raise();
    panel->activateWindow();
}

} // namespace

QtDesktopServices::QtDesktopServices(QWidget* window) : window_(window) {}

QtDesktopServices::~QtDesktopServices() {
    delete filesPanel_.data();
    delete folderPanel_.data();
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

void QtDesktopServices::chooseFiles(const OpenPanelRequest& request,
                                    std::function<void(const QList<QUrl>&)> onChosen) {
    if (filesPanel_)
        return raise(filesPanel_);
    auto* panel = new FilesAndFoldersDialog(window_, request.title);
    panel->setAttribute(Qt::WA_DeleteOnClose);
    panel->setOption(QFileDialog::DontUseNativeDialog); // a native dialog cannot pick both kinds
    panel->setOption(QFileDialog::ReadOnly, !request.canCreateDirectories);
    panel->setFileMode(request.allowsMultipleSelection ? QFileDialog::ExistingFiles
                                                       : QFileDialog::ExistingFile);
    panel->setAcceptMode(QFileDialog::AcceptOpen);
    if (!request.prompt.isEmpty())
        panel->setLabelText(QFileDialog::Accept, request.prompt);
    if (request.canChooseFiles) {
        const QStringList filters = nameFilters(request.allowedMimeTypes);
        if (!filters.isEmpty())
            panel->setNameFilters(filters);
    } else {
        panel->setFileMode(QFileDialog::Directory);
        panel->setOption(QFileDialog::ShowDirsOnly);
    }
    panel->setDirectory(QDir::homePath());
    QObject::connect(panel, &QDialog::accepted, panel, [panel, onChosen] {
        QList<QUrl> urls = panel->chosen();
        // A panel confirmed with nothing selected may answer with the folder it shows; taking
        // it would add that folder with every subfolder. Nothing selected adds nothing (a
        // folder is chosen from the folder that holds it).
        if (urls.size() == 1 &&
            QDir(urls[0].toLocalFile()) == QDir(panel->directory().absolutePath()))
            urls.clear();
        if (!urls.isEmpty() && onChosen)
            onChosen(urls);
    });
    filesPanel_ = panel;
    panel->open(); // window-modal when it has a window, returns at once
}

void QtDesktopServices::chooseFolder(const OpenPanelRequest& request,
                                     std::function<void(const QString&)> onChosen) {
    if (folderPanel_)
        return raise(folderPanel_);
    auto* panel = new QFileDialog(window_, request.title);
    panel->setAttribute(Qt::WA_DeleteOnClose);
    panel->setOption(QFileDialog::DontUseNativeDialog);
    panel->setFileMode(QFileDialog::Directory);
    panel->setOption(QFileDialog::ShowDirsOnly);
    panel->setOption(QFileDialog::ReadOnly, !request.canCreateDirectories);
    panel->setAcceptMode(QFileDialog::AcceptOpen);
    if (!request.prompt.isEmpty())
        panel->setLabelText(QFileDialog::Accept, request.prompt);
    panel->setDirectory(QDir::homePath());
    // A window of its own: the main window stays usable while it is open.
    panel->setWindowModality(Qt::NonModal);
    QObject::connect(panel, &QFileDialog::fileSelected, panel, [onChosen](const QString& folder) {
        if (!folder.isEmpty() && QFileInfo(folder).isDir() && onChosen)
            onChosen(QFileInfo(folder).absoluteFilePath());
    });
    folderPanel_ = panel;
    panel->show();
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
