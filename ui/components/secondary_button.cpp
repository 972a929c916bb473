// SPDX-License-Identifier: GPL-3.0-or-later
#include "secondary_button.h"

#include "fonts.h"
#include "palette.h"
#include "shapes.h"

#include <QPainter>

#include <cmath>

namespace brimly {

namespace {
// Draws an outlined push button entirely by hand, from the fill through border and focus ring to
// icon and label. lookFor() turns the state into opacities, and padding() feeds both sizeHint()
// and paintEvent(). Those two must measure icon, gap and text alike, or a button at its hinted
// size would elide its label or sit off centre.
constexpr int iconGap = 6;
} // namespace

SecondaryButton::SecondaryButton(const QString& text, QWidget* parent)
    : SecondaryButton(QIcon(), text, parent) {}

SecondaryButton::SecondaryButton(const QIcon& icon, const QString& text, QWidget* parent)
    : QPushButton(icon, text, parent) {
    setFont(systemFont(12, QFont::Medium));
    setIconSize(QSize(12, 12));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setAttribute(Qt::WA_Hover, false);
}

void SecondaryButton::setButtonSize(Size size) {
    if (size_ == size)
        return;
    size_ = size;
    // The padding has changed, so the layout has to ask for sizeHint() again; update() alone would
    // repaint at the old size.
    updateGeometry();
    update();
}

SecondaryButton::Look SecondaryButton::lookFor(bool enabled, bool pressed) {
    // Values follow the order of Look: label, border, fill, pressed. A disabled button ignores
    // `pressed`.
    if (!enabled)
        return {0.35, 0.07, 0.45, 0};
    return {1.0, 0.16, 1.0, pressed ? 0.07 : 0.0};
}

QMargins SecondaryButton::padding() const {
    return size_ == Size::Regular ? QMargins(14, 10, 14, 10) : QMargins(10, 5, 10, 5);
}

QSize SecondaryButton::sizeHint() const {
    const QMargins pad = padding();
    // Rounded up: a label a fraction of a pixel wider than its whole-pixel advance would be
    // elided when painted.
    int width = int(std::ceil(QFontMetricsF(font()).horizontalAdvance(text())));
    int height = QFontMetrics(font()).height();
    if (!icon().isNull()) {
        // The gap counts only between an icon and a text. A Regular button with a 60.3 wide label
        // and an icon needs 61 + 12 + 6 = 79, plus 28 of padding, so 107.
        width += iconSize().width() + (text().isEmpty() ? 0 : iconGap);
        height = std::max(height, iconSize().height());
    }
    return QSize(width + pad.left() + pad.right(), height + pad.top() + pad.bottom());
}

QSize SecondaryButton::minimumSizeHint() const {
    return sizeHint();
}

void SecondaryButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const Look look = lookFor(isEnabled(), isDown());
    const QRectF bounds(rect());
    // A stroke is centred on its path, so the 1 wide border needs the path half a unit inside the
    // widget to avoid being clipped; the radius shrinks by the same half to stay concentric.
    const QRectF edge = insetForStroke(bounds, 1);
    const QPainterPath shape = continuousRoundedRect(edge, cornerRadius - 0.5);
    painter.fillPath(shape, withOpacity(QColor(255, 255, 255), look.fill));
    if (look.pressed > 0)
        painter.fillPath(shape, withOpacity(Palette::ink(), look.pressed));
    painter.setPen(QPen(withOpacity(Palette::ink(), look.border), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(shape);

    if (focusRing_.visible())
        FocusRing::paint(painter, bounds, QPen(Palette::violet(), 2), cornerRadius - 1);

    // Icon and text, centred together.
    const QMargins pad = padding();
    const QRect content = rect().marginsRemoved(QMargins(pad.left(), 0, pad.right(), 0));
    const bool hasIcon = !icon().isNull();
    const int iconWidth = hasIcon ? iconSize().width() + (text().isEmpty() ? 0 : iconGap) : 0;
    const QString shown =
        fontMetrics().elidedText(text(), Qt::ElideRight, std::max(0, content.width() - iconWidth));
    const int textWidth = int(std::ceil(QFontMetricsF(font()).horizontalAdvance(shown)));
    // At 127 wide, the content is 99 and the 79 of icon and text leave 20 over, so x starts at 14
    // + 10 = 24. The lower bound of 0 keeps the start at the padding when space runs out.
    int x = content.left() + std::max(0, (content.width() - iconWidth - textWidth) / 2);
    if (hasIcon) {
        const QSize size = iconSize();
        const QRect iconRect(x, (height() - size.height()) / 2, size.width(), size.height());
        // The icon has no pen to carry the opacity, so the painter does. Without the restore, the
        // label below would be faded twice when disabled: 0.35 × 0.35, about 0.12.
        painter.save();
        painter.setOpacity(look.label);
        icon().paint(&painter, visualRect(*this, iconRect), Qt::AlignCenter, QIcon::Normal);
        painter.restore();
        x += iconWidth;
    }
    painter.setFont(font());
    painter.setPen(withOpacity(Palette::ink(), look.label));
    // QRect::right() is the last column inside the rectangle, hence the + 1 to reach the full
    // remaining width.
    painter.drawText(visualRect(*this, QRect(x, 0, content.right() + 1 - x, height())),
                     Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, shown);
}

} // namespace brimly
