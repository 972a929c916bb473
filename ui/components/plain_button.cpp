// SPDX-License-Identifier: GPL-3.0-or-later
#include "plain_button.h"

#include "palette.h"
#include "shapes.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPainter>

namespace brimly {

namespace {

// Paints a borderless button with its state's opacity and presents it to assistive technology. The
// constructor registers a factory with QAccessible, which later wraps a button in the interface
// class below; that class keeps no state and reads name, value and flags from the live button at
// each query. Painting runs through one routine, handed to paintFaded() so that label and focus
// ring fade together.
class PlainButtonAccessible final : public QAccessibleWidget {
  public:
    explicit PlainButtonAccessible(PlainButton* button)
        : QAccessibleWidget(button, QAccessible::Button) {}

    // The cast holds because the constructor accepts nothing but a PlainButton.
    PlainButton* button() const { return static_cast<PlainButton*>(widget()); }

    QString text(QAccessible::Text t) const override {
        switch (t) {
        case QAccessible::Name: {
            const QString name = button()->accessibleName();
            return name.isEmpty() ? button()->text() : name;
        }
        case QAccessible::Value:
            return button()->accessibleValue();
        case QAccessible::Description:
            // Without a description of its own the button offers its tooltip.
            return button()->accessibleDescription().isEmpty() ? button()->toolTip()
                                                               : button()->accessibleDescription();
        default:
            return QAccessibleWidget::text(t);
        }
    }

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        if (button()->isCheckable()) {
            s.checkable = true;
            s.checked = button()->isChecked();
        }
        s.pressed = button()->isDown();
        return s;
    }

    QStringList actionNames() const override {
        QStringList names;
        if (widget()->isEnabled())
            names << pressAction();
        return names + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& actionName) override {
        // Guards the inherited actions as well as the press, since a client may still hold action
        // names it read before the button was disabled.
        if (!widget()->isEnabled())
            return;
        if (actionName == pressAction())
            button()->click();
        else
            QAccessibleWidget::doAction(actionName);
    }
};

QAccessibleInterface* plainButtonFactory(const QString& className, QObject* object) {
    // Qt asks with the class name of the object and then of each base class in turn, so a subclass
    // gets this interface once the search reaches PlainButton.
    if (className == QLatin1String("brimly::PlainButton") && object && object->isWidgetType())
        return new PlainButtonAccessible(static_cast<PlainButton*>(object));
    return nullptr;
}

} // namespace

void PlainButton::installAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(plainButtonFactory);
        return true;
    }();
    (void)installed;
}

PlainButton::PlainButton(QWidget* parent) : QAbstractButton(parent) {
    installAccessibility();
    // Tab reaches the button, but a click does not move the keyboard focus to it.
    setFocusPolicy(Qt::TabFocus);
}

void PlainButton::setAccessibleValue(const QString& value) {
    if (accessibleValue_ == value)
        return;
    accessibleValue_ = value;
    QAccessibleEvent event(this, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&event);
}

qreal PlainButton::drawOpacity() const {
    // Disabled is tested first, so it wins over a button that is still down.
    if (!isEnabled())
        return 0.45;
    return isDown() ? 0.65 : 1.0;
}

void PlainButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const qreal opacity = drawOpacity();
    auto paintAll = [this](QPainter& p) {
        // Set in here because the painter may be a fresh one on paintFaded()'s layer, which does
        // not inherit hints from the widget's painter.
        p.setRenderHint(QPainter::Antialiasing);
        paintContent(p);
        if (focusRing_.visible())
            FocusRing::paint(p, QRectF(rect()),
                             QPen(withOpacity(SidebarPalette::violet(), 0.6), 1.5), focusRadius());
    };
    paintFaded(painter, *this, opacity, paintAll);
}

} // namespace brimly
