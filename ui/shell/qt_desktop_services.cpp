// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt_desktop_services.h"

#include "recipe_file.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeDatabase>
#include <QPushButton>
#include <QTimer>
#include <QTreeView>

#include <algorithm>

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

/// Smallest size of Qt's own dialog: room for the places on the left and, in the detail
/// view, the name, size, type and date columns side by side. The desktop's own dialogs size
/// themselves.
constexpr QSize ownDialogSize(880, 560);

/// Widens the columns of Qt's own dialog's detail view to their contents, never narrowing one,
/// and gives the name the rest of the width (elided only where there is no more): Qt's own
/// widths cut types and dates off however wide the dialog is. Runs each time a folder has been
/// listed.
void fitColumns(QFileDialog* dialog) {
    auto* view = dialog->findChild<QTreeView*>(QStringLiteral("treeView"));
    if (!view)
        return;
    QHeaderView* header = view->header();
    const QAbstractItemView* list = view; // the size of a column's contents is public there
    int others = 0;
    for (int column = 1; column < header->count(); ++column) {
        if (header->isSectionHidden(column))
            continue;
        const int wanted =
            std::max(header->sectionSizeHint(column), list->sizeHintForColumn(column));
        if (wanted > header->sectionSize(column))
            header->resizeSection(column, wanted);
        others += header->sectionSize(column);
    }
    header->resizeSection(0,
                          std::max(header->sectionSizeHint(0), view->viewport()->width() - others));
}

/// Once a dialog is shown: where it is Qt's own dialog, fits its columns whenever it lists a
/// folder. The desktop's dialogs have no such widgets.
void fitColumnsWhenListed(QFileDialog* dialog) {
    auto* files = dialog->findChild<QFileSystemModel*>();
    if (!files || !dialog->findChild<QTreeView*>(QStringLiteral("treeView")))
        return;
    QObject::connect(files, &QFileSystemModel::directoryLoaded, dialog,
                     [dialog] { fitColumns(dialog); });
    QTimer::singleShot(0, dialog, [dialog] { fitColumns(dialog); }); // once it is laid out
}

/// Uses the desktop's dialog (the platform theme's) unless `ownDialog`; Qt's own dialog is the
/// fallback where the desktop has none.
void chooseDialog(QFileDialog* dialog, bool ownDialog) {
    dialog->setOption(QFileDialog::DontUseNativeDialog, ownDialog);
}

/// Shows the dialog; Qt's own dialog at least at ownDialogSize (sized once its options are set:
/// setting them may lay it out anew) and with its columns fitted.
void show(QFileDialog* dialog, bool windowModal) {
    dialog->resize(dialog->sizeHint().expandedTo(ownDialogSize));
    if (windowModal)
        dialog->open(); // window-modal when it has a window, returns at once
    else
        dialog->show();
    fitColumnsWhenListed(dialog);
}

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

QByteArray QtDesktopServices::platformThemeFor(const QByteArray& desktop,
                                               const QByteArray& chosenTheme) {
    if (!chosenTheme.trimmed().isEmpty())
        return {};
    for (const QByteArray& name : desktop.split(':')) {
        if (name.trimmed().compare("KDE", Qt::CaseInsensitive) == 0)
            return QByteArrayLiteral("xdgdesktopportal");
    }
    return {};
}

QStringList QtDesktopServices::nameFilters(const QStringList& mimeTypes) {
    QStringList patterns;
    const QMimeDatabase database;
    const QString recipeType = QString::fromLatin1(recipeFileMimeType.data());
    for (const QString& name : mimeTypes) {
        if (name == u"inode/directory")
            continue;
        // Brimly's own type is known to the database only once the package installed it.
        const QStringList globs = name == recipeType
                                      ? QStringList{QStringLiteral("*.") +
                                                    QString::fromLatin1(recipeFileExtension.data())}
                                      : database.mimeTypeForName(name).globPatterns();
        for (const QString& pattern : globs) {
            if (!patterns.contains(pattern))
                patterns.append(pattern);
        }
    }
    if (patterns.isEmpty())
        return {};
    const QString list = patterns.join(u' ');
    return {mimeTypes.contains(recipeType)
                ? QCoreApplication::translate("brimly::QtDesktopServices", "Brimly recipes (%1)")
                      .arg(list)
                : QCoreApplication::translate("brimly::QtDesktopServices", "Images (%1)").arg(list),
            QCoreApplication::translate("brimly::QtDesktopServices", "All files (*)")};
}

