// SPDX-License-Identifier: GPL-3.0-or-later
#include "batch_workspace.h"
#include "decimal_text.h"

#include "coalesced_call.h"

#include "app_model.h"
#include "bounded_preview.h"
#include "compare_view.h"
#include "copy_out.h"
#include "fonts.h"
#include "image_list.h"
#include "palette.h"
#include "path_conversion.h"
#include "preview_switch.h"
#include "shapes.h"
#include "symbol_view.h"
#include "symbols.h"
#include "view_text.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

#include <utility>

namespace brimly {

namespace {

// Letter spacing of the queue's count ("3 IMAGES"), in pixels.
constexpr qreal countSpacing = 1.7;

// The card reports this height through minimumSizeHint() until setCompact(true) swaps in the
// smaller value below.
constexpr int cardMinHeight = 140;
// On a screen too small for the window's minimum: room for the preview bar and a little image.
constexpr int compactCardMinHeight = 72;
// While a run moves from image to image, the large preview decodes only an image that stays
// current this long (ms); until then it shows the image's thumbnail.
constexpr int runPreviewSettleMs = 300;
constexpr qreal cardRadius = 19;

// The text format is fixed to plain text, so that a string with characters that look like markup
// appears as written.
QLabel* makeLabel(const QFont& font, const QColor& color, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setFont(font);
    // The palette is taken as a copy, changed in one role and set back, so the label keeps its
    // other colours.
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
    return label;
}

/// A widget that paints a rounded rectangle of one colour behind its children.
class RoundedBackground : public QWidget {
  public:
    RoundedBackground(QColor color, qreal radius, QWidget* parent)
        : QWidget(parent), color_(color), radius_(radius) {}

  protected:
    // The corners outside the path stay unpainted, so the parent shows through them. Children are
    // painted after this, on top of the colour.
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.fillPath(continuousRoundedRect(QRectF(rect()), radius_), color_);
    }

  private:
    QColor color_;
    qreal radius_;
};

// The platform's standard green, as on a light background.
QColor standardGreen() {
    return QColor::fromRgbF(0.20f, 0.78f, 0.35f);
}

} // namespace

// ---------------------------------------------------------------------------------------------
// PreviewCard

PreviewCard::PreviewCard(FitEngine::Preview preview, QWidget* parent)
    : QWidget(parent), minimumHeight_(cardMinHeight) {
    // The preview, the bar and the toolbar overlap, so no layout holds them: placeLayers() sets
    // their geometry. The card only builds its controls; BatchWorkspace, a friend, connects them
    // and decides in refresh() which are visible.
    setObjectName(QStringLiteral("previewCard"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);

    preview_ = new BoundedPreview(std::move(preview), this);
    preview_->setPlaceholderAlignment(Qt::AlignHCenter | Qt::AlignBottom);

    bar_ = new QWidget(this);
    switch_ = new PreviewSwitch(bar_);
    sizeLabel_ = new CapsuleLabel({}, bar_);
    sizeLabel_->setFont(systemFont(11, QFont::Medium));
    originalLabel_ = new CapsuleLabel(tr("Original preview"), bar_);
    originalLabel_->setFont(systemFont(11));
    auto* bar = new QHBoxLayout(bar_);
    bar->setContentsMargins(10, 10, 10, 10);
    // The switch and the "Original preview" label share the leading place. refresh() shows the
    // switch for a fitted image and the label for one without a copy, so the two do not appear
    // together.
    bar->addWidget(switch_);
    bar->addWidget(originalLabel_);
    bar->addStretch(1);
    bar->addWidget(sizeLabel_);

    // The alpha of 0.94 comes out as 255 × 0.94 = 239.7, rounded to 240: the preview shows faintly
    // through the plate.
    toolbar_ = new RoundedBackground(QColor(255, 255, 255, qRound(255 * 0.94)), 8, this);
    toolbar_->setObjectName(QStringLiteral("cardToolbar"));
    crop_ = new QPushButton(symbolIcon("crop", 11, QFont::Normal, Palette::ink()),
                            tr("Adjust crop"), toolbar_);
    crop_->setObjectName(QStringLiteral("adjustCropButton"));
    crop_->setFont(systemFont(10));
    inspect_ =
        new QPushButton(symbolIcon("arrow.up.right.square", 11, QFont::Normal, Palette::ink()),
                        QString(), toolbar_);
    inspect_->setObjectName(QStringLiteral("inspectButton"));
    inspect_->setFont(systemFont(10));
    inspect_->setToolTip(tr("Inspect the full-size export in your image viewer"));
    inspect_->setAccessibleName(tr("Inspect export in your image viewer"));
    compare_ = new QPushButton(
        symbolIcon("arrow.up.left.and.arrow.down.right", 11, QFont::Normal, Palette::ink()),
        tr("Compare"), toolbar_);
    compare_->setObjectName(QStringLiteral("compareButton"));
    compare_->setFont(systemFont(10));
    compare_->setToolTip(tr("Compare the fitted copy with your original up close"));
    auto* tools = new QHBoxLayout(toolbar_);
    tools->setContentsMargins(8, 8, 8, 8);
    tools->setSpacing(6);
    // A hidden button takes no room in this row, so the toolbar's size hint changes with the
    // buttons shown. placeLayers() has to run again after such a change.
    tools->addWidget(compare_);
    tools->addWidget(crop_);
    tools->addWidget(inspect_);
}

// The height is a member rather than the constant because BatchWorkspace::setCompact() changes it.
// It must be followed by updateGeometry(), or the surrounding layout keeps the old minimum.
QSize PreviewCard::minimumSizeHint() const {
    return QSize(200, minimumHeight_);
}
QSize PreviewCard::sizeHint() const {
    return QSize(600, 320);
}

void PreviewCard::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF bounds(rect());
    QLinearGradient gradient(bounds.topLeft(), bounds.bottomRight());
    gradient.setColorAt(0, Palette::previewCardStart());
    gradient.setColorAt(1, Palette::previewCardEnd());
    painter.fillPath(continuousRoundedRect(bounds, cardRadius), gradient);
}

