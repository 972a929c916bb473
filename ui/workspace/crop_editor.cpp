// SPDX-License-Identifier: GPL-3.0-or-later
#include "crop_editor.h"
#include "decimal_text.h"
#include "view_text.h"

#include "dark_button.h"
#include "fonts.h"
#include "palette.h"
#include "path_conversion.h"
#include "preview_loader.h"
#include "secondary_button.h"
#include "shapes.h"
#include "text_block.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QSlider>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace brimly {

namespace {

// Lets the user choose which part of an image a crop of fixed shape keeps. The position is a
// fraction from 0 to 1 of the room the frame has to move in, not a pixel offset, so it holds at
// any display size. CropArea draws picture and frame and reports keys and drags through
// positionDragged(); CropEditor brings these, the slider and the Center button together in its
// setPosition(), which updates area and controls. The preview is loaded on the first show, and
// "Use crop" stays disabled until it has arrived. The chosen position leaves the sheet only
// through apply_.
constexpr int sheetWidth = 560;
constexpr int sheetPadding = 24;
constexpr int sectionSpacing = 14;
constexpr int areaHeight = 280;
// The least the crop area gives way to keep the sheet inside a small window.
constexpr int minimumAreaHeight = 120;
constexpr qreal areaRadius = 10;
// The slider counts in whole numbers, so one unit is a thousandth of the frame's room.
constexpr int sliderSteps = 1000;
// Shapes whose ratios differ by no more than this count as equal, which leaves no axis to move
// along.
constexpr qreal ratioTolerance = 0.001;
// In widget pixels: less room than this counts as none. It also keeps the drag code from dividing
// by zero or by a rounding remainder.
constexpr qreal minimumSlack = 0.5;

QFont captionFont() {
    return systemFont(10);
}
QColor secondaryColor() {
    return Palette::muted();
}

} // namespace

// ---------------------------------------------------------------------------------------------
// CropArea

CropArea::Geometry CropArea::computeGeometry(const QSizeF& area, const QSizeF& image, qreal ratio,
                                             const CropPosition& position) {
    Geometry geometry;
    // Without a usable size or ratio the default Geometry is returned. Writing !(ratio > 0) rather
    // than ratio <= 0 also catches NaN.
    if (image.isEmpty() || area.isEmpty() || !(ratio > 0) || !std::isfinite(ratio))
        return geometry;
    // The whole picture is fitted into the area and centred. A 400 × 200 image in 512 × 280 gets
    // scale 1.28, so it is shown at 512 × 256 with its origin at (0, 12).
    const qreal scale = std::min(area.width() / image.width(), area.height() / image.height());
    const qreal dw = image.width() * scale;
    const qreal dh = image.height() * scale;
    const QPointF origin((area.width() - dw) / 2, (area.height() - dh) / 2);
    geometry.picture = QRectF(origin, QSizeF(dw, dh));
    // The largest frame of the wanted ratio inside the picture. It fills the picture in at least
    // one direction, so at most one slack is more than a rounding remainder. Ratio 1 on a picture
    // of 512 × 256 gives a 256 × 256 frame with slackX 256 and slackY 0; position x 0.5 then puts
    // its left edge 128 px in.
    const qreal fw = std::min(dh * ratio, dw);
    const qreal fh = std::min(dw / ratio, dh);
    geometry.slackX = std::max<qreal>(0, dw - fw);
    geometry.slackY = std::max<qreal>(0, dh - fh);
    geometry.frame = QRectF(origin.x() + position.x * geometry.slackX,
                            origin.y() + position.y * geometry.slackY, fw, fh);
    return geometry;
}

CropArea::CropArea(qreal ratio, QWidget* parent) : QWidget(parent), ratio_(ratio) {
    setObjectName(QStringLiteral("cropArea"));
    setFixedHeight(areaHeight);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setFocusPolicy(Qt::StrongFocus);
    spinner_ = new QTimer(this);
    spinner_->setInterval(80);
    connect(spinner_, &QTimer::timeout, this, [this] {
        spinnerStep_ = (spinnerStep_ + 1) % 12;
        update();
    });
}

