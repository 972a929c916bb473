// SPDX-License-Identifier: GPL-3.0-or-later
// A widget that shows one interface symbol at its natural size.
#pragma once

#include <QColor>
#include <QFont>
#include <QWidget>

#include <string>
#include <string_view>

namespace brimly {

/// Draws the symbol `name` centred, its em square `pointSize` on a side, in `color`. Its size
/// hint is that square; given more room it stays at its natural size, centred. Decorative: it
/// takes no focus and no clicks.
class SymbolView : public QWidget {
    Q_OBJECT
  public:
    SymbolView(std::string_view name, qreal pointSize, QFont::Weight weight, const QColor& color,
               QWidget* parent = nullptr);

    const std::string& name() const { return name_; }
    void setName(std::string_view name);
    qreal pointSize() const { return pointSize_; }
    void setPointSize(qreal pointSize);
    QColor color() const { return color_; }
    void setColor(const QColor& color);
    void setWeight(QFont::Weight weight);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    std::string name_;
    qreal pointSize_;
    QFont::Weight weight_;
    QColor color_;
};

} // namespace brimly
