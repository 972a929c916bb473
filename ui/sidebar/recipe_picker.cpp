// SPDX-License-Identifier: GPL-3.0-or-later
#include "recipe_picker.h"

#include "fonts.h"
#include "palette.h"
#include "path_conversion.h"
#include "shapes.h"
#include "symbols.h"

#include <QFontMetricsF>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextLayout>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace brimly {

namespace {

// Paints the sidebar's recipe toolbar and builds the recipe list of its popover. setRecipes()
// throws the old content away, makes one row per recipe and ends in setCurrent(), which marks rows
// by comparing settings and then lets fitUserList() size the scrolling part. A click on a row only
// emits recipeChosen; the mark moves when setCurrent() is called with the new settings. Each row
// breaks its name into lines in shownLines(), which both its height and its painting use, so the
// two agree as long as they share that method.
constexpr qreal toolbarFont = 11;
constexpr int toolbarHeight = 32;
constexpr qreal toolbarRadius = 9;
constexpr qreal toolbarPadding = 10;
constexpr qreal toolbarSpacing = 7;
// The box the chevron is laid out in; the glyph itself is painted 2 larger.
constexpr qreal chevronSize = 8;
constexpr qreal stackSymbolSize = 13;

// Row height, text width and painting all build on these values, so a change here moves them
// together.
constexpr qreal rowFont = 12;
constexpr qreal rowPadding = 9;
constexpr qreal rowRadius = 7;
constexpr qreal checkSize = 14;
constexpr qreal checkGap = 8;

// A function and not a constant, so the translation is looked up at each call instead of once at
// start-up. A free function has no tr() of its own and borrows RecipePicker's context.
QString noRecipe() {
    return RecipePicker::tr("Upload recipes");
}

QColor toolbarFill() {
    return withOpacity(QColor(255, 255, 255), 0.75);
}

// A thin scroll bar over a clear groove, in the sidebar's ink.
const char* thinScrollBar =
    "QScrollBar:vertical { background: transparent; width: 7px; margin: 0; }"
    "QScrollBar::handle:vertical { background: rgba(41, 38, 59, 70); border-radius: 3px;"
    " min-height: 24px; margin: 0 1px; }"
    "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical { height: 0; }"
    "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical { background: none; }";

} // namespace

// --- RecipeButton -----------------------------------------------------------------------------

