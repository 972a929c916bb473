// SPDX-License-Identifier: GPL-3.0-or-later
#include "compare_view.h"

#include <QCoreApplication>

#include "app_model.h"
#include "core_text.h"
#include "decimal_text.h"
#include "fonts.h"
#include "palette.h"
#include "path_conversion.h"
#include "shapes.h"
#include "symbols.h"
#include "view_text.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <algorithm>
#include <array>
#include <cmath>

namespace brimly {

namespace {

// The order is shared with zoomButtons_ and their texts, which are matched by index. Apart from
// fitZoom, a step is the number of device pixels for one picture pixel.
constexpr std::array<int, 4> zoomSteps = {CompareView::fitZoom, 1, 2, 4};
constexpr double sideGap = 8;
constexpr double dividerGrip = 8;    // how near the divider a press takes hold of it
constexpr double dividerStep = 0.05; // of the view's width, per key press
constexpr double panStep = 0.2;      // of the side's width or height, per key press
constexpr double mapWidth = 168;
constexpr double partMargin = 32; // picture pixels decoded around the part in view first
constexpr double tagInset = 10;
const QColor canvasColor(233, 232, 238);

// tagRect() measures with this font and paintEvent() draws with it. Both must use the same one, or
// the text would not fit its capsule.
QFont tagFont() {
    return systemFont(10, QFont::DemiBold);
}

QPushButton* makeButton(const QString& text, QWidget* parent, bool checkable = true) {
    auto* button = new QPushButton(text, parent);
    button->setFont(systemFont(11));
    button->setCheckable(checkable);
    button->setFocusPolicy(Qt::NoFocus); // the keys stay with the view
    button->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    const QColor violet = Palette::violet();
    // Both colours are inserted in one arg() call: %1 is the text colour, and %2 fills the two
    // places of the checked state.
    button->setStyleSheet(
        QStringLiteral("QPushButton { padding: 5px 11px; border-radius: 8px; background: white;"
                       " border: 1px solid rgba(41, 38, 59, 40); color: %1; }"
                       "QPushButton:pressed { background: rgba(41, 38, 59, 20); }"
                       "QPushButton:checked { background: %2; border-color: %2; color: white; }"
                       "QPushButton:disabled { color: rgba(41, 38, 59, 90); }")
            .arg(Palette::ink().name(), violet.name()));
    return button;
}

// A free function has no tr() of its own, so the context is named in full and the text is found
// among those of CompareView.
QString pixelSizeText(qint64 width, qint64 height) {
    return QCoreApplication::translate("brimly::CompareView", "%1 × %2")
        .arg(numberText(width), numberText(height));
}

// "487 KB ≤ 500 KB", or with a minimum "32 KB · 20–50 KB".
QString bytesAgainstLimit(qint64 bytes, const FitSettings& settings) {
    // With a minimum the rule is a range and gets a dot before it; otherwise it follows the size
    // after a space, as one comparison.
    const QString rule = fromUtf8(sizeRuleText(settings.minBytes, settings.targetBytes));
    return byteCountText(bytes) +
           (settings.minBytes > 0 ? QStringLiteral(" · ") + rule : QStringLiteral(" ") + rule);
}

} // namespace

// ---------------------------------------------------------------------------------------------
// CompareView

CompareView::CompareView(AppModel& model, CompareLoader::Load load, QWidget* parent)
    : QWidget(parent), model_(model),
      loader_(load ? std::move(load)
                   : [engine = model.engine()](const CompareRequest& request, std::stop_token stop,
                                               const PictureDetail& detail) {
                         // The lambda holds its own copy of the engine, so a load does not have to
                         // go back to the model for it.
                         return CompareLoader::loadWith(engine, request, std::move(stop), detail);
                     }) {
    setObjectName(QStringLiteral("compareView"));
    setFocusPolicy(Qt::StrongFocus);
    // This promises Qt that paintEvent() covers the whole widget, which it does by filling its
    // rectangle first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // A child hidden explicitly stays hidden when its parent is shown, so the view waits for
    // open().
    hide();

    title_ = makeLabel({}, systemFont(12, QFont::DemiBold), Palette::ink(), this);
    split_ = makeButton(tr("Split"), this);
    sideBySide_ = makeButton(tr("Side by side"), this);
    // The texts are only marked for translation here and translated by tr() in the loop. They must
    // stay in the order of zoomSteps.
    const char* zoomTexts[] = {
        QT_TRANSLATE_NOOP("brimly::CompareView", "Fit"),
        QT_TRANSLATE_NOOP("brimly::CompareView", "100 %"),
        QT_TRANSLATE_NOOP("brimly::CompareView", "200 %"),
        QT_TRANSLATE_NOOP("brimly::CompareView", "400 %"),
    };
    for (int i = 0; i < 4; ++i) {
        zoomButtons_[i] = makeButton(tr(zoomTexts[i]), this);
        zoomButtons_[i]->setToolTip(
            i == 0 ? tr("The whole picture (0)")
                   : tr("%1 (%2): drag, scroll or press Ctrl+arrow keys to look around")
                         .arg(tr(zoomTexts[i]))
                         .arg(zoomSteps[std::size_t(i)]));
        // The index is captured by value because the loop variable is gone by the time of a click.
        connect(zoomButtons_[i], &QPushButton::clicked, this,
                [this, i] { setZoom(zoomSteps[std::size_t(i)]); });
    }
    worst_ = makeButton(tr("Show the worst part"), this, false);
    worst_->setToolTip(tr("Where the copy differs most from your original (W)"));
    map_ = makeButton(tr("Differences"), this);
    map_->setToolTip(tr("A map of where the copy differs from your original (M)"));
    ownSizeButton_ = makeButton(tr("Original at its own size"), this);
    ownSizeButton_->setToolTip(
        tr("Show your original at its own pixel size instead of the copy’s"));
    close_ = makeButton({}, this, false);
    close_->setIcon(symbolIcon("xmark", 12, QFont::Normal, Palette::ink()));
    close_->setToolTip(tr("Close (Esc)"));
    close_->setAccessibleName(tr("Close"));

    // A click toggles a checkable button by itself, even the one already active. The setter ends
    // in refreshControls(), which puts both buttons back in line with layout_.
    connect(split_, &QPushButton::clicked, this, [this] { setLayout(Layout::Split); });
    connect(sideBySide_, &QPushButton::clicked, this, [this] { setLayout(Layout::SideBySide); });
    connect(worst_, &QPushButton::clicked, this, &CompareView::showWorstPart);
    // These two react to toggled, which setChecked() in refreshControls() also sends. The setter
    // then runs once more with the value already held, the button no longer changes, and the round
    // ends.
    connect(map_, &QPushButton::toggled, this, &CompareView::setShowsMap);
    connect(ownSizeButton_, &QPushButton::toggled, this, &CompareView::setOwnSize);
    connect(close_, &QPushButton::clicked, this, &CompareView::close);

    // The title with what acts on the whole view above the layout and zoom steps.
    auto* top = new QHBoxLayout;
    top->setSpacing(6);
    top->addWidget(title_, 1);
    top->addWidget(worst_);
    top->addWidget(map_);
    top->addWidget(ownSizeButton_);
    top->addSpacing(6);
    top->addWidget(close_);
    auto* steps = new QHBoxLayout;
    steps->setSpacing(6);
    steps->addWidget(split_);
    steps->addWidget(sideBySide_);
    steps->addStretch(1);
    for (QPushButton* button : zoomButtons_)
        steps->addWidget(button);
    // The canvas keeps no copy of the pictures, zoom, centre or divider. It reads them from this
    // view, so the setters here have to call update() on it.
    canvas_ = new CompareCanvas(*this);
    originalFacts_ = makeLabel({}, systemFont(11), Palette::muted(), this);
    originalFacts_->setObjectName(QStringLiteral("originalFacts"));
    copyFacts_ = makeLabel({}, systemFont(11), Palette::muted(), this);
    copyFacts_->setObjectName(QStringLiteral("copyFacts"));
    copyFacts_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto* facts = new QHBoxLayout;
    // Equal stretch gives each text half of the width, the original's at the leading side and the
    // copy's right-aligned.
    facts->addWidget(originalFacts_, 1);
    facts->addWidget(copyFacts_, 1);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(12, 10, 12, 10);
    column->setSpacing(8);
    column->addLayout(top);
    column->addLayout(steps);
    column->addWidget(canvas_, 1);
    column->addLayout(facts);

    // The view is not in its parent's layout, so it learns of a new size through eventFilter().
    if (parent)
        parent->installEventFilter(this);
    // Changes that arrive while the view is hidden are left alone. open() calls follow() and
    // catches up with them.
    connect(&model_, &AppModel::batchChanged, this, [this] {
        if (isVisible())
            follow();
    });
    refreshControls();
}

// The geometry is set and the view shown before follow(), because reload() works out what to
// decode from the canvas's size. Calling this on an open view raises it and loads again only if
// something has changed.
void CompareView::open() {
    if (!model_.current())
        return;
    if (parentWidget())
        setGeometry(parentWidget()->rect());
    show();
    raise();
    setFocus(Qt::OtherFocusReason);
    follow();
}

// The early return means that closed() is sent once for each time the view was open.
void CompareView::close() {
    if (!isVisible())
        return;
    // The load is cancelled before the pictures are dropped, so a late result does not fill the
    // closed view again.
    loader_.cancel();
    // What the view held goes with it.
    pictures_ = {};
    differences_ = {};
    // Forgetting the id makes the next follow() reload even for the same item, which it must, as
    // the pictures are gone.
    shownId_.reset();
    shownDigest_.clear();
    // The release of O may go to another widget once the view is hidden, so the flag is not left
    // to keyReleaseEvent().
    flicker_ = false;
    canvas_->forgetFitted();
    hide();
    Q_EMIT closed();
}

bool CompareView::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parentWidget() && event->type() == QEvent::Resize && isVisible())
        setGeometry(parentWidget()->rect());
    return QWidget::eventFilter(watched, event);
}

