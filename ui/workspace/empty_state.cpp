// SPDX-License-Identifier: GPL-3.0-or-later
#include "empty_state.h"
#include "view_text.h"

#include "dark_button.h"
#include "fonts.h"
#include "mini_benefit.h"
#include "palette.h"
#include "shapes.h"
#include "source_formats.h"
#include "symbol_view.h"

#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QVBoxLayout>

namespace brimly {

namespace {

/// The rounded gradient card behind the call to action.
class DropCard : public QWidget {
  public:
    explicit DropCard(QWidget* parent) : QWidget(parent) {
        // Expanding in both directions lets the card take the spare height that the column's
        // stretch of 1 hands it.
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    }

  protected:
    // Fills just the rounded path, so the corner areas outside the radius of 22 are left
    // unpainted. The gradient is built from the current rect on every paint and so spans corner to
    // corner at any size.
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QRectF bounds(rect());
        QLinearGradient gradient(bounds.topLeft(), bounds.bottomRight());
        gradient.setColorAt(0, Palette::dropCardStart());
        gradient.setColorAt(1, Palette::dropCardEnd());
        painter.fillPath(continuousRoundedRect(bounds, 22), gradient);
    }
};

} // namespace

// Builds the whole widget tree once. The widgets hang off card_ or this and are deleted with them,
// and the one thing the view reports is chooseRequested().
EmptyState::EmptyState(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("emptyState"));
    card_ = new DropCard(this);
    card_->setObjectName(QStringLiteral("dropCard"));

    auto* symbol = new SymbolView("photo.badge.arrow.down.fill", 48, QFont::Light,
                                  QColor(255, 255, 255), card_);
    auto* shadow = new QGraphicsDropShadowEffect(symbol);
    shadow->setColor(withOpacity(Palette::violet(), 0.30));
    shadow->setBlurRadius(18);
    shadow->setOffset(0, 8);
    // The symbol takes ownership of the effect. A widget holds one graphics effect at a time, so
    // setting another here would delete the shadow.
    symbol->setGraphicsEffect(shadow);

    QFont titleFont = roundedFont(24, QFont::Bold);
    titleFont.setLetterSpacing(QFont::AbsoluteSpacing, -0.5);
    auto* title = makeLabel(tr("Drop images or a folder."), titleFont, Palette::ink(), card_);
    auto* detail = makeLabel(tr("One set of upload rules for the whole batch."), systemFont(13),
                             withOpacity(Palette::ink(), 0.68), card_);
    // The title pair sits 9 apart while the content column uses 16, which keeps the two lines
    // together as one group. The layout has no parent until addLayout() adopts it below.
    auto* titles = new QVBoxLayout;
    titles->setSpacing(9);
    titles->addWidget(title, 0, Qt::AlignHCenter);
    titles->addWidget(detail, 0, Qt::AlignHCenter);

    choose_ = new DarkButton(tr("Choose images or folders…"), card_);
    choose_->setObjectName(QStringLiteral("chooseButton"));
    // Ctrl+O itself belongs to the File menu's "Add Images or Folders…", which does the same;
    // a second shortcut on the button would make the key ambiguous.
    choose_->setToolTip(
        tr("Choose images or folders (%1)")
            .arg(QKeySequence(QKeySequence::Open).toString(QKeySequence::NativeText)));
    // The click is passed on as a signal; no dialog is opened here, so whoever owns this view must
    // connect to it.
    connect(choose_, &QPushButton::clicked, this, &EmptyState::chooseRequested);

    // Kept in a variable because the font is spaced for this very string, and the label has to
    // show the same one.
    const QString noteText =
        tr("%1 · Subfolders included").arg(QString::fromStdString(shortSourceFormatList()));
    auto* note = makeLabel(noteText, spacedFor(systemFont(10, QFont::Medium), 1.0, noteText),
                           withOpacity(Palette::ink(), 0.60), card_);

    auto* content = new QVBoxLayout;
    content->setSpacing(16);
    content->addWidget(symbol, 0, Qt::AlignHCenter);
    content->addLayout(titles);
    content->addWidget(choose_, 0, Qt::AlignHCenter);
    content->addWidget(note, 0, Qt::AlignHCenter);
    for (QLabel* label : {title, detail, note})
        label->setAlignment(Qt::AlignHCenter);
    // Must follow the order of the addWidget() calls above, since cardStack() promises top to
    // bottom.
    stack_ = {symbol, title, detail, choose_, note};

    auto* cardLayout = new QVBoxLayout(card_);
    cardLayout->setContentsMargins(24, 24, 24, 24);
    // Equal stretches above and below the content keep it vertically centred as the card grows.
    cardLayout->addStretch(1);
    cardLayout->addLayout(content);
    cardLayout->addStretch(1);

    auto* benefits = new QHBoxLayout;
    benefits->setSpacing(16);
    // The stretch of 1 on all three blurbs shares the width evenly, and the top alignment keeps
    // their upper edges level when one wraps to more lines.
    benefits->addWidget(new MiniBenefit("arrow.down.to.line.compact", tr("Fits your limit"),
                                        tr("Pick a size. Skip the guesswork."), this),
                        1, Qt::AlignTop);
    benefits->addWidget(new MiniBenefit("slider.horizontal.3", tr("Save a recipe"),
                                        tr("Your requirements, ready next time."), this),
                        1, Qt::AlignTop);
    benefits->addWidget(new MiniBenefit("location.slash", tr("Less baggage"),
                                        tr("EXIF and GPS left behind."), this),
                        1, Qt::AlignTop);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(18);
    column->addWidget(card_, 1);
    column->addLayout(benefits);
}

} // namespace brimly
