// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings_sidebar.h"
#include "core_text.h"
#include "view_text.h"

#include "app_model.h"
#include "brand_mark.h"
#include "byte_count.h"
#include "decimal_text.h"
#include "edge_picker.h"
#include "field_box.h"
#include "fonts.h"
#include "palette.h"
#include "path_conversion.h"
#include "plain_button.h"
#include "popover.h"
#include "recipe_manager_view.h"
#include "recipe_picker.h"
#include "requirement_text.h"
#include "resolution_picker.h"
#include "settings_card.h"
#include "shapes.h"
#include "sidebar_choice.h"
#include "sidebar_hint.h"
#include "sidebar_segmented_control.h"
#include "symbol_view.h"
#include "text_block.h"

#include <QFontMetricsF>
#include <QGridLayout>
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

// Builds the sidebar that edits the model's fit settings and redraws itself from that model. A
// user's edit goes to an AppModel method first, then refresh() reads the model back into the
// fields, chips, hints and pickers, while refreshLock() disables them during work. Text fields
// listen to textEdited, which setText() does not emit, so a redraw cannot loop back into the
// model. A field is rewritten only when its text differs, because setText() moves the cursor to
// the end. The cards and popovers have to exist before the first refresh(), which touches both.
void syncText(QLineEdit* field, const QString& text) {
    if (field->text() != text)
        field->setText(text);
}

/// The limit row: the field and "KB max", the label's baseline on the field's text baseline.
class LimitRow : public QWidget {
  public:
    // The field and label arrive without a parent. The row adopts them here, so it owns them and
    // their geometry is in its own coordinates. No layout manages them; resizeEvent() places them.
    LimitRow(QLineEdit* field, QLabel* unit, QWidget* parent)
        : QWidget(parent), field_(field), unit_(unit) {
        field_->setParent(this);
        unit_->setParent(this);
        setFixedHeight(31);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }
    QSize sizeHint() const override { return QSize(120, 31); }
    // The 40 beside the label's width is the 6 px gap plus 34 px for the field, the narrowest the
    // row asks to be.
    QSize minimumSizeHint() const override { return QSize(unit_->sizeHint().width() + 40, 31); }

  protected:
    void resizeEvent(QResizeEvent*) override {
        const int unitWidth = unit_->sizeHint().width();
        // At a width of 120 with a 40 px label, the field gets 120 - 40 - 6 = 74 and the label
        // starts at 80. In a row too narrow for the label the field's width stops at 0 instead of
        // going negative.
        const int fieldWidth = std::max(0, width() - unitWidth - 6);
        field_->setGeometry(visualRect(*this, QRect(0, 0, fieldWidth, height())));
        // QLineEdit centres its line vertically; put the label's baseline where the field's is.
        const QFontMetrics fieldMetrics(field_->font());
        // The +1 rounds the halved spare height up. In a 31 px row, a field font 29 high with an
        // ascent of 23 gives (31 - 29 + 1) / 2 + 23 = 24.
        const int baseline = (height() - fieldMetrics.height() + 1) / 2 + fieldMetrics.ascent();
        const QFontMetrics unitMetrics(unit_->font());
        const QSize unitSize = unit_->sizeHint();
        // Works back from the baseline to the label's top. The last term allows for a label taller
        // than its line of text, which it centres. With a baseline of 24, an ascent of 9, a 12 px
        // font height and a 16 px label, the top is 24 - 9 - 2 = 13.
        const int unitTop =
            baseline - unitMetrics.ascent() - (unitSize.height() - unitMetrics.height()) / 2;
        unit_->setGeometry(
            visualRect(*this, QRect(fieldWidth + 6, unitTop, unitWidth, unitSize.height())));
    }

  private:
    QLineEdit* field_;
    QLabel* unit_;
};

/// A borderless text button in 10 px medium `violet`, for the header of a card.
class LinkButton : public PlainButton {
  public:
    // The margins set here are room around the text for the focus outline. sizeHint() adds them
    // and paintContent() draws inside them, so the three must agree or the text is cut.
    LinkButton(const QString& text, QWidget* parent) : PlainButton(parent) {
        setText(text);
        setFont(systemFont(10, QFont::Medium));
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        setContentsMargins(focusPadding);
    }
    // Text 50 wide and 12 high with margins of 3 on each side gives 56 × 18. The fixed size policy
    // holds the button to this size.
    QSize sizeHint() const override {
        const QFontMetrics metrics(font());
        const QMargins room = contentsMargins();
        return QSize(metrics.horizontalAdvance(text()) + room.left() + room.right(),
                     metrics.height() + room.top() + room.bottom());
    }
    QSize minimumSizeHint() const override { return sizeHint(); }