void CompareView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Palette::paper());
}

// Decides whether a change of the model needs a new decode or just new texts. It loads again for
// another item, another copy (told by its digest) or the other size mode. An item without a copy
// also reloads when its state text changes, as that text is shown in place of a picture.
void CompareView::follow() {
    const std::optional<ImageItem> current = model_.current();
    if (!current) {
        close();
        return;
    }
    // An empty digest stands for "no copy", so an item that becomes fitted, or loses its copy,
    // differs from what was noted.
    const QByteArray digest = current->isFitted() ? current->output.digest : QByteArray();
    if (shownId_ != current->id || shownDigest_ != digest || shownOwnSize_ != ownSize_ ||
        (digest.isEmpty() && status_ != current->state))
        reload();
    refreshControls();
}

void CompareView::reload() {
    const std::optional<ImageItem> current = model_.current();
    loader_.cancel();
    pictures_ = {}; // before the next decode, so that no more than one pair is held
    differences_ = {};
    canvas_->forgetFitted();
    // What is asked for is noted before the load starts. A further batchChanged during the load
    // then finds nothing new and does not start it over.
    shownId_ = current ? std::optional(current->id) : std::nullopt;
    shownDigest_ = current && current->isFitted() ? current->output.digest : QByteArray();
    shownOwnSize_ = ownSize_;
    if (!current || !current->isFitted()) {
        // With no copy to compare, the canvas shows the item's state as text, and nothing is
        // decoded.
        status_ = current ? current->state : QString();
        canvas_->update();
        return;
    }
    status_ = tr("Loading…");
    // The last two fields, the edge and the region, start empty. One of them is filled in below,
    // depending on the zoom.
    CompareRequest request{current->id,
                           current->source,
                           current->crop,
                           current->output,
                           model_.fitSettings(),
                           ownSize_,
                           0,
                           {}};
    // What the view shows first comes first: at the fitted zoom a first look at the size the
    // picture is drawn in device pixels, zoomed in the part in view.
    const QSizeF copySize(double(current->output.result.width),
                          double(current->output.result.height));
    if (zoom_ == fitZoom) {
        // A copy of 4000 by 3000 in a canvas of 800 by 600 has a fitted scale of 0.2. At a pixel
        // ratio of 2 its longer side needs 4000 × 0.2 × 2 = 1600 pixels.
        const double edge = std::max(copySize.width(), copySize.height()) *
                            canvas_->fittedScale(copySize) * canvas_->devicePixelRatioF();
        request.previewEdge = qint64(std::ceil(edge));
    } else {
        request.region = canvas_->partInView(copySize);
    }
    // The callback can run for a first, partial pair and again for the whole one.
    loader_.load(request, [this](const ComparePictures& pictures) {
        if (pictures.cancelled)
            return;
        // A first pair is dropped if it failed or comes after the whole pair, so it cannot replace
        // better pictures.
        if (pictures.isFirst() && (pictures.error || pictures_.isWhole()))
            return; // the whole pair, or its failure, tells more
        pictures_ = pictures;
        // The cached scalings are recognised by the address of their source pixels. A new picture
        // may be allocated at an old address, so the cache has to be emptied here.
        canvas_->forgetFitted();
        status_ =
            pictures.error ? tr("Couldn’t show this copy: %1").arg(*pictures.error) : QString();
        refreshControls();
        canvas_->update();
        // The differences are measured after the pair is on show and arrive later. After a reload
        // the worst-part and map buttons stay disabled until then.
        loader_.measure(pictures_, [this](const TileDifferences& found) {
            differences_ = found;
            refreshControls();
            canvas_->update();
        });
    });
    canvas_->update();
}