// Without a layout nothing else moves the children, so a new size has to be passed on to them
// here.
void PreviewCard::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    placeLayers();
}

void PreviewCard::placeLayers() {
    // The margins leave 46 pixels below the picture for the bar. On a card of 600 by 320 the
    // preview gets 600 − 32 = 568 by 320 − 14 − 46 = 260.
    preview_->setGeometry(rect().adjusted(16, 14, -16, -46));
    const int barHeight = bar_->sizeHint().height();
    // The bar takes the height its contents ask for and is set against the bottom edge, over the
    // full width.
    bar_->setGeometry(0, height() - barHeight, width(), barHeight);
    const QSize tools = toolbar_->sizeHint();
    // The rectangle is worked out for left-to-right reading, 8 pixels from the top and right
    // edges, and then handed to visualRect().
    toolbar_->setGeometry(
        visualRect(*this, QRect(width() - 8 - tools.width(), 8, tools.width(), tools.height())));
    // The toolbar starts at 8 pixels from the top and the preview at 14, so they overlap. It must
    // lie on top to be seen and to get the clicks.
    toolbar_->raise();
}

// ---------------------------------------------------------------------------------------------
// BatchWorkspace

BatchWorkspace::BatchWorkspace(AppModel& model, QWidget* parent) : QWidget(parent), model_(model) {
    setObjectName(QStringLiteral("workspace"));

    // The card gets the engine's preview function here and its pool just below, before refresh()
    // names the first url, so no decode starts on the global pool first.
    card_ = new PreviewCard(model_.engine().preview, this);
    // Decoded beside the run's fits, queued behind them.
    card_->preview_->setLoadPool(model_.previewPool(), AppModel::previewPriority);
    // The fitted copy shown large drags out as a file.
    new CopyDragSource(
        model_, card_->preview_,
        [this]() -> QList<Uuid> {
            // No id is given while there is no current image, no fitted copy, or the original is
            // on show. What is dragged is thus the copy that can be seen.
            const std::optional<ImageItem> shown = model_.current();
            if (!shown || !shown->isFitted() || model_.previewOriginal())
                return {};
            return {shown->id};
        },
        [this] {
            // The drag picture is a snapshot of the preview widget as it stands, shrunk into 160
            // by 160 with its proportions kept: 568 by 260 becomes about 160 by 73.
            const QPixmap picture = card_->preview_->grab();
            return picture.scaled(160, 160, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        });
    // The choice goes to the model alone. The card changes when previewOriginalChanged comes back
    // and refresh() reads the new state.
    connect(card_->switch_, &PreviewSwitch::originalChosen, this,
            [this](bool original) { model_.setPreviewOriginal(original); });
    // The signal refers to a local copy of the item that ends with this lambda. A directly
    // connected receiver that needs it for longer has to copy it.
    connect(card_->crop_, &QPushButton::clicked, this, [this] {
        if (const auto current = model_.current())
            Q_EMIT cropRequested(*current);
    });
    connect(card_->inspect_, &QPushButton::clicked, this, [this] { model_.inspect(); });
    connect(card_->compare_, &QPushButton::clicked, this, &BatchWorkspace::openCompare);
    // The preview has no signal for a double-click, so eventFilter() watches for one.
    card_->preview_->installEventFilter(this);
    // Space, where no text field takes it (the workspace holds none). A button with the keyboard
    // keeps Space for itself, as everywhere; in the image list, Space compares its row.
    auto* space = new QShortcut(QKeySequence(Qt::Key_Space), this);
    // The shortcut works while the keyboard focus is in the workspace or a child of it. The
    // compare view is such a child: Space pressed there calls open() again, which loads nothing
    // new while the same copy is shown.
    space->setContext(Qt::WidgetWithChildrenShortcut);
    connect(space, &QShortcut::activated, this, [this] {
        // The shortcut takes the key before the focused button can see it, so the press is passed
        // on with click(). Buttons inside the list are excepted, and Space there opens the
        // comparison.
        auto* button = qobject_cast<QAbstractButton*>(QApplication::focusWidget());
        if (button && !list_->isAncestorOf(button))
            button->click();
        else
            openCompare();
    });

    strip_ = new RoundedBackground(withOpacity(standardGreen(), 0.045), 9, this);
    strip_->setObjectName(QStringLiteral("checkStrip"));
    auto* shield =
        new SymbolView("checkmark.shield.fill", 14, QFont::Normal, Palette::checkGreen(), strip_);
    auto* checked = makeLabel(systemFont(11, QFont::DemiBold), Palette::ink(), strip_);
    checked->setText(tr("Export checked"));
    // The whole strip explains itself, not only its title.
    strip_->setToolTip(tr("File size, pixel dimensions and output format verified"));
    summary_ = makeLabel(systemFont(10), Palette::muted(), strip_);
    auto* stripRow = new QHBoxLayout(strip_);
    stripRow->setContentsMargins(10, 10, 10, 10);
    stripRow->setSpacing(8);
    stripRow->addWidget(shield, 0, Qt::AlignVCenter);
    stripRow->addWidget(checked, 0, Qt::AlignVCenter);
    stripRow->addStretch(1);
    stripRow->addWidget(summary_, 0, Qt::AlignVCenter);

    QFont countFont = systemFont(9, QFont::Bold);
    count_ = makeLabel(countFont, Palette::muted(), this);
    count_->setObjectName(QStringLiteral("queueCount"));
    saved_ = makeLabel(systemFont(12, QFont::DemiBold), Palette::checkGreen(), this);
    saved_->setObjectName(QStringLiteral("savedBytes"));
    auto* queueHeader = new QHBoxLayout;
    queueHeader->addWidget(count_, 0, Qt::AlignVCenter);
    queueHeader->addStretch(1);
    queueHeader->addWidget(saved_, 0, Qt::AlignVCenter);

    list_ = new ImageList(model_, this);
    list_->setTabAfter(card_->inspect_);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);
    // The card alone has a stretch factor, so spare height goes to it, while refreshListHeight()
    // fixes the height of the list.
    column->addWidget(card_, 1);
    column->addWidget(strip_);
    column->addLayout(queueHeader);
    column->addWidget(list_);

    // The compare view stays out of the column because it covers the whole workspace when open. It
    // hides itself when built and follows this widget's size through an event filter. The empty
    // loader makes it use the model's engine.
    compareView_ = new CompareView(model_, {}, this);

    // The loop needs signals of one and the same type. messageChanged is among them because a
    // message lowers the number of rows visibleRows() allows.
    for (auto signal :
         {&AppModel::batchChanged, &AppModel::previewOriginalChanged,
          &AppModel::requirementsChanged, &AppModel::busyChanged, &AppModel::exportingChanged,
          &AppModel::importingChanged, &AppModel::messageChanged})
        connect(&model_, signal, this, &BatchWorkspace::refreshSoon);
    // The signals report later changes only, so the present state of the model is read once here.
    refresh();
}

