// SPDX-License-Identifier: GPL-3.0-or-later
// The compare view: the current item's fitted copy beside its original, at the same zoom and
// place, split by a divider or side by side, with the tile where they differ most one key away.
#pragma once

#include "compare_source.h"

#include <QPointF>
#include <QWidget>

#include <optional>

class QLabel;
class QPushButton;

namespace brimly {

class AppModel;
class CompareCanvas;

/// Covers the workspace while open. Shows model.current(): its working copy decoded from the
/// bytes a save would give, against the source drawn at the copy's pixel size (and frame) or,
/// on request, at its own size. Loads only while shown.
///
/// Keys: Esc closes; 0 fits, 1, 2 and 4 zoom to 100 %, 200 % and 400 % (one copy pixel to one,
/// two or four device pixels), Ctrl+= and Ctrl+- step, as Ctrl+wheel does; [ and ] (or
/// Shift+Left and Shift+Right) move the divider; S switches split and side by side; holding O
/// shows the original in place of the copy; W shows the worst part, M the map of differences;
/// Left and Right go to the previous and next item; Ctrl+arrow keys, and Up and Down, move
/// around a picture larger than the view.
class CompareView : public QWidget {
    Q_OBJECT
  public:
    enum class Layout { Split, SideBySide };
    /// Zoom steps: 0 fits the picture into the view; 1, 2 and 4 are device pixels per pixel.
    static constexpr int fitZoom = 0;

    /// Decodes through `load`; by default through the model's engine.
    explicit CompareView(AppModel& model, CompareLoader::Load load = {}, QWidget* parent = nullptr);

    /// Shows the view over its parent, for the model's current item.
    void open();
    void close();

    Layout layout() const { return layout_; }
    void setLayout(Layout layout);
    int zoom() const { return zoom_; }
    void setZoom(int zoom);
    /// The zoom steps in order: Fit, 100 %, 200 %, 400 %.
    void stepZoom(int steps);
    /// The place shown at the centre of each side, as a fraction of the picture (0…1).
    QPointF center() const { return center_; }
    void setCenter(QPointF center);
    /// Where the split divider stands, as a fraction of the view's width.
    double divider() const { return divider_; }
    void setDivider(double fraction);
    bool flickering() const { return flicker_; }
    bool ownSize() const { return ownSize_; }
    void setOwnSize(bool on);
    bool showsMap() const { return showMap_; }
    void setShowsMap(bool on);
    /// Pans to the tile where the copy differs most, at 100 % at least, the divider through it.
    void showWorstPart();

    const ComparePictures& pictures() const { return pictures_; }
    const TileDifferences& differences() const { return differences_; }
    bool isLoading() const { return loader_.isLoading(); }
    CompareCanvas* canvas() const { return canvas_; }
    QLabel* originalFacts() const { return originalFacts_; }
    QLabel* copyFacts() const { return copyFacts_; }
    QPushButton* worstButton() const { return worst_; }

  Q_SIGNALS:
    void closed();

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    friend class CompareCanvas;
    void follow();
    void reload();
    void refreshControls();
    void goToItem(int step);
    /// Moves the place shown by a step of the view's size across and down.
    void pan(int across, int down);

    AppModel& model_;
    CompareLoader loader_;
    ComparePictures pictures_;
    TileDifferences differences_;
    std::optional<Uuid> shownId_;
    QByteArray shownDigest_;
    bool shownOwnSize_ = false;
    QString status_; // shown in place of the pictures while there are none
    Layout layout_ = Layout::Split;
    int zoom_ = fitZoom;
    QPointF center_{0.5, 0.5};
    double divider_ = 0.5;
    bool flicker_ = false;
    bool ownSize_ = false;
    bool showMap_ = false;

    CompareCanvas* canvas_;
    QLabel* title_;
    QPushButton* split_;
    QPushButton* sideBySide_;
    QPushButton* zoomButtons_[4];
    QPushButton* worst_;
    QPushButton* map_;
    QPushButton* ownSizeButton_;
    QPushButton* close_;
    QLabel* originalFacts_;
    QLabel* copyFacts_;
};

/// The pictures of the compare view, painted at its zoom and place.
class CompareCanvas : public QWidget {
  public:
    explicit CompareCanvas(CompareView& view);

    /// Logical pixels per picture pixel at the view's zoom.
    double scale() const;
    /// Where the picture stands in side `side` (0: original, 1: copy), in the canvas's
    /// coordinates. The original is on the side a reader starts from: the left, or the right
    /// right to left; the pictures themselves never mirror.
    QRectF pictureRect(int side) const;
    /// The divider's x in the canvas.
    double dividerX() const;
    /// The area of one side in the canvas (the whole canvas in a split).
    QRectF sideArea(int side) const;
    /// Whether side `side` is the one on the left.
    bool isLeftSide(int side) const { return (side == 0) != isRightToLeft(); }
    /// The picture's size in pixels: the original's at its own size, the copy's otherwise.
    QSizeF pictureSize() const;
    /// Where the map of differences stands, in the canvas; empty when there are none.
    QRectF mapRect() const;
    /// Where the tag saying which side is which stands in side `side`: at the top corner of the
    /// picture as far as it is in view, on the side's outer corner.
    QRectF tagRect(int side) const;
    /// Where the pictures held stand in side `side`: the picture's rect, or the part of it a
    /// first decode of the part in view holds.
    QRectF heldRect(int side) const;
    /// Logical pixels per pixel of a picture of `picture` pixels at the Fit zoom.
    double fittedScale(QSizeF picture) const;
    /// The part of a picture of `picture` pixels in view at the view's zoom and place, with a
    /// margin, in its pixels.
    QRect partInView(QSizeF picture) const;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

  private:
    friend class CompareView;
    void forgetFitted();
    const QImage& fitted(const QImage& image, QSize size, int slot) const;
    void paintSide(QPainter& painter, int side, const QImage& image, int slot) const;
    void paintMap(QPainter& painter) const;
    QString tagText(int side) const;

    CompareView& view_;
    enum class Drag { None, Divider, Pan } drag_ = Drag::None;
    QPointF dragStart_;
    QPointF centerAtStart_;
    // Each side's picture scaled once to its fitted size, for the Fit zoom.
    mutable QImage fittedImages_[2];
    mutable const void* fittedFrom_[2] = {nullptr, nullptr};
};

} // namespace brimly
