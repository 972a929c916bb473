// SPDX-License-Identifier: GPL-3.0-or-later
// The content of the main window: the requirements sidebar, the divider and the main column
// with its header, the empty state or the batch workspace, and the footer. The whole content is
// a drop target for files and folders, and it presents the crop editor as a sheet.
#pragma once

#include "crop_editor.h"
#include "image_item.h"

#include <QPointer>
#include <QWidget>

#include <optional>

class QAbstractButton;
class QLabel;
class QMimeData;
class QPushButton;

namespace brimly {

class AppModel;
class BatchFooter;
class BatchWorkspace;
class CropEditor;
class EmptyState;

/// See the file comment. Holds no batch state beyond two view states: whether an accepted
/// drag hovers (targeted()) and the item whose crop sheet is open (cropItem()). Main thread
/// only.
class ContentView : public QWidget {
    Q_OBJECT
  public:
    explicit ContentView(AppModel& model, QWidget* parent = nullptr);

    AppModel& model() const { return model_; }
    bool targeted() const { return targeted_; }
    const std::optional<ImageItem>& cropItem() const { return cropItem_; }
    CropEditor* cropEditor() const { return cropEditor_; }

    /// Opens the crop sheet for `item`, sized from the exact-pixel fields (600 for a field that
    /// is not a whole number).
    void openCropEditor(const ImageItem& item);

    QWidget* sidebar() const { return sidebar_; }
    QWidget* header() const { return header_; }
    QLabel* titleLabel() const { return title_; }
    QLabel* subtitleLabel() const { return subtitle_; }
    QPushButton* addButton() const { return add_; }
    QAbstractButton* clearButton() const { return clear_; }
    EmptyState* emptyState() const { return empty_; }
    BatchWorkspace* workspace() const { return workspace_; }
    BatchFooter* footer() const { return footer_; }
    QWidget* dropOverlay() const { return overlay_; }

    /// At least 860 × 600 (unless compact), and never less than every region's own minimum (the
    /// preview card's, the list's rows, the footer's message), so the window scrolls rather than
    /// squeeze them.
    QSize minimumSizeHint() const override;
    /// Compact, for a screen smaller than 860 × 600: the minimum is only the regions' own.
    void setCompact(bool compact);
    bool isCompact() const { return compact_; }
    /// None: the window gives the content its whole height, and its minimum decides when it
    /// scrolls (the preferred height of the wrapped texts inside does not).
    int heightForWidth(int) const override { return -1; }

    /// Whether `mime` carries file locations, which is what the drop target accepts.
    static bool carriesFiles(const QMimeData* mime);

  protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    void refresh();
    void setTargeted(bool targeted);

    AppModel& model_;
    bool targeted_ = false;
    bool compact_ = false;
    std::optional<ImageItem> cropItem_;
    QPointer<CropEditor> cropEditor_;

    QWidget* sidebar_;
    QWidget* header_;
    QLabel* title_;
    QLabel* subtitle_;
    QPushButton* add_;
    QAbstractButton* clear_;
    EmptyState* empty_;
    BatchWorkspace* workspace_;
    BatchFooter* footer_;
    QWidget* overlay_;
};

} // namespace brimly