  protected:
    void paintContent(QPainter& painter) override {
        painter.setFont(font());
        painter.setPen(SidebarPalette::violet());
        painter.drawText(QRectF(contentsRect()), Qt::AlignCenter | Qt::TextSingleLine, text());
    }
    qreal focusRadius() const override { return 6; }
};

// Gives the line below the format control. The switch has no default, so a compiler can warn when
// a new format lacks a hint; a value outside the enum falls through to an empty string.
QString formatHint(OutputFormat format) {
    switch (format) {
    case OutputFormat::Auto:
        return SettingsSidebar::tr("JPEG for photos. PNG for transparency.");
    case OutputFormat::Jpeg:
        return SettingsSidebar::tr("Transparency becomes a white background.");
    case OutputFormat::Png:
        return SettingsSidebar::tr("Keeps transparency. Can make larger files.");
    }
    return {};
}

// Maps a unit to its position in allLengthUnits, which is also its segment index, since the
// segments are added in that order. Returns -1 for a unit that is not in the list.
int unitIndex(LengthUnit unit) {
    for (std::size_t i = 0; i < allLengthUnits.size(); ++i) {
        if (allLengthUnits[i] == unit)
            return int(i);
    }
    return -1;
}

// The full word for a unit. It accompanies the short segment title and, in lower case, completes
// the accessible names of the width and height fields.
QString unitName(LengthUnit unit) {
    switch (unit) {
    case LengthUnit::Pixels:
        return SettingsSidebar::tr("Pixels");
    case LengthUnit::Millimetres:
        return SettingsSidebar::tr("Millimetres");
    case LengthUnit::Centimetres:
        return SettingsSidebar::tr("Centimetres");
    case LengthUnit::Inches:
        return SettingsSidebar::tr("Inches");
    }
    return {};
}

// The counterpart of unitIndex() for the format control: the index follows the order of
// allOutputFormats, and -1 means not found.
int formatIndex(OutputFormat format) {
    const auto& formats = allOutputFormats;
    for (std::size_t i = 0; i < formats.size(); ++i) {
        if (formats[i] == format)
            return int(i);
    }
    return -1;
}

} // namespace

// Up to 999 the number stays in KB; from 1000 it is divided by 1000, so 500 reads "500 KB" and
// 2000 reads "2 MB". The division is whole, so a preset above 999 has to be a multiple of 1000 to
// be labelled exactly.
QString SettingsSidebar::chipLabel(qint64 presetKB) {
    if (presetKB <= 999)
        return tr("%1 KB").arg(numberText(presetKB));
    return tr("%1 MB").arg(numberText(presetKB / 1000));
}

