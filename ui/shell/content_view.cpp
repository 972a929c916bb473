// SPDX-License-Identifier: GPL-3.0-or-later
#include "content_view.h"

#include "app_model.h"
#include "batch_footer.h"
#include "batch_workspace.h"
#include "crop_editor.h"
#include "dark_button.h"
#include "empty_state.h"
#include "fonts.h"
#include "palette.h"
#include "secondary_button.h"
#include "settings_sidebar.h"
#include "shapes.h"
#include "symbols.h"
#include "text_block.h"
#include "text_button.h"
#include "view_text.h"

#include <QDragEnterEvent>
#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QLabel>
#include <QMimeData>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace brimly {

namespace {

// Builds the window's content and ties it to the model in both directions. The four model signals
// connected in the constructor lead to refresh(), which reads the model afresh, swaps the empty
// state and the workspace and sets the header buttons; clicks go straight to the model. Drag
// events pass through carriesFiles() and setTargeted(), and a drop hands its file locations to the
// model from the event loop. The crop sheet opens one at a time and writes its result back through
// the item's id.
constexpr int minimumContentWidth = 860;
constexpr int minimumContentHeight = 600;
constexpr int columnPadding = 22;

/// The 1-point divider between the sidebar and the main column.
class Divider : public QWidget {
  public:
    explicit Divider(QWidget* parent) : QWidget(parent) {
        setFixedWidth(1);
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter(this).fillRect(rect(), withOpacity(Palette::ink(), 0.07));
    }
};

/// The main column's paper background.
class PaperColumn : public QWidget {
  public:
    using QWidget::QWidget;

  protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), Palette::paper()); }
};

/// A one-line label that, given less than its width (a window on a small screen), ends in "…"
/// rather than being cut through a letter; its full text stays its accessible name.
/// A text of the header: one line at its full width where there is room, wrapped at word
/// boundaries where there is not.
class HeaderText : public TextBlock {
  public:
    HeaderText(const QString& text, const QFont& font, const QColor& color, QWidget* parent)
        : TextBlock(text, parent) {
        setFont(font);
        setTextColor(color);
    }
    // Measures the text unwrapped, rounds up and adds one pixel, so that a fractional width does
    // not force a wrap at the preferred size: an advance of 200.3 gives 202. The height is the one
    // needed at that width. The font must be set before this is asked, as the constructor does.
    QSize sizeHint() const override {
        const int width = int(std::ceil(QFontMetricsF(font()).horizontalAdvance(text()))) + 1;
        return QSize(width, heightForWidth(width));
    }
};

/// The drop highlight: a violet outline over the whole content. Never takes the pointer.
class DropOverlay : public QWidget {
  public:
    explicit DropOverlay(QWidget* parent) : QWidget(parent) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        setObjectName(QStringLiteral("dropOverlay"));
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // The pen is centred on its path, so half of its 3 units falls outside it. That is why the
        // corner radius below is 14 - 1.5 = 12.5: the outer edge of the stroke then comes out at
        // about 14.
        const QRectF outline = insetForStroke(QRectF(rect()).adjusted(5, 5, -5, -5), 3);
        painter.setPen(QPen(Palette::violet(), 3));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(continuousRoundedRect(outline, 14 - 1.5));
    }
};

} // namespace

