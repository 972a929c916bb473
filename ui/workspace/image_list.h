// SPDX-License-Identifier: GPL-3.0-or-later
// The batch's list of images: one row per item with its thumbnail, name, state and sizes.
#pragma once

#include "image_item.h"

#include <QAbstractButton>
#include <QMenu>
#include <QPointer>
#include <QScrollArea>
#include <QWidget>

#include <unordered_map>

class QToolButton;
class QVBoxLayout;

namespace brimly {

class AppModel;

/// The label of a row, drawn as one button that selects the item: the 36 × 36 thumbnail, the
/// file name above the state text (up to two lines, red when failed), the size column and,
/// for a ready item, a green check mark.
class RowSelectButton : public QAbstractButton {
    Q_OBJECT
  public:
    explicit RowSelectButton(QWidget* parent = nullptr);

    void setItem(const ImageItem& item);
    const ImageItem& item() const { return item_; }
    void setCurrent(bool current);

    /// Lines the state text takes at the current width (at most 2).
    int stateLineCount() const;
    /// Where the state text is drawn (its tooltip area).
    QRect stateRect() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    struct Layout;
    Layout computeLayout() const;
    void refreshAccessibility();

    ImageItem item_;
    QPixmap thumbnail_;
    qint64 thumbnailKey_ = 0;
    bool current_ = false;
};

/// One row of the list: 58 high (42 of content padded 8), on white, or on violet 7 % for the
/// current item and the other rows picked with it; the select button fills it except for the
/// remove button at its end.
class ImageRow : public QWidget {
    Q_OBJECT
  public:
    explicit ImageRow(QWidget* parent = nullptr);

    void setItem(const ImageItem& item);
    const ImageItem& item() const { return select_->item(); }
    void setCurrent(bool current);
    bool isCurrent() const { return current_; }
    /// Picked for copying and dragging out together with the current row.
    void setPicked(bool picked);
    bool isPicked() const { return picked_; }
    void setRemovable(bool removable);
    /// Draws the keyboard focus ring round the row (the list has the focus on it).
    void setFocusShown(bool shown);
    bool isFocusShown() const { return focusShown_; }

    RowSelectButton* selectButton() const { return select_; }
    QToolButton* removeButton() const { return remove_; }

    static constexpr int rowHeight = 58;

  Q_SIGNALS:
    /// A click on the row: with Ctrl held it adds or takes the row out of the picked rows
    /// (`modifiers` has Qt::ControlModifier), with Shift it picks the range up to it.
    void selectRequested(const brimly::Uuid& id, Qt::KeyboardModifiers modifiers);
    void removeRequested(const brimly::Uuid& id);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    RowSelectButton* select_;
    QToolButton* remove_;
    bool current_ = false;
    bool picked_ = false;
    bool focusShown_ = false;
};

/// The scrolling list of rows, in batch order, kept in step with the model: rows are made for
/// new items, updated in place and dropped with their items. The list's height is set by its
/// owner (heightFor()). The list is one Tab stop and a click on a row gives it the keyboard; the
/// focused row is the current one. Up, Down, Home, End, Page Up and Page Down choose another
/// row, Delete (or Backspace) takes the image out as its × does, and the menu key or Shift+F10
/// opens the row's menu (also on a right click) with the actions of its buttons.
class ImageList : public QScrollArea {
    Q_OBJECT
  public:
    explicit ImageList(AppModel& model, QWidget* parent = nullptr);

    /// Height that shows `rows` rows exactly: 58 × rows + 5 × (rows − 1).
    static int heightFor(int rows);

    int rowCount() const { return int(order_.size()); }
    ImageRow* row(int index) const;
    ImageRow* rowFor(const Uuid& id) const;
    /// The list comes in the Tab order right after `widget` (the control before the list).
    void setTabAfter(QWidget* widget);
    /// The row menu while it is open.
    QMenu* rowMenu() const { return rowMenu_; }

  protected:
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

  private:
    /// The position of the current row (the focused one), or -1 for an empty list.
    int currentIndex() const;
    /// Makes row `index` the current one and scrolls it into view.
    void focusRow(int index);
    /// Takes the item out of the batch, as the row's × does.
    void removeRow(const Uuid& id);
    void removeFocusedRow();
    void showRowMenu(int index, const QPoint& globalPos);
    void showFocusedRowMenu();
    /// Whether the focus ring shows: the focus came from the keyboard or was used from it.
    void setKeyboardFocus(bool keyboard);
    void refreshFocusRing();
    void rebuild();
    void revealCurrent();
    void refreshRow(qsizetype index);
    void refreshCurrent();
    void refreshRemovable();
    void refreshPicked();

    AppModel& model_;
    QWidget* content_;
    QVBoxLayout* rows_;
    std::unordered_map<Uuid, ImageRow*> byId_;
    std::vector<ImageRow*> order_;
    std::optional<Uuid> currentId_;
    QPointer<QMenu> rowMenu_;
    bool keyboardFocus_ = false;
};

} // namespace brimly
