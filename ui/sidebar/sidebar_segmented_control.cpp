// SPDX-License-Identifier: GPL-3.0-or-later
#include "sidebar_segmented_control.h"

#include "palette.h"
#include "shapes.h"
#include "sidebar_choice.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPainter>

#include <algorithm>

namespace brimly {

namespace {
constexpr int segmentSpacing = 3;
constexpr int trackPadding = 3;
constexpr qreal trackRadius = 8;
} // namespace

SidebarSegmentedControl::SidebarSegmentedControl(QWidget* parent) : QWidget(parent) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(trackPadding, trackPadding, trackPadding, trackPadding);
    row->setSpacing(segmentSpacing);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setFocusPolicy(Qt::TabFocus);
}

SidebarChoice* SidebarSegmentedControl::addSegment(const QString& text,
                                                   const QString& accessibleName) {
    auto* choice = new SidebarChoice(text, true, this);
    choice->setFocusPolicy(Qt::NoFocus); // the control takes the focus as a whole
    choice->setAccessibleName(accessibleName.isEmpty() ? text : accessibleName);
    // Segments are only ever appended, so the index captured by the click handler stays right for
    // the life of the control.
    const int index = int(segments_.size());
    segments_.push_back(choice);
    // Equal stretch makes the segments share the width equally, whatever their titles.
    static_cast<QHBoxLayout*>(layout())->addWidget(choice, 1);
    connect(choice, &QAbstractButton::clicked, this, [this, index] { activate(index); });
    return choice;
}

SidebarChoice* SidebarSegmentedControl::segment(int index) const {
    if (index < 0 || index >= count())
        return nullptr;
    return segments_[std::size_t(index)];
}

void SidebarSegmentedControl::setSelectedIndex(int index) {
    // An index out of range clears the selection: with three segments, 3 is stored as -1 and the
    // loop then deselects all of them. No segmentActivated comes from here, so an owner can call
    // this while redrawing from its own value.
    selected_ = (index >= 0 && index < count()) ? index : -1;
    for (int i = 0; i < count(); ++i)
        segments_[std::size_t(i)]->setSelected(i == selected_);
}

// Shared by clicks and keys. The selection moves before the signal, so a handler reading
// selectedIndex() gets the new segment, and a handler that sets another index has the last word.
// Clicking the segment already selected emits again.
void SidebarSegmentedControl::activate(int index) {
    setSelectedIndex(index);
    Q_EMIT segmentActivated(index);
}

void SidebarSegmentedControl::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(continuousRoundedRect(QRectF(rect()), trackRadius), SidebarPalette::inset());
    if (focusRing_.visible())
        FocusRing::paint(painter, QRectF(rect()), QPen(Palette::violet(), 2), trackRadius);
}

void SidebarSegmentedControl::keyPressEvent(QKeyEvent* event) {
    const int last = count() - 1;
    int index = -1;
    // With nothing selected, either arrow goes to the first segment. Otherwise the ends hold
    // without wrapping: on the last of three segments, Right gives min(2, 3) = 2, which is the
    // current one.
    const int from = selected_ < 0 ? 0 : selected_;
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Up:
        index = std::max(0, selected_ < 0 ? 0 : from - 1);
        break;
    case Qt::Key_Right:
    case Qt::Key_Down:
        index = std::min(last, selected_ < 0 ? 0 : from + 1);
        break;
    case Qt::Key_Home:
        index = 0;
        break;
    case Qt::Key_End:
        index = last;
        break;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    // A handled key is consumed even if the selection stays put, so it does not go on to a parent
    // widget.
    event->accept();
    // A disabled neighbour stops the move; the key does not skip to the segment beyond it.
    if (index < 0 || index == selected_ || !segment(index)->isEnabled())
        return;
    activate(index);
}

} // namespace brimly