// Brings the title, buttons and facts in line with the view's state. The setters and the loader's
// callbacks call it after changing that state, so a new control needs its update here.
void CompareView::refreshControls() {
    const std::optional<ImageItem> current = model_.current();
    if (current) {
        // Rows count from 0 and the title from 1, so row 1 of five items reads "2 of 5".
        const qsizetype row = model_.rowOf(current->id);
        title_->setText(tr("%1 · %2 of %3")
                            .arg(fromPath(toPath(current->source).filename()), numberText(row + 1),
                                 numberText(model_.items().size())));
    }
    split_->setChecked(layout_ == Layout::Split);
    sideBySide_->setChecked(layout_ == Layout::SideBySide);
    for (int i = 0; i < 4; ++i)
        zoomButtons_[i]->setChecked(zoom_ == zoomSteps[std::size_t(i)]);
    worst_->setEnabled(!differences_.empty());
    // The map is not offered at the original's own size: its tiles are counted in the copy's
    // pixels, while the canvas then measures the picture in the original's.
    map_->setEnabled(!differences_.empty() && !ownSize_);
    map_->setChecked(showMap_);
    ownSizeButton_->setChecked(ownSize_);

    // The facts under each side.
    const bool shown = current && current->isFitted() && !pictures_.copy.isNull();
    if (!shown) {
        originalFacts_->setText(
            current ? tr("Original · %1").arg(byteCountText(current->inputBytes)) : QString());
        copyFacts_->clear();
        return;
    }
    const WorkingCopy& copy = current->output;
    const QString ownSize = pixelSizeText(pictures_.sourceWidth, pictures_.sourceHeight);
    const QString original = tr("Original · %1").arg(byteCountText(current->inputBytes)) +
                             QStringLiteral(" · ") + ownSize;
    // "shown at" is added only where the original has been scaled to the copy's size. An original
    // of 400 by 300 beside a copy of 200 by 150 gets the note; equal sizes or the own-size mode do
    // not.
    originalFacts_->setText(
        pictures_.ownSize || (pictures_.sourceWidth == copy.result.width &&
                              pictures_.sourceHeight == copy.result.height)
            ? original
            : original + QStringLiteral(" · ") +
                  tr("shown at %1").arg(pixelSizeText(copy.result.width, copy.result.height)));
    QString copyText = pixelSizeText(copy.result.width, copy.result.height) +
                       QStringLiteral(" · ") +
                       QString::fromStdString(copy.result.fileExtension).toUpper() +
                       QStringLiteral(" · ") + bytesAgainstLimit(copy.bytes, model_.fitSettings());
    // For a copy that is the kept original, a quality would say nothing, so it is tested first. A
    // quality of 0 adds no text.
    if (copy.result.kept)
        copyText += QStringLiteral(" · ") + tr("Original kept");
    else if (pictures_.quality > 0)
        copyText += QStringLiteral(" · ") + tr("quality %1").arg(numberText(pictures_.quality));
    copyFacts_->setText(copyText);
}