void QtDesktopServices::chooseFiles(const FileDialogRequest& request,
                                    std::function<void(const QList<QUrl>&)> onChosen) {
    if (filesDialog_)
        return raise(filesDialog_);
    auto* dialog = new FilesAndFoldersDialog(window_, request.title);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // The desktops' dialogs pick either files or folders; one that picks both is Qt's own.
    chooseDialog(dialog, request.choosesFiles && request.choosesFolders);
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
        QList<QUrl> urls = dialog->chosen();
        // A dialog confirmed with nothing selected may answer with the folder it shows; taking
        // it would add that folder with every subfolder. Nothing selected adds nothing (a
        // folder is chosen from the folder that holds it).
        if (urls.size() == 1 &&
            QDir(urls[0].toLocalFile()) == QDir(dialog->directory().absolutePath()))
            urls.clear();
        if (!urls.isEmpty() && onChosen)
            onChosen(urls);
    });
    filesDialog_ = dialog;
    show(dialog, true);
}

void QtDesktopServices::chooseFolder(const FileDialogRequest& request,
                                     std::function<void(const QString&)> onChosen) {
    if (folderDialog_)
        return raise(folderDialog_);
    auto* dialog = new QFileDialog(window_, request.title);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    chooseDialog(dialog, false);
    dialog->setFileMode(QFileDialog::Directory);
    dialog->setOption(QFileDialog::ShowDirsOnly);
    dialog->setOption(QFileDialog::ReadOnly, !request.createsFolders);
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    if (!request.acceptLabel.isEmpty())
        dialog->setLabelText(QFileDialog::Accept, request.acceptLabel);
    dialog->setDirectory(!request.startFolder.isEmpty() && QFileInfo(request.startFolder).isDir()
                             ? request.startFolder
                             : QDir::homePath());
    // A window of its own: the main window stays usable while it is open.
    dialog->setWindowModality(Qt::NonModal);
    QObject::connect(dialog, &QFileDialog::fileSelected, dialog, [onChosen](const QString& folder) {
        if (!folder.isEmpty() && QFileInfo(folder).isDir() && onChosen)
            onChosen(QFileInfo(folder).absoluteFilePath());
    });
    folderDialog_ = dialog;
    show(dialog, false);
}

void QtDesktopServices::chooseSaveFile(const FileDialogRequest& request,
                                       const QString& suggestedName,
                                       std::function<void(const QString&)> onChosen) {
    auto* dialog = new QFileDialog(window_, request.title);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    chooseDialog(dialog, false);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setFileMode(QFileDialog::AnyFile);
    if (!request.acceptLabel.isEmpty())
        dialog->setLabelText(QFileDialog::Accept, request.acceptLabel);
    const QStringList filters = nameFilters(request.allowedMimeTypes);
    if (!filters.isEmpty())
        dialog->setNameFilters(filters);
    dialog->setDirectory(QDir::homePath());
    dialog->selectFile(suggestedName);
    QObject::connect(dialog, &QFileDialog::fileSelected, dialog, [onChosen](const QString& file) {
        if (!file.isEmpty() && onChosen)
            onChosen(file);
    });
    show(dialog, true);
}

void QtDesktopServices::ask(const QString& title, const QString& text, const QStringList& choices,
                            std::function<void(int)> onAnswer) {
    auto* box = new QMessageBox(window_);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setIcon(QMessageBox::Question);
    box->setText(title);
    box->setInformativeText(text);
    box->setWindowModality(Qt::WindowModal);
    QList<QAbstractButton*> buttons;
    for (qsizetype i = 0; i < choices.size(); ++i) {
        const bool last = i + 1 == choices.size() && choices.size() > 1;
        buttons.append(
            box->addButton(choices[i], last ? QMessageBox::RejectRole : QMessageBox::AcceptRole));
    }
    if (!buttons.isEmpty()) {
        box->setDefaultButton(qobject_cast<QPushButton*>(buttons.first()));
        box->setEscapeButton(buttons.last());
    }
    QObject::connect(box, &QMessageBox::buttonClicked, box,
                     [buttons, onAnswer](QAbstractButton* clicked) {
                         const qsizetype index = buttons.indexOf(clicked);
                         if (index >= 0 && onAnswer)
                             onAnswer(int(index));
                     });
    box->open();
}

void QtDesktopServices::openInImageViewer(const QString& file) {
    QDesktopServices::openUrl(QUrl::fromLocalFile(file));
}

bool QtDesktopServices::revealFolder(const QString& folder) {
    return QDesktopServices::openUrl(QUrl::fromLocalFile(folder));
}

void QtDesktopServices::openLink(const QUrl& link) {
    QDesktopServices::openUrl(link);
}

} // namespace brimly
