// SPDX-License-Identifier: GPL-3.0-or-later
#include "popover.h"

#include "palette.h"
#include "shapes.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLayout>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QScrollArea>

#include <algorithm>
#include <cmath>

namespace brimly {

namespace {

// Room around the panel for its shadow (translucent windows only).
constexpr int shadowSpread = 12;
// Gap between the anchor's edge and the arrow's tip.
constexpr int anchorGap = 2;

bool windowsCanBeTranslucent() {
    // Without a compositing manager an X11 window's transparent pixels show as black, and Qt
    // offers no public way to ask whether one runs: there the window is cut to shape instead.
    return QGuiApplication::platformName() != QLatin1String("xcb");
}

} // namespace

Popover::Popover(QWidget* owner)
    : QWidget(owner, Qt::Popup | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint),
      translucent_(windowsCanBeTranslucent()) {
    setAttribute(Qt::WA_NoMouseReplay);
    if (translucent_)
        setAttribute(Qt::WA_TranslucentBackground);
    QPalette p = palette();
    p.setColor(QPalette::WindowText, SidebarPalette::ink());
    setPalette(p);
}

void Popover::setContent(QWidget* content) {
    if (content_ == content)
        return;
    delete content_;
    content_ = content;
    if (content_) {
        content_->setParent(this);
        content_->show();
    }
    if (isVisible())
        reposition();
}

int Popover::shadowMargin() const {
    return translucent_ ? shadowSpread : 0;
}

QRectF Popover::panelRect() const {
    const qreal m = shadowMargin();
    QRectF r = QRectF(rect()).adjusted(m, m, -m, -m);
    if (arrowLeading_)
        r.setLeft(r.left() + arrowDepth);
    else
        r.setRight(r.right() - arrowDepth);
    return r;
}

QPainterPath Popover::outline() const {
    const QRectF panel = panelRect();
    QPainterPath path = continuousRoundedRect(panel, cornerRadius);
    const qreal half = arrowWidth / 2;
    const qreal y = std::clamp(arrowY_, panel.top() + cornerRadius + half,
                               panel.bottom() - cornerRadius - half);
    QPainterPath arrow;
    if (arrowLeading_) {
        const qreal base = panel.left() + 1;
        arrow.moveTo(base, y - half);
        arrow.cubicTo(base - arrowDepth * 0.45, y - half * 0.45, base - arrowDepth, y - 1.5,
                      base - arrowDepth, y);
        arrow.cubicTo(base - arrowDepth, y + 1.5, base - arrowDepth * 0.45, y + half * 0.45, base,
                      y + half);
    } else {
        const qreal base = panel.right() - 1;
        arrow.moveTo(base, y - half);
        arrow.cubicTo(base + arrowDepth * 0.45, y - half * 0.45, base + arrowDepth, y - 1.5,
                      base + arrowDepth, y);
        arrow.cubicTo(base + arrowDepth, y + 1.5, base + arrowDepth * 0.45, y + half * 0.45, base,
                      y + half);
    }
    arrow.closeSubpath();
    return path.united(arrow);
}

void Popover::showFor(QWidget* anchor) {
    anchor_ = anchor;
    reposition();
    if (!isVisible())
        show();
    raise();
    activateWindow();
    if (!content_)
        return;
    // The keyboard starts on the checked row (the value in force), otherwise on the content's
    // first control, shown with its focus ring.
    QWidget* first = nullptr;
    QAbstractButton* checked = nullptr;
    for (QWidget* next = content_->nextInFocusChain(); next && next != content_;
         next = next->nextInFocusChain()) {
        if (!content_->isAncestorOf(next))
            break;
        if (!(next->focusPolicy() & Qt::TabFocus) || !next->isEnabled() || !next->isVisibleTo(this))
            continue;
        if (!first)
            first = next;
        if (auto* button = qobject_cast<QAbstractButton*>(next);
            button && button->isCheckable() && button->isChecked()) {
            checked = button;
            break;
        }
    }
    if (QWidget* start = checked ? checked : first) {
        start->setFocus(Qt::TabFocusReason);
        revealFocus();
        return;
    }
    content_->setFocus(Qt::PopupFocusReason);
}

void Popover::revealFocus() {
    QWidget* focused = focusWidget();
    if (!focused)
        return;
    for (QWidget* up = focused->parentWidget(); up && up != this; up = up->parentWidget()) {
        if (auto* scroll = qobject_cast<QScrollArea*>(up)) {
            scroll->ensureWidgetVisible(focused, 0, 0);
            return;
        }
    }
}

void Popover::reposition() {
    if (!content_)
        return;
    int contentHeight = content_->sizeHint().height();
    const int contentWidth = std::max(content_->minimumWidth(), content_->sizeHint().width());
    if (QLayout* l = content_->layout(); l && l->hasHeightForWidth())
        contentHeight = l->totalHeightForWidth(contentWidth);
    const int m = shadowMargin();
    const QSize windowSize(contentWidth + 2 * m + int(arrowDepth), contentHeight + 2 * m);

    QRect anchorRect;
    QRect clearRect; // what the panel must not cover: the anchor and its kept-clear neighbour
    QScreen* screen = nullptr;
    if (anchor_) {
        anchorRect = QRect(anchor_->mapToGlobal(QPoint(0, 0)), anchor_->size());
        clearRect = anchorRect;
        if (keepClear_ && keepClear_->isVisible())
            clearRect |= QRect(keepClear_->mapToGlobal(QPoint(0, 0)), keepClear_->size());
        screen = anchor_->screen();
    }
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 4096, 4096);