void CompareView::setLayout(Layout layout) {
    layout_ = layout;
    refreshControls();
    canvas_->update();
}

// A value that is not among the steps becomes fitZoom. The centre is set again to itself because
// its limits depend on the zoom; that call also repaints the canvas.
void CompareView::setZoom(int zoom) {
    zoom_ = std::find(zoomSteps.begin(), zoomSteps.end(), zoom) == zoomSteps.end() ? fitZoom : zoom;
    setCenter(center_);
    refreshControls();
}

// Moves by position in the list, not by factor: from 2, one step up gives 4. At either end the
// clamp holds the position, so a further step changes nothing.
void CompareView::stepZoom(int steps) {
    const auto at = std::find(zoomSteps.begin(), zoomSteps.end(), zoom_) - zoomSteps.begin();
    setZoom(zoomSteps[std::size_t(std::clamp<long>(at + steps, 0, long(zoomSteps.size()) - 1))]);
}

// The centre is a point of the picture in fractions from 0 to 1, not pixels, so it keeps its
// meaning when the zoom or the picture's size changes. Both sides have the same size, so the first
// is enough for the limits.
void CompareView::setCenter(QPointF center) {
    // Keeps the picture over the side where it is larger than the side, centred where not.
    const QSizeF picture = canvas_->pictureSize() * canvas_->scale();
    const QRectF area = canvas_->sideArea(0);
    const auto clamp = [](double value, double shown, double whole) {
        if (whole <= shown || whole <= 0)
            return 0.5;
        // A picture drawn 1600 wide in a side of 800 gives 800 / 1600 / 2 = 0.25, so the centre
        // stays within 0.25 and 0.75, and 0.1 becomes 0.25. One drawn 600 wide is handled above
        // and gets 0.5.
        const double half = shown / whole / 2;
        return std::clamp(value, half, 1 - half);
    };
    center_ = QPointF(clamp(center.x(), area.width(), picture.width()),
                      clamp(center.y(), area.height(), picture.height()));
    canvas_->update();
}

// The position is a fraction of the canvas's width, so the divider keeps its relative place when
// the window is resized.
void CompareView::setDivider(double fraction) {
    divider_ = std::clamp(fraction, 0.0, 1.0);
    canvas_->update();
}

// The early return also ends the round that the button's toggled signal starts. follow() sees that
// the mode differs from the one last loaded and decodes again; a hidden view leaves that to
// open().
void CompareView::setOwnSize(bool on) {
    if (ownSize_ == on)
        return;
    ownSize_ = on;
    if (on)
        showMap_ = false;
    if (isVisible())
        follow();
    refreshControls();
}

// A request that cannot be met, with no differences or at the original's own size, leaves the map
// off, and refreshControls() unchecks the button again.
void CompareView::setShowsMap(bool on) {
    showMap_ = on && !differences_.empty() && !ownSize_;
    refreshControls();
    canvas_->update();
}

void CompareView::showWorstPart() {
    const int worst = differences_.worst();
    const double width = double(pictures_.copyWidth);
    const double height = double(pictures_.copyHeight);
    // A negative index means that no tile was found. The size tests guard the divisions below.
    if (worst < 0 || pictures_.copy.isNull() || width < 1 || height < 1)
        return;
    const int tile = differences_.tileSize;
    // Tiles are numbered row by row. With 10 columns and tiles of 64 pixels, tile 23 is column 3
    // in row 2, and its middle lies at 3.5 × 64 = 224 and 2.5 × 64 = 160. The last column and row
    // may be cut off by the picture's edge, hence the minimum.
    const double x = std::min((worst % differences_.columns + 0.5) * tile, width);
    const double y = std::min((worst / differences_.columns + 0.5) * tile, height);
    // The zoom is set before setCenter(), whose limits depend on it. A view that is already zoomed
    // in keeps its step.
    if (zoom_ == fitZoom)
        zoom_ = 1;
    setCenter(QPointF(x / width, y / height));
    // The divider through the tile, so that half of it shows each way.
    const QRectF picture = canvas_->pictureRect(1);
    const QRectF area = canvas_->sideArea(1);
    // Near an edge setCenter() may have moved the centre, so the tile need not be in the middle.
    // Its place is therefore read from where the picture is really drawn.
    if (layout_ == Layout::Split && area.width() > 0)
        setDivider((picture.left() + x / width * picture.width() - area.left()) / area.width());
    refreshControls();
}

// One step is a fifth of the side, turned into a fraction of the picture: in a side 800 wide over
// a picture drawn 1600 wide, 160 / 1600 = 0.1. setCenter() stops the move at the edge.
void CompareView::pan(int across, int down) {
    const QSizeF picture = canvas_->pictureSize() * canvas_->scale();
    const QRectF area = canvas_->sideArea(0);
    if (picture.isEmpty())
        return;
    setCenter(center_ + QPointF(across * area.width() * panStep / picture.width(),
                                down * area.height() * panStep / picture.height()));
}