RecipeButton::RecipeButton(QWidget* parent) : PlainButton(parent) {
    setObjectName(QStringLiteral("recipeButton"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setFont(systemFont(toolbarFont, QFont::Medium));
    // Gives the button its text and accessible name from the start, before an owner names a
    // recipe.
    setActiveName(std::nullopt);
}

// Stores the full name as the button's text; cutting happens only in paintContent(), so the
// tooltip and accessible name stay whole. Only nullopt selects the fallback texts: a name that is
// present but empty is shown as it is.
void RecipeButton::setActiveName(const std::optional<QString>& name) {
    const QString shown = name ? *name : noRecipe();
    setText(shown);
    setAccessibleName(shown);
    setToolTip(name ? *name : tr("Choose an upload recipe"));
    update();
}

// Adds up the same pieces paintContent() places: 10 + 13 + 7 before the text and 7 + 2 + 8 + 10
// after it, 57 in all. A name 60.3 wide gives 117.3, rounded up to 118 so that the text is not cut
// for a fraction of a pixel.
QSize RecipeButton::sizeHint() const {
    const QFontMetricsF metrics(font());
    const qreal width = 2 * toolbarPadding + stackSymbolSize + toolbarSpacing +
                        metrics.horizontalAdvance(text()) + toolbarSpacing + 2 + chevronSize;
    return QSize(int(std::ceil(width)), toolbarHeight);
}

// Independent of the name, so a long one cannot force the sidebar wider: 57 for the fixed pieces
// plus 24 for a cut text makes 81.
QSize RecipeButton::minimumSizeHint() const {
    return QSize(
        int(2 * toolbarPadding + stackSymbolSize + 2 * toolbarSpacing + 2 + chevronSize + 24),
        toolbarHeight);
}

// All positions are worked out from left to right and passed through visualRect() just before
// painting, so the arithmetic here needs no case for the other direction.
void RecipeButton::paintContent(QPainter& painter) {
    const QRectF bounds(rect());
    painter.fillPath(continuousRoundedRect(bounds, toolbarRadius), toolbarFill());
    const QRectF inner = bounds.adjusted(toolbarPadding, 0, -toolbarPadding, 0);
    const qreal midY = inner.center().y();

    const QRectF stack(inner.left(), midY - stackSymbolSize / 2, stackSymbolSize, stackSymbolSize);
    paintSymbol(painter, visualRect(*this, stack), "square.stack.3d.up", stackSymbolSize,
                QFont::Medium, SidebarPalette::violet());

    const QRectF chevron(inner.right() - chevronSize, midY - chevronSize / 2, chevronSize,
                         chevronSize);
    paintSymbol(painter, visualRect(*this, chevron), "chevron.down", chevronSize + 2, QFont::Bold,
                SidebarPalette::secondary());

    // At a width of 200 the inner area runs from 10 to 190, the stack ends at 23 and the chevron
    // starts at 182, so the text gets 30 to 173, which is 143. Below a total width of 57 the
    // difference turns negative, hence the floor of 0.
    const qreal textLeft = stack.right() + toolbarSpacing;
    const qreal textRight = chevron.left() - toolbarSpacing - 2;
    const QRectF textRect(textLeft, inner.top(), std::max<qreal>(0, textRight - textLeft),
                          inner.height());
    painter.setFont(font());
    painter.setPen(SidebarPalette::ink());
    // Truncating the width to an integer errs on the narrow side, so the cut text still fits the
    // rectangle.
    const QString shown = fontMetrics().elidedText(text(), Qt::ElideRight, int(textRect.width()));
    painter.drawText(visualRect(*this, textRect),
                     Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, shown);
}

// --- ManagerButton ----------------------------------------------------------------------------

ManagerButton::ManagerButton(QWidget* parent) : PlainButton(parent) {
    setObjectName(QStringLiteral("recipeManagerButton"));
    setAccessibleName(tr("Save or manage recipes"));
    setToolTip(tr("Save these settings or manage your recipes"));
    setFixedSize(32, 32);
}

void ManagerButton::paintContent(QPainter& painter) {
    const QRectF bounds(rect());
    painter.fillPath(continuousRoundedRect(bounds, toolbarRadius), toolbarFill());
    const qreal size = 15; // the glyph's em square; its cross is about 12 across
    // Centred on both axes, from 8.5 to 23.5 in the 32 square, so it needs no mirroring.
    const QRectF box(bounds.center().x() - size / 2, bounds.center().y() - size / 2, size, size);
    paintSymbol(painter, box, "plus", size, QFont::Medium, SidebarPalette::violet());
}

// --- RecipeToolbar ----------------------------------------------------------------------------

RecipeToolbar::RecipeToolbar(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("recipeToolbar"));
    recipeButton_ = new RecipeButton(this);
    managerButton_ = new ManagerButton(this);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(6);
    // Stretch 1 against 0 hands all spare width to the recipe button, while the manager button
    // stays at its fixed size.
    row->addWidget(recipeButton_, 1, Qt::AlignVCenter);
    row->addWidget(managerButton_, 0, Qt::AlignVCenter);
}

// --- RecipeRow --------------------------------------------------------------------------------

RecipeRow::RecipeRow(const UploadRecipe& recipe, QWidget* parent)
    : PlainButton(parent), recipe_(recipe) {
    setObjectName(QStringLiteral("recipeRow"));
    setText(fromUtf8(recipe.name));
    setAccessibleName(text());
    // The checked state is the mark that isMarked() reads, and setChecked() has no effect on a
    // button that is not checkable. The empty nextCheckState() keeps a click from toggling it.
    setCheckable(true);
    setFont(systemFont(rowFont));
    // Fixed vertically with height for width: the layout should give a row just the height its
    // wrapped name needs, neither stretched nor squeezed.
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

// A mark takes width from the name, which may then wrap to a second line, so the layout has to ask
// for the height again. setChecked() emits toggled but not clicked, so marking a row does not emit
// recipeChosen.
void RecipeRow::setMarked(bool marked) {
    if (marked == isChecked())
        return;
    setChecked(marked);
    updateGeometry();
    update();
}

// A row 232 wide leaves 214 for the name, or 192 when marked, since the checkmark and its gap take
// 22. The floor of 1 keeps the line width positive in very narrow rows.
qreal RecipeRow::textWidth(int width) const {
    qreal available = width - 2 * rowPadding;
    if (isMarked())
        available -= checkSize + checkGap;
    return std::max<qreal>(1, available);
}

// Returns one or two lines, never an empty list, so even a row with an empty name keeps the height
// of one line. The result depends on the mark as well as on the width.
QStringList RecipeRow::shownLines(int width) const {
    const qreal available = textWidth(width);
    QTextLayout layout(text(), font());
    QTextOption option;
    // Breaks between words where possible, and inside a word that is wider than the row by itself.
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    QStringList lines;
    while (lines.size() < 2) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        // Must come before the line's length is read and before the next line is created: the
        // width decides where this line ends and so where the next one starts.
        line.setLineWidth(available);
        if (lines.size() == 1) {
            // The second line takes the rest of the name, cut when it does not fit.
            const QString rest = text().mid(line.textStart()).trimmed();
            lines << QFontMetricsF(font()).elidedText(rest, Qt::ElideRight, available);
            break;
        }
        // Trimming drops the space at the break, which would shift the line when it is aligned to
        // the right.
        lines << text().mid(line.textStart(), line.textLength()).trimmed();
    }
    layout.endLayout();
    if (lines.isEmpty())
        lines << QString();
    return lines;
}

// Leading counts only between lines, so one is taken off. With a line spacing of 15 and no
// leading, one line gives 15 + 18 = 33 and two give 48.
int RecipeRow::heightForWidth(int width) const {
    const QFontMetricsF metrics(font());
    const int lines = int(shownLines(width).size());
    return int(std::ceil(lines * metrics.lineSpacing() - metrics.leading() + 2 * rowPadding));
}

QSize RecipeRow::sizeHint() const {
    // 28 is the picker's left and right margin of 14 each, which leaves 232 for a row.
    const int width = RecipePicker::popoverWidth - 28;
    return QSize(width, heightForWidth(width));
}

// Counts the checkmark's room whether or not the row is marked, so marking does not change the
// minimum: 18 + 14 + 8 + 40 = 80 wide and one line high.
QSize RecipeRow::minimumSizeHint() const {
    const QFontMetricsF metrics(font());
    return QSize(int(2 * rowPadding + checkSize + checkGap + 40),
                 int(std::ceil(metrics.height() + 2 * rowPadding)));
}

void RecipeRow::paintContent(QPainter& painter) {
    const QRectF bounds(rect());
    painter.fillPath(continuousRoundedRect(bounds, rowRadius),
                     withOpacity(SidebarPalette::inset(), 0.6));
    const QRectF inner = bounds.adjusted(rowPadding, rowPadding, -rowPadding, -rowPadding);
    const QStringList lines = shownLines(width());
    const QFontMetricsF metrics(font());
    const qreal textHeight = lines.size() * metrics.lineSpacing() - metrics.leading();
    // Drawing at a point places the baseline there, so the ascent is added to the top of the
    // centred text block.
    qreal y = inner.center().y() - textHeight / 2 + metrics.ascent();
    painter.setFont(font());
    painter.setPen(SidebarPalette::ink());
    for (const QString& line : lines) {
        // From the leading edge: the right one when the layout runs right to left.
        const qreal x =
            isRightToLeft() ? inner.right() - metrics.horizontalAdvance(line) : inner.left();
        painter.drawText(QPointF(x, y), line);
        y += metrics.lineSpacing();
    }
    if (isMarked()) {
        // Sits in the room textWidth() kept free: in a row 232 wide the name ends at 201 at the
        // latest and the checkmark covers 209 to 223.
        const QRectF check(inner.right() - checkSize, inner.center().y() - checkSize / 2, checkSize,
                           checkSize);
        paintSymbol(painter, visualRect(*this, check), "checkmark", checkSize, QFont::Medium,
                    SidebarPalette::violet());
    }
}

// --- RecipePicker -----------------------------------------------------------------------------

RecipePicker::RecipePicker(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("recipePicker"));
    // The fixed width is what lets sizeHint() and fitUserList() compute with popoverWidth - 28
    // before anything is laid out.
    setFixedWidth(popoverWidth);
    // Child labels inherit this palette, so they are drawn in ink unless they set their own
    // colour.
    QPalette p = palette();
    p.setColor(QPalette::WindowText, SidebarPalette::ink());
    setPalette(p);
}

