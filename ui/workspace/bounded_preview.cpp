#include "bounded_preview.h"

#include "preview_image.h"

#include "image_fitter.h"
#include "palette.h"
#include "symbols.h"

#include <QFutureWatcher>
#include <QHideEvent>
#include <QPainter>
#include <QStyle>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

#include <stop_token>

namespace brimly {

namespace {

constexpr const char* kPlaceholderSymbol = "photo";
constexpr qreal kPlaceholderSize = 48;


QImage decodePreview(const std::filesystem::path& url, std::stop_token stop) {
    try {
        return imageFromPreview(ImageFitter::preview(url, BoundedPreview::kMaxEdge, stop));
    } catch (...) {
        // Undecodable, refused or cancelled: no image.
        return {};
    }
}

} // namespace

struct BoundedPreview::Load {
    std::stop_source stop;
    QFutureWatcher<QImage>* watcher = nullptr; // deleted later, never inside its own signal
};

BoundedPreview::BoundedPreview(QWidget* parent) : QWidget(parent) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

BoundedPreview::BoundedPreview(const std::filesystem::path& url, QWidget* parent)
    : BoundedPreview(parent) {
    url_ = url;
    setAccessibleName(QString::fromStdString(url_.filename().string()));
}

BoundedPreview::~BoundedPreview() {
    cancelLoad();
}

void BoundedPreview::setUrl(const std::filesystem::path& url) {
    if (url == url_ && (loaded_ || loading_))
        return;
    cancelLoad();
    url_ = url;
    loaded_ = false;
    setAccessibleName(QString::fromStdString(url_.filename().string()));
    setImage({});
    if (isVisible())
        startLoad();
}

void BoundedPreview::reload() {
    cancelLoad();
    loaded_ = false;
    setImage({});
    if (isVisible())
        startLoad();
}

void BoundedPreview::setPlaceholderAlignment(Qt::Alignment alignment) {
    placeholderAlignment_ = alignment;
    update();
}

void BoundedPreview::startLoad() {
    cancelLoad();
    setImage({});
    if (url_.empty()) {
        loaded_ = true;
        emit loadFinished();
        return;
    }
    const std::uint64_t generation = ++generation_;
    load_ = std::make_unique<Load>();
    load_->watcher = new QFutureWatcher<QImage>(this);
    loading_ = true;
    connect(load_->watcher, &QFutureWatcherBase::finished, this, [this, generation] {
        if (generation != generation_ || !load_ || load_->stop.stop_requested())
            return; // superseded: a newer load or a cancel came first
        QImage image = load_->watcher->result();
        finishLoad();
        loaded_ = true;
        setImage(std::move(image));
        emit loadFinished();
    });
    // The task gets copies of everything it needs and nothing of the widget.
    load_->watcher->setFuture(QtConcurrent::run(QThreadPool::globalInstance(), decodePreview, url_,
                                                load_->stop.get_token()));
}

void BoundedPreview::cancelLoad() {
    ++generation_;
    if (load_) {
        // The task runs on until its next cancellation check; its result is dropped.
        load_->stop.request_stop();
        finishLoad();
    }
}

void BoundedPreview::finishLoad() {
    if (load_) {
        load_->watcher->disconnect(this);
        load_->watcher->deleteLater();
        load_.reset();
    }
    loading_ = false;
}

void BoundedPreview::setImage(QImage image) {
    const bool changed = !image.isNull() || !image_.isNull();
    image_ = std::move(image);
    scaled_ = QPixmap();
    if (changed) {
        update();
        emit imageChanged();
    }
}

QRectF BoundedPreview::imageRect() const {
    if (image_.isNull() || width() <= 0 || height() <= 0)
        return {};
    QSizeF fitted = QSizeF(image_.size()).scaled(QSizeF(size()), Qt::KeepAspectRatio);
    return QRectF(QPointF((width() - fitted.width()) / 2, (height() - fitted.height()) / 2),
                  fitted);
}

QSize BoundedPreview::sizeHint() const {
    return QSize(480, 320);
}

QSize BoundedPreview::minimumSizeHint() const {
    return QSize(qRound(kPlaceholderSize), qRound(kPlaceholderSize));
}

void BoundedPreview::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (image_.isNull()) {
        const QSize natural(qRound(kPlaceholderSize), qRound(kPlaceholderSize));
        const QRect box =
            QStyle::alignedRect(layoutDirection(), placeholderAlignment_, natural, rect());
        paintSymbol(painter, box, kPlaceholderSymbol, kPlaceholderSize, QFont::Normal,
                    Palette::muted());
        return;
    }
    const QRectF target = imageRect();
    const qreal dpr = devicePixelRatioF();
    const QSize device = (target.size() * dpr).toSize();
    if (device.isEmpty())
        return;
    if (scaled_.isNull() || scaled_.size() != device) {
        // Scale once per size, smoothly; repaints then just copy the pixmap.
        scaled_ = QPixmap::fromImage(
            image_.scaled(device, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        scaled_.setDevicePixelRatio(dpr);
    }
    painter.drawPixmap(target.topLeft(), scaled_);
}

void BoundedPreview::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!loaded_ && !loading_)
        startLoad();
}

void BoundedPreview::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    // Hidden by the application (not by minimising the window): stop loading; the load starts
    // again when the widget is shown.
    if (loading_ && !event->spontaneous())
        cancelLoad();
}

} // namespace brimly