// Moves the selection in the model and leaves the rest to batchChanged and follow(). At the first
// and last item it stops and does not wrap around.
void CompareView::goToItem(int step) {
    const std::optional<ImageItem> current = model_.current();
    if (!current)
        return;
    const qsizetype row = model_.rowOf(current->id) + step;
    if (row >= 0 && row < model_.items().size())
        model_.setSelected(model_.items()[row].id);
}

// The buttons and the canvas refuse the focus, so the keys arrive here. Those not handled go to
// the base class, which lets the parent have them.
void CompareView::keyPressEvent(QKeyEvent* event) {
    const bool ctrl = event->modifiers() & Qt::ControlModifier;
    const bool shift = event->modifiers() & Qt::ShiftModifier;
    switch (event->key()) {
    case Qt::Key_Escape:
        close();
        return;
    case Qt::Key_0:
        setZoom(fitZoom);
        return;
    case Qt::Key_1:
    case Qt::Key_2:
    case Qt::Key_4:
        // The digit keys have consecutive codes, so Key_4 − Key_0 is 4, which is the zoom step
        // itself.
        setZoom(event->key() - Qt::Key_0);
        return;
    case Qt::Key_Equal:
    case Qt::Key_Plus:
        stepZoom(1);
        return;
    case Qt::Key_Minus:
        stepZoom(-1);
        return;
    case Qt::Key_BracketLeft:
        setDivider(divider_ - dividerStep);
        return;
    case Qt::Key_BracketRight:
        setDivider(divider_ + dividerStep);
        return;
    case Qt::Key_Left:
    case Qt::Key_Right: {
        // The divider and the picture move the way the key points; the next image is the
        // one the reading direction leads to.
        const int step = event->key() == Qt::Key_Left ? -1 : 1;
        // Shift is tested first, so with both modifiers held the divider moves and the picture
        // stays.
        if (shift)
            setDivider(divider_ + step * dividerStep);
        else if (ctrl)
            pan(step, 0);
        else
            goToItem(isRightToLeft() ? -step : step);
        return;
    }
    case Qt::Key_Up:
    case Qt::Key_Down:
        // With Shift the key is taken but does nothing, as the divider has no vertical movement.
        if (!shift)
            pan(0, event->key() == Qt::Key_Up ? -1 : 1);
        return;
    case Qt::Key_S:
        setLayout(layout_ == Layout::Split ? Layout::SideBySide : Layout::Split);
        return;
    case Qt::Key_W:
        showWorstPart();
        return;
    case Qt::Key_M:
        setShowsMap(!showMap_);
        return;
    case Qt::Key_O:
        // The original replaces the copy for as long as O is held. Repeated presses change
        // nothing, so they cause no repaint.
        if (!event->isAutoRepeat()) {
            flicker_ = true;
            canvas_->update();
        }
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}

void CompareView::keyReleaseEvent(QKeyEvent* event) {
    // A held key may send releases between its repeated presses. Taking those for real would make
    // the picture blink.
    if (event->key() == Qt::Key_O && !event->isAutoRepeat()) {
        flicker_ = false;
        canvas_->update();
        return;
    }
    QWidget::keyReleaseEvent(event);
}

// ---------------------------------------------------------------------------------------------
// CompareCanvas

CompareCanvas::CompareCanvas(CompareView& view) : QWidget(&view), view_(view) {
    setObjectName(QStringLiteral("compareCanvas"));
    setFocusPolicy(Qt::NoFocus);
    // Move events are needed with no button pressed as well, so that the cursor can change near
    // the divider.
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The minimum also keeps the two halves positive: (200 − 8) / 2 = 96 each.
    setMinimumSize(200, 120);
}

// The size that both sides are laid out in, so that the same fraction means the same place in
// each. It is empty until both pictures are there, and the other methods take that as "nothing to
// draw".
QSizeF CompareCanvas::pictureSize() const {
    const ComparePictures& pictures = view_.pictures_;
    if (pictures.copy.isNull() || pictures.original.isNull())
        return {};
    // The copy's own pixel size, also while a reduced first pair is shown.
    return pictures.ownSize ? QSizeF(pictures.original.size())
                            : QSizeF(double(pictures.copyWidth), double(pictures.copyHeight));
}

// Side 0 is the original and side 1 the copy; isLeftSide() decides which one lies on the left. In
// the split layout both cover the whole canvas and the painting clips them. Side by side, a width
// of 808 gives two halves of 400, the right one from 408.
QRectF CompareCanvas::sideArea(int side) const {
    const QRectF all(rect());
    if (view_.layout_ == CompareView::Layout::Split)
        return all;
    const double half = (all.width() - sideGap) / 2;
    return isLeftSide(side) ? QRectF(0, 0, half, all.height())
                            : QRectF(half + sideGap, 0, half, all.height());
}

// Widget units for one picture pixel. Without a picture it is 1, so callers need no special case:
// an empty size stays empty.
double CompareCanvas::scale() const {
    const QSizeF picture = pictureSize();
    if (picture.isEmpty())
        return 1;
    if (view_.zoom_ == CompareView::fitZoom)
        return fittedScale(picture);
    // One picture pixel to `zoom` device pixels, whatever the screen's scale.
    return view_.zoom_ / devicePixelRatioF();
}

// The picture is placed so that its centre point falls in the middle of the side. In an area 800
// wide, a picture drawn 1600 wide with the centre at 0.25 starts at 400 − 400 = 0. Both sides use
// the same centre and so show the same part.
QRectF CompareCanvas::pictureRect(int side) const {
    const QRectF area = sideArea(side);
    const QSizeF size = pictureSize() * scale();
    const QPointF topLeft(area.center().x() - view_.center_.x() * size.width(),
                          area.center().y() - view_.center_.y() * size.height());
    return QRectF(topLeft, size);
}

double CompareCanvas::dividerX() const {
    return view_.divider_ * width();
}

// The source addresses are cleared with the images, as they are just marks to compare with and do
// not keep the pictures alive.
void CompareCanvas::forgetFitted() {
    fittedImages_[0] = fittedImages_[1] = QImage();
    fittedFrom_[0] = fittedFrom_[1] = nullptr;
}

// Slot 0 is for the original and slot 1 for the copy. Two pictures sharing a slot would push each
// other out on each paint. The reference returned holds until the slot is filled again.
const QImage& CompareCanvas::fitted(const QImage& image, QSize size, int slot) const {
    // Scaled smoothly once, rather than filtered from a full-size picture on every paint.
    if (fittedImages_[slot].size() != size || fittedFrom_[slot] != image.constBits()) {
        fittedImages_[slot] = image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        fittedFrom_[slot] = image.constBits();
    }
    return fittedImages_[slot];
}

// While O is held the copy's side shows the original, so its tag has to say so too.
QString CompareCanvas::tagText(int side) const {
    return side == 0 || view_.flicker_ ? CompareView::tr("Original") : CompareView::tr("Fitted");
}

QRectF CompareCanvas::tagRect(int side) const {
    // At the corner of the picture as far as it shows, not of the margin around it.
    const QRectF shown = pictureRect(side).intersected(sideArea(side));
    const QRectF at = shown.isEmpty() ? sideArea(side) : shown;
    const QFontMetricsF metrics(tagFont());
    const QSizeF size(metrics.horizontalAdvance(tagText(side)) + 16, metrics.height() + 8);
    // Each tag sits at the outer corner of its side. In the split layout this keeps the two apart
    // although both sides cover the same area.
    const double x = isLeftSide(side) ? at.left() + tagInset : at.right() - tagInset - size.width();
    return QRectF(QPointF(x, at.top() + tagInset), size);
}

// A first pair may hold just a part of the picture. The region, in picture pixels, is turned into
// its place on the canvas: x = 400 and width 800 in a picture of 1600 drawn 800 wide give an
// offset of 200 and a width of 400. An empty region means the whole picture.
QRectF CompareCanvas::heldRect(int side) const {
    const QRectF picture = pictureRect(side);
    const QRect part = view_.pictures_.region;
    const QSizeF size = pictureSize();
    if (part.isEmpty() || size.isEmpty())
        return picture;
    const double kx = picture.width() / size.width();
    const double ky = picture.height() / size.height();
    return QRectF(picture.left() + part.x() * kx, picture.top() + part.y() * ky, part.width() * kx,
                  part.height() * ky);
}

// The size is a parameter because reload() asks before there are pictures. The smaller ratio lets
// both directions fit; it can exceed 1, so a small picture is enlarged.
double CompareCanvas::fittedScale(QSizeF picture) const {
    const QRectF area = sideArea(0);
    if (picture.isEmpty())
        return 1;
    return std::min(area.width() / picture.width(), area.height() / picture.height());
}

QRect CompareCanvas::partInView(QSizeF picture) const {
    // scale() cannot be used here: during a reload the pictures are gone and it would return 1.
    // The scale is worked out from the given size instead.
    const double k = view_.zoom_ == CompareView::fitZoom ? fittedScale(picture)
                                                         : view_.zoom_ / devicePixelRatioF();
    const QRectF area = sideArea(0);
    if (picture.isEmpty())
        return {};
    // The part in view and a margin for a first move, in the picture's pixels.
    const QSizeF shown(area.width() / k + 2 * partMargin, area.height() / k + 2 * partMargin);
    const QPointF middle(view_.center_.x() * picture.width(), view_.center_.y() * picture.height());
    const QRectF part(middle - QPointF(shown.width() / 2, shown.height() / 2), shown);
    // In a side of 800 by 600 at 100 %, a ratio of 1 and the centre at 0.5, a picture of 4000 by
    // 3000 gives 864 by 664 pixels from (1568, 1168). Fractions are rounded outwards, and the part
    // is cut to the picture's edges.
    return part.toAlignedRect().intersected(QRect(QPoint(0, 0), picture.toSize()));
}

// Draws one picture into its place; the caller sets the clip. The side gives the place and the
// slot the cache, and they differ while O is held.
void CompareCanvas::paintSide(QPainter& painter, int side, const QImage& image, int slot) const {
    const QRectF target = heldRect(side);
    if (image.isNull() || target.isEmpty())
        return;
    const double ratio = devicePixelRatioF();
    if (view_.zoom_ == CompareView::fitZoom) {
        const QSize device = (target.size() * ratio).toSize();
        // At the fitted zoom a picture with more pixels than the screen shows is drawn from the
        // cached scaling. One that is not larger goes on to the direct drawing below.
        if (device.width() < image.width() || device.height() < image.height()) {
            painter.drawImage(target, fitted(image, device, slot));
            return;
        }
    }
    // Only the part in view, pixel for pixel where the zoom enlarges.
    const QRectF visible = target.intersected(sideArea(side));
    if (visible.isEmpty())
        return;
    // The ratio comes from the image at hand, not from the zoom, because a first pair may be
    // reduced or just a part. It maps the visible rectangle back to the pixels to read.
    const double sx = image.width() / target.width();
    const double sy = image.height() / target.height();
    const QRectF source((visible.left() - target.left()) * sx, (visible.top() - target.top()) * sy,
                        visible.width() * sx, visible.height() * sy);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, sx * ratio > 1.0);
    painter.drawImage(visible, image, source);
}