// The order matters: scrollContent_ exists before the cards that are parented to it, the width is
// measured once the cards are in, and the signals are connected after the widgets they use. The
// first refresh() and refreshLock() come last, to bring everything in line with the model's
// current state.
SettingsSidebar::SettingsSidebar(AppModel& model, QWidget* parent)
    : QWidget(parent), model_(model) {
    setObjectName(QStringLiteral("settingsSidebar"));
    setAccessibleName(tr("Upload requirements"));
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
    // The content follows the viewport's width, so cards fill the column and only their height can
    // overflow.
    scroll_->setWidgetResizable(true);
    scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Hiding the bars does not stop scrolling: the wheel still moves content that is taller than
    // the area.
    scroll_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The viewport and the content leave their backgrounds unfilled so that the gradient from
    // paintEvent() shows through between the cards.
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
    // Takes up spare height, so the cards stay together at the top of a tall window instead of
    // spreading out.
    controls->addStretch(1);
    scroll_->setWidget(scrollContent_);
    scrollContent_->setAutoFillBackground(false); // setWidget() turns it on
    column->addWidget(scroll_, 1);

    column->addWidget(buildPrivacyNote());
    // Wider than usual only when a language's words leave its controls no room at that width.
    const int controlsWidth = scrollContent_->minimumSizeHint().width() + 2 * 14;
    // The 2 * 14 are the column's side margins. Controls that need 300 ask for 328, and the larger
    // of that and sidebarWidth wins. This is measured before the first refresh() hides the rows of
    // either dimension mode.
    setFixedWidth(std::max(sidebarWidth, controlsWidth));

    // Popovers: their content is disabled with the rest of the controls.
    edgePopover_ = new Popover(this);
    edgePopover_->setObjectName(QStringLiteral("edgePopover"));
    edgePopover_->setAccessibleName(tr("Maximum edge"));
    edgePicker_ = new EdgePicker(edgePresets);
    edgePopover_->setContent(edgePicker_);
    connect(edgePicker_, &EdgePicker::edgeChosen, this, &SettingsSidebar::chooseEdgePreset);
    // The closing signal comes from the popover itself, so it is sent both when
    // setShowEdgePicker() closes it and when it closes in some other way. The opening signal is
    // sent by setShowEdgePicker().
    connect(edgePopover_, &Popover::closed, this, [this] { Q_EMIT showEdgePickerChanged(false); });

    resolutionPopover_ = new Popover(this);
    resolutionPopover_->setObjectName(QStringLiteral("resolutionPopover"));
    resolutionPopover_->setAccessibleName(tr("Print resolution"));
    resolutionPicker_ = new ResolutionPicker;
    resolutionPopover_->setContent(resolutionPicker_);
    // Choosing a listed resolution finishes the task and closes the popover; typing one, handled
    // below, leaves it open so that the user can go on editing.
    connect(resolutionPicker_, &ResolutionPicker::resolutionChosen, this, [this](qint64 dpi) {
        model_.chooseResolution(dpi);
        setShowResolutionPicker(false);
        refresh();
    });
    connect(resolutionPicker_, &ResolutionPicker::resolutionEdited, this,
            [this](const QString& text) {
                model_.editResolution(text);
                refresh();
            });

    recipePopover_ = new Popover(this);
    recipePopover_->setObjectName(QStringLiteral("recipePopover"));
    recipePopover_->setAccessibleName(tr("Upload recipes"));
    recipePicker_ = new RecipePicker;
    recipePopover_->setContent(recipePicker_);
    // No refresh() is needed here: the model's change signals, connected further down, bring the
    // applied recipe's values into the controls.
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
    // A closed picker needs no update, because setShowRecipePicker() fills it anew at each
    // opening. An open one gets the new list and is then repositioned, as its size may have
    // changed with the number of recipes.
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

// The card has a limit field, preset chips that set the same limit, an optional minimum and one
// hint shared by both bounds. The minimum is reached through a link in the header, which gives way
// to the minimum's row once that is shown.
SettingsCard* SettingsSidebar::buildFileSizeCard() {
    auto* card = new SettingsCard(tr("File size"), "arrow.down.document", scrollContent_);
    card->setObjectName(QStringLiteral("fileSizeCard"));

    sizeField_ = makeSidebarField(roundedFont(25, QFont::DemiBold), nullptr);
    sizeField_->setObjectName(QStringLiteral("sizeField"));
    sizeField_->setPlaceholderText(tr("Limit"));
    sizeField_->setAccessibleName(tr("Custom limit in kilobytes"));
    sizeField_->setAccessibleDescription(
        tr("%1 to %2 kilobytes per image")
            .arg(FitSettings::targetKBRange.min)
            .arg(QString::fromStdString(countText(FitSettings::targetKBRange.max))));
    connect(sizeField_, &QLineEdit::textEdited, this, &SettingsSidebar::sizeFieldEdited);
    auto* unit = makeLabel(tr("KB max"), systemFont(10, QFont::Medium), SidebarPalette::secondary(),
                           nullptr);
    unit->setObjectName(QStringLiteral("sizeUnit"));
    card->addRow(new LimitRow(sizeField_, unit, card));

    auto* chips = new QWidget(card);
    chips->setObjectName(QStringLiteral("sizeChips"));
    auto* chipGrid = new QGridLayout(chips);
    chipGrid->setContentsMargins(0, 0, 0, 0);
    chipGrid->setSpacing(4);
    // The four share one row of the card's width, or two rows when their words are longer.
    constexpr int chipSpacing = 4;
    // Starting at minus one gap cancels the gap that the loop adds after the last chip. Four chips
    // 40 wide come to -4 + 4 × 44 = 172, which is four widths and three gaps.
    int together = -chipSpacing;
    // Measures real chips, built only for their size hint and dropped at once, so the sum includes
    // the chip's own padding and the translated words.
    for (const qint64 preset : sizePresets)
        together += SidebarChoice(chipLabel(preset), false).sizeHint().width() + chipSpacing;
    const int cardRoom = sidebarWidth - 2 * 14 - 2 * SettingsCard::padding;
    // All chips fit in one row, or they go two to a row. With two, the chip at index 3 lands in
    // row 3 / 2 = 1, column 3 % 2 = 1.
    const int perRow = together <= cardRoom ? int(sizePresets.size()) : 2;
    for (std::size_t i = 0; i < sizePresets.size(); ++i) {
        const qint64 preset = sizePresets[i];
        auto* chip = new SidebarChoice(chipLabel(preset), false, chips);
        chip->setObjectName(QStringLiteral("sizeChip") + QString::number(preset));
        chip->setAccessibleName(chipLabel(preset));
        // An explicit minimum replaces the one the chip would ask for, so long labels cannot force
        // the card wider through this grid.
        chip->setMinimumWidth(1);
        chipGrid->addWidget(chip, int(i) / perRow, int(i) % perRow);
        connect(chip, &QAbstractButton::clicked, this,
                [this, preset] { chooseSizePreset(preset); });
        sizeChips_[i] = chip;
    }
    card->addRow(chips);

    // The minimum: off while empty.
    minimumField_ = makeSidebarField(systemFont(12, QFont::Medium), nullptr);
    minimumField_->setObjectName(QStringLiteral("minimumField"));
    minimumField_->setPlaceholderText(QStringLiteral("none"));
    minimumField_->setAccessibleName(tr("Minimum size in kilobytes"));
    minimumField_->setAccessibleDescription(
        tr("At least this many kilobytes per image, below the limit; empty for none"));
    connect(minimumField_, &QLineEdit::textEdited, this, [this](const QString& text) {
        model_.editMinimum(text);
        refresh();
    });
    // Waits for Return or loss of focus rather than acting on textEdited. Otherwise the row would
    // vanish while the user clears the old number to type a new one.
    connect(minimumField_, &QLineEdit::editingFinished, this, [this] {
        // An emptied minimum folds its row away again.
        if (model_.minimumKB().isEmpty()) {
            showMinimum_ = false;
            refresh();
        }
    });
    minimumBox_ = new FieldBox(tr("At least"), minimumField_, tr("KB"), card);
    minimumBox_->setObjectName(QStringLiteral("minimumBox"));
    card->addRow(minimumBox_);
    minimumLink_ = new LinkButton(tr("+ Minimum"), card);
    minimumLink_->setObjectName(QStringLiteral("minimumLink"));
    minimumLink_->setAccessibleName(tr("Add a minimum size"));
    minimumLink_->setToolTip(tr("Ask for at least a number of KB as well"));
    connect(minimumLink_, &QAbstractButton::clicked, this, [this] {
        // The flag keeps the row open while the model's minimum is still empty. refresh() has to
        // come before setFocus(), since it makes the field visible.
        showMinimum_ = true;
        refresh();
        minimumField_->setFocus(Qt::OtherFocusReason);
    });
    card->setAccessory(minimumLink_);

    sizeHint_ = makeSidebarHint(card, "sizeHint");
    card->addRow(sizeHint_);
    return card;
}

// Both modes live in this one card: the exact row with its hint, and the edge button with its
// hint. Everything is built up front, and refresh() shows one pair and hides the other.
SettingsCard* SettingsSidebar::buildDimensionsCard() {
    auto* card =
        new SettingsCard(tr("Dimensions"), "arrow.up.left.and.arrow.down.right", scrollContent_);
    card->setObjectName(QStringLiteral("dimensionsCard"));
    // Kept so that refresh() can place the header button again after its text changes.
    dimensionsCard_ = card;
    resolutionButton_ = new ResolutionButton(card);
    resolutionButton_->setObjectName(QStringLiteral("resolutionButton"));
    connect(resolutionButton_, &QAbstractButton::clicked, this,
            [this] { setShowResolutionPicker(!showResolutionPicker()); });
    card->setAccessory(resolutionButton_);

    dimensionControl_ = new SidebarSegmentedControl(card);
    dimensionControl_->setObjectName(QStringLiteral("dimensionControl"));
    dimensionControl_->setAccessibleName(tr("Dimensions"));
    dimensionControl_->addSegment(tr("Flexible"))->setObjectName(QStringLiteral("flexibleSegment"));
    dimensionControl_->addSegment(tr("Exact pixels"))
        ->setObjectName(QStringLiteral("exactSegment"));
    connect(dimensionControl_, &SidebarSegmentedControl::segmentActivated, this, [this](int index) {
        // Index 1 is "Exact pixels" because that segment is added second. refresh() uses the same
        // numbering to select a segment, so reordering the segments means changing both places.
        model_.chooseExactPixels(index == 1);
        refresh();
    });
    card->addRow(dimensionControl_);

    // Exact pixels: W × H.
    // The W × H row and, below it, the unit of the sides, shown together in exact mode.
    exactRow_ = new QWidget(card);
    exactRow_->setObjectName(QStringLiteral("exactRow"));
    auto* exactBlock = new QVBoxLayout(exactRow_);
    exactBlock->setContentsMargins(0, 0, 0, 0);
    exactBlock->setSpacing(7);
    auto* exact = new QHBoxLayout;
    exactBlock->addLayout(exact);
    exact->setContentsMargins(0, 0, 0, 0);
    exact->setSpacing(6);
    // Makes both side fields, which differ only in their texts and in the model method they feed.
    // That method comes as a member pointer and is copied into the connection, so it outlives this
    // call.
    auto makeSideField = [this](const char* objectName, const QString& letter,
                                const QString& accessible, void (AppModel::*edit)(const QString&)) {
        QLineEdit* field = makeSidebarField(systemFont(12, QFont::Medium), nullptr);
        field->setObjectName(QString::fromLatin1(objectName));
        field->setPlaceholderText(letter);
        field->setAccessibleName(accessible);
        connect(field, &QLineEdit::textEdited, this, [this, edit](const QString& text) {
            std::invoke(edit, model_, text);
            refresh();
        });
        return field;
    };
    widthField_ = makeSideField("exactWidthField", tr("W", "the width field's one-letter label"),
                                tr("Exact width in pixels"), &AppModel::editExactWidth);
    heightField_ = makeSideField("exactHeightField", tr("H", "the height field's one-letter label"),
                                 tr("Exact height in pixels"), &AppModel::editExactHeight);
    exact->addWidget(new FieldBox(tr("W", "the width field's one-letter label"), widthField_,
                                  QString(), exactRow_),
                     1);
    exact->addWidget(
        new SymbolView("multiply", 8, QFont::Normal, SidebarPalette::secondary(), exactRow_), 0,
        Qt::AlignVCenter);
    exact->addWidget(new FieldBox(tr("H", "the height field's one-letter label"), heightField_,
                                  QString(), exactRow_),
                     1);
    card->addRow(exactRow_);

    // The unit of the exact sides: pixels, or a print size made pixels at the resolution.
    unitControl_ = new SidebarSegmentedControl(exactRow_);
    unitControl_->setObjectName(QStringLiteral("exactUnitControl"));
    unitControl_->setAccessibleName(tr("Unit of the exact size"));
    // Segments follow the order of allLengthUnits, which lets the handler below turn an index back
    // into a unit. fromLatin1() gets a bare pointer here, so rawValue() has to supply
    // null-terminated text.
    for (LengthUnit unit : allLengthUnits) {
        const QString title = QString::fromLatin1(rawValue(unit).data());
        unitControl_->addSegment(title, unitName(unit))
            ->setObjectName(QStringLiteral("exactUnit") + title);
    }
    connect(unitControl_, &SidebarSegmentedControl::segmentActivated, this, [this](int index) {
        // An index outside the list is ignored, which also covers -1. The test for a negative
        // value comes first because the cast to std::size_t would turn -1 into a huge number.
        if (index < 0 || std::size_t(index) >= allLengthUnits.size())
            return;
        model_.chooseExactUnit(allLengthUnits[std::size_t(index)]);
        refresh();
    });
    unitControl_->setSelectedIndex(0);
    exactBlock->addWidget(unitControl_);
    exactHint_ = makeSidebarHint(card, "exactHint");
    card->addRow(exactHint_);

    // Flexible: the maximum-edge button.
    edgeButton_ = new EdgeButton(card);
    edgeButton_->setObjectName(QStringLiteral("maxEdgeButton"));
    connect(edgeButton_, &QAbstractButton::clicked, this,
            [this] { setShowEdgePicker(!showEdgePicker()); });
    card->addRow(edgeButton_);
    edgeHint_ = makeSidebarHint(card, "edgeHint");
    card->addRow(edgeHint_);
    return card;
}

SettingsCard* SettingsSidebar::buildFormatCard() {
    auto* card = new SettingsCard(tr("Format"), "photo.on.rectangle", scrollContent_);
    card->setObjectName(QStringLiteral("formatCard"));
    formatControl_ = new SidebarSegmentedControl(card);
    formatControl_->setObjectName(QStringLiteral("formatControl"));
    formatControl_->setAccessibleName(tr("Format"));
    for (OutputFormat format : allOutputFormats) {
        // "Auto" is a word and gets translated; the other titles are the formats' raw values in
        // capitals, the same in every language.
        const QString title =
            format == OutputFormat::Auto ? tr("Auto") : fromUtf8(rawValue(format)).toUpper();
        SidebarChoice* segment = formatControl_->addSegment(title, fromUtf8(label(format)));
        segment->setObjectName(QStringLiteral("formatSegment") + title);
    }
    connect(formatControl_, &SidebarSegmentedControl::segmentActivated, this, [this](int index) {
        const auto& formats = allOutputFormats;
        if (index < 0 || std::size_t(index) >= formats.size())
            return;
        model_.chooseOutputFormat(formats[std::size_t(index)]);
        refresh();
    });
    card->addRow(formatControl_);
    formatHint_ = makeSidebarHint(card, "formatHint");
    card->addRow(formatHint_);

    // Photos that already meet the requirements as they stand: kept, or encoded afresh.
    keepFittingChip_ = new SidebarChoice(tr("Keep photos that already fit"), false, card);
    keepFittingChip_->setObjectName(QStringLiteral("keepFittingChip"));
    keepFittingChip_->setCheckBox(true);
    keepFittingChip_->setAccessibleName(tr("Keep photos that already fit"));
    // The chip states the opposite of the model's flag: it is ticked when reencode() is false. A
    // click flips the model's value, and refresh() then sets the tick from it, so the chip holds
    // no state that could drift.
    connect(keepFittingChip_, &QAbstractButton::clicked, this, [this] {
        model_.chooseReencode(!model_.reencode());
        refresh();
    });
    card->addRow(keepFittingChip_);
    keepFittingHint_ = makeSidebarHint(card, "keepFittingHint");
    card->addRow(keepFittingHint_);
    return card;
}

// This note sits outside the scroll area, so it stays in view while the cards scroll and is not
// disabled by refreshLock().
QWidget* SettingsSidebar::buildPrivacyNote() {
    auto* note = new QWidget(this);
    note->setObjectName(QStringLiteral("privacyNote"));
    const QString text = tr("On your computer. Originals kept.");
    note->setAccessibleName(text);
    note->setToolTip(tr("Your images never leave your computer. Brimly saves new "
                        "copies and never changes your originals."));
    auto* row = new QHBoxLayout(note);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(4);
    row->addWidget(
        new SymbolView("lock.shield", 10, QFont::Normal, SidebarPalette::secondary(), note), 0,
        Qt::AlignVCenter);
    auto* label = makeLabel(text, systemFont(9), SidebarPalette::secondary(), note);
    label->setObjectName(QStringLiteral("privacyLabel"));
    // Lets the pointer pass through to the note, which carries the tooltip.
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    // One line in English; longer words wrap onto a second.
    label->setWordWrap(true);
    row->addWidget(label, 1, Qt::AlignVCenter);
    return note;
}

// --- Actions ----------------------------------------------------------------------------------

void SettingsSidebar::sizeFieldEdited(const QString& text) {
    // The text is passed on as typed, even when it is no valid limit. The model judges it, and
    // refresh() turns that verdict into the hint under the field.
    model_.editLimit(text);
    refresh();
}

void SettingsSidebar::chooseSizePreset(qint64 presetKB) {
    // The chip does not touch the field or mark itself as selected; refresh() does both from the
    // limit the model now holds.
    model_.chooseLimit(presetKB);
    refresh();
}

void SettingsSidebar::chooseEdgePreset(qint64 edge) {
    model_.chooseMaxEdge(edge);
    setShowEdgePicker(false);
    refresh();
}

// --- Flags ------------------------------------------------------------------------------------

bool SettingsSidebar::showRecipePicker() const {
    return recipePopover_->isVisible();
}

// Asking for the state that already holds does nothing, so a change is not announced twice. The
// list and the current settings are loaded before the popover is shown.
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

// Toggled by the edge button, and closed by refresh() when exact mode hides that button. The
// current edge is set before opening so that the picker starts with the right choice marked.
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

bool SettingsSidebar::showResolutionPicker() const {
    return resolutionPopover_->isVisible();
}

// Works like the other two popover setters but announces nothing. The picker also gets the
// validity flag, because a typed resolution may be one the model does not accept.
void SettingsSidebar::setShowResolutionPicker(bool show) {
    if (show == showResolutionPicker())
        return;
    if (show) {
        resolutionPicker_->setCurrent(model_.resolution(), model_.resolutionValid());
        resolutionPopover_->showFor(resolutionButton_);
    } else {
        resolutionPopover_->close();
    }
}

// Null until the manager is first opened, and callers should expect null again once it has closed,
// as the dialog deletes itself.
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
        // manager_ cannot be null here: with show false, getting past the check above means
        // showRecipes() was true, which needs a visible dialog. reject() ends in finished(), and
        // that sends the change signal.
        manager_->reject();
        return;
    }
    manager_ = new RecipeManagerView(model_, window());
    // Each opening builds a new dialog and closing deletes it, so nothing typed into an earlier
    // one carries over in the widget.
    manager_->setAttribute(Qt::WA_DeleteOnClose);
    connect(manager_, &QDialog::finished, this, [this] { Q_EMIT showRecipesChanged(false); });
    // open() makes the dialog modal to its window but returns at once, unlike exec(). The signal
    // below is therefore sent while the dialog is showing, and finished() was connected
    // beforehand.
    manager_->open();
    Q_EMIT showRecipesChanged(true);
}

