// SPDX-License-Identifier: GPL-3.0-or-later
// The application's one window: the menu bar and the content.
#pragma once

#include "about_box.h"
#include "app_links.h"

#include <QMainWindow>
#include <QMessageBox>
#include <QPointer>

class QAction;

class QScrollArea;

namespace brimly {

class AppModel;
class ContentView;
class DesktopServices;

/// The main window, titled "Brimly": a File menu (adding, fitting, saving, Quit) and a Help
/// menu (help page, support mail, website, About) over the ContentView. Starts with its content
/// at 900 × 640 and never lets it shrink below 860 × 600, except on a screen too small for that:
/// the window then opens within the screen's available area, the content's minimum is only what
/// its regions need, and below that it scrolls. The
/// commands' enabled states follow the model. Emits contentAppeared() once, after the window has
/// first been shown.
class MainWindow : public QMainWindow {
    Q_OBJECT
  public:
    MainWindow(AppModel& model, AppLinks links, QWidget* parent = nullptr);

    ContentView* content() const { return content_; }
    QAction* addImagesAction() const { return add_; }
    QAction* fitAction() const { return fit_; }
    QAction* saveAction() const { return save_; }
    QAction* importRecipeAction() const { return importRecipe_; }
    QAction* exportRecipeAction() const { return exportRecipe_; }
    /// "Pause" while a run is under way, "Resume" when a paused run can go on.
    QAction* pauseAction() const { return pause_; }
    QAction* undoAction() const { return undo_; }
    QAction* quitAction() const { return quit_; }
    QAction* copyAction() const { return copy_; }
    QAction* helpAction() const { return help_; }
    QAction* supportAction() const { return support_; }
    QAction* websiteAction() const { return website_; }
    QAction* aboutAction() const { return about_; }
    /// The About sheet while it is open.
    AboutBox* aboutBox() const { return aboutBox_; }
    /// The question asked before quitting with unsaved copies, or before saving a batch into
    /// the folder it was already saved into, while it is open.
    QMessageBox* question() const { return question_; }

    static constexpr int defaultWidth = 900;
    static constexpr int defaultHeight = 640;

  Q_SIGNALS:
    void contentAppeared();
    /// The window was closed (which ends the application).
    void closed();

  protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    /// Resizes to `wanted`, bounded (with the frame) by the screen's available area, and sets
    /// the minimum size to the content's minimum within the same bound.
    void fitToScreen(QSize wanted);
    QSize contentMinimum() const;
    void refreshCommands();
    void openLink(const QUrl& link);
    void showAbout();
    /// Asks whether to quit although fitted copies are unsaved.
    void askBeforeQuitting(qint64 unsaved);
    /// Asks whether to save the batch again into `folder`, which holds a save of it already.
    void askBeforeExportingAgain(const QString& folder);

    AppModel& model_;
    AppLinks links_;
    ContentView* content_;
    QScrollArea* scroller_;
    QAction* add_;
    QAction* fit_;
    QAction* save_;
    QAction* importRecipe_;
    QAction* exportRecipe_;
    QAction* pause_;
    QAction* undo_;
    QAction* quit_;
    QAction* copy_;
    QAction* help_;
    QAction* support_;
    QAction* website_;
    QAction* about_;
    QPointer<AboutBox> aboutBox_;
    QPointer<QMessageBox> question_;
    bool quitConfirmed_ = false;
    // A save started from the quit question: the window closes once it has saved every copy.
    enum class SaveBeforeQuit { None, Choosing, Saving };
    SaveBeforeQuit saveBeforeQuit_ = SaveBeforeQuit::None;
    bool appeared_ = false;
};

} // namespace brimly
