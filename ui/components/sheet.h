// SPDX-License-Identifier: GPL-3.0-or-later
// A modal dialog shown as a sheet of its window.
#pragma once

#include <QDialog>
#include <QPointer>

namespace brimly {

class SheetScrim;

/// A dialog that, given a parent, is shown inside the parent's window rather than as a window
/// of its own: the window's content is dimmed and takes no clicks, and the sheet is a white
/// rounded card (radius 14) with a soft shadow, centred over it. It looks the same whether or
/// not a window manager draws frames, and it never leaves the window it belongs to.
///
/// While it is shown it is modal to its window: the pointer reaches only the sheet, Tab and
/// Backtab cycle through its own controls, and the window's keyboard shortcuts (menu commands)
/// do nothing, but for those a WindowActionKey lets through; once it closes the keyboard is
/// back on the control it was on before. Escape rejects it and Return clicks its default
/// button, as in any QDialog; open() shows it, done(), accept() and reject() close it (with
/// WA_DeleteOnClose it is deleted then, its dimming layer with it). Without a parent it is an
/// ordinary dialog window painted the same way. Subclasses lay out their content with a margin
/// of at least cornerRadius. Main thread only.
class Sheet : public QDialog {
    Q_OBJECT
  public:
    explicit Sheet(QWidget* parent = nullptr);
    ~Sheet() override;

    /// The layer that dims the window while the sheet is shown; nullptr without a parent.
    QWidget* scrim() const;

    static constexpr qreal cornerRadius = 14;
    /// Opacity of the ink laid over the window's content.
    static constexpr qreal dimming = 0.32;

    void setVisible(bool visible) override;

    /// Called before the sheet is placed in its window, with the room the window leaves it; a
    /// sheet taller than that may shrink a part of itself to fit. Does nothing by default.
    virtual void fitInto(const QSize& room) { Q_UNUSED(room); }

  protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    /// The sheet's controls that Tab moves through, in tab order.
    QList<QWidget*> focusChain() const;
    /// Whether `object` belongs to the sheet (a widget inside it, or an action or shortcut of
    /// one); the window's other shortcuts are held back while the sheet is shown.
    bool belongsToSheet(const QObject* object) const;

    QPointer<SheetScrim> scrim_;
    QPointer<QWidget> returnFocus_; // focused before the sheet opened
};

} // namespace brimly
