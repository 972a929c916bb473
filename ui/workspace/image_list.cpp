// SPDX-License-Identifier: GPL-3.0-or-later
#include "image_list.h"

#include "path_conversion.h"

#include "app_model.h"
#include "copy_out.h"
#include "focus_ring.h"
#include "fonts.h"
#include "palette.h"
#include "shapes.h"
#include "symbols.h"
#include "view_text.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QPointer>
#include <QScrollBar>
#include <QTextLayout>
#include <QToolButton>
#include <QToolTip>
#include <QVBoxLayout>

#include <cmath>

namespace brimly {

namespace {

constexpr int thumbnailSide = 36;
constexpr qreal thumbnailRadius = 8;
constexpr int columnSpacing = 11;
constexpr int nameGap = 3;
constexpr int sizeGap = 5;
constexpr qreal checkSize = 16;
constexpr int rowPadding = 8;
constexpr int rowSpacing = 5;
// The thumbnail of 36 is centred in this height, which leaves (42 - 36) / 2 = 3 above and below
// it.
constexpr int contentHeight = 42;
constexpr int maxStateLines = 2;

// computeLayout() measures with these font functions and paintEvent() draws with them. A font
// changed in one place but not the other would make texts overflow or be cut.
QFont nameFont() {
    return systemFont(12, QFont::DemiBold);
}
QFont stateFont() {
    return systemFont(10);
}
QFont sizeFont() {
    return systemFont(12, QFont::DemiBold);
}
QFont fromFont() {
    return systemFont(10);
}

// Takes the last component of the path, so a path that ends in a slash gives an empty name.
QString fileName(const QString& path) {
    return displayText(QFileInfo(path).fileName());
}

/// Lays `text` out in `width` on at most `maxLines` lines; the last line is elided when more
/// would be needed. Returns the lines' texts.
QStringList wrapLines(const QString& text, const QFont& font, qreal width, int maxLines) {
    // Empty text or no width gives an empty list, which computeLayout() counts as a state of
    // height 0. maxLines must be at least 1, because the test for the last line compares with
    // maxLines - 1.
    QStringList lines;
    if (text.isEmpty() || width <= 0)
        return lines;
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    while (true) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        // The width has to be set before the line's start and length are read, since it decides
        // how many characters the line takes.
        line.setLineWidth(width);
        // With maxLines 2, the first pass compares 0 with 1 and appends a wrapped line; the second
        // compares 1 with 1 and takes everything that remains. A remainder that fits comes back
        // from elidedText() without an ellipsis.
        if (lines.size() == maxLines - 1) {
            // The last allowed line takes the rest of the text, elided.
            const QString rest = text.mid(line.textStart());
            lines.append(
                QFontMetrics(font).elidedText(rest.simplified(), Qt::ElideRight, int(width)));
            break;
        }
        lines.append(text.mid(line.textStart(), line.textLength()).trimmed());
    }
    layout.endLayout();
    return lines;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// RowSelectButton

struct RowSelectButton::Layout {
    QRect thumbnail;
    QRect name;
    QRect state;
    // Already wrapped and elided, so paintEvent() draws these lines without measuring again.
    QStringList stateLines;
    int stateLineHeight = 0;
    QRect size;
    QRect from;
    QRectF check;
    QString sizeText;
    // Stays empty unless the item is fitted. paintEvent() goes by this to decide whether to draw
    // the second size line and the mark.
    QString fromText;
};

RowSelectButton::RowSelectButton(QWidget* parent) : QAbstractButton(parent) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // The list around the rows takes the keyboard, and a click here gives it to the list.
    setFocusPolicy(Qt::NoFocus);
}

// Stores a copy of the item, which all later layout, painting and tooltips read. Called again for
// each change of the item, so the costly scaling below is skipped while the thumbnail stays the
// same.
void RowSelectButton::setItem(const ImageItem& item) {
    item_ = item;
    // The cache key identifies the image's contents without comparing pixels. Comparing the null
    // states as well catches a thumbnail that came or went while the keys happen to match.
    if (item.thumbnail.cacheKey() != thumbnailKey_ ||
        item.thumbnail.isNull() != thumbnail_.isNull()) {
        thumbnailKey_ = item.thumbnail.cacheKey();
        thumbnail_ = QPixmap();
        if (!item.thumbnail.isNull()) {
            // Scaled to fill the square, the overflow cut off evenly on both sides.
            const qreal ratio = devicePixelRatioF();
            // Rounded up to whole device pixels: at a ratio of 1.25 the side is 45, at 1.1 it is
            // 39.6 and becomes 40. An image of 400 x 200 at ratio 1 scales to 72 x 36, and the
            // copy then starts at x = 18.
            const int side = int(std::ceil(thumbnailSide * ratio));
            const QImage scaled = item.thumbnail.scaled(side, side, Qt::KeepAspectRatioByExpanding,
                                                        Qt::SmoothTransformation);
            QPixmap square = QPixmap::fromImage(
                scaled.copy((scaled.width() - side) / 2, (scaled.height() - side) / 2, side, side));
            // Marks the pixmap as high resolution, so that it measures about 36 logical pixels
            // again instead of its device pixel count.
            square.setDevicePixelRatio(ratio);
            thumbnail_ = square;
        }
    }
    setToolTip(item.source);
    refreshAccessibility();
    update();
}

// Needs no repaint, because this button's painting does not depend on current_; the tint behind it
// is drawn by ImageRow. What changes here is the accessible description.
void RowSelectButton::setCurrent(bool current) {
    if (current_ == current)
        return;
    current_ = current;
    refreshAccessibility();
}

void RowSelectButton::refreshAccessibility() {
    setAccessibleName(fileName(item_.source) + QStringLiteral(", ") + item_.state);
    setAccessibleDescription(current_ ? tr("Selected") : QString());
}

QSize RowSelectButton::sizeHint() const {
    return QSize(240, contentHeight);
}
QSize RowSelectButton::minimumSizeHint() const {
    return QSize(thumbnailSide + 80, contentHeight);
}

// Works from both ends towards the middle, and the text column gets the remainder. For a ready
// item 400 wide with a size column of 60, the mark starts at 384, right drops to 373, the sizes
// start at 313, and the text runs from 47 with a width of 373 - 60 - 11 - 47 = 255. Nothing is
// cached, so painting, tooltips and stateRect() work from the current size and item.
RowSelectButton::Layout RowSelectButton::computeLayout() const {
    Layout layout;
    const int height = this->height();
    layout.thumbnail = QRect(0, (height - thumbnailSide) / 2, thumbnailSide, thumbnailSide);

    // Trailing part: the size column, then the check mark for a ready item.
    const bool ready = item_.isFitted();
    // The output size counts for a fitted item alone; until then the row shows the input size.
    layout.sizeText = byteCountText(ready ? item_.output.bytes : item_.inputBytes);
    if (ready)
        layout.fromText = tr("from %1").arg(byteCountText(item_.inputBytes));
    const QFontMetrics sizeMetrics(sizeFont());
    const QFontMetrics fromMetrics(fromFont());
    // The column is as wide as the wider of its two texts, so a long size takes room from the name
    // and state in that row.
    const int sizeColumn = std::max(sizeMetrics.horizontalAdvance(layout.sizeText),
                                    ready ? fromMetrics.horizontalAdvance(layout.fromText) : 0);
    int right = width();
    if (ready) {
        layout.check = QRectF(right - checkSize, (height - checkSize) / 2.0, checkSize, checkSize);
        right -= int(checkSize) + columnSpacing;
    }
    const int sizeHeight = sizeMetrics.height() + (ready ? sizeGap + fromMetrics.height() : 0);
    const int sizeTop = (height - sizeHeight) / 2;
    layout.size = QRect(right - sizeColumn, sizeTop, sizeColumn, sizeMetrics.height());
    if (ready)
        layout.from = QRect(right - sizeColumn, sizeTop + sizeMetrics.height() + sizeGap,
                            sizeColumn, fromMetrics.height());

    // The text column takes what is left between the thumbnail and the size column.
    const int textLeft = thumbnailSide + columnSpacing;
    // Clamped because a narrow row could make this negative. At 0, wrapLines() returns nothing and
    // the state takes no height.
    const int textWidth = std::max(0, right - sizeColumn - columnSpacing - textLeft);
    // Lines as high as their text needs: a fallback font's marks may reach past the font's own.
    const int nameHeight = lineHeight(nameFont(), fileName(item_.source));
    layout.stateLines = wrapLines(item_.state, stateFont(), textWidth, maxStateLines);
    for (const QString& line : std::as_const(layout.stateLines))
        layout.stateLineHeight = std::max(layout.stateLineHeight, lineHeight(stateFont(), line));
    const int stateHeight = int(layout.stateLines.size()) * layout.stateLineHeight;
    // The gap counts only when there is a state to separate from the name, so a name without a
    // state is centred by itself.
    const int textHeight = nameHeight + (stateHeight > 0 ? nameGap + stateHeight : 0);
    const int textTop = (height - textHeight) / 2;
    layout.name = QRect(textLeft, textTop, textWidth, nameHeight);
    layout.state = QRect(textLeft, textTop + nameHeight + nameGap, textWidth, stateHeight);
    // Laid out from the leading edge; right to left, the thumbnail is on the right.
    for (QRect* part : {&layout.thumbnail, &layout.size, &layout.from, &layout.name, &layout.state})
        *part = visualRect(*this, *part);
    layout.check = visualRect(*this, layout.check);
    return layout;
}

int RowSelectButton::stateLineCount() const {
    return int(computeLayout().stateLines.size());
}
QRect RowSelectButton::stateRect() const {
    return computeLayout().state;
}

void RowSelectButton::resizeEvent(QResizeEvent* event) {
    QAbstractButton::resizeEvent(event);
    update();
}

// Handles tooltips itself because one button has two of them: the state text over the state
// rectangle and the source path elsewhere. Returning true keeps the base class from showing its
// own.
bool RowSelectButton::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        const QRect state = stateRect();
        const QPoint at = help->pos();
        if (state.contains(at)) {
            QToolTip::showText(help->globalPos(), item_.state, this, state);
            return true;
        }
        // The path's tooltip holds only outside the state text: moving onto the state hides it,
        // so the next tooltip there is the state's own.
        QRect area = rect();
        // Picks the strip above, below, left or right of the state that holds the pointer, because
        // a tooltip's area must be one rectangle. With the state at x 47, width 200, in a button
        // 300 wide, right() is 246, so the strip on its right starts at 247 and is 300 - 246 - 1 =
        // 53 wide.
        if (at.y() < state.top())
            area.setBottom(state.top() - 1);
        else if (at.y() > state.bottom())
            area.setTop(state.bottom() + 1);
        else if (at.x() < state.left())
            area = QRect(0, state.top(), state.left(), state.height());
        else
            area =
                QRect(state.right() + 1, state.top(), width() - state.right() - 1, state.height());
        QToolTip::showText(help->globalPos(), item_.source, this, area);
        return true;
    }
    return QAbstractButton::event(event);
}

void RowSelectButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // Set before anything is drawn, so the whole button dims while pressed.
    if (isDown())
        painter.setOpacity(0.75);
    const Layout layout = computeLayout();

    const QPainterPath square = continuousRoundedRect(QRectF(layout.thumbnail), thumbnailRadius);
    if (!thumbnail_.isNull()) {
        // The clip must not outlive the thumbnail, or the texts drawn after it would be cut to the
        // rounded square.
        painter.save();
        painter.setClipPath(square);
        painter.drawPixmap(layout.thumbnail, thumbnail_);
        painter.restore();
    } else {
        paintSymbol(painter, QRectF(layout.thumbnail), "photo", 18, QFont::Normal,
                    Palette::muted());
    }

    painter.setFont(nameFont());
    painter.setPen(Palette::ink());
    // Elided in the middle so that both the start of the name and its extension stay readable.
    const QString name =
        QFontMetrics(nameFont())
            .elidedText(fileName(item_.source), Qt::ElideMiddle, layout.name.width());
    painter.drawText(layout.name, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, name);

    painter.setFont(stateFont());
    // A copy whose save failed is told like a failed fit: the state says why.
    const bool saveFailed = item_.isFitted() && item_.output.exportFailed;
    painter.setPen(item_.isFailed() || saveFailed ? SystemColors::red() : Palette::muted());
    for (qsizetype i = 0; i < layout.stateLines.size(); ++i) {
        const QRect line(layout.state.left(), layout.state.top() + int(i) * layout.stateLineHeight,
                         layout.state.width(), layout.stateLineHeight);
        painter.drawText(line, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                         layout.stateLines[i]);
    }

    painter.setFont(sizeFont());
    painter.setPen(Palette::ink());
    painter.drawText(layout.size, Qt::AlignRight | Qt::AlignVCenter | Qt::TextSingleLine,
                     layout.sizeText);
    // The texts and the mark share this condition: without a fitted item, computeLayout() leaves
    // both the second line and the mark's rectangle empty.
    if (!layout.fromText.isEmpty()) {
        painter.setFont(fromFont());
        painter.setPen(Palette::muted());
        painter.drawText(layout.from, Qt::AlignRight | Qt::AlignVCenter | Qt::TextSingleLine,
                         layout.fromText);
        if (saveFailed)
            paintSymbol(painter, layout.check, "exclamationmark.circle.fill", checkSize,
                        QFont::Normal, SystemColors::red());
        else
            paintSymbol(painter, layout.check, "checkmark.circle.fill", checkSize, QFont::Normal,
                        Palette::rowCheckGreen());
    }
}

