// SPDX-License-Identifier: GPL-3.0-or-later
#include "window_action_key.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace brimly {

WindowActionKey::WindowActionKey(QAction* action, QWidget* window)
    : QObject(action), action_(action), window_(window) {
    action->setProperty(passesSheetsProperty, true);
    qApp->installEventFilter(this);
}

WindowActionKey::~WindowActionKey() {
    qApp->removeEventFilter(this);
}

bool WindowActionKey::eventFilter(QObject* watched, QEvent* event) {
    // A widget that accepts the override keeps the key from every shortcut; ignored here, the
    // key goes to the action.
    if (event->type() != QEvent::ShortcutOverride || !action_ || !window_ || !action_->isEnabled())
        return false;
    const auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || widget->window() != window_)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    const QKeySequence pressed(key->keyCombination());
    for (const QKeySequence& shortcut : action_->shortcuts()) {
        if (shortcut.matches(pressed) == QKeySequence::ExactMatch) {
            event->ignore();
            return true;
        }
    }
    return false;
}

} // namespace brimly
