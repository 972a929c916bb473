// SPDX-License-Identifier: GPL-3.0-or-later
#include "copy_out.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QDrag>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QUrl>

#include "app_model.h"
#include "fonts.h"
#include "palette.h"
#include "shapes.h"

namespace brimly {

// Packs files into MIME data and hands them to other programs through the clipboard or a drag.
// copyFittedCopies() and CopyDragSource::startDrag() follow the same path: the model turns ids
// into files with handOverCopies(), an empty list ends the attempt, and fittedCopiesData() wraps
// the rest. CopyDragSource watches its widget's mouse events, remembers one left press and starts
// the drag once the pointer has moved far enough. For several copies the drag picture is stacked
// from the model's thumbnails.
QMimeData* fittedCopiesData(const QStringList& files) {
    auto* data = new QMimeData;
    QList<QUrl> urls;
    QByteArray uriList;
    QByteArray gnome = "copy";
    for (const QString& file : files) {
        urls.append(QUrl::fromLocalFile(file));
        uriList += urls.last().toEncoded() + "\r\n";
        gnome += '\n' + urls.last().toEncoded();
    }
    // The list's bytes are set as RFC 2483 writes them, whatever the toolkit would make of
    // the URLs; urls() still reads them back.
    data->setData(QStringLiteral("text/uri-list"), uriList);
    data->setData(QStringLiteral("x-special/gnome-copied-files"), gnome);
    data->setData(QStringLiteral("application/x-kde-cutselection"), QByteArrayLiteral("0"));
    if (files.size() == 1) {
        QFile file(files.first());
        // A file that cannot be opened costs only the image formats; the URI list and the text are
        // still handed over.
        if (file.open(QIODevice::ReadOnly)) {
            const QByteArray bytes = file.readAll();
            const bool png = QFileInfo(files.first())
                                 .suffix()
                                 .compare(QLatin1String("png"), Qt::CaseInsensitive) == 0;
            // The suffix alone picks the type: "A.PNG" gives image/png, any other suffix
            // image/jpeg. The bytes go out as they are on disk, without being encoded again.
            data->setData(png ? QStringLiteral("image/png") : QStringLiteral("image/jpeg"), bytes);
            const QImage image = QImage::fromData(bytes);
            if (!image.isNull())
                data->setImageData(image);
        }
    }
    data->setText(files.join(QLatin1Char('\n')));
    return data;
}

bool copyFittedCopies(AppModel& model) {
    const QList<Uuid> ids = model.fittedSelection();
    if (ids.isEmpty() || !model.canHandOver())
        return false;
    const QStringList files = model.handOverCopies(ids);
    if (files.isEmpty())
        return false;
    // The clipboard takes ownership of the data.
    QApplication::clipboard()->setMimeData(fittedCopiesData(files));
    model.reportCopied(files.size());
    return true;
}

QPixmap stackedDragPicture(const QList<QImage>& thumbnails, qsizetype count) {
    constexpr int side = 64;  // each thumbnail's square
    constexpr int step = 6;   // how far each card lies behind the one before it
    constexpr int badge = 22; // the count's circle
    QList<QImage> shown;
    for (const QImage& thumbnail : thumbnails) {
        // Null thumbnails are skipped without using up one of the three places.
        if (!thumbnail.isNull() && shown.size() < 3)
            shown.append(thumbnail);
    }
    if (shown.isEmpty())
        return {};
    const int cards = int(shown.size());
    // Half the badge sticks out above and to the right of the cards: three cards need 64 + 12 + 11
    // = 87 px, one card 75.
    const int extent = side + step * (cards - 1) + badge / 2;
    QPixmap picture(extent, extent);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // The last card first, so that the first thumbnail lies on top, down and to the left.
    for (int i = cards - 1; i >= 0; --i) {
        // With three cards the first lies at (0.5, 23.5) and the last at (12.5, 11.5).
        const QRectF card(step * i + 0.5, badge / 2 + step * (cards - 1 - i) + 0.5, side - 1,
                          side - 1);
        const QPainterPath shape = continuousRoundedRect(card, 8);
        painter.fillPath(shape, Qt::white);
        painter.save();
        painter.setClipPath(shape);
        // The shorter side becomes 64 and the longer one overflows, to be cut by the clip: 200 ×
        // 100 turns into 128 × 64 and loses about 32 px at either end.
        const QImage filled =
            shown[i].scaled(side, side, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
        painter.drawImage(card.center() - QPointF(filled.width(), filled.height()) / 2, filled);
        painter.restore();
        painter.setPen(QPen(QColor(255, 255, 255), 1.5));
        painter.drawPath(shape);
    }
    if (count > 1) {
        const QRectF circle(extent - badge, 0, badge, badge);
        painter.setPen(QPen(Qt::white, 1.5));
        painter.setBrush(Palette::violet());
        painter.drawEllipse(circle.adjusted(0.75, 0.75, -0.75, -0.75));
        painter.setPen(Qt::white);
        painter.setFont(systemFont(count > 99 ? 8 : 10, QFont::Bold));
        painter.drawText(circle, Qt::AlignCenter, QString::number(count));
    }
    return picture;
}

CopyDragSource::CopyDragSource(AppModel& model, QWidget* source,
                               std::function<QList<Uuid>()> picked,
                               std::function<QPixmap()> picture)
    : QObject(source), model_(model), source_(source), picked_(std::move(picked)),
      picture_(std::move(picture)) {
    source_->installEventFilter(this);
}

bool CopyDragSource::canDrag() const {
    return model_.canHandOver() && !picked_().isEmpty();
}

// Returns true only for the move that started a drag, so the widget still handles its own presses,
// releases and clicks.
bool CopyDragSource::eventFilter(QObject* watched, QEvent* event) {
    if (watched != source_)
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        pressed_ = mouse->button() == Qt::LeftButton;
        pressedAt_ = mouse->position().toPoint();
        break;
    }
    case QEvent::MouseButtonRelease:
        pressed_ = false;
        break;
    case QEvent::MouseMove: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (!pressed_ || !(mouse->buttons() & Qt::LeftButton) ||
            (mouse->position().toPoint() - pressedAt_).manhattanLength() <
                QApplication::startDragDistance())
            break;
        // Cleared before the check, so a refused drag is not tried again on every further move of
        // the same press.
        pressed_ = false;
        if (!canDrag())
            break;
        startDrag();
        return true;
    }
    default:
        break;
    }
    return false;
}

void CopyDragSource::startDrag() {
    const QList<Uuid> ids = picked_();
    const QStringList files = model_.handOverCopies(ids);
    if (files.isEmpty())
        return;
    // The press that began the drag never ends in a click.
    if (auto* button = qobject_cast<QAbstractButton*>(source_))
        button->setDown(false);
    auto* drag = new QDrag(source_);
    drag->setMimeData(fittedCopiesData(files));
    QPixmap picture;
    if (ids.size() > 1) {
        QList<QImage> thumbnails;
        for (const Uuid& id : ids) {
            for (const ImageItem& item : model_.items()) {
                if (item.id == id)
                    thumbnails.append(item.thumbnail);
            }
        }
        picture = stackedDragPicture(thumbnails, ids.size());
    }
    // Used for a single copy, and for several when none of them has a thumbnail.
    if (picture.isNull() && picture_)
        picture = picture_();
    if (!picture.isNull()) {
        drag->setPixmap(picture);
        drag->setHotSpot(QPoint(picture.width() / 2, picture.height() / 2));
    }
    // Only copying is offered, so a target cannot ask for a move.
    drag->exec(Qt::CopyAction, Qt::CopyAction);
}

} // namespace brimly