// ---------------------------------------------------------------------------------------------
// ImageRow

ImageRow::ImageRow(QWidget* parent) : QWidget(parent) {
    // A fixed height is what lets ImageList compute its own height and its page step from
    // rowHeight without asking the rows.
    setFixedHeight(rowHeight);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    select_ = new RowSelectButton(this);
    remove_ = new QToolButton(this);
    remove_->setAutoRaise(true);
    remove_->setIcon(symbolIcon("xmark", 10, QFont::Normal, Palette::muted()));
    remove_->setIconSize(QSize(10, 10));
    remove_->setFixedSize(18, 18);
    // Like the select button, this takes no focus, so the list remains the single Tab stop and
    // keeps the keyboard after a click here.
    remove_->setFocusPolicy(Qt::NoFocus);
    remove_->setCursor(Qt::ArrowCursor);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(rowPadding, rowPadding, rowPadding, rowPadding);
    layout->setSpacing(columnSpacing);
    layout->addWidget(select_, 1);
    layout->addWidget(remove_, 0, Qt::AlignVCenter);

    // The id is read when the click comes, not when connecting, because setItem() may have
    // replaced the item since. clicked() carries no modifiers, so they are taken from the
    // application.
    connect(select_, &QAbstractButton::clicked, this,
            [this] { Q_EMIT selectRequested(item().id, QApplication::keyboardModifiers()); });
    connect(remove_, &QAbstractButton::clicked, this,
            [this] { Q_EMIT removeRequested(item().id); });
}