ContentView::ContentView(AppModel& model, QWidget* parent) : QWidget(parent), model_(model) {
    setObjectName(QStringLiteral("content"));
    setAcceptDrops(true);
    // Child widgets inherit this palette, so labels that set no colour of their own draw their
    // text in ink.
    QPalette inkPalette = palette();
    inkPalette.setColor(QPalette::WindowText, Palette::ink());
    setPalette(inkPalette);

    sidebar_ = new SettingsSidebar(model_, this); // as wide as it makes itself
    auto* divider = new Divider(this);
    auto* column = new PaperColumn(this);
    column->setObjectName(QStringLiteral("mainColumn"));

    // Header.
    header_ = new QWidget(column);
    header_->setObjectName(QStringLiteral("header"));
    QFont titleFont = roundedFont(24, QFont::Bold);
    titleFont.setLetterSpacing(QFont::AbsoluteSpacing, -0.8);
    // Both wrap where the column is too narrow for them beside the buttons (a small screen).
    title_ = new HeaderText(tr("One recipe. Every image."), titleFont, Palette::ink(), header_);
    subtitle_ = new HeaderText(tr("Set the upload rules. Save checked copies for the whole batch."),
                               systemFont(12), Palette::muted(), header_);
    auto* titles = new QVBoxLayout;
    titles->setSpacing(4);
    titles->addWidget(title_);
    titles->addWidget(subtitle_);
    add_ = new SecondaryButton(symbolIcon("plus", 12, QFont::DemiBold, Palette::ink()),
                               tr("Add images"), header_);
    add_->setObjectName(QStringLiteral("addImagesButton"));
    clear_ = new TextButton(tr("Clear"), header_);
    clear_->setObjectName(QStringLiteral("clearButton"));
    auto* headerRow = new QHBoxLayout(header_);
    headerRow->setContentsMargins(columnPadding, 16, columnPadding, 16);
    headerRow->addLayout(titles);
    headerRow->addStretch(1);
    headerRow->addWidget(add_, 0, Qt::AlignVCenter);
    headerRow->addWidget(clear_, 0, Qt::AlignVCenter);
    connect(add_, &QPushButton::clicked, this, [this] { model_.chooseFiles(); });
    connect(clear_, &QAbstractButton::clicked, this, [this] { model_.clear(); });

    // Body: the empty state or the workspace.
    empty_ = new EmptyState(column);
    connect(empty_, &EmptyState::chooseRequested, this, [this] { model_.chooseFiles(); });
    workspace_ = new BatchWorkspace(model_, column);
    connect(workspace_, &BatchWorkspace::cropRequested, this, &ContentView::openCropEditor);
    auto* body = new QVBoxLayout;
    body->setContentsMargins(columnPadding, 0, columnPadding, 0);
    // Both widgets share this space with the same stretch. refresh() shows exactly one of them,
    // and a hidden widget takes no room in a layout, so the visible one fills the body.
    body->addWidget(empty_, 1);
    body->addWidget(workspace_, 1);

    footer_ = new BatchFooter(model_, column);
    auto* footerBox = new QVBoxLayout;
    footerBox->setContentsMargins(columnPadding, 12, columnPadding, 16);
    footerBox->addWidget(footer_);

    auto* columnLayout = new QVBoxLayout(column);
    columnLayout->setContentsMargins(0, 0, 0, 0);
    columnLayout->setSpacing(0);
    columnLayout->addWidget(header_);
    // Only the body has a stretch factor, so spare height goes to it while the header and footer
    // keep their own.
    columnLayout->addLayout(body, 1);
    columnLayout->addLayout(footerBox);

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addWidget(sidebar_);
    row->addWidget(divider);
    row->addWidget(column, 1);

    // The overlay belongs to no layout, because it has to cover the others; resizeEvent() gives it
    // its size.
    overlay_ = new DropOverlay(this);
    overlay_->hide();

    for (auto signal : {&AppModel::itemsChanged, &AppModel::busyChanged,
                        &AppModel::exportingChanged, &AppModel::scanningChanged})
        connect(&model_, signal, this, &ContentView::refresh);
    // The signals report only changes, so the first state is set here. This has to come after
    // every widget refresh() touches has been created.
    refresh();
}

void ContentView::refresh() {
    const bool empty = model_.items().isEmpty();
    // The empty state's button had the keyboard: it goes on from the footer's main action.
    const bool handOver = !empty && empty_->isVisible() && empty_->isAncestorOf(focusWidget());
    empty_->setVisible(empty);
    workspace_->setVisible(!empty);
    // A scan into an empty batch shows the buttons too, so Clear can be used before the first
    // image arrives.
    const bool showButtons = !empty || model_.scanning();
    add_->setVisible(showButtons);
    clear_->setVisible(showButtons);
    add_->setEnabled(model_.acceptsImages());
    clear_->setEnabled(!model_.busy() && !model_.exporting());
    if (handOver) {
        // Once the footer has caught up with the batch (the button is enabled after this).
        QTimer::singleShot(0, this, [this] {
            // The state is checked again because it may have changed before the timer fires; if
            // the button cannot be used, the focus is left alone.
            QWidget* fit = footer_->fitButton();
            if (fit->isVisible() && fit->isEnabled())
                fit->setFocus(Qt::OtherFocusReason);
        });
    }
}

