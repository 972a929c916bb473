// SPDX-License-Identifier: GPL-3.0-or-later
// The footer under the main column: the batch message, the progress lines and the batch
// actions. Shown whether the batch is empty or not.
#pragma once

#include "coalesced_call.h"

#include <QWidget>

class QLabel;
class QProgressBar;
class QPushButton;

namespace brimly {

class AppModel;
class DarkButton;

/// From top to bottom, each only under its condition: the message box (with "Show in Folder"
/// after a save), the scan or thumbnail progress line, the fit run's progress bar and the row
/// of batch actions at the trailing edge: "Pause" during a run; otherwise "Retry failed", the
/// fit button ("Make it fit" / "Fit remaining") and the save button ("Save N images…").
class BatchFooter : public QWidget {
    Q_OBJECT
  public:
    explicit BatchFooter(AppModel& model, QWidget* parent = nullptr);

    QWidget* messageBox() const { return messageBox_; }
    QLabel* messageLabel() const { return message_; }
    QPushButton* showInFolderButton() const { return showInFolder_; }
    /// "Undo" beside a message that can be undone (a Clear, a recipe deletion).
    QPushButton* undoButton() const { return undo_; }
    /// Most lines the message box shows; a longer message is cut there (its tooltip has it all).
    static constexpr int messageLines = 4;
    QLabel* progressLine() const { return progressLine_; }
    QProgressBar* progressBar() const { return progress_; }
    QPushButton* retryButton() const { return retry_; }
    DarkButton* fitButton() const { return fit_; }
    DarkButton* saveButton() const { return save_; }
    DarkButton* pauseButton() const { return pause_; }

  private:
    void refresh();
    void refreshSoon();

    AppModel& model_;
    CoalescedCall refreshSoon_{this, [this] { refresh(); }};
    QWidget* messageBox_;
    QLabel* message_;
    QPushButton* showInFolder_;
    QPushButton* undo_;
    bool keyboardParked_ = false; // the footer holds the keyboard for its next action
    QLabel* progressLine_;
    QProgressBar* progress_;
    QPushButton* retry_;
    DarkButton* fit_;
    DarkButton* save_;
    DarkButton* pause_;
};

} // namespace brimly