void ImageRow::setItem(const ImageItem& item) {
    select_->setItem(item);
    const QString name = fileName(item.source);
    setAccessibleName(name);
    // showRowMenu() uses this accessible name as the text of its menu entry, so a change of
    // wording shows up there too.
    remove_->setAccessibleName(tr("Remove %1").arg(name));
    remove_->setToolTip(tr("Remove %1").arg(name));
}

// The button is told before the early return and does its own check for a change.
void ImageRow::setCurrent(bool current) {
    select_->setCurrent(current);
    if (current_ == current)
        return;
    current_ = current;
    update();
}

void ImageRow::setPicked(bool picked) {
    if (picked_ == picked)
        return;
    picked_ = picked;
    update();
}

// The enabled state of the remove button is the one gate for removal: the Delete key and the row
// menu read it as well.
void ImageRow::setRemovable(bool removable) {
    remove_->setEnabled(removable);
}

// The list decides this, since the row itself never has the focus; see
// ImageList::refreshFocusRing().
void ImageRow::setFocusShown(bool shown) {
    if (focusShown_ == shown)
        return;
    focusShown_ = shown;
    update();
}

void ImageRow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF bounds(rect());
    painter.fillPath(continuousRoundedRect(bounds, 10), current_ || picked_
                                                            ? withOpacity(Palette::violet(), 0.07)
                                                            : QColor(255, 255, 255));
    // Painted after the background, which would otherwise cover it.
    if (focusShown_)
        FocusRing::paint(painter, bounds, QPen(withOpacity(Palette::violet(), 0.6), 2), 10);
}