QSize ContentView::minimumSizeHint() const {
    const QSize regions = QWidget::minimumSizeHint();
    // expandedTo() takes the larger value of each dimension: regions of 900 × 550 give 900 × 600,
    // or stay 900 × 550 when compact.
    return compact_ ? regions
                    : regions.expandedTo(QSize(minimumContentWidth, minimumContentHeight));
}

void ContentView::setCompact(bool compact) {
    if (compact_ == compact)
        return;
    compact_ = compact;
    workspace_->setCompact(compact);
    // The minimum size hint depends on compact_, so the enclosing layout must be told to ask for
    // it again.
    updateGeometry();
}

void ContentView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    overlay_->setGeometry(rect());
}

// ---------------------------------------------------------------------------------------------
// Drop target

bool ContentView::carriesFiles(const QMimeData* mime) {
    if (!mime || !mime->hasUrls())
        return false;
    const QList<QUrl> urls = mime->urls();
    // One local file is enough, so a mixed drag is accepted and dropEvent() sorts out the rest; a
    // drag of web links alone is refused.
    return std::any_of(urls.begin(), urls.end(), [](const QUrl& url) { return url.isLocalFile(); });
}

void ContentView::setTargeted(bool targeted) {
    if (targeted_ == targeted)
        return;
    targeted_ = targeted;
    overlay_->setVisible(targeted);
    // Raised on each showing, so that no sibling widget covers the outline.
    if (targeted)
        overlay_->raise();
}

void ContentView::dragEnterEvent(QDragEnterEvent* event) {
    if (!carriesFiles(event->mimeData())) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    setTargeted(true);
}

void ContentView::dragMoveEvent(QDragMoveEvent* event) {
    if (carriesFiles(event->mimeData()))
        event->acceptProposedAction();
    else
        event->ignore();
}

void ContentView::dragLeaveEvent(QDragLeaveEvent* event) {
    setTargeted(false);
    QWidget::dragLeaveEvent(event);
}

void ContentView::dropEvent(QDropEvent* event) {
    // Qt sends no leave event after a drop, so the highlight is taken down here, before any early
    // return.
    setTargeted(false);
    // Whether the model takes images is asked at the release, not on entering, because a run can
    // start or end while the drag hovers.
    if (!carriesFiles(event->mimeData()) || !model_.acceptsImages()) {
        event->ignore();
        return;
    }
    // Only file locations count, in drop order; anything else in the drop is skipped.
    QList<QUrl> locations;
    // The locations are copied out now because the mime data belongs to the drag and cannot be
    // relied on once this handler returns.
    for (const QUrl& url : event->mimeData()->urls()) {
        if (url.isLocalFile())
            locations.append(url);
    }
    event->acceptProposedAction();
    // The drop is answered at once; the batch takes the files right after.
    QTimer::singleShot(0, &model_, [model = QPointer<AppModel>(&model_), locations] {
        if (model)
            model->add(locations);
    });
}

// ---------------------------------------------------------------------------------------------
// Crop sheet

void ContentView::openCropEditor(const ImageItem& item) {
    // The pointer is a QPointer and the dialog deletes itself on closing, so it turns null by
    // itself and the next request can open a sheet.
    if (cropEditor_)
        return;
    const auto [width, height] = model_.cropFrame();
    cropItem_ = item;
    // The callback outlives this call, so it keeps a copy of the id rather than the reference to
    // `item`.
    const Uuid id = item.id;
    auto* editor = new CropEditor(
        item, width, height, model_.engine().preview,
        [model = QPointer<AppModel>(&model_), id](const CropPosition& position) {
            if (model)
                model->setCrop(id, position);
        },
        this);
    editor->setAttribute(Qt::WA_DeleteOnClose);
    connect(editor, &QDialog::finished, this, [this] { cropItem_.reset(); });
    cropEditor_ = editor;
    // open() returns at once, which is why the sheet and its item are held in members.
    editor->open();
}

} // namespace brimly