// --- Drawing from the model -------------------------------------------------------------------

void SettingsSidebar::refresh() {
    // File size.
    syncText(sizeField_, model_.customKB());
    const qint64 target = model_.targetKB();
    // A chip is lit when its preset equals the limit, however that limit was set: typing 500
    // lights a 500 preset just as clicking it does. A limit that matches no preset leaves them all
    // unlit.
    for (std::size_t i = 0; i < sizePresets.size(); ++i)
        sizeChips_[i]->setSelected(target == sizePresets[i]);
    const bool sizeValid = model_.targetKBValid();
    syncText(minimumField_, model_.minimumKB());
    // Two reasons to show the row: the user asked for it, or the model already has a minimum, for
    // instance from a recipe. Either one hides the link.
    const bool minimumShown = showMinimum_ || !model_.minimumKB().isEmpty();
    minimumBox_->setVisible(minimumShown);
    minimumLink_->setVisible(!minimumShown);
    // The first match wins. A bad limit comes before a bad minimum, because the minimum's message
    // quotes the limit and makes sense only when that is valid. Without errors, the hint gives the
    // rule with both bounds if there is a minimum, else the range allowed for the limit.
    if (!sizeValid)
        setSidebarHint(sizeHint_,
                       tr("Enter a limit from %1 to %2 KB.")
                           .arg(numberText(FitSettings::targetKBRange.min),
                                QString::fromStdString(countText(FitSettings::targetKBRange.max))),
                       true);
    else if (!model_.minimumValid())
        setSidebarHint(sizeHint_,
                       tr("Make the minimum 1 KB or more and less than the %1 limit, or "
                          "leave it empty.")
                           .arg(QString::fromStdString(
                               formatByteCount(model_.targetKB() * FitSettings::bytesPerKB))),
                       true);
    else if (!model_.minimumKB().isEmpty())
        setSidebarHint(sizeHint_,
                       tr("Per image · %1")
                           .arg(QString::fromStdString(sizeRuleText(
                               model_.fitSettings().minBytes, model_.fitSettings().targetBytes))),
                       false);
    else
        setSidebarHint(sizeHint_,
                       tr("Per image · %1").arg(QString::fromStdString(sizeLimitRangeText())),
                       false);

    // Dimensions.
    const bool exact = model_.exactPixels();
    dimensionControl_->setSelectedIndex(exact ? 1 : 0);
    exactRow_->setVisible(exact);
    exactHint_->setVisible(exact);
    edgeButton_->setVisible(!exact);
    edgeHint_->setVisible(!exact);
    syncText(widthField_, model_.pixelWidth());
    syncText(heightField_, model_.pixelHeight());
    unitControl_->setSelectedIndex(unitIndex(model_.exactUnit()));
    // Lower case because the word lands inside a phrase: "Millimetres" becomes "Exact width in
    // millimetres". The names set when the fields were built say pixels and are replaced here.
    const QString unitWord = unitName(model_.exactUnit()).toLower();
    widthField_->setAccessibleName(tr("Exact width in %1").arg(unitWord));
    heightField_->setAccessibleName(tr("Exact height in %1").arg(unitWord));
    refreshExactHint();
    // An edge of 0 means that no maximum was chosen. The hint then names the general ceiling,
    // uncappedLongestSide, instead of the KB limit.
    const qint64 edge = model_.maxEdge();
    edgeButton_->setEdge(edge);
    setSidebarHint(edgeHint_,
                   edge == 0 ? tr("Up to %1 px. May shrink to fit.\nNever enlarged.")
                                   .arg(numberText(FitSettings::uncappedLongestSide))
                             : tr("May shrink to fit the KB limit.\nNever enlarged."),
                   false);
    edgePicker_->setCurrent(edge);
    if (exact && showEdgePicker())
        setShowEdgePicker(false); // its button is gone

    // Format.
    formatControl_->setSelectedIndex(formatIndex(model_.outputFormat()));
    setSidebarHint(formatHint_, formatHint(model_.outputFormat()), false);
    keepFittingChip_->setSelected(!model_.reencode());
    setSidebarHint(keepFittingHint_,
                   model_.reencode()
                       ? tr("Every photo is encoded afresh.")
                       : tr("JPEGs that fit keep their own pixels.\nTheir metadata is "
                            "still removed."),
                   false);

    // Print resolution.
    resolutionButton_->setResolution(model_.resolution(), model_.resolutionValid());
    // The button's text, and with it its width, may just have changed, so it needs placing again
    // in the card's header.
    dimensionsCard_->placeAccessory();
    resolutionPicker_->setCurrent(model_.resolution(), model_.resolutionValid());

    // Recipes.
    toolbar_->recipeButton()->setActiveName(model_.activeRecipeName());
    // An open picker marks the recipe that matches the settings, so it has to follow every edit. A
    // closed one is brought up to date when it opens.
    if (showRecipePicker())
        recipePicker_->setCurrent(model_.fitSettings());

    // Has to stay last: the heights depend on the visibility and hint texts set above.
    relayoutCards();
}

