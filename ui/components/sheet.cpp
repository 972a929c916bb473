// SPDX-License-Identifier: GPL-3.0-or-later
#include "sheet.h"

#include "palette.h"
#include "shapes.h"
#include "window_action_key.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QPainter>
#include <QPushButton>
#include <QShortcut>

#include <algorithm>

namespace brimly {

namespace {
// Room the shadow takes around the card, and how far it falls below it.
constexpr int shadowSpread = 18;
constexpr int shadowDrop = 8;
// Nearest the card comes to the window's edges.
constexpr int windowMargin = 12;
} // namespace

/// Covers the whole window: dims it, takes every click outside the sheet, draws the sheet's
/// shadow and keeps the sheet centred as the window or the sheet changes size.
class SheetScrim : public QWidget {
  public:
    SheetScrim(QWidget* window) : QWidget(window) {
        setObjectName(QStringLiteral("sheetScrim"));
        setAttribute(Qt::WA_NoSystemBackground);
        setFocusPolicy(Qt::NoFocus);
        hide();
        window->installEventFilter(this);
    }

    // The sheet, a child, goes first, while this is still a whole scrim for its destructor to
    // look at (QWidget's destructor would delete it only once this part is gone).
    ~SheetScrim() override { delete sheet_.data(); }

    void setSheet(Sheet* sheet) {
        sheet_ = sheet;
        sheet_->installEventFilter(this);
    }

