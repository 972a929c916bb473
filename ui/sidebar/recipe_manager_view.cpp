// SPDX-License-Identifier: GPL-3.0-or-later
#include "recipe_manager_view.h"
#include "decimal_text.h"
#include "view_text.h"

#include "app_model.h"
#include "fonts.h"
#include "palette.h"
#include "path_conversion.h"
#include "plain_button.h"
#include "recipe_store.h"
#include "recipe_text.h"
#include "secondary_button.h"
#include "shapes.h"
#include "symbols.h"
#include "text_button.h"
#include "unicode_text.h"

#include <QAccessible>
#include <QFontMetricsF>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>

namespace brimly {

namespace {

// Builds a fixed-width sheet that saves the current requirements as a named recipe and lets the
// user rename, apply, export or delete the saved ones. User actions go to the AppModel, and its
// change signals come back into the refresh and rebuild methods, which read the model again
// instead of keeping a copy. A rename happens in place: the row's name is swapped for a field, and
// the swap is undone unless the list was rebuilt meanwhile. Feedback and list changes end by
// fitting the height again, because the sheet's height is fixed.
constexpr int sheetPadding = 28;
constexpr int sectionSpacing = 18;
constexpr qreal bodyFont = 13;
constexpr qreal captionFont = 10;

// Word wrap makes the label's height depend on its width, which is why fitHeight() asks the layout
// for a height at the sheet's width.
QLabel* makeWrappedLabel(const QString& text, const QFont& font, const QColor& color,
                         QWidget* parent) {
    QLabel* label = makeLabel(text, font, color, parent);
    label->setWordWrap(true);
    return label;
}

/// A rounded box of purple at 6 % around one label, 12 of padding.
class SummaryBox : public QWidget {
  public:
    // Adding the label to the layout makes it a child of the box, whatever parent it was created
    // with, so the box deletes it.
    SummaryBox(QLabel* label, QWidget* parent) : QWidget(parent) {
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(12, 12, 12, 12);
        layout->addWidget(label);
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.fillPath(continuousRoundedRect(QRectF(rect()), 10),
                         withOpacity(SystemColors::purple(), 0.06));
    }
};

/// A saved recipe's name, on one line, cut when too long. Plain text: a double-click renames
/// (the row's buttons use and rename it).
class RecipeNameButton : public PlainButton {
  public:
    // The button holds the full name and only the drawing is shortened, so assistive tools still
    // read all of it. It takes no keyboard focus; the row's Rename button is the way to rename
    // from the keyboard.
    RecipeNameButton(const QString& name, QWidget* parent) : PlainButton(parent) {
        setText(name);
        setAccessibleName(name);
        setToolTip(RecipeManagerView::tr("Double-click to rename"));
        setFont(systemFont(bodyFont, QFont::Medium));
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        setFocusPolicy(Qt::NoFocus);
        setCursor(Qt::IBeamCursor);
    }
    // Set by rebuildList() for each row. It may be empty, so the double-click handler tests it
    // before the call.
    std::function<void()> onDoubleClick;
    // The casts drop fractions, and the added 2 and 4 make up for that: an advance of 57.6 gives
    // 57 + 2 = 59, so a name at its preferred width isn't cut.
    QSize sizeHint() const override {
        const QFontMetricsF metrics(font());
        return QSize(int(metrics.horizontalAdvance(text())) + 2, int(metrics.height()) + 4);
    }
    // A small minimum width lets the layout squeeze a long name, which is then elided, instead of
    // pushing the row's buttons out.
    QSize minimumSizeHint() const override { return QSize(40, sizeHint().height()); }

  protected:
    void paintContent(QPainter& painter) override {
        painter.setFont(font());
        painter.setPen(Palette::ink());
        const QString shown = fontMetrics().elidedText(text(), Qt::ElideRight, width());
        painter.drawText(rect(), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, shown);
    }
    void mouseDoubleClickEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton && onDoubleClick)
            onDoubleClick();
    }
};

/// The borderless trash button of a saved recipe.
class TrashButton : public PlainButton {
  public:
    // The accessible name includes the recipe's name, so that the same button in different rows
    // can be told apart by a screen reader.
    TrashButton(const QString& recipeName, QWidget* parent) : PlainButton(parent) {
        setAccessibleName(RecipeManagerView::tr("Delete recipe %1").arg(recipeName));
        setToolTip(RecipeManagerView::tr("Delete recipe"));
        setFixedSize(22, 22);
    }