void SettingsSidebar::relayoutCards() {
    // Rows shown or hidden and hints that wrap anew change the cards' heights for their width.
    // Laid out again at once, the column never keeps a card at a height from before (its rows
    // would be squeezed) and the scroll area starts from the final height.
    for (auto* card : scrollContent_->findChildren<SettingsCard*>()) {
        // invalidate() discards the cached sizes and activate() lays out now rather than at the
        // next layout event. The cards go first because the column's own pass, after the loop,
        // takes its heights from them.
        card->layout()->invalidate();
        card->layout()->activate();
    }
    scrollContent_->layout()->invalidate();
    scrollContent_->layout()->activate();
}

// Picks the hint for exact mode. Pixel sides need only a range check. A print size also needs a
// resolution, so its checks run in the order the user can fix them: lengths, resolution, resulting
// pixel size. Errors pass true to setSidebarHint(), plain information passes false.
void SettingsSidebar::refreshExactHint() {
    const ValueRange sides = FitSettings::exactSideRange;
    const LengthUnit unit = model_.exactUnit();
    if (unit == LengthUnit::Pixels) {
        if (model_.exactSidesValid())
            setSidebarHint(exactHint_,
                           tr("Adjust each crop in the preview.\n%1–%2 px per side.")
                               .arg(numberText(sides.min))
                               .arg(numberText(sides.max)),
                           false);
        else
            setSidebarHint(exactHint_,
                           tr("Use %1–%2 pixels for each side.")
                               .arg(numberText(sides.min))
                               .arg(numberText(sides.max)),
                           true);
        return;
    }
    const QString unitText = QString::fromLatin1(rawValue(unit).data());
    const auto made = model_.exactPixelSides();
    // Text that cannot be parsed counts as 0, so empty, unreadable, zero and negative sides all
    // fail the same test. With "35" and an empty height, the second half is 0 > 0, and the hint
    // asks for both sides.
    const bool lengthsRead = parseTypedDecimal(model_.pixelWidth()).value_or(0) > 0 &&
                             parseTypedDecimal(model_.pixelHeight()).value_or(0) > 0;
    if (!lengthsRead)
        setSidebarHint(exactHint_, tr("Enter each side in %1, such as 35 × 45.").arg(unitText),
                       true);
    else if (model_.resolution().isEmpty() || !model_.resolutionValid())
        setSidebarHint(exactHint_,
                       tr("Sizes in %1 need a print resolution: choose one above.").arg(unitText),
                       true);
    else if (!model_.exactSidesValid() && made)
        setSidebarHint(exactHint_,
                       tr("That makes %1 × %2 px at %3 DPI. Use %4–%5 px per side.")
                           .arg(numberText(made->first))
                           .arg(numberText(made->second))
                           .arg(model_.resolution())
                           .arg(numberText(sides.min))
                           .arg(numberText(sides.max)),
                       true);
    else if (made)
        setSidebarHint(exactHint_,
                       tr("%1 × %2 px at %3 DPI.\nAdjust each crop in the preview.")
                           .arg(numberText(made->first))
                           .arg(numberText(made->second))
                           .arg(model_.resolution()),
                       false);
}

void SettingsSidebar::refreshLock() {
    // Either kind of work locks the controls, and they are released only when both have ended.
    // Both signals lead here, and the state is computed afresh each time, so their order does not
    // matter.
    const bool locked = model_.busy() || model_.exporting();
    scrollContent_->setEnabled(!locked);
    // The pickers sit in popovers outside scrollContent_, so disabling that widget does not reach
    // them. A popover left open stays visible, but its content takes no input.
    edgePicker_->setEnabled(!locked);
    resolutionPicker_->setEnabled(!locked);
    recipePicker_->setEnabled(!locked);
}

void SettingsSidebar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // Runs from the top left to the bottom right corner of the current size, so it is rebuilt at
    // each paint and stretches with the window's height.
    QLinearGradient gradient(QPointF(0, 0), QPointF(width(), height()));
    gradient.setColorAt(0, SidebarPalette::backgroundStart());
    gradient.setColorAt(1, SidebarPalette::backgroundEnd());
    painter.fillRect(rect(), gradient);
}

} // namespace brimly