// ---------------------------------------------------------------------------------------------
// ImageList

ImageList::ImageList(AppModel& model, QWidget* parent) : QScrollArea(parent), model_(model) {
    setObjectName(QStringLiteral("imageList"));
    setFrameShape(QFrame::NoFrame);
    // Lets the content widget follow the viewport's width, so that rows stretch with the list and
    // no horizontal scrolling is needed.
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // One Tab stop for the whole list; the arrows move between its rows.
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(tr("Images"));
    viewport()->setAutoFillBackground(false);
    // A slim indicator rather than a full scroll bar with arrows.
    verticalScrollBar()->setStyleSheet(QStringLiteral(
        "QScrollBar:vertical { width: 10px; background: transparent; margin: 0; }"
        "QScrollBar::handle:vertical { background: rgba(41, 38, 59, 0.28); border-radius: 3px;"
        " min-height: 28px; margin: 2px 2px 2px 2px; }"
        "QScrollBar::handle:vertical:hover { background: rgba(41, 38, 59, 0.45); }"
        "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical { height: 0; }"
        "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical { background: transparent; "
        "}"));

    content_ = new QWidget;
    content_->setAutoFillBackground(false);
    rows_ = new QVBoxLayout(content_);
    rows_->setContentsMargins(0, 0, 0, 0);
    rows_->setSpacing(rowSpacing);
    // Takes the spare height below the rows. rebuild() inserts rows at indexes before it.
    rows_->addStretch(1);
    setWidget(content_);

    // A change of the set or order of items goes through rebuild(), a change within one item
    // through refreshRow(). The other signals update flags on the existing rows.
    connect(&model_, &AppModel::itemsChanged, this, &ImageList::rebuild);
    connect(&model_, &AppModel::itemChanged, this, &ImageList::refreshRow);
    connect(&model_, &AppModel::batchChanged, this, &ImageList::refreshCurrent);
    connect(&model_, &AppModel::busyChanged, this, &ImageList::refreshRemovable);
    connect(&model_, &AppModel::exportingChanged, this, &ImageList::refreshRemovable);
    connect(&model_, &AppModel::selectionChanged, this, &ImageList::refreshPicked);
    // The signals tell of later changes only, so items already in the model need this first call.
    rebuild();
}

// Counts at least one row, and one gap fewer than rows: three rows need 3 * rowHeight + 2 * 5.
int ImageList::heightFor(int rows) {
    rows = std::max(rows, 1);
    return ImageRow::rowHeight * rows + rowSpacing * (rows - 1);
}

// Gives null for an index out of range, including the -1 that currentIndex() returns for an empty
// list. Callers rely on that instead of checking first.
ImageRow* ImageList::row(int index) const {
    return index >= 0 && index < int(order_.size()) ? order_[std::size_t(index)] : nullptr;
}

ImageRow* ImageList::rowFor(const Uuid& id) const {
    const auto found = byId_.find(id);
    return found == byId_.end() ? nullptr : found->second;
}

