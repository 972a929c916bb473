// SPDX-License-Identifier: GPL-3.0-or-later
#include "preview_switch.h"

#include "fonts.h"
#include "palette.h"
#include "shapes.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPainter>

namespace brimly {

namespace {

// Two hand-painted widgets: a switch between two segments and a one-line label on a capsule.
// Clicks and handled keys both go through choose(), which stores the state with setShowsOriginal()
// and emits originalChosen() when the value differs from the one before. The switch paints the
// track and its outline or focus ring, and the child segments paint their fill and label on top.
// original_ and the checked segment carry the same fact, so change them together through
// setShowsOriginal().
constexpr int switchWidth = 176;
constexpr int trackPadding = 2;
constexpr qreal trackRadius = 7;
constexpr int capsulePadding = 9;

/// One segment: draws its label, and its violet fill when chosen.
class Segment : public QAbstractButton {
  public:
    Segment(const QString& text, QWidget* parent) : QAbstractButton(parent) {
        setText(text);
        setCheckable(true);
        // Checking one segment unchecks its sibling, which is why setShowsOriginal() checks just
        // one of them.
        setAutoExclusive(true);
        setFocusPolicy(Qt::NoFocus); // the switch takes the focus as a whole
        setFont(systemFont(11, QFont::Medium));
        setAccessibleName(text);
    }

    QSize sizeHint() const override {
        return QSize(fontMetrics().horizontalAdvance(text()) + 20, fontMetrics().height() + 8);
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        if (isChecked()) {
            // The radius is 7 − 2 = 5, so the fill's corners follow the track's across the
            // padding.
            painter.fillPath(continuousRoundedRect(QRectF(rect()), trackRadius - trackPadding),
                             isDown() ? withOpacity(Palette::violet(), 0.85) : Palette::violet());
        }
        painter.setPen(isChecked() ? QColor(255, 255, 255)
                                   : withOpacity(Palette::ink(), isDown() ? 0.6 : 0.85));
        painter.drawText(rect(), Qt::AlignCenter | Qt::TextSingleLine, text());
    }
    // Clicking the chosen segment leaves it checked. clicked() still fires, and choose() then
    // finds no change and emits nothing.
    void nextCheckState() override {
        if (!isChecked())
            setChecked(true);
    }
};

} // namespace

PreviewSwitch::PreviewSwitch(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("previewSwitch"));
    setAccessibleName(tr("Image preview"));
    setToolTip(tr("Compare the fitted copy with your original"));
    setFocusPolicy(Qt::TabFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);

    segments_[0] = new Segment(tr("Fitted"), this);
    segments_[1] = new Segment(tr("Original"), this);
    // Matches the initial false of original_.
    segments_[0]->setChecked(true);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(trackPadding, trackPadding, trackPadding, trackPadding);
    row->setSpacing(0);
    for (int i = 0; i < 2; ++i) {
        // Equal stretch splits the 176 − 2 × 2 = 172 inside the padding into 86 each, while both
        // labels fit.
        row->addWidget(segments_[i], 1);
        // setChecked() does not fire clicked(), so setShowsOriginal() cannot come back into
        // choose().
        connect(segments_[i], &QAbstractButton::clicked, this, [this, i] { choose(i == 1); });
    }
}

void PreviewSwitch::setShowsOriginal(bool original) {
    original_ = original;
    segments_[original ? 1 : 0]->setChecked(true);
    update();
}

void PreviewSwitch::choose(bool original) {
    // Compared first, because setShowsOriginal() overwrites original_.
    const bool changed = original != original_;
    setShowsOriginal(original);
    if (changed)
        Q_EMIT originalChosen(original);
}

QSize PreviewSwitch::sizeHint() const {
    return QSize(switchWidth, segments_[0]->sizeHint().height() + 2 * trackPadding);
}

void PreviewSwitch::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF bounds(rect());
    const QPainterPath track = continuousRoundedRect(bounds, trackRadius);
    painter.fillPath(track, QColor(255, 255, 255));
    // With focus the hairline is fully transparent, leaving the violet ring below as the outline.
    // Each radius shrinks by half its pen width: 6.5 for 1, 6 for 2.
    painter.setPen(QPen(withOpacity(Palette::ink(), hasFocus() ? 0.0 : 0.10), 1));
    painter.drawPath(continuousRoundedRect(insetForStroke(bounds, 1), trackRadius - 0.5));
    if (hasFocus()) {
        painter.setPen(QPen(Palette::violet(), 2));
        painter.drawPath(continuousRoundedRect(insetForStroke(bounds, 2), trackRadius - 1));
    }
}

void PreviewSwitch::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Left:
        choose(false);
        return;
    case Qt::Key_Right:
        choose(true);
        return;
    case Qt::Key_Space:
        choose(!original_);
        return;
    default:
        // Other keys go to the base class, which lets them travel on to the parent.
        QWidget::keyPressEvent(event);
    }
}

CapsuleLabel::CapsuleLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {
    // paintEvent() draws text() literally, so markup would appear as typed.
    setTextFormat(Qt::PlainText);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QSize CapsuleLabel::sizeHint() const {
    const QFontMetrics metrics(font());
    return QSize(metrics.horizontalAdvance(text()) + 2 * capsulePadding,
                 metrics.height() + 2 * capsulePadding);
}

void CapsuleLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF bounds(rect());
    // A radius of half the height rounds the ends fully; the alpha is 229.5 rounded to 230.
    painter.fillPath(continuousRoundedRect(bounds, bounds.height() / 2),
                     QColor(255, 255, 255, qRound(255 * 0.90)));
    painter.setFont(font());
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(rect(), Qt::AlignCenter | Qt::TextSingleLine, text());
}

} // namespace brimly
