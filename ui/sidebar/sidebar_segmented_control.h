// SPDX-License-Identifier: GPL-3.0-or-later
// The sidebar's segmented control: a track of filled choices.
#pragma once

#include "focus_ring.h"

#include <QWidget>

#include <vector>

namespace brimly {

class SidebarChoice;

/// A row of filled SidebarChoice segments sharing the width equally, 3 apart, with 3 of
/// padding around them, on an inset track (rounded rectangle of radius 8, continuous corners).
/// The selected segment shows as a white tile on the track. The control is one Tab stop: the
/// arrow keys (and Home, End) choose among its segments, as a click does.
class SidebarSegmentedControl : public QWidget {
    Q_OBJECT
  public:
    explicit SidebarSegmentedControl(QWidget* parent = nullptr);

    /// Appends a segment titled `text`; `accessibleName` defaults to the title.
    SidebarChoice* addSegment(const QString& text, const QString& accessibleName = {});

    int count() const { return int(segments_.size()); }
    SidebarChoice* segment(int index) const;

    /// The selected segment, or -1 for none.
    int selectedIndex() const { return selected_; }
    /// Selects segment `index` (-1 for none) without emitting anything.
    void setSelectedIndex(int index);

  Q_SIGNALS:
    /// The user chose segment `index`; it is selected already.
    void segmentActivated(int index);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void activate(int index);
    FocusRing focusRing_{this};
    std::vector<SidebarChoice*> segments_;
    int selected_ = -1;
};

} // namespace brimly