// Brings the rows in line with the model while reusing the widget of every item that stays,
// matched by id. Ids are taken to be distinct, as byId_ holds one row for each.
void ImageList::rebuild() {
    const QList<ImageItem>& items = model_.items();
    std::unordered_map<Uuid, ImageRow*> kept;
    std::vector<ImageRow*> order;
    order.reserve(std::size_t(items.size()));
    for (const ImageItem& item : items) {
        ImageRow* row = nullptr;
        if (const auto found = byId_.find(item.id); found != byId_.end()) {
            row = found->second;
            // Taking reused rows out of the old map means that whatever is left in it after the
            // loop belongs to items no longer in the batch.
            byId_.erase(found);
        } else {
            row = new ImageRow(content_);
            connect(row, &ImageRow::selectRequested, this,
                    [this](const Uuid& id, Qt::KeyboardModifiers modifiers) {
                        // A click gives the list the keyboard, without a ring.
                        setFocus(Qt::MouseFocusReason);
                        // If the list already had the focus, setFocus() brings no focus-in event,
                        // so the ring has to be cleared explicitly.
                        setKeyboardFocus(false);
                        // Control is tested first, so Ctrl+Shift toggles the row and does not
                        // extend the selection.
                        if (modifiers & Qt::ControlModifier)
                            model_.toggleSelection(id);
                        else if (modifiers & Qt::ShiftModifier)
                            model_.extendSelection(id);
                        else
                            model_.setSelected(id);
                    });
            // A fitted row drags out its copy, or every fitted copy picked with it.
            new CopyDragSource(
                model_, row->selectButton(),
                [this, row]() -> QList<Uuid> {
                    const ImageItem& shown = row->item();
                    if (model_.selection().contains(shown.id))
                        return model_.fittedSelection();
                    return shown.isFitted() ? QList<Uuid>{shown.id} : QList<Uuid>();
                },
                [row] {
                    const QImage& thumbnail = row->item().thumbnail;
                    return thumbnail.isNull()
                               ? QPixmap()
                               : QPixmap::fromImage(thumbnail.scaled(64, 64, Qt::KeepAspectRatio,
                                                                     Qt::SmoothTransformation));
                });
            connect(row, &ImageRow::removeRequested, this, &ImageList::removeRow);
        }
        row->setItem(item);
        kept.emplace(item.id, row);
        order.push_back(row);
    }
    for (auto& [id, row] : byId_) {
        // Items that left the batch. Deleted later: the click that removed the item may still
        // be on its way through the row's own remove button.
        rows_->removeWidget(row);
        // removeWidget() takes the row out of the layout but leaves it a child of content_.
        // Without hiding, it would stay visible at its old place until it is deleted.
        row->hide();
        row->deleteLater();
    }
    byId_ = std::move(kept);

    // Put the rows in batch order; the trailing stretch stays last.
    for (std::size_t i = 0; i < order.size(); ++i) {
        // A new row has index -1 and is inserted. For rows A, B, C and the order A, C, B, step 1
        // finds C at 2 and moves it to 1, after which B is already at 2 and is left alone.
        if (rows_->indexOf(order[i]) != int(i)) {
            rows_->removeWidget(order[i]);
            rows_->insertWidget(int(i), order[i]);
        }
    }
    order_ = std::move(order);
    // Forgetting the id makes refreshCurrent() see a change and scroll to the current row again,
    // even when it is the same item at a new place.
    currentId_.reset();
    refreshCurrent();
    refreshRemovable();
    refreshPicked();
}

// An index outside the batch is ignored. The row is looked up by the item's id, so the update
// reaches the right widget whatever its position in order_.
void ImageList::refreshRow(qsizetype index) {
    const QList<ImageItem>& items = model_.items();
    if (index < 0 || index >= items.size())
        return;
    if (ImageRow* row = rowFor(items[index].id))
        row->setItem(items[index]);
}

void ImageList::refreshCurrent() {
    const std::optional<ImageItem> current = model_.current();
    const std::optional<Uuid> id = current ? std::optional<Uuid>(current->id) : std::nullopt;
    for (ImageRow* row : order_)
        row->setCurrent(id && row->item().id == *id);
    // Has to follow the loop, because the ring goes by each row's isCurrent().
    refreshFocusRing();
    // Scrolls only when the current item is another one, so a batch change that leaves it alone
    // does not undo the user's scrolling.
    if (id != currentId_) {
        currentId_ = id;
        revealCurrent();
    }
}

