// SPDX-License-Identifier: GPL-3.0-or-later
// The sheet that moves the exact-size crop window of one image.
#pragma once

#include "focus_ring.h"

#include "fit_engine.h"
#include "fit_types.h"
#include "image_item.h"
#include "sheet.h"

#include <QDialog>
#include <QImage>
#include <QPixmap>
#include <QWidget>

#include <functional>
#include <memory>

class QLabel;
class QPushButton;
class QSlider;
class QTimer;

namespace brimly {

class TextBlock;

class PreviewLoader;

/// The crop area: the picture fitted into the area, the part outside the frame dimmed, and the
/// frame of the target ratio with a white border. Dragging the frame moves it; it never leaves
/// the picture. Shows a spinner while loading and the error text when loading failed.
class CropArea : public QWidget {
    Q_OBJECT
  public:
    /// Where the picture and the frame are drawn in an area of `area`, for a preview of
    /// `image` pixels, target ratio `ratio` (width / height) and `position`.
    struct Geometry {
        QRectF picture;
        QRectF frame;
        qreal slackX = 0;
        qreal slackY = 0;
    };
    static Geometry computeGeometry(const QSizeF& area, const QSizeF& image, qreal ratio,
                                    const CropPosition& position);

    /// A drag of the pointer starts after it has moved this far from where it was pressed.
    static constexpr qreal dragThreshold = 10;

    explicit CropArea(qreal ratio, QWidget* parent = nullptr);

    void setImage(const QImage& image);
    const QImage& image() const { return image_; }
    void setError(const QString& error);
    const QString& error() const { return error_; }

    CropPosition position() const { return position_; }
    void setPosition(const CropPosition& position);
    Geometry geometry() const;
    bool isDragging() const { return dragStart_.has_value(); }

  Q_SIGNALS:
    /// The user dragged the frame to `position` (already set).
    void positionDragged(const brimly::CropPosition& position);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    /// Arrow keys move the frame 1 % of its free room, Page Up and Page Down 10 %.
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

  private:
    bool loading() const { return image_.isNull() && error_.isEmpty(); }
    void updateSpinner();

    qreal ratio_;
    QImage image_;
    QPixmap scaled_; // image_ at the size it is drawn
    QString error_;
    CropPosition position_;
    std::optional<QPointF> pressPoint_; // pressed on the frame, drag not yet begun or under way
    bool dragging_ = false;
    FocusRing focusRing_{this};
    std::optional<CropPosition> dragStart_; // the position when the drag began
    QTimer* spinner_;
    int spinnerStep_ = 0;
};

/// The modal sheet for one image in exact mode: "Position the crop", the crop area, the slider
/// for the axis that has slack (or a note when the shapes already match), a hint, and "Cancel" /
/// "Use crop". Starts from the item's crop; only "Use crop" hands a position to `apply`.
/// The preview (1600 pixels at most) is decoded through `preview` off the main thread; closing
/// the sheet cancels it. Main thread only.
class CropEditor : public Sheet {
    Q_OBJECT
  public:
    using Apply = std::function<void(const CropPosition&)>;

    CropEditor(const ImageItem& item, qint64 width, qint64 height, FitEngine::Preview preview,
               Apply apply, QWidget* parent = nullptr);
    ~CropEditor() override;

    /// The crop area is 280 high, less (down to 120) where the window is too low for the sheet.
    void fitInto(const QSize& room) override;

    const ImageItem& item() const { return item_; }
    CropPosition position() const { return position_; }
    void setPosition(const CropPosition& position);

    /// Preview ratio against the target ratio: which control the slider row shows.
    enum class Axis { Horizontal, Vertical, None };
    static Axis axisFor(qreal imageRatio, qreal targetRatio);
    /// The axis of the loaded preview; None also while nothing is loaded.
    Axis axis() const;

    CropArea* area() const { return area_; }
    QWidget* sliderRow() const { return sliderRow_; }
    QSlider* slider() const { return slider_; }
    QLabel* note() const { return note_; }
    QLabel* subtitle() const { return subtitle_; }
    QPushButton* centerButton() const { return center_; }
    QPushButton* cancelButton() const { return cancel_; }
    QPushButton* useButton() const { return use_; }
    bool isLoading() const;

    /// Longest side of the preview the sheet decodes.
    static constexpr std::int64_t previewEdge = 1600;
    /// The hint under the frame: with a slider, and for an image already of the frame's shape.
    static QString sliderHint();
    static QString fixedHint();

  Q_SIGNALS:
    /// The preview finished loading, with an image or with an error.
    void previewLoaded();

  protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override;

  private:
    void startLoad();
    void loaded(const QImage& image, const QString& error);
    void refreshControls();

    ImageItem item_;
    qint64 width_;
    qint64 height_;
    Apply apply_;
    CropPosition position_;

    CropArea* area_;
    QLabel* subtitle_;
    QWidget* sliderRow_;
    QLabel* sliderStart_;
    QLabel* sliderEnd_;
    QSlider* slider_;
    QLabel* note_;
    QPushButton* center_;
    QPushButton* cancel_;
    QPushButton* use_;
    TextBlock* hint_;
    PreviewLoader* loader_;
    bool started_ = false;
};

} // namespace brimly
