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
#include <QUrl>

#include "app_model.h"

namespace brimly {

QMimeData* fittedCopiesData(const QStringList& files) {
    auto* data = new QMimeData;
    QList<QUrl> urls;
    QByteArray gnome = "copy";
    for (const QString& file : files) {
        urls.append(QUrl::fromLocalFile(file));
        gnome += '\n' + urls.last().toEncoded();
    }
    data->setUrls(urls);
    data->setText(files.join(QLatin1Char('\n')));
    data->setData(QStringLiteral("x-special/gnome-copied-files"), gnome);
    data->setData(QStringLiteral("application/x-kde-cutselection"), QByteArrayLiteral("0"));
    if (files.size() == 1) {
        QFile file(files.first());
        if (file.open(QIODevice::ReadOnly)) {
            const QByteArray bytes = file.readAll();
            const bool png = QFileInfo(files.first())
                                 .suffix()
                                 .compare(QLatin1String("png"), Qt::CaseInsensitive) == 0;
            data->setData(png ? QStringLiteral("image/png") : QStringLiteral("image/jpeg"), bytes);
            const QImage image = QImage::fromData(bytes);
            if (!image.isNull())
                data->setImageData(image);
        }
    }
    return data;
}

bool copyFittedCopies(AppModel& model) {
    const QList<Uuid> ids = model.fittedSelection();
    if (ids.isEmpty() || !model.canHandOver())
        return false;
    const QStringList files = model.handOverCopies(ids);
    if (files.isEmpty())
        return false;
    QApplication::clipboard()->setMimeData(fittedCopiesData(files));
    return true;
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
    const QStringList files = model_.handOverCopies(picked_());
    if (files.isEmpty())
        return;
    // The press that began the drag never ends in a click.
    if (auto* button = qobject_cast<QAbstractButton*>(source_))
        button->setDown(false);
    auto* drag = new QDrag(source_);
    drag->setMimeData(fittedCopiesData(files));
    const QPixmap picture = picture_ ? picture_() : QPixmap();
    if (!picture.isNull()) {
        drag->setPixmap(picture);
        drag->setHotSpot(QPoint(picture.width() / 2, picture.height() / 2));
    }
    drag->exec(Qt::CopyAction, Qt::CopyAction);
}

} // namespace brimly