void CropArea::setImage(const QImage& image) {
    image_ = image;
    // The cache is checked by size alone in paintEvent(), so a new image shown at the same size
    // would otherwise appear as the old one.
    scaled_ = QPixmap();
    error_.clear();
    setAccessibleName(image.isNull()
                          ? QString()
                          : tr("Crop selection. Use the arrow keys or the position slider below to "
                               "adjust."));
    updateSpinner();
    update();
}

void CropArea::setError(const QString& error) {
    // Image and error exclude each other: setImage() clears the error and this clears the image.
    image_ = QImage();
    error_ = error;
    setAccessibleName(error);
    updateSpinner();
    update();
}

// Does not emit positionDragged(), so the editor can pass a position back here from that signal
// without starting a loop.
void CropArea::setPosition(const CropPosition& position) {
    if (position_ == position)
        return;
    position_ = position;
    update();
}

// Hides QWidget::geometry(): within this class the name means picture and frame, in widget
// coordinates. It is worked out afresh from the current size, and is empty while there is no
// image.
CropArea::Geometry CropArea::geometry() const {
    return computeGeometry(QSizeF(size()), QSizeF(image_.size()), ratio_, position_);
}

void CropArea::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    updateSpinner();
}

void CropArea::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    spinner_->stop();
}

// The timer runs only while something is loading and the widget is visible. It has to be called
// after image_ or error_ changes and when the widget is shown.
void CropArea::updateSpinner() {
    if (loading() && isVisible())
        spinner_->start();
    else
        spinner_->stop();
}