  protected:
    void paintContent(QPainter& painter) override {
        paintSymbol(painter, QRectF(rect()), "trash", 16, QFont::Normal, Palette::muted());
    }
    qreal focusRadius() const override { return 5; }
};

/// The borderless export button of a saved recipe.
class ExportButton : public PlainButton {
  public:
    ExportButton(const QString& recipeName, QWidget* parent) : PlainButton(parent) {
        setAccessibleName(RecipeManagerView::tr("Export recipe %1").arg(recipeName));
        setToolTip(RecipeManagerView::tr("Export as a recipe file"));
        setFixedSize(22, 22);
    }

  protected:
    void paintContent(QPainter& painter) override {
        paintSymbol(painter, QRectF(rect()), "square.and.arrow.up", 16, QFont::Normal,
                    Palette::muted());
    }
    qreal focusRadius() const override { return 5; }
};

/// One saved recipe: its name and its trash button on grey at 5 % (radius 8), 10 of padding.
class SavedRecipeRow : public QWidget {
  public:
    explicit SavedRecipeRow(QWidget* parent) : QWidget(parent) {}

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.fillPath(continuousRoundedRect(QRectF(rect()), 8),
                         withOpacity(SystemColors::grey(), 0.05));
    }
};

} // namespace

QString RecipeManagerView::savedFeedback() {
    return tr("Saved. Choose it from Upload recipes whenever you need it.");
}

QString RecipeManagerView::refusedFeedback() {
    return QString::fromUtf8(recipeRuleText);
}

// Picks the most specific reason first: a broken name rule, then the full list, then the general
// rule text. With a bad name and a full list, the user therefore reads about the name. The caller
// must work out `listFull`, since the model isn't consulted here.
QString RecipeManagerView::refusedFeedback(const QString& name, const FitSettings& settings,
                                           bool listFull) {
    const std::string trimmed = trimmedWhitespace(name.toStdString());
    if (const auto problem = newNameProblem(trimmed, settings))
        return fromUtf8(nameProblemText(*problem, trimmed, NameUse::window));
    if (listFull)
        return tr("You already have %1 recipes, the most Brimly keeps. Delete one to "
                  "save another.")
            .arg(numberText(maxRecipes));
    return refusedFeedback();
}

