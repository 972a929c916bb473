// SPDX-License-Identifier: GPL-3.0-or-later
// A window command whose key works wherever the keyboard is in the window.
#pragma once

#include <QObject>
#include <QPointer>

class QAction;
class QWidget;

namespace brimly {

/// Gives `action`'s shortcut to the action wherever the focus is in `window` while the action
/// is enabled: a text field with the focus, which would keep the key for itself (Ctrl+Z for its
/// own typing), gives it up then and keeps it otherwise; a sheet shown over the window lets the
/// action through (Sheet holds back the window's other commands). For a command such as Undo
/// that the window offers only for a while. Main thread only.
class WindowActionKey : public QObject {
    Q_OBJECT
  public:
    WindowActionKey(QAction* action, QWidget* window);
    ~WindowActionKey() override;

    /// The property that marks an action a shown sheet lets through.
    static constexpr const char* passesSheetsProperty = "brimlyPassesSheets";

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QPointer<QAction> action_;
    QPointer<QWidget> window_;
};

} // namespace brimly
