// SPDX-License-Identifier: GPL-3.0-or-later
// The recipe toolbar of the requirements sidebar and the recipe list of its popover.
#pragma once

#include "plain_button.h"

#include "fit_types.h"
#include "upload_recipe.h"

#include <QList>
#include <QWidget>

#include <optional>
#include <vector>

class QScrollArea;

namespace brimly {

/// The wide toolbar button: a row 7 apart of a violet "square.stack.3d.up", the active recipe's
/// name (or "Upload recipes") in medium weight on one line, cut when too long, flexible space
/// and a bold "chevron.down" at 8 in `secondary`; 11 px, 10 of padding left and right, 32 tall,
/// on white at 75 % (radius 9). Its tooltip is the recipe's name or "Choose an upload recipe".
class RecipeButton : public PlainButton {
    Q_OBJECT
  public:
    explicit RecipeButton(QWidget* parent = nullptr);

    /// Shows the active recipe's name, or "Upload recipes" for none.
    void setActiveName(const std::optional<QString>& name);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

  protected:
    void paintContent(QPainter& painter) override;
    qreal focusRadius() const override { return 9; }
};

/// The square toolbar button: a violet medium "plus" at 12 centred in 32 × 32 on white at 75 %
/// (radius 9). Accessible name "Save or manage recipes".
class ManagerButton : public PlainButton {
    Q_OBJECT
  public:
    explicit ManagerButton(QWidget* parent = nullptr);

    QSize sizeHint() const override { return QSize(32, 32); }
    QSize minimumSizeHint() const override { return sizeHint(); }

  protected:
    void paintContent(QPainter& painter) override;
    qreal focusRadius() const override { return 9; }
};

/// The toolbar row: the recipe button, taking the width the square button leaves, and the
/// manager button, 6 apart.
class RecipeToolbar : public QWidget {
    Q_OBJECT
  public:
    explicit RecipeToolbar(QWidget* parent = nullptr);

    RecipeButton* recipeButton() const { return recipeButton_; }
    ManagerButton* managerButton() const { return managerButton_; }

  private:
    RecipeButton* recipeButton_;
    ManagerButton* managerButton_;
};

/// One recipe of the popover: its name on at most two lines (cut after the second), flexible
/// space and, when the recipe's settings equal the current requirements, a violet "checkmark";
/// 12 px, 9 of padding on every side, full width, on `inset` at 60 % (radius 7).
class RecipeRow : public PlainButton {
    Q_OBJECT
  public:
    RecipeRow(const UploadRecipe& recipe, QWidget* parent = nullptr);

    const UploadRecipe& recipe() const { return recipe_; }
    bool isMarked() const { return isChecked(); }
    void setMarked(bool marked);

    /// The name's lines as drawn at the row's width (at most two, the second cut with "…").
    QStringList shownLines(int width) const;

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

  protected:
    void paintContent(QPainter& painter) override;
    void nextCheckState() override {}

  private:
    qreal textWidth(int width) const;

    UploadRecipe recipe_;
};

/// The popover's content, 260 wide, a column 10 apart with 14 of padding: the heading "Upload
/// recipes", the line "Examples · check your own requirements", one row per example and, only
/// when the user has recipes, a divider, the heading "Your recipes" and a list of theirs that
/// scrolls within 180.
class RecipePicker : public QWidget {
    Q_OBJECT
  public:
    explicit RecipePicker(QWidget* parent = nullptr);

    /// Builds the rows anew: the examples, then `recipes`, marked against `current`.
    void setRecipes(const std::vector<UploadRecipe>& examples, const QList<UploadRecipe>& recipes,
                    const FitSettings& current);
    /// Marks the rows whose settings equal `current`.
    void setCurrent(const FitSettings& current);

    const std::vector<RecipeRow*>& exampleRows() const { return exampleRows_; }
    const std::vector<RecipeRow*>& userRows() const { return userRows_; }
    /// The scrolling list of the user's recipes, or nullptr when there are none.
    QScrollArea* userList() const { return userList_; }

    static constexpr int popoverWidth = 260;
    static constexpr int listMaxHeight = 180;

  Q_SIGNALS:
    void recipeChosen(const brimly::UploadRecipe& recipe);

  private:
    RecipeRow* makeRow(const UploadRecipe& recipe, QWidget* parent);
    void fitUserList();

    std::vector<RecipeRow*> exampleRows_;
    std::vector<RecipeRow*> userRows_;
    QWidget* userSection_ = nullptr;
    QScrollArea* userList_ = nullptr;
};

} // namespace brimly