RecipeRow* RecipePicker::makeRow(const UploadRecipe& recipe, QWidget* parent) {
    auto* row = new RecipeRow(recipe, parent);
    // The lambda holds its own copy of the recipe, so the signal's argument does not depend on the
    // row staying alive while receivers rebuild the list.
    connect(row, &QAbstractButton::clicked, this, [this, recipe] { Q_EMIT recipeChosen(recipe); });
    return row;
}

// Pointers taken earlier from exampleRows(), userRows() or userList() are stale after this call,
// as every row is made anew.
void RecipePicker::setRecipes(const std::vector<UploadRecipe>& examples,
                              const QList<UploadRecipe>& recipes, const FitSettings& current) {
    // Old rows may be in the middle of delivering a click: hide them now, delete them later.
    for (QWidget* child : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        child->hide();
        child->deleteLater();
    }
    // A widget accepts a new layout only once the old one is gone. Deleting the layout leaves its
    // widgets alone, and on the first call there is none to delete.
    delete layout();
    exampleRows_.clear();
    userRows_.clear();
    userSection_ = nullptr;
    userList_ = nullptr;

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(14, 14, 14, 14);
    column->setSpacing(10);

    auto* heading = new QLabel(tr("Upload recipes"), this);
    heading->setFont(systemFont(13, QFont::DemiBold));
    column->addWidget(heading);
    auto* line = new QLabel(tr("Examples · check your own requirements"), this);
    line->setFont(systemFont(10));
    QPalette secondary = line->palette();
    secondary.setColor(QPalette::WindowText, SidebarPalette::secondary());
    line->setPalette(secondary);
    column->addWidget(line);

    for (const UploadRecipe& recipe : examples) {
        RecipeRow* row = makeRow(recipe, this);
        // Replaces the name set by the row's constructor; the user's rows keep "recipeRow", so the
        // two kinds can be told apart.
        row->setObjectName(QStringLiteral("exampleRecipeRow"));
        exampleRows_.push_back(row);
        column->addWidget(row);
    }

    if (!recipes.isEmpty()) {
        auto* divider = new QFrame(this);
        divider->setObjectName(QStringLiteral("recipeDivider"));
        divider->setFixedHeight(1);
        // The line is the widget's own background, filled with the Window colour set below, at a
        // height of 1.
        divider->setAutoFillBackground(true);
        QPalette dp = divider->palette();
        dp.setColor(QPalette::Window, withOpacity(SidebarPalette::ink(), 0.12));
        divider->setPalette(dp);
        column->addWidget(divider);

        auto* yours = new QLabel(tr("Your recipes"), this);
        yours->setObjectName(QStringLiteral("yourRecipesHeading"));
        yours->setFont(systemFont(10, QFont::DemiBold));
        yours->setPalette(secondary);
        column->addWidget(yours);

        userList_ = new QScrollArea(this);
        userList_->setObjectName(QStringLiteral("userRecipeList"));
        userList_->setFrameShape(QFrame::NoFrame);
        userList_->setWidgetResizable(true);
        userList_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        userList_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        userList_->verticalScrollBar()->setStyleSheet(QString::fromLatin1(thinScrollBar));
        userList_->viewport()->setAutoFillBackground(false);
        // Has no parent yet: setWidget() below takes ownership. The layout is put in place before
        // that call, as QScrollArea requires.
        auto* listContent = new QWidget;
        listContent->setAutoFillBackground(false);
        auto* list = new QVBoxLayout(listContent);
        list->setContentsMargins(0, 0, 0, 0);
        list->setSpacing(4);
        for (const UploadRecipe& recipe : recipes) {
            RecipeRow* row = makeRow(recipe, listContent);
            userRows_.push_back(row);
            list->addWidget(row);
        }
        // Takes up any spare height, so that the rows stay together at the top.
        list->addStretch(1);
        userList_->setWidget(listContent);
        listContent->setAutoFillBackground(false); // setWidget() turns it on
        column->addWidget(userList_);
    }
    // Comes last because it needs both row lists filled and the scroll area's content in place.
    setCurrent(current);
}