QRectF CompareCanvas::mapRect() const {
    const TileDifferences& differences = view_.differences_;
    const QSizeF picture = pictureSize();
    if (differences.empty() || picture.isEmpty())
        return {};
    // The map takes at most a third of the canvas: 100 on a width of 300, and 168 from 504 on. Its
    // height follows the picture's proportions.
    const double w = std::min(mapWidth, width() / 3.0);
    const double h = w * picture.height() / picture.width();
    // In the corner over the copy's side.
    return QRectF(isLeftSide(1) ? 10 : width() - w - 10, height() - h - 10, w, h);
}

void CompareCanvas::paintMap(QPainter& painter) const {
    const TileDifferences& differences = view_.differences_;
    const QRectF map = mapRect();
    if (map.isEmpty())
        return;
    painter.save();
    // Without antialiasing, neighbouring translucent tiles meet without faint lines between them.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.fillRect(map.adjusted(-3, -3, 3, 3), QColor(255, 255, 255, 235));
    painter.fillRect(map, QColor(0xf4, 0xf3, 0xf6));
    const QSizeF picture = pictureSize();
    const double kx = map.width() / picture.width();
    const double ky = map.height() / picture.height();
    // Shaded against the largest difference, with a floor so that a near-perfect copy stays pale.
    const double top = std::max(double(differences.largest()), 0.05);
    QColor coral = Palette::coral();
    for (int row = 0; row < differences.rows; ++row) {
        for (int column = 0; column < differences.columns; ++column) {
            // The share of the largest difference becomes the opacity. With a largest of 0.2, a
            // tile of 0.1 gets 0.5. With a largest of 0.02 the floor of 0.05 applies, and that
            // tile gets 0.4 rather than full colour.
            const double v = std::clamp(differences.at(column, row) / top, 0.0, 1.0);
            coral.setAlphaF(float(v));
            const double x = column * differences.tileSize;
            const double y = row * differences.tileSize;
            // The last column and row are cut to the picture: at a width of 100 with tiles of 64,
            // the second tile is 36 wide and does not run past the map.
            const QRectF tile(map.left() + x * kx, map.top() + y * ky,
                              std::min(double(differences.tileSize), picture.width() - x) * kx,
                              std::min(double(differences.tileSize), picture.height() - y) * ky);
            painter.fillRect(tile, coral);
        }
    }
    // The part in view.
    const QRectF shown = pictureRect(1);
    const QRectF visible = shown.intersected(sideArea(1));
    if (!visible.isEmpty()) {
        // The visible rectangle is turned into fractions of the drawn picture and these into the
        // map, so the frame fits at each zoom.
        const QRectF inMap(
            map.left() + (visible.left() - shown.left()) / shown.width() * map.width(),
            map.top() + (visible.top() - shown.top()) / shown.height() * map.height(),
            visible.width() / shown.width() * map.width(),
            visible.height() / shown.height() * map.height());
        painter.setPen(QPen(Palette::violet(), 1.5));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(inMap.intersected(map));
    }
    painter.restore();
}

