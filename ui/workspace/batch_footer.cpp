// SPDX-License-Identifier: GPL-3.0-or-later
#include "batch_footer.h"

#include "coalesced_call.h"
#include "view_text.h"

#include "app_model.h"
#include "dark_button.h"
#include "decimal_text.h"
#include "fonts.h"
#include "palette.h"
#include "secondary_button.h"
#include "shapes.h"
#include "symbol_view.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace brimly {

namespace {

/// The message box's background: ink at 3.5 % in a rounded rectangle of radius 9.
class MessageBackground : public QWidget {
  public:
    using QWidget::QWidget;

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.fillPath(continuousRoundedRect(QRectF(rect()), 9),
                         withOpacity(Palette::ink(), 0.035));
    }
};

} // namespace

BatchFooter::BatchFooter(AppModel& model, QWidget* parent) : QWidget(parent), model_(model) {
    setObjectName(QStringLiteral("footer"));

    messageBox_ = new MessageBackground(this);
    messageBox_->setObjectName(QStringLiteral("messageBox"));
    auto* info = new SymbolView("info.circle", 13, QFont::Normal, Palette::muted(), messageBox_);
    message_ = new QLabel(messageBox_);
    message_->setObjectName(QStringLiteral("message"));
    message_->setTextFormat(Qt::PlainText);
    message_->setWordWrap(true);
    message_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    message_->setFont(systemFont(11));
    message_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    setTextColor(message_, Palette::muted());
    auto* showInFolder = new SecondaryButton(tr("Show in Folder"), messageBox_);
    showInFolder->setButtonSize(SecondaryButton::Size::Small);
    showInFolder->setFont(systemFont(11, QFont::Medium));
    showInFolder_ = showInFolder;
    showInFolder_->setObjectName(QStringLiteral("showInFolderButton"));
    connect(showInFolder_, &QPushButton::clicked, this,
            [this] { model_.revealExportedDirectory(); });
    // The message never grows past a few lines, so the preview and the list keep their room.
    message_->setMaximumHeight(QFontMetrics(message_->font()).lineSpacing() * messageLines + 2);
    auto* undo = new SecondaryButton(tr("Undo"), messageBox_);
    undo->setButtonSize(SecondaryButton::Size::Small);
    undo->setFont(systemFont(11, QFont::Medium));
    undo_ = undo;
    undo_->setObjectName(QStringLiteral("undoButton"));
    connect(undo_, &QPushButton::clicked, this, [this] { model_.undo(); });
    auto* messageRow = new QHBoxLayout(messageBox_);
    messageRow->setContentsMargins(11, 11, 11, 11);
    messageRow->addWidget(info, 0, Qt::AlignTop);
    messageRow->addWidget(message_, 1, Qt::AlignTop);
    messageRow->addWidget(undo_, 0, Qt::AlignTop);
    messageRow->addWidget(showInFolder_, 0, Qt::AlignTop);

    progressLine_ = new QLabel(this);
    progressLine_->setObjectName(QStringLiteral("progressLine"));
    progressLine_->setTextFormat(Qt::PlainText);
    progressLine_->setFont(systemFont(10));
    progressLine_->setAlignment(Qt::AlignCenter);
    setTextColor(progressLine_, Palette::muted());

    progress_ = new QProgressBar(this);
    progress_->setObjectName(QStringLiteral("fitProgress"));
    progress_->setTextVisible(false);
    progress_->setFixedHeight(6);
    QPalette barPalette = progress_->palette();
    barPalette.setColor(QPalette::Highlight, Palette::violet());
    progress_->setPalette(barPalette);

    retry_ = new SecondaryButton(tr("Retry failed"), this);
    retry_->setObjectName(QStringLiteral("retryButton"));
    fit_ = new DarkButton(tr("Make it fit"), this);
    fit_->setObjectName(QStringLiteral("fitButton"));
    save_ = new DarkButton(QString(), this);
    save_->setObjectName(QStringLiteral("saveButton"));
    pause_ = new DarkButton(tr("Pause"), this);
    pause_->setObjectName(QStringLiteral("pauseButton"));
    pause_->setToolTip(tr("Stop after the current step. Finished copies are kept."));
    // Clicks do not take the focus, so a button that hides itself when clicked hands no focus
    // ring to its neighbour; the keyboard still reaches every action.
    for (QPushButton* button :
         {static_cast<QPushButton*>(retry_), static_cast<QPushButton*>(fit_),
          static_cast<QPushButton*>(save_), static_cast<QPushButton*>(pause_)})
        button->setFocusPolicy(Qt::TabFocus);
    connect(retry_, &QPushButton::clicked, this, [this] { model_.fit(true); });
    connect(fit_, &QPushButton::clicked, this, [this] { model_.fit(false); });
    connect(save_, &QPushButton::clicked, this, [this] { model_.exportCopies(); });
    connect(pause_, &QPushButton::clicked, this, [this] { model_.pause(); });

    auto* actions = new QHBoxLayout;
    actions->setSpacing(8);
    actions->addStretch(1);
    actions->addWidget(retry_, 0, Qt::AlignVCenter);
    actions->addWidget(fit_);
    actions->addWidget(save_);
    actions->addWidget(pause_);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    column->addWidget(messageBox_);
    column->addWidget(progressLine_);
    column->addWidget(progress_);
    column->addLayout(actions);

    for (auto signal : {&AppModel::batchChanged, &AppModel::importingChanged,
                        &AppModel::scanningChanged, &AppModel::exportingChanged,
                        &AppModel::messageChanged, &AppModel::exportedDirectoryChanged,
                        &AppModel::previewsLoadedChanged, &AppModel::completedChanged,
                        &AppModel::requirementsChanged, &AppModel::undoAvailableChanged})
        connect(&model_, signal, this, &BatchFooter::refreshSoon);
    // A run starting or ending swaps the actions, and the keyboard focus goes with them at once.
    connect(&model_, &AppModel::busyChanged, this, &BatchFooter::refresh);
    refresh();
}

