// SPDX-License-Identifier: GPL-3.0-or-later
// The batch workspace: the large preview of the current image, the check strip, the queue
// header and the image list.
#pragma once

#include "coalesced_call.h"

#include "fit_engine.h"
#include "image_item.h"

#include <QWidget>

class QLabel;
class QPushButton;

namespace brimly {

class AppModel;
class BoundedPreview;
class CapsuleLabel;
class CompareView;
class ImageList;
class PreviewSwitch;

/// The card that shows the current image large: the fitted copy or the original on a soft
/// gradient, the preview bar along its bottom (the Fitted/Original switch and the size label,
/// or "Original preview") and, in its top-right corner, the "Adjust crop" and inspect buttons.
class PreviewCard : public QWidget {
    Q_OBJECT
  public:
    /// Decodes its preview through `preview` (the model's engine).
    explicit PreviewCard(FitEngine::Preview preview, QWidget* parent = nullptr);

    BoundedPreview* preview() const { return preview_; }
    PreviewSwitch* previewSwitch() const { return switch_; }
    CapsuleLabel* sizeLabel() const { return sizeLabel_; }
    CapsuleLabel* originalLabel() const { return originalLabel_; }
    QWidget* toolbar() const { return toolbar_; }
    QPushButton* cropButton() const { return crop_; }
    QPushButton* inspectButton() const { return inspect_; }
    QPushButton* compareButton() const { return compare_; }

    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    friend class BatchWorkspace;
    void placeLayers();

    int minimumHeight_;
    BoundedPreview* preview_;
    QWidget* bar_;
    PreviewSwitch* switch_;
    CapsuleLabel* sizeLabel_;
    CapsuleLabel* originalLabel_;
    QWidget* toolbar_;
    QPushButton* crop_;
    QPushButton* inspect_;
    QPushButton* compare_;
};

/// The workspace shown between the header and the footer while the batch holds images. It
/// reads the model on every change and calls its operations; "Adjust crop" is handed to the
/// owner through cropRequested().
class BatchWorkspace : public QWidget {
    Q_OBJECT
  public:
    explicit BatchWorkspace(AppModel& model, QWidget* parent = nullptr);

    PreviewCard* previewCard() const { return card_; }
    QWidget* checkStrip() const { return strip_; }
    QLabel* summaryLabel() const { return summary_; }
    QLabel* countLabel() const { return count_; }
    QLabel* savedLabel() const { return saved_; }
    ImageList* imageList() const { return list_; }
    /// The compare view of the current item, opened from the card (its button, a double-click
    /// on the preview, or Space in the workspace).
    CompareView* compareView() const { return compareView_; }

    /// The list shows this many rows without scrolling: the number of items, at most 2 while a
    /// message is shown and at most 3 otherwise (1 when compact), and at least 1.
    int visibleRows() const;

    /// On a screen too small for the window's usual minimum: the list shows one row and the
    /// preview card may shrink below its usual 140, so that the footer stays in view.
    void setCompact(bool compact);

  Q_SIGNALS:
    void cropRequested(const brimly::ImageItem& item);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void openCompare();
    void refresh();
    void refreshSoon();
    void refreshListHeight();

    AppModel& model_;
    bool compact_ = false;
    CoalescedCall refreshSoon_{this, [this] { refresh(); }};
    PreviewCard* card_;
    QWidget* strip_;
    QLabel* summary_;
    QLabel* count_;
    QLabel* saved_;
    ImageList* list_;
    CompareView* compareView_;
};

} // namespace brimly