RecipeManagerView::RecipeManagerView(AppModel& model, QWidget* parent)
    : Sheet(parent), model_(model) {
    setObjectName(QStringLiteral("recipeManager"));
    setWindowTitle(tr("Upload recipes"));
    setWindowModality(Qt::WindowModal);
    setFixedWidth(sheetWidth);
    setTextColor(this, Palette::ink());

    column_ = new QVBoxLayout(this);
    column_->setContentsMargins(sheetPadding, sheetPadding, sheetPadding, sheetPadding);
    column_->setSpacing(sectionSpacing);

    auto* title = makeWrappedLabel(tr("Make it a recipe."), systemFont(27, QFont::Bold),
                                   Palette::ink(), this);
    title->setObjectName(QStringLiteral("recipeManagerTitle"));
    column_->addWidget(title);

    column_->addWidget(makeWrappedLabel(
        tr("Save these requirements for your next batch. Recipes stay on this computer."),
        systemFont(bodyFont), Palette::muted(), this));

    // Empty for now; refreshSummary() fills it at the end of the constructor and whenever the
    // requirements change.
    summary_ =
        makeWrappedLabel(QString(), systemFont(bodyFont, QFont::DemiBold), Palette::ink(), this);
    summary_->setObjectName(QStringLiteral("requirementSummary"));
    column_->addWidget(new SummaryBox(summary_, this));

    auto* nameRow = new QHBoxLayout;
    nameRow->setSpacing(8);
    nameField_ = new QLineEdit(this);
    nameField_->setObjectName(QStringLiteral("recipeNameField"));
    nameField_->setPlaceholderText(tr("Recipe name"));
    nameField_->setAccessibleName(tr("Recipe name"));
    nameField_->setFont(systemFont(bodyFont));
    saveButton_ = new SecondaryButton(tr("Save"), this);
    saveButton_->setObjectName(QStringLiteral("saveRecipeButton"));
    saveButton_->setAccessibleName(tr("Save recipe"));
    saveButton_->setToolTip(tr("Save these requirements under this name"));
    // Return in the name field clicks Save. The sheet's other push buttons turn autoDefault off,
    // because an autoDefault button in a dialog becomes the default one while it has the focus.
    saveButton_->setDefault(true);
    nameRow->addWidget(nameField_, 1);
    nameRow->addWidget(saveButton_);
    column_->addLayout(nameRow);

    column_->addWidget(
        makeWrappedLabel(tr("Saving an existing name replaces that recipe. Up to %1 recipes.")
                             .arg(numberText(maxRecipes)),
                         systemFont(captionFont), Palette::muted(), this));

    feedbackLabel_ = makeWrappedLabel(QString(), systemFont(captionFont), Palette::ink(), this);
    feedbackLabel_->setObjectName(QStringLiteral("recipeFeedback"));
    // Hidden until there is something to say, so the empty label takes no room in the column.
    feedbackLabel_->hide();
    // A deletion made here can be undone here too, while the batch message offers it.
    undo_ = new TextButton(tr("Undo"), this);
    undo_->setObjectName(QStringLiteral("undoDeleteButton"));
    undo_->setFont(systemFont(captionFont + 1, QFont::Medium));
    undo_->hide();
    connect(undo_, &QAbstractButton::clicked, this, [this] { model_.undo(); });
    // When the model withdraws the undo, the button and the message beside it go together. The
    // visibility test leaves the feedback alone when no undo is on offer here.
    connect(&model_, &AppModel::undoAvailableChanged, this, [this] {
        if (!model_.undoAvailable() && undo_->isVisible()) {
            undo_->hide();
            setFeedback(QString());
        }
    });
    auto* feedbackRow = new QHBoxLayout;
    feedbackRow->setSpacing(8);
    feedbackRow->addWidget(feedbackLabel_, 1);
    feedbackRow->addWidget(undo_, 0, Qt::AlignVCenter);
    column_->addLayout(feedbackRow);

    divider_ = new QFrame(this);
    divider_->setObjectName(QStringLiteral("recipeListDivider"));
    divider_->setFixedHeight(1);
    // The line is nothing but the widget's background, one pixel high. A child widget doesn't fill
    // its background by default, so without this the palette colour set below wouldn't show.
    divider_->setAutoFillBackground(true);
    QPalette dp = divider_->palette();
    dp.setColor(QPalette::Window, withOpacity(Palette::ink(), 0.12));
    divider_->setPalette(dp);
    column_->addWidget(divider_);
    // The list's place is just after the divider: seven items are in the column by now, so the
    // index is 7. Rows added later are pushed down when the list is inserted. An item added above
    // this point is counted automatically, but one inserted there later would make the index
    // wrong.
    listIndex_ = column_->count();

    auto* done = new SecondaryButton(tr("Done"), this);
    done->setObjectName(QStringLiteral("doneButton"));
    done->setAutoDefault(false);
    importButton_ = new SecondaryButton(tr("Import Recipe…"), this);
    importButton_->setObjectName(QStringLiteral("importRecipeButton"));
    importButton_->setToolTip(tr("Open a recipe file and apply its rules"));
    importButton_->setAutoDefault(false);
    exportButton_ = new SecondaryButton(tr("Export Recipe…"), this);
    exportButton_->setObjectName(QStringLiteral("exportRequirementsButton"));
    exportButton_->setToolTip(tr("Save these requirements as a recipe file to hand to others"));
    exportButton_->setAutoDefault(false);
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(8);
    buttons->addWidget(done);
    buttons->addStretch(1);
    auto* files = new QHBoxLayout;
    files->setSpacing(8);
    files->addWidget(importButton_);
    files->addWidget(exportButton_);
    // Beside Done when all three fit on one line, else on a line of their own below it.
    const int oneLine = done->sizeHint().width() + importButton_->sizeHint().width() +
                        exportButton_->sizeHint().width() + 3 * 8;
    if (oneLine <= sheetWidth - 2 * sheetPadding) {
        buttons->addLayout(files);
        column_->addLayout(buttons);
    } else {
        // The stretch takes up the spare width, so the two buttons keep their natural size at the
        // leading edge.
        files->addStretch(1);
        column_->addLayout(buttons);
        column_->addLayout(files);
    }
    connect(importButton_, &QPushButton::clicked, this, [this] { model_.chooseRecipeFile(); });
    connect(exportButton_, &QPushButton::clicked, this, [this] { model_.exportRequirements(); });

    connect(done, &QPushButton::clicked, this, &QDialog::reject);
    connect(saveButton_, &QPushButton::clicked, this, &RecipeManagerView::save);
    connect(nameField_, &QLineEdit::textChanged, this, &RecipeManagerView::refreshSaveButton);
    // The summary text and both the Save and Export buttons depend on the requirements, so they
    // are refreshed together.
    connect(&model_, &AppModel::requirementsChanged, this, [this] {
        refreshSummary();
        refreshSaveButton();
    });
    connect(&model_, &AppModel::recipesChanged, this, &RecipeManagerView::rebuildList);

    // The signals only report later changes, so the first state is read here. rebuildList() comes
    // last because it ends in fitHeight(), even with no recipes, and the summary text must be in
    // place to be measured.
    refreshSummary();
    refreshSaveButton();
    rebuildList();
}