void ImageList::revealCurrent() {
    // Keeps the current row in view, e.g. while a fit run moves from image to image or the list
    // gets shorter. Deferred until the layout has placed the rows.
    ImageRow* row = currentId_ ? rowFor(*currentId_) : nullptr;
    if (!row)
        return;
    // The row may be deleted before the queued call runs, hence the QPointer. With this as the
    // context, the call is dropped if the list itself is gone.
    QMetaObject::invokeMethod(
        this,
        [this, row = QPointer<ImageRow>(row)] {
            if (row)
                ensureWidgetVisible(row, 0, 0);
        },
        Qt::QueuedConnection);
}

void ImageList::resizeEvent(QResizeEvent* event) {
    QScrollArea::resizeEvent(event);
    // A lower viewport may have pushed the current row out of sight.
    revealCurrent();
}

void ImageList::refreshPicked() {
    // One row picked alone is just the current row.
    const QList<Uuid>& picked = model_.selection();
    // All rows are updated, since a change to one can affect another: when a selection of two
    // shrinks to one, the remaining row loses its mark too.
    for (ImageRow* row : order_)
        row->setPicked(picked.size() > 1 && picked.contains(row->item().id));
}

void ImageList::setTabAfter(QWidget* widget) {
    if (widget)
        QWidget::setTabOrder(widget, this);
}

// Without a current row the first one stands in, so the keyboard has a place to start from; -1
// means there are no rows.
int ImageList::currentIndex() const {
    for (std::size_t i = 0; i < order_.size(); ++i) {
        if (order_[i]->isCurrent())
            return int(i);
    }
    return order_.empty() ? -1 : 0;
}

// Selects through the model and does not mark the row itself; refreshCurrent() does that from the
// model's state. The scroll here also covers a row that is already current but out of view.
void ImageList::focusRow(int index) {
    ImageRow* target = row(index);
    if (!target)
        return;
    model_.setSelected(target->item().id);
    ensureWidgetVisible(target, 0, 0);
}

void ImageList::removeRow(const Uuid& id) {
    model_.remove(id);
}

void ImageList::removeFocusedRow() {
    const int index = currentIndex();
    ImageRow* target = row(index);
    if (!target || !target->removeButton()->isEnabled())
        return;
    // The row count is read after the removal. Removing index 1 of 5 goes on to index 1, removing
    // index 4 of 5 to min(4, 3) = 3, and removing the sole row gives -1, for which focusRow() does
    // nothing.
    removeRow(target->item().id);
    // The keyboard stays in the list, on the row that took the removed one's place.
    focusRow(std::min(index, rowCount() - 1));
}

void ImageList::showRowMenu(int index, const QPoint& globalPos) {
    ImageRow* target = row(index);
    if (!target)
        return;
    // At most one row menu exists. The pointer clears itself when a closed menu deletes itself,
    // and deleting null is harmless.
    delete rowMenu_.data();
    auto* menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("imageRowMenu"));
    menu->setAttribute(Qt::WA_DeleteOnClose);
    QAction* remove = menu->addAction(target->removeButton()->accessibleName());
    remove->setEnabled(target->removeButton()->isEnabled());
    // Captures the id and not the row or its index, because the batch may change while the menu is
    // open. The current row goes through removeFocusedRow() so that the selection moves on to a
    // neighbour.
    connect(remove, &QAction::triggered, this, [this, id = target->item().id] {
        if (ImageRow* shown = rowFor(id); shown && shown->isCurrent())
            removeFocusedRow();
        else
            removeRow(id);
    });
    rowMenu_ = menu;
    menu->popup(globalPos);
}

void ImageList::contextMenuEvent(QContextMenuEvent* event) {
    if (event->reason() == QContextMenuEvent::Mouse) {
        // Tests the global position against each row in its own coordinates, which accounts for
        // scrolling. A click in a gap between rows opens no menu.
        for (std::size_t i = 0; i < order_.size(); ++i) {
            ImageRow* shown = order_[i];
            if (shown->rect().contains(shown->mapFromGlobal(event->globalPos()))) {
                focusRow(int(i));
                showRowMenu(int(i), event->globalPos());
                return;
            }
        }
        return;
    }
    showFocusedRowMenu();
}