    void place() {
        if (!parentWidget() || !sheet_)
            return;
        setGeometry(parentWidget()->rect());
        sheet_->fitInto(size() - QSize(2 * windowMargin, 2 * windowMargin));
        const QSize size = sheet_->size();
        const int x = (width() - size.width()) / 2;
        const int free = height() - size.height();
        // Centred, but never closer than the margin to the top.
        const int y = std::max(windowMargin, free / 2);
        sheet_->move(std::max(0, x), y);
        raise();
        update();
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (isVisible() &&
            (type == QEvent::Resize || (watched == sheet_ && type == QEvent::LayoutRequest)))
            place();
        return QWidget::eventFilter(watched, event);
    }

    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.fillRect(rect(), withOpacity(Palette::ink(), Sheet::dimming));
        if (!sheet_)
            return;
        // A soft shadow: the card's outline stroked ever thinner, each pass adding a little
        // darkness, dropped a few points below the card.
        const QPainterPath card = continuousRoundedRect(
            QRectF(sheet_->geometry()).translated(0, shadowDrop), Sheet::cornerRadius);
        painter.setBrush(Qt::NoBrush);
        for (int i = shadowSpread; i >= 1; i -= 2) {
            painter.setPen(
                QPen(QColor(20, 16, 40, 9), 2.0 * i, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            painter.drawPath(card);
        }
    }

    // Clicks, wheel turns and drags outside the sheet stop here.
    void mousePressEvent(QMouseEvent*) override {}
    void mouseReleaseEvent(QMouseEvent*) override {}
    void mouseDoubleClickEvent(QMouseEvent*) override {}
    void wheelEvent(QWheelEvent*) override {}

  private:
    QPointer<Sheet> sheet_;
};

Sheet::Sheet(QWidget* parent) : QDialog(parent) {
    if (!parent)
        return;
    QWidget* window = parent->window();
    scrim_ = new SheetScrim(window);
    setParent(scrim_, Qt::Widget);
    // Placed by the scrim, not by QDialog's centring over the parent window.
    setAttribute(Qt::WA_Moved);
    scrim_->setSheet(this);
}

Sheet::~Sheet() {
    qApp->removeEventFilter(this);
    // The scrim is the sheet's parent; it goes once the sheet is gone.
    if (scrim_)
        scrim_->deleteLater();
}

QWidget* Sheet::scrim() const {
    return scrim_;
}

void Sheet::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor white(255, 255, 255);
    if (!scrim_) {
        painter.fillRect(rect(), white);
        return;
    }
    const QPainterPath card = continuousRoundedRect(QRectF(rect()), cornerRadius);
    painter.fillPath(card, white);
    painter.setPen(QPen(withOpacity(Palette::ink(), 0.10), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(continuousRoundedRect(insetForStroke(QRectF(rect()), 1), cornerRadius - 0.5));
}

void Sheet::setVisible(bool visible) {
    if (!scrim_)
        return QDialog::setVisible(visible);
    // The sheet is seen only while its scrim is: the scrim comes first and goes last.
    if (visible) {
        // Return always clicks the default button. A button that became the default while it
        // had the focus would hand that role to no one when it loses it (QPushButton looks for
        // its dialog as its window, and a sheet is not one), so none takes it over.
        for (QPushButton* button : findChildren<QPushButton*>())
            button->setAutoDefault(false);
        if (!isVisible()) {
            QWidget* focused = QApplication::focusWidget();
            returnFocus_ = focused && !isAncestorOf(focused) ? focused : nullptr;
        }
        scrim_->place();
        scrim_->show();
        qApp->installEventFilter(this);
        QDialog::setVisible(true);
    } else {
        const bool wasVisible = isVisible();
        QDialog::setVisible(false);
        qApp->removeEventFilter(this);
        scrim_->hide();
        // The keyboard goes back to the control it was on before the sheet opened.
        if (wasVisible && returnFocus_ && returnFocus_->isVisible() && returnFocus_->isEnabled() &&
            returnFocus_->window() == window())
            returnFocus_->setFocus(Qt::ActiveWindowFocusReason);
    }
}

void Sheet::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!scrim_)
        return;
    scrim_->place();
    // The keyboard focus moves into the sheet, to the first control in its tab order.
    if (!isAncestorOf(QApplication::focusWidget())) {
        const QList<QWidget*> chain = focusChain();
        if (!chain.isEmpty())
            chain.first()->setFocus(Qt::OtherFocusReason);
    }
}

QList<QWidget*> Sheet::focusChain() const {
    QList<QWidget*> chain;
    for (QWidget* w = nextInFocusChain(); w && w != this; w = w->nextInFocusChain()) {
        if (isAncestorOf(w) && w->isVisibleTo(this) && w->isEnabled() &&
            (w->focusPolicy() & Qt::TabFocus) && !w->focusProxy())
            chain.append(w);
    }
    return chain;
}

bool Sheet::focusNextPrevChild(bool next) {
    if (!scrim_)
        return QDialog::focusNextPrevChild(next);
    // The tab order of the sheet's own controls, wrapping around at either end.
    const QList<QWidget*> chain = focusChain();
    if (chain.isEmpty())
        return false;
    const qsizetype at = chain.indexOf(QApplication::focusWidget());
    qsizetype target;
    if (at < 0)
        target = next ? 0 : chain.size() - 1;
    else
        target = (at + (next ? 1 : chain.size() - 1)) % chain.size();
    chain[target]->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

bool Sheet::belongsToSheet(const QObject* object) const {
    if (const auto* widget = qobject_cast<const QWidget*>(object))
        return widget == this || isAncestorOf(widget);
    if (const auto* action = qobject_cast<const QAction*>(object)) {
        const QObjectList owners = action->associatedObjects();
        return std::any_of(owners.begin(), owners.end(),
                           [this](const QObject* owner) { return belongsToSheet(owner); });
    }
    if (const auto* shortcut = qobject_cast<const QShortcut*>(object))
        return belongsToSheet(shortcut->parent());
    return false;
}

bool Sheet::eventFilter(QObject* watched, QEvent* event) {
    // Installed on the application while the sheet is shown.
    if (event->type() == QEvent::Shortcut && isVisible() && !belongsToSheet(watched) &&
        !watched->property(WindowActionKey::passesSheetsProperty).toBool() &&
        !(qobject_cast<QWidget*>(watched) && static_cast<QWidget*>(watched)->window() != window()))
        return true;
    return QDialog::eventFilter(watched, event);
}

} // namespace brimly