void CompareCanvas::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), canvasColor);
    const ComparePictures& pictures = view_.pictures_;
    // Until both pictures are there the canvas shows the view's status: loading, the item's state
    // or an error.
    if (pictures.copy.isNull() || pictures.original.isNull()) {
        painter.setPen(Palette::muted());
        painter.setFont(systemFont(12));
        painter.drawText(rect().adjusted(20, 20, -20, -20), Qt::AlignCenter | Qt::TextWordWrap,
                         view_.status_);
        return;
    }
    const QImage& copy = view_.flicker_ ? pictures.original : pictures.copy;
    // While O is held the original is drawn from its own slot. The copy's scaling stays in slot 1,
    // so it is back at once on release.
    const int copySlot = view_.flicker_ ? 0 : 1;
    const bool split = view_.layout_ == CompareView::Layout::Split;
    if (split) {
        const double x = dividerX();
        painter.save();
        const QRectF left(0, 0, x, height());
        const QRectF right(x, 0, width() - x, height());
        // In the split layout both pictures have the same place and just the clip differs. Moving
        // the divider therefore uncovers more of one without shifting either.
        painter.setClipRect(isLeftSide(0) ? left : right);
        paintSide(painter, 0, pictures.original, 0);
        painter.setClipRect(isLeftSide(0) ? right : left);
        paintSide(painter, 1, copy, copySlot);
        // The clip is lifted before the divider is drawn, or half of its line and grip would be
        // cut off.
        painter.restore();
        // The divider and its grip.
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(Qt::white, 2));
        painter.drawLine(QPointF(x, 0), QPointF(x, height()));
        painter.setBrush(Qt::white);
        painter.setPen(QPen(withOpacity(Palette::ink(), 0.25), 1));
        painter.drawEllipse(QPointF(x, height() / 2.0), 9, 9);
    } else {
        painter.save();
        painter.setClipRect(sideArea(0));
        paintSide(painter, 0, pictures.original, 0);
        painter.setClipRect(sideArea(1));
        paintSide(painter, 1, copy, copySlot);
        painter.restore();
    }
    // Which side is which.
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setFont(tagFont());
    // The tags come after the pictures so that they lie on top, in both layouts.
    for (int side = 0; side < 2; ++side) {
        const QRectF box = tagRect(side);
        painter.fillPath(continuousRoundedRect(box, box.height() / 2), QColor(255, 255, 255, 230));
        painter.setPen(Palette::ink());
        painter.drawText(box, Qt::AlignCenter, tagText(side));
    }
    if (view_.showMap_)
        paintMap(painter);
}