void ImageList::showFocusedRowMenu() {
    // Beside the focused row's thumbnail.
    const int index = currentIndex();
    if (ImageRow* shown = row(index))
        showRowMenu(index, shown->mapToGlobal(QPoint(ImageRow::rowHeight, shown->height() / 2)));
}

void ImageList::setKeyboardFocus(bool keyboard) {
    keyboardFocus_ = keyboard;
    refreshFocusRing();
}

// The ring needs three things at once: focus that came by keyboard, the list having the focus now,
// and the row being current.
void ImageList::refreshFocusRing() {
    const bool shown = keyboardFocus_ && hasFocus();
    for (ImageRow* each : order_)
        each->setFocusShown(shown && each->isCurrent());
}

void ImageList::focusInEvent(QFocusEvent* event) {
    QScrollArea::focusInEvent(event);
    const Qt::FocusReason reason = event->reason();
    // Tab, Backtab and shortcuts turn the ring on. Returning from a popup or another window keeps
    // what focusOutEvent() left in the flag, and other reasons, such as a mouse click, turn it
    // off.
    setKeyboardFocus(reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
                     reason == Qt::ShortcutFocusReason ||
                     (keyboardFocus_ &&
                      (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)));
    if (ImageRow* shown = row(currentIndex()))
        ensureWidgetVisible(shown, 0, 0);
}

void ImageList::focusOutEvent(QFocusEvent* event) {
    QScrollArea::focusOutEvent(event);
    // Kept while a popup (the row menu) or another window has the keyboard for a while.
    const Qt::FocusReason reason = event->reason();
    if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason)
        keyboardFocus_ = false;
    // Also runs when the flag was kept, because the ring depends on hasFocus() as well.
    refreshFocusRing();
}

void ImageList::keyPressEvent(QKeyEvent* event) {
    const int index = currentIndex();
    // Arrow keys on the number pad carry the keypad modifier, which is dropped so that they work
    // like the others. Shift is let through, so Shift+Down moves like Down.
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if (index < 0 || modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) {
        QScrollArea::keyPressEvent(event);
        return;
    }
    // One spacing is added because n rows have n - 1 gaps: three rows in view give (3 * rowHeight
    // + 10 + 5) / (rowHeight + 5) = 3. The minimum of 1 keeps the page keys moving in a very low
    // viewport.
    const int page = std::max(1, (viewport()->height() + rowSpacing) /
                                     (ImageRow::rowHeight + rowSpacing)); // the rows in view
    const int last = rowCount() - 1;
    int target = -1;
    switch (event->key()) {
    case Qt::Key_Up:
        target = std::max(0, index - 1);
        break;
    case Qt::Key_Down:
        target = std::min(last, index + 1);
        break;
    case Qt::Key_PageUp:
        target = std::max(0, index - page);
        break;
    case Qt::Key_PageDown:
        target = std::min(last, index + page);
        break;
    case Qt::Key_Home:
        target = 0;
        break;
    case Qt::Key_End:
        target = last;
        break;
    case Qt::Key_Delete:
    case Qt::Key_Backspace:
        setKeyboardFocus(true);
        removeFocusedRow();
        return;
    case Qt::Key_F10:
        // F10 without Shift leaves target at -1 and so ends up with the base class.
        if (modifiers != Qt::ShiftModifier)
            break;
        [[fallthrough]];
    case Qt::Key_Menu: {
        setKeyboardFocus(true);
        showFocusedRowMenu();
        return;
    }
    default:
        break;
    }
    // The movement keys clamp to 0..last, and last is at least 0 here, so a negative target means
    // the key was not handled.
    if (target < 0) {
        QScrollArea::keyPressEvent(event);
        return;
    }
    // Set before the row changes, so that a refresh caused by the new selection already draws the
    // ring.
    setKeyboardFocus(true);
    focusRow(target);
}

// Connected to both busyChanged and exportingChanged, and it reads both states afresh, so the end
// of one does not re-enable removal while the other still runs.
void ImageList::refreshRemovable() {
    const bool removable = !model_.busy() && !model_.exporting();
    for (ImageRow* row : order_)
        row->setRemovable(removable);
}

} // namespace brimly
