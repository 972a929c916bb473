// SPDX-License-Identifier: GPL-3.0-or-later
// The sheet that saves the current requirements as a recipe and manages the saved ones.
#pragma once

#include "fit_types.h"
#include "sheet.h"
#include "uuid.h"

class QAbstractButton;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QVBoxLayout;

namespace brimly {

class AppModel;

/// A window-modal sheet, 460 wide with 28 of padding, its content 18 apart: the title "Make it
/// a recipe.", a line of explanation, the current requirement summary, the name field with the
/// save button, the rule line, the outcome of the last save, the saved recipes (each with its
/// name, which a double-click or "Rename" turns into a field, a "Use" button that applies it,
/// an export button that writes it as a recipe file and a trash button) and a row of "Done",
/// "Import Recipe…" and "Export Recipe…" (the current requirements).
///
/// It keeps only the name being typed and the last save's feedback; the recipes and the
/// requirements are the model's, and the sheet redraws when they change. Saving and deleting
/// keep the sheet open; applying a recipe closes it. Open it with open(). Main thread only.
class RecipeManagerView : public Sheet {
    Q_OBJECT
  public:
    explicit RecipeManagerView(AppModel& model, QWidget* parent = nullptr);

    static constexpr int sheetWidth = 460;
    static constexpr int listMaxHeight = 180;

    QString name() const;
    QString feedback() const { return feedback_; }
    /// Whether the save button is enabled for the current name and requirements.
    bool canSave() const;

    QLineEdit* nameField() const { return nameField_; }
    QPushButton* saveButton() const { return saveButton_; }
    QPushButton* importButton() const { return importButton_; }
    QPushButton* exportButton() const { return exportButton_; }
    /// The list of saved recipes, or nullptr while there are none.
    QScrollArea* recipeList() const { return list_; }

    static QString savedFeedback();
    static QString refusedFeedback();
    /// The feedback when `name` was refused: the name rule it breaks, the limit on the number of
    /// recipes when `listFull` (the list is full and `name` is new), or refusedFeedback().
    static QString refusedFeedback(const QString& name, const FitSettings& settings,
                                   bool listFull = false);

    /// Saves the current requirements under the name typed (the save button's action).
    void save();
    /// Turns the name of the saved recipe `id` into a field; Return renames, Escape keeps the
    /// name.
    void startRename(const Uuid& id);
    /// The field of the recipe being renamed, or nullptr.
    QLineEdit* renameField() const { return renameField_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void refreshSummary();
    void refreshSaveButton();
    void rebuildList();
    void setFeedback(const QString& text);
    void fitHeight();
    void finishRename(bool commit);

    AppModel& model_;
    QLabel* summary_ = nullptr;
    QLineEdit* nameField_ = nullptr;
    QPushButton* saveButton_ = nullptr;
    QPushButton* importButton_ = nullptr;
    QPushButton* exportButton_ = nullptr;
    QLabel* feedbackLabel_ = nullptr;
    QAbstractButton* undo_ = nullptr;
    QVBoxLayout* column_ = nullptr;
    QWidget* divider_ = nullptr;
    QScrollArea* list_ = nullptr;
    int listIndex_ = 0;
    QString feedback_;
    QLineEdit* renameField_ = nullptr;
    QWidget* renamedName_ = nullptr; // the name the field stands in for
    Uuid renaming_;
};

} // namespace brimly