void BatchFooter::refreshSoon() {
    // A run changes the model several times for each image it reaches; the footer follows
    // once per turn of the event loop then, and at once otherwise.
    refreshSoon_(model_.busy());
}

void BatchFooter::refresh() {
    const std::optional<QString> message = model_.message();
    messageBox_->setVisible(message.has_value());
    message_->setText(message.value_or(QString()));
    message_->setToolTip(message.value_or(QString()));
    undo_->setVisible(model_.undoAvailable());
    undo_->setEnabled(!model_.busy() && !model_.exporting());
    // The folder is offered beside the save's own report only, never beside later messages.
    showInFolder_->setVisible(model_.exportedDirectory().has_value() &&
                              model_.messageReportsSave());

    const qsizetype count = model_.items().size();
    QString line;
    if (model_.scanning())
        line = tr("Finding images in folders… · Clear cancels importing");
    else if (model_.importing())
        line = tr("Loading previews %1/%2 · Clear cancels loading")
                   .arg(numberText(model_.previewsLoaded()), numberText(count));
    progressLine_->setVisible(!line.isEmpty());
    progressLine_->setText(line);

    const bool busy = model_.busy();
    progress_->setVisible(busy);
    const int total = int(std::max<qsizetype>(count, 1));
    progress_->setRange(0, total);
    progress_->setValue(int(std::clamp<qint64>(model_.completed(), 0, total)));

    const bool ready = model_.requirementsReady();
    const bool exporting = model_.exporting();
    const qint64 readyCount = model_.readyCount();
    // Each action's state: shown, enabled.
    struct State {
        QPushButton* action;
        bool visible;
        bool enabled;
    };
    const State states[] = {
        {fit_, !busy && (model_.pendingCount() > 0 || count == 0),
         count > 0 && ready && !exporting && !model_.scanning()},
        {save_, !busy && readyCount > 0, !exporting},
        {pause_, busy, true},
        {retry_, !busy && model_.failedCount() > 0, !exporting && ready},
    };
    // An action that hides or disables itself while it has the keyboard (Make it fit once the
    // run starts, Save while saving, Pause once the run ends) leaves the keyboard with the
    // footer, without a ring anywhere, and the footer hands it to the action available next.
    QWidget* focused = window()->focusWidget();
    for (const State& state : states) {
        if (state.action == focused && !(state.visible && state.enabled)) {
            setFocus(Qt::OtherFocusReason);
            keyboardParked_ = true;
        }
    }
    for (const State& state : states) {
        state.action->setVisible(state.visible);
        state.action->setEnabled(state.enabled);
    }
    fit_->setText(readyCount > 0 ? tr("Fit remaining") : tr("Make it fit"));
    // Once every copy is saved, the button says that another click saves the batch again.
    save_->setText(exporting                       ? tr("Saving…")
                   : model_.unexportedCount() == 0 ? tr("Save again…")
                   : readyCount == 1               ? tr("Save %Ln image…", nullptr, 1)
                                     : tr("Save %Ln images…", nullptr, int(readyCount)));
    if (keyboardParked_) {
        if (window()->focusWidget() != this) {
            keyboardParked_ = false; // the user has moved on
        } else {
            for (const State& state : states) {
                if (state.visible && state.enabled) {
                    state.action->setFocus(Qt::OtherFocusReason);
                    keyboardParked_ = false;
                    break;
                }
            }
        }
    }
    fit_->updateGeometry();
    save_->updateGeometry();
}

} // namespace brimly
