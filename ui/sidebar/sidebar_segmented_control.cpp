#include "sidebar_segmented_control.h"

#include "palette.h"
#include "shapes.h"
#include "sidebar_choice.h"

#include <QHBoxLayout>
#include <QPainter>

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
}

SidebarChoice* SidebarSegmentedControl::addSegment(const QString& text,
                                                   const QString& accessibleName) {
    auto* choice = new SidebarChoice(text, true, this);
    choice->setAccessibleName(accessibleName.isEmpty() ? text : accessibleName);
    const int index = int(segments_.size());
    segments_.push_back(choice);
    // Equal stretch makes the segments share the width equally, whatever their titles.
    static_cast<QHBoxLayout*>(layout())->addWidget(choice, 1);
    connect(choice, &QAbstractButton::clicked, this, [this, index] {
        setSelectedIndex(index);
        Q_EMIT segmentActivated(index);
    });
    return choice;
}

SidebarChoice* SidebarSegmentedControl::segment(int index) const {
    if (index < 0 || index >= count())
        return nullptr;
    return segments_[std::size_t(index)];
}

void SidebarSegmentedControl::setSelectedIndex(int index) {
    selected_ = (index >= 0 && index < count()) ? index : -1;
    for (int i = 0; i < count(); ++i)
        segments_[std::size_t(i)]->setSelected(i == selected_);
}

void SidebarSegmentedControl::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(continuousRoundedRect(QRectF(rect()), trackRadius), SidebarPalette::inset());
}

} // namespace brimly