// The button, the double-click and Space all end here. The button is hidden without a fitted copy,
// but the other two can still arrive, hence the test.
void BatchWorkspace::openCompare() {
    const std::optional<ImageItem> current = model_.current();
    if (current && current->isFitted())
        compareView_->open();
}

// The event is observed, not consumed: the base class's answer is returned, so the preview and
// other filters on it still get the double-click.
bool BatchWorkspace::eventFilter(QObject* watched, QEvent* event) {
    if (watched == card_->preview_ && event->type() == QEvent::MouseButtonDblClick)
        openCompare();
    return QWidget::eventFilter(watched, event);
}

void BatchWorkspace::refreshSoon() {
    // A run changes the model several times for each image it reaches (the copy arrives, the
    // next image becomes current): the workspace follows once per turn of the event loop then,
    // rather than showing and hiding the card's controls in between, and at once otherwise.
    refreshSoon_(model_.busy());
}

// Five items with a message give min(5, 2) = 2 rows, and five in compact mode give 1. An empty
// batch gives max(1, 0) = 1, so the list keeps the height of a row.
int BatchWorkspace::visibleRows() const {
    const int cap = compact_ ? 1 : model_.message() ? 2 : 3;
    return std::max(1, std::min(int(model_.items().size()), cap));
}

// The new minimum is stored before updateGeometry(), which makes the layout ask the card for its
// minimum again. An unchanged value returns early and causes no new layout.
void BatchWorkspace::setCompact(bool compact) {
    if (compact_ == compact)
        return;
    compact_ = compact;
    card_->minimumHeight_ = compact ? compactCardMinHeight : cardMinHeight;
    card_->updateGeometry();
    refreshListHeight();
}