QString RecipeManagerView::name() const {
    return nameField_->text();
}

// Only a first check: a name of spaces alone counts as empty. The model can still refuse a name
// that passes, and save() then explains why.
bool RecipeManagerView::canSave() const {
    return model_.requirementsReady() && !name().trimmed().isEmpty();
}

void RecipeManagerView::refreshSummary() {
    summary_->setText(model_.requirementSummary());
}

void RecipeManagerView::refreshSaveButton() {
    saveButton_->setEnabled(canSave());
    // Exporting needs no name, so this button can be enabled while Save isn't.
    exportButton_->setEnabled(model_.requirementsReady());
}

void RecipeManagerView::save() {
    // save() is public and can be called without the button, so its enabled state alone isn't
    // enough.
    if (!canSave())
        return;
    if (model_.saveRecipe(name())) {
        setFeedback(savedFeedback());
        // Clearing the field triggers refreshSaveButton(), which disables Save; the feedback
        // stays. After a refusal the typed name is kept so that it can be corrected.
        nameField_->clear();
    } else {
        const std::string trimmed = trimmedWhitespace(name().toStdString());
        // A full list only stands in the way of a new name, since an existing one is replaced.
        // With the list full and "Letters" in it, saving "letters" matches without regard to case,
        // so the limit isn't given as the reason.
        const bool listFull = model_.recipes().size() >= maxRecipes &&
                              std::none_of(model_.recipes().cbegin(), model_.recipes().cend(),
                                           [&](const UploadRecipe& kept) {
                                               return equalsIgnoringCase(kept.name, trimmed);
                                           });
        setFeedback(refusedFeedback(name(), model_.fitSettings(), listFull));
    }
}