void CropArea::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF bounds(rect());
    const QPainterPath background = continuousRoundedRect(bounds, areaRadius);
    painter.fillPath(background, QColor(0, 0, 0, qRound(255 * 0.06)));

    if (!error_.isEmpty()) {
        painter.setFont(systemFont(12));
        painter.setPen(secondaryColor());
        painter.drawText(rect().adjusted(16, 16, -16, -16), Qt::AlignCenter | Qt::TextWordWrap,
                         error_);
        return;
    }
    if (image_.isNull()) {
        // A small spinner: twelve spokes, the leading one darkest.
        const QPointF centre = bounds.center();
        for (int i = 0; i < 12; ++i) {
            const qreal angle = (i * 30.0) * M_PI / 180.0;
            // How many steps ago the spoke was the leading one; adding 12 keeps the remainder from
            // going negative. At step 3, spoke 3 has age 0 and opacity 0.75, spoke 2 has age 1,
            // and spoke 4 has age 11 and opacity 0.145.
            const int age = (spinnerStep_ - i + 12) % 12;
            painter.setPen(QPen(withOpacity(Palette::ink(), 0.75 - age * 0.055), 2, Qt::SolidLine,
                                Qt::RoundCap));
            // Angle 0 points up and angles grow clockwise, since y runs downwards.
            const QPointF direction(std::sin(angle), -std::cos(angle));
            painter.drawLine(centre + direction * 5, centre + direction * 10);
        }
        return;
    }

    const Geometry g = geometry();
    painter.save();
    painter.setClipPath(background);
    // The picture is scaled once per size, not on every step of a drag.
    const QSize shown = (g.picture.size() * devicePixelRatioF()).toSize();
    if (scaled_.isNull() || scaled_.size() != shown) {
        // The target already has the picture's proportions. Ignoring the aspect ratio makes the
        // result exactly that size, so the size check succeeds on the next paint.
        scaled_ = QPixmap::fromImage(
            image_.scaled(shown, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        scaled_.setDevicePixelRatio(devicePixelRatioF());
    }
    painter.drawPixmap(g.picture, scaled_, QRectF(QPointF(0, 0), QSizeF(scaled_.size())));
    QPainterPath dim;
    // The frame lies inside the picture and is counted twice under this rule, so it stays clear
    // and only what the crop cuts away is dimmed.
    dim.setFillRule(Qt::OddEvenFill);
    dim.addRect(g.picture);
    dim.addRect(g.frame);
    painter.fillPath(dim, QColor(0, 0, 0, qRound(255 * 0.5)));
    painter.restore();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(QColor(255, 255, 255), 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.setBrush(Qt::NoBrush);
    // Moved in by half the pen's width, so the whole 2 px outline lies inside the frame.
    painter.drawRect(g.frame.adjusted(1, 1, -1, -1));
    if (focusRing_.visible()) {
        painter.setRenderHint(QPainter::Antialiasing);
        // Inside the white outline: the frame may fill the whole area.
        FocusRing::paint(painter, g.frame.adjusted(2, 2, -2, -2), QPen(Palette::violet(), 3), 0);
    }
}

// Keys change the position in the same steps as the slider, 1 % and 10 % of the room.
void CropArea::keyPressEvent(QKeyEvent* event) {
    double step = 0;
    int sign = 0;
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Up:
        step = 0.01, sign = -1;
        break;
    case Qt::Key_Right:
    case Qt::Key_Down:
        step = 0.01, sign = 1;
        break;
    case Qt::Key_PageUp:
        step = 0.1, sign = -1;
        break;
    case Qt::Key_PageDown:
        step = 0.1, sign = 1;
        break;
    default:
        break;
    }
    const Geometry g = geometry();
    const bool horizontal = g.slackX > minimumSlack;
    const bool vertical = g.slackY > minimumSlack;
    // Keys without a use here go to the base class, which leaves them to the parent, so the dialog
    // still gets Escape and Enter. The same holds for arrow keys when the frame has no room.
    if (sign == 0 || image_.isNull() || (!horizontal && !vertical)) {
        QWidget::keyPressEvent(event);
        return;
    }
    // The frame moves along the one axis it has room on, whichever arrow is pressed.
    const double x = horizontal ? std::clamp(position_.x + sign * step, 0.0, 1.0) : position_.x;
    const double y = vertical ? std::clamp(position_.y + sign * step, 0.0, 1.0) : position_.y;
    setPosition(CropPosition(x, y));
    Q_EMIT positionDragged(position_);
    event->accept();
}

// A drag can begin only inside the frame. Other presses are ignored and so passed on to the
// parent.
void CropArea::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || image_.isNull() ||
        !geometry().frame.contains(event->position())) {
        event->ignore();
        return;
    }
    pressPoint_ = event->position();
    dragging_ = false;
    event->accept();
}

void CropArea::mouseMoveEvent(QMouseEvent* event) {
    if (!pressPoint_ || !(event->buttons() & Qt::LeftButton))
        return;
    const QPointF distance = event->position() - *pressPoint_;
    // Small movements during a click leave the position alone. Once the threshold is passed the
    // drag stays on, even if the pointer comes back to where it was pressed.
    if (!dragging_) {
        if (std::hypot(distance.x(), distance.y()) < dragThreshold)
            return;
        dragging_ = true;
    }
    if (!dragStart_)
        dragStart_ = position_;
    // Dividing by the slack turns pixels into a fraction of the room: with 256 px of slack and a
    // start at 0.5, dragging 64 px to the right gives 0.75.
    const Geometry g = geometry();
    // Each step starts from the position at the beginning of the drag plus the whole distance
    // dragged, so the frame stays under the pointer and never drifts.
    const double x = g.slackX > minimumSlack
                         ? std::clamp(dragStart_->x + distance.x() / g.slackX, 0.0, 1.0)
                         : 0.5;
    const double y = g.slackY > minimumSlack
                         ? std::clamp(dragStart_->y + distance.y() / g.slackY, 0.0, 1.0)
                         : 0.5;
    setPosition(CropPosition(x, y));
    Q_EMIT positionDragged(position_);
}