void CompareCanvas::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The limits of the centre depend on the canvas's size, so the present centre is checked
    // against them again; this also repaints.
    view_.setCenter(view_.center_);
}

void CompareCanvas::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return;
    const QPointF at = event->position();
    const QRectF map = view_.showMap_ ? mapRect() : QRectF();
    // The map is tested before the divider and the picture under it. It starts no drag, so moving
    // on with the button held does not pan. An empty rectangle contains no point, so a hidden map
    // is passed over.
    if (map.contains(at)) {
        // A press on the map shows that place.
        if (view_.zoom_ == CompareView::fitZoom)
            view_.zoom_ = 1;
        view_.setCenter(
            QPointF((at.x() - map.left()) / map.width(), (at.y() - map.top()) / map.height()));
        view_.refreshControls();
        return;
    }
    // With the divider at x = 400, a press from 392 to 408 takes hold of it. Elsewhere, and side
    // by side, the press moves the picture.
    if (view_.layout_ == CompareView::Layout::Split && std::abs(at.x() - dividerX()) <= dividerGrip)
        drag_ = Drag::Divider;
    else
        drag_ = Drag::Pan;
    // Panning is reckoned from the start of the drag and not from the last move, so a pointer that
    // went past the limit and returns finds the picture where it was.
    dragStart_ = at;
    centerAtStart_ = view_.center_;
}

void CompareCanvas::mouseMoveEvent(QMouseEvent* event) {
    const QPointF at = event->position();
    if (drag_ == Drag::Divider) {
        // The maximum avoids a division by zero; setDivider() limits a pointer outside the canvas
        // to the edge.
        view_.setDivider(at.x() / std::max(1, width()));
    } else if (drag_ == Drag::Pan) {
        // The centre moves against the pointer, so the picture goes with it: 80 pixels to the
        // right over a picture drawn 1600 wide takes 80 / 1600 = 0.05 from the centre.
        const QSizeF size = pictureSize() * scale();
        if (!size.isEmpty())
            view_.setCenter(centerAtStart_ - QPointF((at.x() - dragStart_.x()) / size.width(),
                                                     (at.y() - dragStart_.y()) / size.height()));
    }
    // This is the same test as in mousePressEvent(); the two have to agree, so that the cursor
    // tells what a press would do.
    const bool nearDivider =
        view_.layout_ == CompareView::Layout::Split && std::abs(at.x() - dividerX()) <= dividerGrip;
    setCursor(drag_ == Drag::Pan                        ? Qt::ClosedHandCursor
              : (drag_ == Drag::Divider || nearDivider) ? Qt::SplitHCursor
                                                        : Qt::OpenHandCursor);
}

void CompareCanvas::mouseReleaseEvent(QMouseEvent*) {
    drag_ = Drag::None;
}

void CompareCanvas::mouseDoubleClickEvent(QMouseEvent* event) {
    // Fit and 100 % by turns, at the place clicked.
    const QRectF picture = pictureRect(view_.layout_ == CompareView::Layout::Split
                                           ? 1
                                           : (sideArea(0).contains(event->position()) ? 0 : 1));
    if (picture.isEmpty())
        return;
    // The place clicked as a fraction of the picture. In the margin it lies outside 0 to 1, and
    // setCenter() brings it back.
    const QPointF at((event->position().x() - picture.left()) / picture.width(),
                     (event->position().y() - picture.top()) / picture.height());
    if (view_.zoom_ == CompareView::fitZoom) {
        // The zoom comes first: under the fitted zoom setCenter() would limit the centre to the
        // middle and lose the place clicked.
        view_.zoom_ = 1;
        view_.setCenter(at);
    } else {
        view_.setZoom(CompareView::fitZoom);
    }
    view_.refreshControls();
}

void CompareCanvas::wheelEvent(QWheelEvent* event) {
    const QPoint delta = event->angleDelta();
    if (event->modifiers() & Qt::ControlModifier) {
        // One wheel event is one zoom step, whatever its distance. A purely sideways turn does not
        // zoom.
        if (delta.y() != 0)
            view_.stepZoom(delta.y() > 0 ? 1 : -1);
        event->accept();
        return;
    }
    // A plain wheel pans.
    const QSizeF size = pictureSize() * scale();
    if (size.isEmpty())
        return;
    // Exact pixel distances are used where the device reports them. Otherwise half of the angle is
    // taken, so a usual wheel notch of 120 moves the picture by 60 pixels.
    const QPoint pixels = event->pixelDelta().isNull() ? delta / 2 : event->pixelDelta();
    view_.setCenter(view_.center_ - QPointF(pixels.x() / size.width(), pixels.y() / size.height()));
    event->accept();
}

} // namespace brimly