    // Beside the anchor's trailing edge (its right, or its left when the layout runs right to
    // left); beside the other edge when the screen ends first.
    const int rightX = clearRect.right() + 1 + anchorGap - m;
    const int leftX = clearRect.left() - anchorGap - windowSize.width() + m;
    const bool rightFits = rightX + windowSize.width() <= area.right() + 1;
    const bool leftFits = leftX >= area.left();
    arrowLeading_ = isRightToLeft() ? !leftFits && rightFits : rightFits || !leftFits;
    const int x = arrowLeading_ ? rightX : leftX;
    // The arrow sits near the panel's top corner and the panel hangs down from it; it moves up
    // only when the screen ends below, and never beyond the screen's top.
    const int centreY = anchorRect.center().y();
    const int arrowReach = int(std::ceil(cornerRadius + arrowWidth / 2)) + 4;
    int y = centreY - arrowReach - m;
    y = std::min(y, area.bottom() + 1 + m - windowSize.height());
    y = std::max(y, area.top() - m);
    arrowY_ = centreY + 0.5 - y;

    setGeometry(QRect(QPoint(x, y), windowSize));
    const QRectF panel = panelRect();
    content_->setGeometry(panel.toRect());
    if (!translucent_)
        applyMask();
    update();
}

void Popover::applyMask() {
    setMask(QRegion(outline().toFillPolygon().toPolygon()));
}

void Popover::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPainterPath shape = outline();
    if (translucent_) {
        // A soft shadow: the outline stroked ever thinner, each pass adding a little darkness.
        painter.save();
        painter.translate(0, 2);
        painter.setBrush(Qt::NoBrush);
        for (int i = shadowSpread; i >= 1; --i) {
            painter.setPen(
                QPen(QColor(20, 16, 40, 3), 2.0 * i, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            painter.drawPath(shape);
        }
        painter.restore();
    }
    painter.fillPath(shape, QColor(255, 255, 255));
    painter.setPen(QPen(withOpacity(SidebarPalette::ink(), translucent_ ? 0.10 : 0.16), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(shape);
}

void Popover::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    Q_EMIT closed();
}

void Popover::setVisible(bool visible) {
    const bool wasVisible = isVisible();
    if (visible && !wasVisible) {
        keyboardUsed_ = false;
        qApp->installEventFilter(this);
    }
    QWidget::setVisible(visible);
    if (visible || !wasVisible)
        return;
    qApp->removeEventFilter(this);
    // Closed from the keyboard (a choice, Escape): the keyboard goes on from the anchor, ring
    // and all. The toolkit has given the focus back by now, so this is the last word.
    if (keyboardUsed_ && anchor_ && anchor_->isVisible() && anchor_->isEnabled() &&
        (anchor_->focusPolicy() & Qt::TabFocus)) {
        anchor_->clearFocus();
        anchor_->setFocus(Qt::ShortcutFocusReason);
    }
}

bool Popover::eventFilter(QObject* watched, QEvent* event) {
    // Installed on the application while open: notes whether the last input it got came from
    // the keyboard or the pointer.
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
        if (auto* widget = qobject_cast<QWidget*>(watched); widget && widget->window() == this)
            keyboardUsed_ =
                event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease;
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void Popover::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Escape:
        close();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // As in a menu: the highlighted row is chosen (and the owner closes the popover).
        if (auto* button = qobject_cast<QAbstractButton*>(focusWidget());
            button && button->isEnabled() && isAncestorOf(button)) {
            button->click();
            return;
        }
        break;
    case Qt::Key_Up:
    case Qt::Key_Down:
        if (event->modifiers() & ~Qt::KeypadModifier)
            break;
        if (focusNextPrevChild(event->key() == Qt::Key_Down)) {
            revealFocus();
            return;
        }
        break;
    default:
        break;
    }
    QWidget::keyPressEvent(event);
}

bool Popover::event(QEvent* event) {
    if (event->type() == QEvent::LayoutRequest && isVisible())
        reposition();
    return QWidget::event(event);
}

} // namespace brimly