// Compares settings and not names, so several rows can be marked at once, or none. The list is
// measured after the marks are set, since a mark can change how a name wraps.
void RecipePicker::setCurrent(const FitSettings& current) {
    for (RecipeRow* row : exampleRows_)
        row->setMarked(row->recipe().settings == current);
    for (RecipeRow* row : userRows_)
        row->setMarked(row->recipe().settings == current);
    fitUserList();
}

void RecipePicker::fitUserList() {
    if (userList_) {
        // As tall as the rows at the full width, up to the limit; beyond it the list scrolls.
        auto* list = static_cast<QVBoxLayout*>(userList_->widget()->layout());
        // Undoes the margin a previous call may have left, so that the rows are measured at the
        // full 232.
        list->setContentsMargins(0, 0, 0, 0);
        // With rows 33 high and 4 apart, four need 144 and are shown whole; five need 181, just
        // over the limit of 180, so the list stays at 180 and scrolls.
        const int contentHeight = list->totalHeightForWidth(popoverWidth - 28);
        const bool scrolls = contentHeight > listMaxHeight;
        if (scrolls)
            list->setContentsMargins(0, 0, 4, 0); // room between the rows and the scroll bar
        userList_->setFixedHeight(std::min(listMaxHeight, contentHeight));
    }
    updateGeometry();
}

} // namespace brimly
