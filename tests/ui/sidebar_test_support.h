// SPDX-License-Identifier: GPL-3.0-or-later
// A headless host for the requirements sidebar over a real model, and ways to drive it as a
// user would: clicks, typing, finding controls by name.
#pragma once

#include "app_test_support.h"
#include "settings_sidebar.h"
#include "ui_test_support.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QString>
#include <QWidget>

#include <initializer_list>
#include <memory>

class QAbstractButton;

namespace brimly::test {

/// The accessible interface's text of `widget` (name, value, description).
QString accessibleText(QWidget* widget, QAccessible::Text text);
/// Whether assistive technology sees `widget` as checked (the "selected" trait).
bool accessibleChecked(QWidget* widget);

/// The first descendant of `root` (including top-level children such as popovers) whose
/// accessible name is `name`; nullptr when there is none.
template <typename T = QWidget> T* findByAccessibleName(QObject* root, const QString& name) {
    for (T* widget : root->findChildren<T*>()) {
        if (widget->accessibleName() == name)
            return widget;
    }
    return nullptr;
}

/// The model over a temporary preferences file with canned desktop services and the stand-in
/// engine, and a 520 × 600 window with the sidebar on the left of a paper-coloured main area.
class SidebarHarness {
  public:
    SidebarHarness();
    ~SidebarHarness();

    AppModel& model() { return models_.model(); }
    ModelHarness& models() { return models_; }
    FakeEngine& engine() { return engine_; }
    SettingsSidebar& sidebar() { return *sidebar_; }
    QWidget& window() { return *window_; }

    /// The descendant of the sidebar called `objectName` (fails the test when missing).
    template <typename T = QWidget> T* find(const QString& objectName) {
        T* widget = sidebar_->findChild<T*>(objectName);
        EXPECT_NE(widget, nullptr) << objectName.toStdString();
        return widget;
    }

    /// Starts a fit run whose first image is held by the engine; busy() is true on return.
    void startHeldFitRun();
    /// Lets the held run finish.
    void finishHeldFitRun();
    /// Fits one image, then starts saving it; the save waits until finishHeldSave(), and
    /// exporting() is true on return.
    void startHeldSave();
    void finishHeldSave();

    /// The window and any of `popups` that are open, drawn where they are on the screen, saved
    /// as <name>.png.
    QImage scene(const QString& name, std::initializer_list<QWidget*> popups = {});

  private:
    struct SaveGate;
    FitEngine gatedEngine();

    FakeEngine engine_;
    std::shared_ptr<SaveGate> saveGate_;
    ModelHarness models_;
    std::unique_ptr<QWidget> window_;
    SettingsSidebar* sidebar_ = nullptr;
};

/// Delivers pending events, including the deletion of widgets replaced meanwhile.
void settle();
/// A left click in the middle of `widget`, through the window system like a real one.
void click(QWidget* widget);
/// Replaces the text of `field` by typing `text` into it (select all, then keys).
void typeInto(QLineEdit* field, const QString& text);

} // namespace brimly::test
