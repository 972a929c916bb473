#include "settings_sidebar.h"
#include "view_text.h"

#include "app_model.h"
#include "brand_mark.h"
#include "edge_picker.h"
#include "fonts.h"
#include "palette.h"
#include "path_conversion.h"
#include "popover.h"
#include "recipe_manager_view.h"
#include "recipe_picker.h"
#include "settings_card.h"
#include "shapes.h"
#include "sidebar_choice.h"
#include "sidebar_segmented_control.h"
#include "symbol_view.h"
#include "text_block.h"

#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLinearGradient>
#include <QPainter>
#include <QResizeEvent>
#include <QScrollArea>
#include <QVBoxLayout>

#include <cmath>
#include <functional>
#include <limits>

namespace brimly {

namespace {

constexpr qreal hintFont = 9;
constexpr qreal hintLineSpacing = 2;
constexpr int fieldHeight = 28;
constexpr qreal fieldRadius = 7;

TextBlock* makeHint(QWidget* parent, const char* objectName) {
    auto* hint = new TextBlock(QString(), parent);
    hint->setObjectName(QString::fromLatin1(objectName));
    hint->setFont(systemFont(hintFont));
    hint->setLineSpacing(hintLineSpacing);
    return hint;
}

void setHint(TextBlock* hint, const QString& text, bool problem) {
    if (hint->text() != text)
        hint->setText(text);
    hint->setTextColor(problem ? SystemColors::red() : SidebarPalette::secondary());
    hint->setAccessibleName(text);
}

/// A borderless text field that draws no background of its own.
QLineEdit* makePlainField(const QFont& font, QWidget* parent) {
    auto* field = new QLineEdit(parent);
    field->setFrame(false);
    field->setFont(font);
    field->setTextMargins(0, 0, 0, 0);
    QPalette p = field->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        p.setColor(group, QPalette::Base, Qt::transparent);
    p.setColor(QPalette::Active, QPalette::Text, SidebarPalette::ink());
    p.setColor(QPalette::Inactive, QPalette::Text, SidebarPalette::ink());
    p.setColor(QPalette::Disabled, QPalette::Text, withOpacity(SidebarPalette::ink(), 0.45));
    field->setPalette(p);
    return field;
}

void syncText(QLineEdit* field, const QString& text) {
    if (field->text() != text)
        field->setText(text);
}

/// The limit row: the field and "KB max", the label's baseline on the field's text baseline.
class LimitRow : public QWidget {
  public:
    LimitRow(QLineEdit* field, QLabel* unit, QWidget* parent)
        : QWidget(parent), field_(field), unit_(unit) {
        field_->setParent(this);
        unit_->setParent(this);
        setFixedHeight(31);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }
    QSize sizeHint() const override { return QSize(120, 31); }
    QSize minimumSizeHint() const override { return QSize(unit_->sizeHint().width() + 40, 31); }

  protected:
    void resizeEvent(QResizeEvent*) override {
        const int unitWidth = unit_->sizeHint().width();
        const int fieldWidth = std::max(0, width() - unitWidth - 6);
        field_->setGeometry(0, 0, fieldWidth, height());
        // QLineEdit centres its line vertically; put the label's baseline where the field's is.
        const QFontMetrics fieldMetrics(field_->font());
        const int baseline = (height() - fieldMetrics.height() + 1) / 2 + fieldMetrics.ascent();
        const QFontMetrics unitMetrics(unit_->font());
        const QSize unitSize = unit_->sizeHint();
        const int unitTop =
            baseline - unitMetrics.ascent() - (unitSize.height() - unitMetrics.height()) / 2;
        unit_->setGeometry(fieldWidth + 6, unitTop, unitWidth, unitSize.height());
    }