void CropArea::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return;
    // Press point and drag start are both dropped, so the next drag records its own start instead
    // of continuing from this one.
    pressPoint_.reset();
    dragging_ = false;
    dragStart_.reset();
}

// ---------------------------------------------------------------------------------------------
// CropEditor

QString CropEditor::sliderHint() {
    return tr("Drag the frame or use the slider. Only this image changes. Exact pixels stay fixed; "
              "nothing is stretched or enlarged.");
}

QString CropEditor::fixedHint() {
    return tr(
        "Only this image changes. Exact pixels stay fixed; nothing is stretched or enlarged.");
}

// Builds all controls in their state without a picture. refreshControls() has to come last, since
// it uses the area, the slider row, the hint and the "Use crop" button.
CropEditor::CropEditor(const ImageItem& item, qint64 width, qint64 height,
                       FitEngine::Preview preview, Apply apply, QWidget* parent)
    : Sheet(parent), item_(item), width_(width), height_(height), apply_(std::move(apply)),
      position_(item.crop), loader_(new PreviewLoader(std::move(preview), nullptr, 0, this)) {
    setObjectName(QStringLiteral("cropEditor"));
    setWindowTitle(tr("Position the crop"));
    setModal(true);
    setWindowModality(Qt::WindowModal);
    setFixedWidth(sheetWidth);

    // Header: title and subtitle, and the Center button.
    auto* title =
        makeLabel(tr("Position the crop"), systemFont(20, QFont::Bold), Palette::ink(), this);
    const QString name = displayText(QFileInfo(item.source).fileName());
    subtitle_ = makeLabel(tr("%1 × %2 px · %3").arg(numberText(width), numberText(height), name),
                          captionFont(), secondaryColor(), this);
    subtitle_->setObjectName(QStringLiteral("cropSubtitle"));
    subtitle_->setSizePolicy(QSizePolicy::Ignored,
                             QSizePolicy::Preferred); // one line, never widens the sheet
    auto* titles = new QVBoxLayout;
    titles->setSpacing(2);
    titles->addWidget(title);
    titles->addWidget(subtitle_);
    auto* center = new SecondaryButton(tr("Center"), this);
    center->setButtonSize(SecondaryButton::Size::Small);
    center_ = center;
    center_->setObjectName(QStringLiteral("centerButton"));
    // Keeps Enter for the default button when the focus is on this one.
    center_->setAutoDefault(false);
    connect(center_, &QPushButton::clicked, this, [this] { setPosition(CropPosition::center); });
    auto* header = new QHBoxLayout;
    header->addLayout(titles, 1);
    header->addWidget(center_, 0, Qt::AlignTop);

    // A height of 0 would divide by zero; axis() then reports None, so no slider is offered.
    const qreal ratio = height > 0 ? qreal(width) / qreal(height) : 1.0;
    area_ = new CropArea(ratio, this);
    area_->setPosition(position_);
    connect(area_, &CropArea::positionDragged, this,
            [this](const CropPosition& position) { setPosition(position); });

    // Slider row (or the note), filled in once the preview is known.
    sliderRow_ = new QWidget(this);
    sliderStart_ = makeLabel({}, captionFont(), Palette::ink(), sliderRow_);
    sliderEnd_ = makeLabel({}, captionFont(), Palette::ink(), sliderRow_);
    // The slider gives way, never the words at its ends.
    sliderStart_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    sliderEnd_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    slider_ = new QSlider(Qt::Horizontal, sliderRow_);
    slider_->setObjectName(QStringLiteral("cropSlider"));
    slider_->setRange(0, sliderSteps);
    // 1 % of the room per arrow press, 10 % per Page Up or Page Down.
    slider_->setSingleStep(sliderSteps / 100);
    slider_->setPageStep(sliderSteps / 10);
    note_ =
        makeLabel(tr("This image already has the requested shape. The whole image is included."),
                  captionFont(), secondaryColor(), sliderRow_);
    note_->setWordWrap(true);
    auto* sliderLayout = new QHBoxLayout(sliderRow_);
    sliderLayout->setContentsMargins(0, 0, 0, 0);
    sliderLayout->addWidget(sliderStart_);
    sliderLayout->addWidget(slider_, 1);
    sliderLayout->addWidget(sliderEnd_);
    sliderLayout->addWidget(note_, 1);
    // Reached by the user's own changes, because refreshControls() blocks the signal when it sets
    // the value. Only the coordinate with room is replaced: 250 becomes 0.25 on that axis and the
    // other keeps its value.
    connect(slider_, &QSlider::valueChanged, this, [this](int value) {
        const double fraction = double(value) / sliderSteps;
        if (axis() == Axis::Horizontal)
            setPosition(CropPosition(fraction, position_.y));
        else if (axis() == Axis::Vertical)
            setPosition(CropPosition(position_.x, fraction));
    });

    auto* hint = new TextBlock(sliderHint(), this);
    hint_ = hint;
    hint->setObjectName(QStringLiteral("cropHint"));
    hint->setFont(captionFont());
    hint->setTextColor(secondaryColor());

    cancel_ = new SecondaryButton(tr("Cancel"), this);
    cancel_->setObjectName(QStringLiteral("cancelButton"));
    cancel_->setAutoDefault(false);
    // The sheet's default action is the dark primary button, set apart from Cancel.
    use_ = new DarkButton(tr("Use crop"), this);
    use_->setObjectName(QStringLiteral("useCropButton"));
    use_->setDefault(true);
    use_->setEnabled(false);
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
    // The position is handed over before accept(), so the caller has it by the time the dialog
    // reports its result.
    connect(use_, &QPushButton::clicked, this, [this] {
        if (apply_)
            apply_(position_);
        accept();
    });
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cancel_);
    buttons->addWidget(use_);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(sheetPadding, sheetPadding, sheetPadding, sheetPadding);
    column->setSpacing(sectionSpacing);
    column->setSizeConstraint(QLayout::SetFixedSize);
    column->addLayout(header);
    column->addWidget(area_);
    column->addWidget(sliderRow_);
    column->addWidget(hint);
    column->addLayout(buttons);
    // The fixed-size layout sizes the sheet from its contents; the width is the sheet's own.
    area_->setFixedWidth(sheetWidth - 2 * sheetPadding);
    hint->setFixedWidth(sheetWidth - 2 * sheetPadding);
    sliderRow_->setFixedWidth(sheetWidth - 2 * sheetPadding);

    refreshControls();
}

