// SPDX-License-Identifier: GPL-3.0-or-later
// The requirements sidebar: the left column of the main window.
#pragma once

#include <QPointer>
#include <QWidget>

#include "decimal_text.h"

#include <array>
#include <optional>

class QAbstractButton;
class QLabel;
class QLineEdit;
class QScrollArea;

namespace brimly {

class AppModel;
class EdgeButton;
class EdgePicker;
class Popover;
class RecipeManagerView;
class RecipePicker;
class RecipeToolbar;
class ResolutionButton;
class ResolutionPicker;
class SettingsCard;
class SidebarChoice;
class SidebarSegmentedControl;
class TextBlock;

/// The column in which the user states the upload requirements of the whole batch: the brand
/// mark and name, then a scroll area with the recipe toolbar and the cards "File size" (with
/// "+ Minimum" in its header, opening the minimum row), "Dimensions" (with the print resolution
/// button and its popover in its header, and the unit of exact sides) and "Format", then the
/// privacy note. It is 246 wide (fixed) and as tall as it
/// is given.
///
/// Every control calls one of the model's requirement edits, which commits itself; the sidebar
/// keeps no requirement of its own and redraws from the model whenever a field changes.
/// While the model is fitting (`busy`) or saving (`exporting`) the scroll area and both
/// popovers are disabled. Besides the model, its only state is whether the recipe popover, the
/// maximum-edge popover and the recipe manager sheet are open. Main thread only.
class SettingsSidebar : public QWidget {
    Q_OBJECT
  public:
    explicit SettingsSidebar(AppModel& model, QWidget* parent = nullptr);
    ~SettingsSidebar() override;

    static constexpr int sidebarWidth = 246;
    /// Size presets of the limit chips, in KB.
    static constexpr std::array<qint64, 4> sizePresets{200, 500, 1000, 2000};
    /// Maximum-edge presets in pixels (0 is the original size).
    static constexpr std::array<qint64, 5> edgePresets{0, 2560, 1920, 1280, 800};

    AppModel& model() const { return model_; }

    /// The recipe popover is open.
    bool showRecipePicker() const;
    void setShowRecipePicker(bool show);
    /// The maximum-edge popover is open.
    bool showEdgePicker() const;
    void setShowEdgePicker(bool show);
    /// The print resolution popover is open.
    bool showResolutionPicker() const;
    void setShowResolutionPicker(bool show);
    Popover* resolutionPopover() const { return resolutionPopover_; }
    /// The recipe manager sheet is open.
    bool showRecipes() const;
    void setShowRecipes(bool show);

    /// The open recipe manager sheet, or nullptr.
    RecipeManagerView* recipeManager() const;
    Popover* recipePopover() const { return recipePopover_; }
    Popover* edgePopover() const { return edgePopover_; }
    QScrollArea* scrollArea() const { return scroll_; }

    /// The chip label of a size preset: "200 KB", "500 KB", "1 MB", "2 MB".
    static QString chipLabel(qint64 presetKB);

  Q_SIGNALS:
    void showRecipePickerChanged(bool shown);
    void showEdgePickerChanged(bool shown);
    void showRecipesChanged(bool shown);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QWidget* buildTitleRow();
    SettingsCard* buildFileSizeCard();
    SettingsCard* buildDimensionsCard();
    SettingsCard* buildFormatCard();
    QWidget* buildPrivacyNote();

    void refresh();
    void refreshLock();
    void refreshExactHint();
    void relayoutCards();
    void sizeFieldEdited(const QString& text);
    void chooseSizePreset(qint64 presetKB);
    void chooseEdgePreset(qint64 edge);

    AppModel& model_;

    QScrollArea* scroll_ = nullptr;
    QWidget* scrollContent_ = nullptr;
    RecipeToolbar* toolbar_ = nullptr;

    QLineEdit* sizeField_ = nullptr;
    std::array<SidebarChoice*, 4> sizeChips_{};
    QLineEdit* minimumField_ = nullptr;
    QWidget* minimumBox_ = nullptr;
    QAbstractButton* minimumLink_ = nullptr;
    bool showMinimum_ = false; // the minimum row is open while its field is still empty
    TextBlock* sizeHint_ = nullptr;

    SidebarSegmentedControl* dimensionControl_ = nullptr;
    QWidget* exactRow_ = nullptr;
    QLineEdit* widthField_ = nullptr;
    QLineEdit* heightField_ = nullptr;
    SidebarSegmentedControl* unitControl_ = nullptr;
    TextBlock* exactHint_ = nullptr;
    EdgeButton* edgeButton_ = nullptr;
    TextBlock* edgeHint_ = nullptr;

    SettingsCard* dimensionsCard_ = nullptr;
    ResolutionButton* resolutionButton_ = nullptr;
    Popover* resolutionPopover_ = nullptr;
    ResolutionPicker* resolutionPicker_ = nullptr;
    SidebarSegmentedControl* formatControl_ = nullptr;
    TextBlock* formatHint_ = nullptr;
    SidebarChoice* keepFittingChip_ = nullptr;
    TextBlock* keepFittingHint_ = nullptr;

    Popover* edgePopover_ = nullptr;
    EdgePicker* edgePicker_ = nullptr;
    Popover* recipePopover_ = nullptr;
    RecipePicker* recipePicker_ = nullptr;
    QPointer<RecipeManagerView> manager_;
};

} // namespace brimly
