#include "batch_footer.h"
#include "view_text.h"

#include "app_model.h"
#include "dark_button.h"
#include "desktop_services.h"
#include "fonts.h"
#include "palette.h"
#include "secondary_button.h"
#include "shapes.h"
#include "symbol_view.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include <utility>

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
    auto* showInFolder = new SecondaryButton(QStringLiteral("Show in Folder"), messageBox_);
    showInFolder->setButtonSize(SecondaryButton::Size::Small);
    showInFolder->setFont(systemFont(11, QFont::Medium));
    showInFolder_ = showInFolder;
    showInFolder_->setObjectName(QStringLiteral("showInFolderButton"));
    connect(showInFolder_, &QPushButton::clicked, this, [this] {
        if (const auto folder = model_.exportedDirectory(); folder && model_.desktopServices())
            model_.desktopServices()->revealFolder(*folder);
    });
    auto* messageRow = new QHBoxLayout(messageBox_);
    messageRow->setContentsMargins(11, 11, 11, 11);
    messageRow->addWidget(info, 0, Qt::AlignTop);
    messageRow->addWidget(message_, 1, Qt::AlignTop);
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

    retry_ = new SecondaryButton(QStringLiteral("Retry failed"), this);
    retry_->setObjectName(QStringLiteral("retryButton"));
    fit_ = new DarkButton(QStringLiteral("Make it fit"), this);
    fit_->setObjectName(QStringLiteral("fitButton"));
    save_ = new DarkButton(QString(), this);
    save_->setObjectName(QStringLiteral("saveButton"));
    pause_ = new DarkButton(QStringLiteral("Pause"), this);
    pause_->setObjectName(QStringLiteral("pauseButton"));
    pause_->setToolTip(QStringLiteral("Stop after the current step. Finished copies are kept."));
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

    for (auto signal :
         {&AppModel::batchChanged, &AppModel::busyChanged, &AppModel::importingChanged,
          &AppModel::scanningChanged, &AppModel::exportingChanged, &AppModel::messageChanged,
          &AppModel::exportedDirectoryChanged, &AppModel::previewsLoadedChanged,
          &AppModel::completedChanged, &AppModel::requirementsChanged})
        connect(&model_, signal, this, &BatchFooter::refreshSoon);
    refresh();
}

void BatchFooter::refreshSoon() {
    // A run changes the model several times for each image it reaches; the footer follows
    // once per turn of the event loop then, and at once otherwise.
    if (!model_.busy()) {
        refresh();
        return;
    }
    if (std::exchange(refreshQueued_, true))
        return;
    QMetaObject::invokeMethod(
        this,
        [this] {
            refreshQueued_ = false;
            refresh();
        },
        Qt::QueuedConnection);
}

void BatchFooter::refresh() {
    const std::optional<QString> message = model_.message();
    messageBox_->setVisible(message.has_value());
    message_->setText(message.value_or(QString()));
    showInFolder_->setVisible(model_.exportedDirectory().has_value());

    const qsizetype count = model_.items().size();
    QString line;
    if (model_.scanning())
        line = QStringLiteral("Finding images in folders… · Clear cancels importing");
    else if (model_.importing())
        line = QStringLiteral("Loading previews ") + QString::number(model_.previewsLoaded()) +
               u'/' + QString::number(count) + QStringLiteral(" · Clear cancels loading");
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
    pause_->setVisible(busy);
    retry_->setVisible(!busy && model_.failedCount() > 0);
    retry_->setEnabled(!exporting && ready);
    fit_->setVisible(!busy && (model_.pendingCount() > 0 || count == 0));
    fit_->setText(readyCount > 0 ? QStringLiteral("Fit remaining") : QStringLiteral("Make it fit"));
    fit_->setEnabled(count > 0 && ready && !exporting && !model_.scanning());
    save_->setVisible(!busy && readyCount > 0);
    save_->setText(
        exporting ? QStringLiteral("Saving…")
                  : QStringLiteral("Save ") + QString::number(readyCount) +
                        (readyCount == 1 ? QStringLiteral(" image…") : QStringLiteral(" images…")));
    save_->setEnabled(!exporting);
    fit_->updateGeometry();
    save_->updateGeometry();
}

} // namespace brimly