void CropEditor::fitInto(const QSize& room) {
    // The crop area gives up what the sheet lacks; the rest (the buttons above all) keeps its
    // size.
    QLayout* column = layout();
    // setFixedHeight() makes the maximum height the area's current one, so this is what the rest
    // of the sheet needs. If the sheet wants 500 with the area at 280, the rest is 220: a room of
    // 400 leaves the area 180, and a room of 300 would leave 80 and is raised to 120. In a larger
    // room the area grows back, up to 280.
    const int others = column->sizeHint().height() - area_->maximumHeight();
    const int height = std::clamp(room.height() - others, minimumAreaHeight, areaHeight);
    if (area_->maximumHeight() == height)
        return;
    area_->setFixedHeight(height);
    // Applies the new height at once instead of when the event loop next gets to the layout.
    column->activate();
}

CropEditor::~CropEditor() {
    // Covers a sheet that is destroyed without done(): the load's callback holds a pointer to this
    // object.
    loader_->cancel();
}

// An image wider than the target loses width, so its frame moves sideways; a taller one loses
// height. With target 1.0, a ratio of 1.5 gives Horizontal, 0.8 Vertical and 1.0005 None.
CropEditor::Axis CropEditor::axisFor(qreal imageRatio, qreal targetRatio) {
    if (imageRatio > targetRatio + ratioTolerance)
        return Axis::Horizontal;
    if (imageRatio < targetRatio - ratioTolerance)
        return Axis::Vertical;
    return Axis::None;
}