// An empty text hides the label. Text and visibility are set before fitHeight() so that the new
// height counts them, and the accessible name is set before the event that announces it.
void RecipeManagerView::setFeedback(const QString& text) {
    feedback_ = text;
    feedbackLabel_->setText(text);
    feedbackLabel_->setAccessibleName(text);
    feedbackLabel_->setVisible(!text.isEmpty());
    fitHeight();
    // Announced at once, like a live region: the label's name is its text.
    QAccessibleEvent event(feedbackLabel_, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

// Replaces the whole list with new rows from the model. A rename in progress is dropped with its
// typed text. Clearing `renameField_` first matters: hiding the old list can take the focus from
// the field, and its editingFinished handler then finds nothing to commit.
void RecipeManagerView::rebuildList() {
    if (renameField_) {
        renameField_->removeEventFilter(this);
        renameField_ = nullptr; // goes with the old list
    }
    if (list_) {
        // Deletion is deferred because a rebuild may start from a button inside this list, whose
        // click is still being handled. Until then the old list still exists, so it is hidden to
        // leave the column's height at once.
        list_->hide();
        list_->deleteLater();
        list_ = nullptr;
    }
    const QList<UploadRecipe>& recipes = model_.recipes();
    divider_->setVisible(!recipes.isEmpty());
    if (recipes.isEmpty()) {
        fitHeight();
        return;
    }

    list_ = new QScrollArea(this);
    list_->setObjectName(QStringLiteral("savedRecipeList"));
    list_->setFrameShape(QFrame::NoFrame);
    list_->setWidgetResizable(true);
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list_->viewport()->setAutoFillBackground(false);
    auto* content = new QWidget;
    content->setAutoFillBackground(false);
    auto* rows = new QVBoxLayout(content);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(8);
    // The rows are created in the model's order, and startRename() relies on that to find a row by
    // its recipe's index.
    for (const UploadRecipe& recipe : recipes) {
        const QString recipeName = fromUtf8(recipe.name);
        auto* row = new SavedRecipeRow(content);
        row->setObjectName(QStringLiteral("savedRecipeRow"));
        auto* rowLayout = new QHBoxLayout(row);
        rowLayout->setContentsMargins(10, 10, 10, 10);
        rowLayout->setSpacing(8);
        auto* nameButton = new RecipeNameButton(recipeName, row);
        nameButton->setObjectName(QStringLiteral("savedRecipeName"));
        auto* rename = new TextButton(tr("Rename"), row);
        rename->setObjectName(QStringLiteral("renameRecipeButton"));
        rename->setAccessibleName(tr("Rename recipe %1").arg(recipeName));
        rename->setFont(systemFont(captionFont + 1));
        auto* use = new SecondaryButton(tr("Use"), row);
        use->setObjectName(QStringLiteral("useRecipeButton"));
        use->setAccessibleName(tr("Use recipe %1").arg(recipeName));
        use->setToolTip(tr("Use this recipe"));
        use->setButtonSize(SecondaryButton::Size::Small);
        use->setAutoDefault(false);
        auto* exportButton = new ExportButton(recipeName, row);
        exportButton->setObjectName(QStringLiteral("exportRecipeButton"));
        auto* trash = new TrashButton(recipeName, row);
        trash->setObjectName(QStringLiteral("deleteRecipeButton"));
        rowLayout->addWidget(nameButton, 1);
        rowLayout->addWidget(rename, 0, Qt::AlignVCenter);
        rowLayout->addWidget(use, 0, Qt::AlignVCenter);
        rowLayout->addWidget(exportButton, 0, Qt::AlignVCenter);
        rowLayout->addWidget(trash, 0, Qt::AlignVCenter);
        // The recipe is captured by value, so the button doesn't depend on the model's list
        // staying unchanged.
        connect(exportButton, &QAbstractButton::clicked, this,
                [this, recipe] { model_.exportRecipe(recipe); });
        rows->addWidget(row);
        // Uses its own copy of the recipe, then closes the sheet as accepted, unlike Done, which
        // rejects it.
        connect(use, &QAbstractButton::clicked, this, [this, recipe] {
            model_.applyRecipe(recipe);
            accept();
        });
        // Renaming and deleting need only the id, which the model resolves at the time of the
        // click.
        const Uuid id = recipe.id;
        nameButton->onDoubleClick = [this, id] { startRename(id); };
        connect(rename, &QAbstractButton::clicked, this, [this, id] { startRename(id); });
        connect(trash, &QAbstractButton::clicked, this, [this, id] {
            model_.deleteRecipe(id);
            // The model's message is shown only when the deletion can be undone. setFeedback()
            // fits the height before the undo button is visible, so it has to be fitted again
            // after show().
            if (model_.undoAvailable()) {
                setFeedback(model_.message().value_or(QString()));
                undo_->show();
                fitHeight();
            }
        });
    }
    rows->addStretch(1);
    list_->setWidget(content);
    content->setAutoFillBackground(false); // setWidget() turns it on
    const int contentWidth = sheetWidth - 2 * sheetPadding;
    content->setFixedWidth(contentWidth);
    const int contentHeight = rows->sizeHint().height();
    // The list grows with its rows up to 180 and then scrolls. With rows 44 high and 8 apart,
    // three need 148 and fit, while four need 200 and are held at 180.
    list_->setFixedSize(contentWidth, std::min(listMaxHeight, contentHeight));
    if (contentHeight > listMaxHeight) {
        // Makes room for the vertical scroll bar and a gap of 4, so that it doesn't cover the
        // trash buttons: with a bar 14 wide, 404 - 14 - 4 leaves 386.
        content->setFixedWidth(contentWidth - list_->verticalScrollBar()->sizeHint().width() - 4);
    }
    column_->insertWidget(listIndex_, list_);
    list_->show(); // at once, so the height below counts it
    fitHeight();
}

void RecipeManagerView::startRename(const Uuid& id) {
    if (!list_)
        return;
    // Only one name is edited at a time. An edit still open is discarded without calling the
    // model, so the list isn't rebuilt here and `list_` stays valid.
    finishRename(false);
    const QList<UploadRecipe>& recipes = model_.recipes();
    const auto found = std::find_if(recipes.cbegin(), recipes.cend(),
                                    [&](const UploadRecipe& recipe) { return recipe.id == id; });
    const qsizetype index = found - recipes.cbegin();
    const QList<QWidget*> rows =
        list_->widget()->findChildren<QWidget*>(QStringLiteral("savedRecipeRow"));
    // Covers an id the model no longer has, and a list with fewer rows than the model has recipes.
    // In both cases nothing is changed.
    if (found == recipes.cend() || index >= rows.size())
        return;
    QWidget* row = rows[index];
    auto* name = row->findChild<QWidget*>(QStringLiteral("savedRecipeName"));
    auto* field = new QLineEdit(fromUtf8(found->name), row);
    field->setObjectName(QStringLiteral("renameRecipeField"));
    field->setAccessibleName(tr("New name for %1").arg(fromUtf8(found->name)));
    field->setFont(systemFont(bodyFont, QFont::Medium));
    // Typing stops at 80 characters, and a longer name already in the field is cut to that length.
    field->setMaxLength(80);
    // replaceWidget() hands back the old layout item, which the caller must delete. That frees
    // only the item: the name widget remains a child of the row, hidden, so that finishRename()
    // can put it back.
    delete static_cast<QHBoxLayout*>(row->layout())->replaceWidget(name, field);
    name->hide();
    field->installEventFilter(this);
    connect(field, &QLineEdit::editingFinished, this, [this] {
        // Leaving the field keeps what was typed, as Return does.
        if (renameField_ && !renameField_->hasFocus())
            finishRename(true);
    });
    // These three members describe one rename and are set together, before the field gets the
    // focus, so that the key filter and the focus handler recognise the field.
    renameField_ = field;
    renamedName_ = name;
    renaming_ = id;
    field->selectAll();
    field->setFocus(Qt::OtherFocusReason);
}

// Ends the rename, passing the text to the model only when `commit` is true. It does nothing when
// no rename is open, so it can be called at any time.
void RecipeManagerView::finishRename(bool commit) {
    QLineEdit* field = renameField_;
    if (!field)
        return;
    // Cleared before anything else, because the steps below can take the focus from the field. The
    // editingFinished signal that follows would otherwise enter this method a second time.
    renameField_ = nullptr;
    const QString text = field->text();
    const Uuid id = renaming_;
    field->removeEventFilter(this);
    // A successful rename can make the model's signal rebuild the list during the call, and the
    // field and the name widget then belong to the old list. The old list is only deleted later,
    // so a new one can't have the same address and the comparison is reliable.
    const QScrollArea* listBefore = list_;
    if (commit && !model_.renameRecipe(id, text)) {
        const auto renamed =
            std::find_if(model_.recipes().cbegin(), model_.recipes().cend(),
                         [&](const UploadRecipe& recipe) { return recipe.id == id; });
        // The name is checked against the renamed recipe's own settings, not the current
        // requirements. `listFull` stays false because a rename adds no recipe. If the recipe is
        // gone, only the general rule can be given.
        setFeedback(renamed == model_.recipes().cend() ? refusedFeedback()
                                                       : refusedFeedback(text, renamed->settings));
    }
    if (list_ != listBefore)
        return; // renamed: the list was built anew
    // The name as it was comes back in the field's place.
    delete static_cast<QHBoxLayout*>(field->parentWidget()->layout())
        ->replaceWidget(field, renamedName_);
    renamedName_->show();
    field->hide();
    // Deferred because the field may still be handling the key press or focus change that led
    // here.
    field->deleteLater();
}

bool RecipeManagerView::eventFilter(QObject* watched, QEvent* event) {
    if (watched == renameField_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Return renames and Escape keeps the name; neither reaches the sheet, which would
        // save or close.
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape) {
            // Return and Enter commit, Escape doesn't. Other keys go on to the field as usual.
            finishRename(key != Qt::Key_Escape);
            return true;
        }
    }
    return Sheet::eventFilter(watched, event);
}

void RecipeManagerView::fitHeight() {
    // The sheet is exactly as tall as its content at its fixed width.
    column_->invalidate();
    column_->activate();
    setFixedHeight(column_->totalHeightForWidth(sheetWidth));
}

} // namespace brimly
