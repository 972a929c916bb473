// SPDX-License-Identifier: GPL-3.0-or-later
// What the main column shows while the batch is empty: the drop card and three blurbs.
#pragma once

#include <QWidget>

class QLabel;

namespace brimly {

class DarkButton;
class MiniBenefit;
class SymbolView;

/// The gradient drop card with its call to action ("Choose images or folders…", which emits
/// chooseRequested()), and below it a row of three MiniBenefit blurbs.
class EmptyState : public QWidget {
    Q_OBJECT
  public:
    explicit EmptyState(QWidget* parent = nullptr);

    DarkButton* chooseButton() const { return choose_; }
    QWidget* dropCard() const { return card_; }
    /// The card's stack, top to bottom: the symbol, the title, its subtitle, the button and
    /// the formats line; all centred on the card.
    QList<QWidget*> cardStack() const { return stack_; }

  Q_SIGNALS:
    void chooseRequested();

  private:
    QWidget* card_;
    DarkButton* choose_;
    QList<QWidget*> stack_;
};

} // namespace brimly