// Judged by the loaded preview's own pixels, so it is None until the preview has arrived.
CropEditor::Axis CropEditor::axis() const {
    const QImage& image = area_->image();
    if (image.isNull() || height_ <= 0)
        return Axis::None;
    return axisFor(qreal(image.width()) / qreal(image.height()), qreal(width_) / qreal(height_));
}

bool CropEditor::isLoading() const {
    return loader_->isLoading();
}

// Every change of position goes through here, which keeps position_, the area's frame and the
// slider in step.
void CropEditor::setPosition(const CropPosition& position) {
    position_ = position;
    area_->setPosition(position);
    refreshControls();
}

// Derives the controls' state from the area's image, the axis and position_ alone, so it can be
// called again at any time. It must run after either of them changes.
void CropEditor::refreshControls() {
    const bool loaded = !area_->image().isNull();
    const Axis axis = this->axis();
    const bool horizontal = axis == Axis::Horizontal;
    const bool slider = axis != Axis::None;
    // The words first, so the row is laid out for them when it appears.
    sliderStart_->setText(horizontal ? tr("Left") : tr("Top"));
    sliderEnd_->setText(horizontal ? tr("Right") : tr("Bottom"));
    // The picture is never mirrored, so a slider across it runs left to right in every layout:
    // "Left" stays at the left and the handle moves the way the frame does.
    if (horizontal)
        sliderRow_->setLayoutDirection(Qt::LeftToRight);
    else
        sliderRow_->unsetLayoutDirection();
    sliderRow_->setVisible(loaded);
    use_->setEnabled(loaded);
    sliderStart_->setVisible(slider);
    sliderEnd_->setVisible(slider);
    slider_->setVisible(slider);
    note_->setVisible(loaded && !slider);
    // Without room to move, there is no slider and no frame to drag: the hint says only what
    // holds.
    const QString hint = loaded && !slider ? fixedHint() : sliderHint();
    if (hint_->text() != hint)
        hint_->setText(hint);
    slider_->setAccessibleName(horizontal ? tr("Horizontal crop position")
                                          : tr("Vertical crop position"));
    // Without this the slider's rounded value would come back through valueChanged and overwrite
    // the exact position: 0.3337 is shown as 334 and would return as 0.334.
    const QSignalBlocker blocker(slider_);
    slider_->setValue(int(std::lround((horizontal ? position_.x : position_.y) * sliderSteps)));
}

void CropEditor::showEvent(QShowEvent* event) {
    Sheet::showEvent(event);
    // Showing the sheet again after it was hidden does not load the preview a second time.
    if (!started_) {
        started_ = true;
        startLoad();
    }
}

// accept() and reject() both end here, so the load is cancelled however the sheet is closed.
void CropEditor::done(int result) {
    // The decode runs on until its next cancellation point; its result is dropped.
    loader_->cancel();
    Sheet::done(result);
}

void CropEditor::startLoad() {
    loader_->cancel();
    loader_->load(toPath(item_.source), previewEdge, [this](const PreviewOutcome& outcome) {
        // A cancelled load reports neither image nor error, so the area is left as it is.
        if (!outcome.cancelled)
            loaded(outcome.image, outcome.error.value_or(QString()));
    });
}

void CropEditor::loaded(const QImage& image, const QString& error) {
    if (!image.isNull())
        area_->setImage(image);
    else
        area_->setError(error);
    // Comes after the area has its image, because the axis and the enabled state are read from it.
    // previewLoaded() follows for success and failure alike, when the controls are up to date.
    refreshControls();
    Q_EMIT previewLoaded();
}

} // namespace brimly
