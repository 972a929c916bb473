// SPDX-License-Identifier: GPL-3.0-or-later
// Rounded-rectangle outlines shared by every custom-painted widget, the faded layer, and the
// mirroring of painted places for right-to-left layouts.
#pragma once

#include <QPainterPath>
#include <QRectF>

#include <functional>

class QPainter;
class QWidget;

namespace brimly {

/// A rounded rectangle with continuous ("squircle"-like) corners: each corner eases from the
/// straight edge into the curve over 1.53 × `radius` instead of meeting a circular arc
/// abruptly, and crosses the diagonal at nearly the same point as a circular corner of the same
/// radius. When the rectangle is too small for that transition the outline falls back to plain
/// circular corners, clamped to half the shorter side (so a radius of half the height gives a
/// capsule).
QPainterPath continuousRoundedRect(const QRectF& rect, qreal radius);

/// `rect` inset by half of `lineWidth`, so a stroke of that width stays inside `rect`.
QRectF insetForStroke(const QRectF& rect, qreal lineWidth);

/// Paints `widget` through `paint` at `opacity`: straight onto `painter` when it is 1, otherwise
/// into a layer of the widget's size laid down faded as a whole, so that a label does not show
/// the widget's own background through it.
void paintFaded(QPainter& painter, const QWidget& widget, qreal opacity,
                const std::function<void(QPainter&)>& paint);

/// Where `logical`, laid out left to right within `widget`, goes on screen: itself, or mirrored
/// across the widget when its layout direction is right to left. A painted widget lays out its
/// parts from the leading edge and places them through this; its text alignments need nothing,
/// as the painter already mirrors them.
QRectF visualRect(const QWidget& widget, const QRectF& logical);
QRect visualRect(const QWidget& widget, const QRect& logical);

} // namespace brimly