// The height is fixed so that the layout can neither stretch nor squeeze the list. Both the
// model's state and compact mode decide the row count, so refresh() and setCompact() each call
// this.
void BatchWorkspace::refreshListHeight() {
    list_->setFixedHeight(ImageList::heightFor(visibleRows()));
}

// Everything shown is derived anew from the model, so the order of the model's signals does not
// matter. Within the method order does matter: texts and visibility come before placeLayers(),
// which measures the results.
void BatchWorkspace::refresh() {
    const std::optional<ImageItem> current = model_.current();
    // This being true implies that current holds a value. The blocks below rely on that when they
    // read the output without testing again.
    const bool hasOutput = current && current->isFitted();

    // Preview card.
    card_->setVisible(current.has_value());
    if (current) {
        // The source is shown by choice or because there is no copy yet. The output's path is
        // therefore dereferenced further down only for a fitted item.
        const bool source = model_.previewOriginal() || !current->isFitted();
        BoundedPreview& preview = *card_->preview_;
        // The thumbnail stands in for the source, and for a copy that keeps the source's frame.
        preview.setStandIn(source || !model_.exactPixels() ? current->thumbnail : QImage());
        // During a run the load waits until the image has stayed current; once the run rests,
        // the image it rests on is decoded at once.
        const int delay = model_.busy() ? runPreviewSettleMs : 0;
        // A waiting time has to be set before setUrl(), which reads it when it starts the load. A
        // zero has to come after: it starts a waiting load at once, and set earlier that would
        // decode the previous url. During a run, an image replaced within 300 ms is thus not
        // decoded.
        if (delay > 0)
            preview.setLoadDelay(delay);
        preview.setUrl(toPath(source ? current->source : *current->output.path));
        preview.setLoadDelay(delay);
    }
    card_->switch_->setVisible(hasOutput);
    card_->sizeLabel_->setVisible(hasOutput);
    card_->originalLabel_->setVisible(current && !hasOutput);
    if (hasOutput) {
        card_->switch_->setShowsOriginal(model_.previewOriginal());
        // A copy of 800 by 600 pixels with the extension "jpg" reads "800 × 600 · JPG"; with the
        // original on show, the label gives its file size instead.
        card_->sizeLabel_->setText(
            model_.previewOriginal()
                ? tr("Original · %1").arg(byteCountText(current->inputBytes))
                : tr("%1 × %2 · %3")
                      .arg(numberText(current->output.result.width),
                           numberText(current->output.result.height),
                           QString::fromStdString(current->output.result.fileExtension).toUpper()));
        // The bar's layout is told to measure the label again, as the new text may be wider or
        // narrower.
        card_->sizeLabel_->updateGeometry();
    }
    const bool crop = model_.cropAvailable();
    card_->crop_->setVisible(crop);
    // While a run, an export or an import is active the button is disabled but stays in place, so
    // the toolbar does not change its width.
    card_->crop_->setEnabled(!model_.busy() && !model_.exporting() && !model_.importing());
    card_->inspect_->setVisible(hasOutput);
    card_->compare_->setVisible(hasOutput);
    // Without this the empty white plate would remain when none of its buttons is shown.
    card_->toolbar_->setVisible(crop || hasOutput);
    // This comes after the texts and the visibility, because the sizes of the bar and the toolbar
    // follow from them.
    card_->placeLayers();

    // Check strip.
    strip_->setVisible(hasOutput);
    summary_->setText(model_.requirementSummary());

    // Queue header.
    const qsizetype count = model_.items().size();
    // The singular has a string of its own: without a translation %Ln only inserts the number, and
    // "IMAGES" would then also appear after 1.
    const QString countText =
        count == 1 ? tr("%Ln IMAGE", nullptr, 1) : tr("%Ln IMAGES", nullptr, int(count));
    // The spacing is worked out with the text that will be shown, so the font is set again with
    // each new count.
    count_->setFont(spacedFor(count_->font(), countSpacing, countText));
    count_->setText(countText);
    saved_->setVisible(model_.readyCount() > 0);
    saved_->setText(tr("%1 lighter").arg(byteCountText(model_.savedBytes())));

    // The number of items and the presence of a message may both have changed, and either can
    // change the rows shown.
    refreshListHeight();
}

} // namespace brimly
