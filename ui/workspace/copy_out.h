// SPDX-License-Identifier: GPL-3.0-or-later
// Fitted copies handed to other programs: dragged out of the window or copied to the
// clipboard, as files (and, for one copy, as the image itself).
#pragma once

#include <functional>

#include <QList>
#include <QObject>
#include <QPixmap>
#include <QPoint>
#include <QStringList>

#include "uuid.h"

class QMimeData;
class QWidget;

namespace brimly {

class AppModel;

/// What a drag or a copy hands over for `files` (copies the model handed over): the files as
/// a URI list, as GNOME's and KDE's file managers paste them (copied, not cut), and as text,
/// one path a line; for one file also its own bytes under its image type and the image itself,
/// so that a web page's upload area that takes pasted images gets it.
QMimeData* fittedCopiesData(const QStringList& files);

/// Puts the model's fittedSelection() on the clipboard. False when there is nothing to copy or
/// the model refused (it says why in its message).
bool copyFittedCopies(AppModel& model);

/// Lets the user drag fitted copies out of `source`: a press and a move past the platform's
/// drag distance hand over what `picked` names (nothing: no drag) and start a copy drag with
/// `picture` under the pointer. No drag starts while a fit run or a save is in progress.
/// Installed as an event filter on `source`, whose child it becomes.
class CopyDragSource : public QObject {
    Q_OBJECT
  public:
    CopyDragSource(AppModel& model, QWidget* source, std::function<QList<Uuid>()> picked,
                   std::function<QPixmap()> picture);

    /// Whether a drag would start from `source` now (there is something to hand over).
    bool canDrag() const;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void startDrag();

    AppModel& model_;
    QWidget* source_;
    std::function<QList<Uuid>()> picked_;
    std::function<QPixmap()> picture_;
    QPoint pressedAt_;
    bool pressed_ = false;
};

} // namespace brimly
