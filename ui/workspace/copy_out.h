// SPDX-License-Identifier: GPL-3.0-or-later
// Fitted copies handed to other programs: dragged out of the window or copied to the
// clipboard, as files (and, for one copy, as the image itself).
#pragma once

#include <functional>

#include <QImage>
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

/// What a drag or a copy hands over for `files` (copies the model handed over), in this order:
/// the files as a URI list (text/uri-list, one URI a line, each ending in CR LF), which browsers
/// read as files and KDE's file managers paste (with its "copied, not cut" mark); the same files
/// as GNOME's file managers paste them; and as text, one path a line. For one file also its own
/// bytes under its image type and the image itself, so that a web page's upload area that takes
/// pasted images gets it; for several, none, so that a browser takes every file rather than one
/// image.
QMimeData* fittedCopiesData(const QStringList& files);

/// Puts the model's fittedSelection() on the clipboard and says so in the model's message
/// ("Copied 2 fitted copies."). False when there is nothing to copy or the model refused (it
/// says why in its message).
bool copyFittedCopies(AppModel& model);

/// The picture under the pointer while several copies are dragged: up to three of their
/// thumbnails stacked, the first on top, and a badge with `count`. Empty without thumbnails.
QPixmap stackedDragPicture(const QList<QImage>& thumbnails, qsizetype count);

/// Lets the user drag fitted copies out of `source`: a press and a move past the platform's
/// drag distance hand over what `picked` names (nothing: no drag) and start a copy drag with
/// `picture` under the pointer, or for several copies their stackedDragPicture(). No drag starts
/// while a fit run or a save is in progress. Installed as an event filter on `source`, whose child
/// it becomes.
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