  private:
    QLineEdit* field_;
    QLabel* unit_;
};

/// A box on `inset` at 70 % (radius 7, 28 tall, 8 of padding left and right) holding a caption
/// and an exact-size field.
class ExactBox : public QWidget {
  public:
    ExactBox(const QString& letter, QLineEdit* field, QWidget* parent) : QWidget(parent) {
        setFixedHeight(fieldHeight);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        auto* row = new QHBoxLayout(this);
        row->setContentsMargins(8, 0, 8, 0);
        row->setSpacing(6);
        auto* caption =
            makeLabel(letter, systemFont(9, QFont::Medium), SidebarPalette::secondary(), this);
        row->addWidget(caption, 0, Qt::AlignVCenter);
        field->setParent(this);
        row->addWidget(field, 1, Qt::AlignVCenter);
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.fillPath(continuousRoundedRect(QRectF(rect()), fieldRadius),
                         withOpacity(SidebarPalette::inset(), 0.7));
    }
};

QString formatHint(OutputFormat format) {
    switch (format) {
    case OutputFormat::Auto:
        return QStringLiteral("JPEG for photos. PNG for transparency.");
    case OutputFormat::Jpeg:
        return QStringLiteral("Transparency becomes a white background.");
    case OutputFormat::Png:
        return QStringLiteral("Keeps transparency. Can make larger files.");
    }
    return {};
}

int formatIndex(OutputFormat format) {
    const auto& formats = allOutputFormats;
    for (std::size_t i = 0; i < formats.size(); ++i) {
        if (formats[i] == format)
            return int(i);
    }
    return -1;
}

} // namespace

QString SettingsSidebar::chipLabel(qint64 presetKB) {
    if (presetKB <= 999)
        return QString::number(presetKB) + QStringLiteral(" KB");
    return QString::number(presetKB / 1000) + QStringLiteral(" MB");
}

SettingsSidebar::SettingsSidebar(AppModel& model, QWidget* parent)
    : QWidget(parent), model_(model) {
    setObjectName(QStringLiteral("settingsSidebar"));
    setAccessibleName(QStringLiteral("Upload requirements"));
    setFixedWidth(sidebarWidth);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    setTextColor(this, SidebarPalette::ink());

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(14, 16, 14, 14);
    column->setSpacing(12);
    column->addWidget(buildTitleRow());

    scroll_ = new QScrollArea(this);
    scroll_->setObjectName(QStringLiteral("sidebarScrollArea"));
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setFocusPolicy(Qt::NoFocus); // its controls take the focus, not the area
    scroll_->setWidgetResizable(true);
    scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll_->viewport()->setAutoFillBackground(false);
    scrollContent_ = new QWidget;
    scrollContent_->setObjectName(QStringLiteral("sidebarControls"));
    scrollContent_->setAutoFillBackground(false);
    auto* controls = new QVBoxLayout(scrollContent_);
    controls->setContentsMargins(1, 1, 1, 1);
    controls->setSpacing(10);
    toolbar_ = new RecipeToolbar(scrollContent_);
    controls->addWidget(toolbar_);
    controls->addWidget(buildFileSizeCard());
    controls->addWidget(buildDimensionsCard());
    controls->addWidget(buildFormatCard());
    controls->addStretch(1);
    scroll_->setWidget(scrollContent_);
    scrollContent_->setAutoFillBackground(false); // setWidget() turns it on
    column->addWidget(scroll_, 1);

    column->addWidget(buildPrivacyNote());

    // Popovers: their content is disabled with the rest of the controls.
    edgePopover_ = new Popover(this);
    edgePopover_->setObjectName(QStringLiteral("edgePopover"));
    edgePopover_->setAccessibleName(QStringLiteral("Maximum edge"));
    edgePicker_ = new EdgePicker(edgePresets);
    edgePopover_->setContent(edgePicker_);
    connect(edgePicker_, &EdgePicker::edgeChosen, this, &SettingsSidebar::chooseEdgePreset);
    connect(edgePopover_, &Popover::closed, this, [this] { Q_EMIT showEdgePickerChanged(false); });

    recipePopover_ = new Popover(this);
    recipePopover_->setObjectName(QStringLiteral("recipePopover"));
    recipePopover_->setAccessibleName(QStringLiteral("Upload recipes"));
    recipePicker_ = new RecipePicker;
    recipePopover_->setContent(recipePicker_);
    connect(recipePicker_, &RecipePicker::recipeChosen, this, [this](const UploadRecipe& recipe) {
        model_.applyRecipe(recipe);
        setShowRecipePicker(false);
    });
    connect(recipePopover_, &Popover::closed, this,
            [this] { Q_EMIT showRecipePickerChanged(false); });

    connect(toolbar_->recipeButton(), &QAbstractButton::clicked, this,
            [this] { setShowRecipePicker(!showRecipePicker()); });
    connect(toolbar_->managerButton(), &QAbstractButton::clicked, this,
            [this] { setShowRecipes(true); });

    // Everything shown is drawn from the model whenever it changes. Every field's own signal is
    // followed by requirementsChanged(), so that one is enough.
    for (auto signal : {&AppModel::requirementsChanged, &AppModel::activeRecipeNameChanged})
        connect(&model_, signal, this, &SettingsSidebar::refresh);
    connect(&model_, &AppModel::recipesChanged, this, [this] {
        if (showRecipePicker()) {
            recipePicker_->setRecipes(UploadRecipe::examples(), model_.recipes(),
                                      model_.fitSettings());
            recipePopover_->reposition();
        }
    });
    connect(&model_, &AppModel::busyChanged, this, &SettingsSidebar::refreshLock);
    connect(&model_, &AppModel::exportingChanged, this, &SettingsSidebar::refreshLock);

    refresh();
    refreshLock();
}

SettingsSidebar::~SettingsSidebar() = default;

QWidget* SettingsSidebar::buildTitleRow() {
    auto* row = new QWidget(this);
    row->setObjectName(QStringLiteral("titleRow"));
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(9);
    layout->addWidget(new BrandMark(30, row), 0, Qt::AlignVCenter);
    QFont nameFont = roundedFont(18, QFont::Bold);
    nameFont.setLetterSpacing(QFont::AbsoluteSpacing, -0.5);
    auto* name = makeLabel(QStringLiteral("Brimly"), nameFont, SidebarPalette::ink(), row);
    name->setObjectName(QStringLiteral("appName"));
    layout->addWidget(name, 0, Qt::AlignVCenter);
    layout->addStretch(1);
    return row;
}

SettingsCard* SettingsSidebar::buildFileSizeCard() {
    auto* card =
        new SettingsCard(QStringLiteral("File size"), "arrow.down.document", scrollContent_);
    card->setObjectName(QStringLiteral("fileSizeCard"));

    sizeField_ = makePlainField(roundedFont(25, QFont::DemiBold), nullptr);
    sizeField_->setObjectName(QStringLiteral("sizeField"));
    sizeField_->setPlaceholderText(QStringLiteral("Limit"));
    sizeField_->setAccessibleName(QStringLiteral("Custom limit in kilobytes"));
    sizeField_->setAccessibleDescription(QStringLiteral("10 to 25,000 kilobytes per image"));
    connect(sizeField_, &QLineEdit::textEdited, this, &SettingsSidebar::sizeFieldEdited);
    auto* unit = makeLabel(QStringLiteral("KB max"), systemFont(10, QFont::Medium),
                           SidebarPalette::secondary(), nullptr);
    unit->setObjectName(QStringLiteral("sizeUnit"));
    card->addRow(new LimitRow(sizeField_, unit, card));

    auto* chips = new QWidget(card);
    chips->setObjectName(QStringLiteral("sizeChips"));
    auto* chipRow = new QHBoxLayout(chips);
    chipRow->setContentsMargins(0, 0, 0, 0);
    chipRow->setSpacing(4);
    for (std::size_t i = 0; i < sizePresets.size(); ++i) {
        const qint64 preset = sizePresets[i];
        auto* chip = new SidebarChoice(chipLabel(preset), false, chips);
        chip->setObjectName(QStringLiteral("sizeChip") + QString::number(preset));
        chip->setAccessibleName(chipLabel(preset));
        chip->setMinimumWidth(
            1); // the four share the card's width, narrower than their natural size if need be
        chipRow->addWidget(chip, 1);
        connect(chip, &QAbstractButton::clicked, this,
                [this, preset] { chooseSizePreset(preset); });
        sizeChips_[i] = chip;
    }
    card->addRow(chips);

    sizeHint_ = makeHint(card, "sizeHint");
    card->addRow(sizeHint_);
    return card;
}

SettingsCard* SettingsSidebar::buildDimensionsCard() {
    auto* card = new SettingsCard(QStringLiteral("Dimensions"),
                                  "arrow.up.left.and.arrow.down.right", scrollContent_);
    card->setObjectName(QStringLiteral("dimensionsCard"));

    dimensionControl_ = new SidebarSegmentedControl(card);
    dimensionControl_->setObjectName(QStringLiteral("dimensionControl"));
    dimensionControl_->setAccessibleName(QStringLiteral("Dimensions"));
    dimensionControl_->addSegment(QStringLiteral("Flexible"))
        ->setObjectName(QStringLiteral("flexibleSegment"));
    dimensionControl_->addSegment(QStringLiteral("Exact pixels"))
        ->setObjectName(QStringLiteral("exactSegment"));
    connect(dimensionControl_, &SidebarSegmentedControl::segmentActivated, this, [this](int index) {
        model_.setExactPixels(index == 1);
        model_.settingsChanged();
        refresh();
    });
    card->addRow(dimensionControl_);

    // Exact pixels: W × H.
    exactRow_ = new QWidget(card);
    exactRow_->setObjectName(QStringLiteral("exactRow"));
    auto* exact = new QHBoxLayout(exactRow_);
    exact->setContentsMargins(0, 0, 0, 0);
    exact->setSpacing(6);
    auto makeSideField = [this](const char* objectName, const QString& letter,
                                const QString& accessible,
                                void (AppModel::*write)(const QString&)) {
        QLineEdit* field = makePlainField(systemFont(12, QFont::Medium), nullptr);
        field->setObjectName(QString::fromLatin1(objectName));
        field->setPlaceholderText(letter);
        field->setAccessibleName(accessible);
        connect(field, &QLineEdit::textEdited, this, [this, write](const QString& text) {
            std::invoke(write, model_, text);
            model_.settingsChanged();
            refresh();
        });
        return field;
    };
    widthField_ = makeSideField("exactWidthField", QStringLiteral("W"),
                                QStringLiteral("Exact width in pixels"), &AppModel::setPixelWidth);
    heightField_ =
        makeSideField("exactHeightField", QStringLiteral("H"),
                      QStringLiteral("Exact height in pixels"), &AppModel::setPixelHeight);
    exact->addWidget(new ExactBox(QStringLiteral("W"), widthField_, exactRow_), 1);
    exact->addWidget(
        new SymbolView("multiply", 8, QFont::Normal, SidebarPalette::secondary(), exactRow_), 0,
        Qt::AlignVCenter);
    exact->addWidget(new ExactBox(QStringLiteral("H"), heightField_, exactRow_), 1);
    card->addRow(exactRow_);
    exactHint_ = makeHint(card, "exactHint");
    card->addRow(exactHint_);

    // Flexible: the maximum-edge button.
    edgeButton_ = new EdgeButton(card);
    edgeButton_->setObjectName(QStringLiteral("maxEdgeButton"));
    connect(edgeButton_, &QAbstractButton::clicked, this,
            [this] { setShowEdgePicker(!showEdgePicker()); });
    card->addRow(edgeButton_);
    edgeHint_ = makeHint(card, "edgeHint");
    card->addRow(edgeHint_);
    return card;
}

SettingsCard* SettingsSidebar::buildFormatCard() {
    auto* card = new SettingsCard(QStringLiteral("Format"), "photo.on.rectangle", scrollContent_);
    card->setObjectName(QStringLiteral("formatCard"));
    formatControl_ = new SidebarSegmentedControl(card);
    formatControl_->setObjectName(QStringLiteral("formatControl"));
    formatControl_->setAccessibleName(QStringLiteral("Format"));
    for (OutputFormat format : allOutputFormats) {
        const QString title = format == OutputFormat::Auto ? QStringLiteral("Auto")
                                                           : fromUtf8(rawValue(format)).toUpper();
        SidebarChoice* segment = formatControl_->addSegment(title, fromUtf8(label(format)));
        segment->setObjectName(QStringLiteral("formatSegment") + title);
    }
    connect(formatControl_, &SidebarSegmentedControl::segmentActivated, this, [this](int index) {
        const auto& formats = allOutputFormats;
        if (index < 0 || std::size_t(index) >= formats.size())
            return;
        model_.setOutputFormat(formats[std::size_t(index)]);
        model_.settingsChanged();
        refresh();
    });
    card->addRow(formatControl_);
    formatHint_ = makeHint(card, "formatHint");
    card->addRow(formatHint_);
    return card;
}

QWidget* SettingsSidebar::buildPrivacyNote() {
    auto* note = new QWidget(this);
    note->setObjectName(QStringLiteral("privacyNote"));
    const QString text = QStringLiteral("On your computer. Originals kept.");
    note->setAccessibleName(text);
    note->setToolTip(QStringLiteral("Your images never leave your computer. Brimly saves new "
                                    "copies and never changes your originals."));
    auto* row = new QHBoxLayout(note);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(4);
    row->addWidget(
        new SymbolView("lock.shield", 10, QFont::Normal, SidebarPalette::secondary(), note), 0,
        Qt::AlignVCenter);
    auto* label = makeLabel(text, systemFont(9), SidebarPalette::secondary(), note);
    label->setObjectName(QStringLiteral("privacyLabel"));
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    row->addWidget(label, 0, Qt::AlignVCenter);
    row->addStretch(1);
    return note;
}

// --- Actions ----------------------------------------------------------------------------------

void SettingsSidebar::sizeFieldEdited(const QString& text) {
    model_.setCustomKB(text);
    model_.setTargetKB(parseDecimalInteger(text).value_or(0));
    model_.settingsChanged();
    refresh();
}

void SettingsSidebar::chooseSizePreset(qint64 presetKB) {
    model_.setTargetKB(presetKB);
    model_.setCustomKB(QString::number(presetKB));
    model_.settingsChanged();
    refresh();
}

void SettingsSidebar::chooseEdgePreset(qint64 edge) {
    model_.setMaxEdge(edge);
    model_.settingsChanged();
    setShowEdgePicker(false);
    refresh();
}

// --- Flags ------------------------------------------------------------------------------------

bool SettingsSidebar::showRecipePicker() const {
    return recipePopover_->isVisible();
}

void SettingsSidebar::setShowRecipePicker(bool show) {
    if (show == showRecipePicker())
        return;
    if (show) {
        recipePicker_->setRecipes(UploadRecipe::examples(), model_.recipes(), model_.fitSettings());
        // Beside the whole toolbar: the "+" next to the recipe button stays in sight.
        recipePopover_->showFor(toolbar_->recipeButton());
        Q_EMIT showRecipePickerChanged(true);
    } else {
        recipePopover_->close(); // emits the change through closed()
    }
}

bool SettingsSidebar::showEdgePicker() const {
    return edgePopover_->isVisible();
}

void SettingsSidebar::setShowEdgePicker(bool show) {
    if (show == showEdgePicker())
        return;
    if (show) {
        edgePicker_->setCurrent(model_.maxEdge());
        edgePopover_->showFor(edgeButton_);
        Q_EMIT showEdgePickerChanged(true);
    } else {
        edgePopover_->close();
    }
}

RecipeManagerView* SettingsSidebar::recipeManager() const {
    return manager_.data();
}

bool SettingsSidebar::showRecipes() const {
    return manager_ && manager_->isVisible();
}

void SettingsSidebar::setShowRecipes(bool show) {
    if (show == showRecipes())
        return;
    if (!show) {
        manager_->reject();
        return;
    }
    manager_ = new RecipeManagerView(model_, window());
    manager_->setAttribute(Qt::WA_DeleteOnClose);
    connect(manager_, &QDialog::finished, this, [this] { Q_EMIT showRecipesChanged(false); });
    manager_->open();
    Q_EMIT showRecipesChanged(true);
}

// --- Drawing from the model -------------------------------------------------------------------

void SettingsSidebar::refresh() {
    // File size.
    syncText(sizeField_, model_.customKB());
    const qint64 target = model_.targetKB();
    for (std::size_t i = 0; i < sizePresets.size(); ++i)
        sizeChips_[i]->setSelected(target == sizePresets[i]);
    const bool sizeValid = model_.targetKBValid();
    setHint(sizeHint_,
            sizeValid ? QStringLiteral("Per image · 10 KB to 25 MB")
                      : QStringLiteral("Enter a limit from 10 to 25,000 KB."),
            !sizeValid);

    // Dimensions.
    const bool exact = model_.exactPixels();
    dimensionControl_->setSelectedIndex(exact ? 1 : 0);
    exactRow_->setVisible(exact);
    exactHint_->setVisible(exact);
    edgeButton_->setVisible(!exact);
    edgeHint_->setVisible(!exact);
    syncText(widthField_, model_.pixelWidth());
    syncText(heightField_, model_.pixelHeight());
    const ValueRange sides = FitSettings::exactSideRange;
    if (model_.exactSidesValid())
        setHint(exactHint_,
                QStringLiteral("Adjust each crop in the preview.\n%1–%2 px per side.")
                    .arg(sides.min)
                    .arg(sides.max),
                false);
    else
        setHint(exactHint_,
                QStringLiteral("Use %1–%2 pixels for each side.").arg(sides.min).arg(sides.max),
                true);
    const qint64 edge = model_.maxEdge();
    edgeButton_->setEdge(edge);
    setHint(edgeHint_,
            edge == 0 ? QStringLiteral("Up to %1 px. May shrink to fit.\nNever enlarged.")
                            .arg(FitSettings::uncappedLongestSide)
                      : QStringLiteral("May shrink to fit the KB limit.\nNever enlarged."),
            false);
    edgePicker_->setCurrent(edge);
    if (exact && showEdgePicker())
        setShowEdgePicker(false); // its button is gone

    // Format.
    formatControl_->setSelectedIndex(formatIndex(model_.outputFormat()));
    setHint(formatHint_, formatHint(model_.outputFormat()), false);

    // Recipes.
    toolbar_->recipeButton()->setActiveName(model_.activeRecipeName());
    if (showRecipePicker())
        recipePicker_->setCurrent(model_.fitSettings());
}

void SettingsSidebar::refreshLock() {
    const bool locked = model_.busy() || model_.exporting();
    scrollContent_->setEnabled(!locked);
    edgePicker_->setEnabled(!locked);
    recipePicker_->setEnabled(!locked);
}

void SettingsSidebar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QLinearGradient gradient(QPointF(0, 0), QPointF(width(), height()));
    gradient.setColorAt(0, SidebarPalette::backgroundStart());
    gradient.setColorAt(1, SidebarPalette::backgroundEnd());
    painter.fillRect(rect(), gradient);
}

} // namespace brimly
