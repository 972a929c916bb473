// SPDX-License-Identifier: GPL-3.0-or-later
#include "bounded_preview.h"

#include "palette.h"
#include "preview_loader.h"
#include "symbols.h"

#include <QHideEvent>
#include <QPainter>
#include <QStyle>
#include <QTimer>

#include <algorithm>
#include <utility>

namespace brimly {

namespace {

constexpr const char* placeholderSymbol = "photo";
// Used as the drawn size and also as the widget's minimum in both directions, so the symbol fits
// even in the smallest preview.
constexpr qreal placeholderSize = 48;

} // namespace

// Nothing is decoded here. The loader starts out on the global pool, and the first load waits for
// a url and for the widget to be shown.
BoundedPreview::BoundedPreview(FitEngine::Preview preview, QWidget* parent)
    : QWidget(parent), preview_(std::move(preview)), settle_(new QTimer(this)) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    settle_->setSingleShot(true);
    connect(settle_, &QTimer::timeout, this, &BoundedPreview::beginDecode);
    makeLoader(nullptr, 0);
}

// Pool and priority are given to a loader when it is built, so changing them means a new one. On
// the first call loader_ is null and the delete does nothing. The waiting flag is cleared because
// the old loader, whose end it waited for, is gone.
void BoundedPreview::makeLoader(QThreadPool* pool, int priority) {
    delete loader_; // its decodes still running end unheard
    waitingForIdle_ = false;
    loader_ = new PreviewLoader(preview_, pool, priority, this);
    // Called when the loader has come to rest. The exchange clears the flag first, so one wait
    // leads to one start. If the settle timer still runs, the start is left to it.
    loader_->setIdleHandler([this] {
        if (std::exchange(waitingForIdle_, false) && loading_ && !settle_->isActive())
            beginDecode();
    });
}

// cancelLoad() clears loading_, so its value is kept beforehand. A hidden widget does not restart
// here; showEvent() does it later, on the new pool.
void BoundedPreview::setLoadPool(QThreadPool* pool, int priority) {
    const bool wasLoading = loading_;
    cancelLoad();
    makeLoader(pool, priority);
    if (wasLoading && isVisible())
        startLoad();
}

// Negative values count as 0. The timer is stopped before the decode begins, so it cannot start a
// second one. Another positive value leaves a running wait as it is and applies from the next
// load.
void BoundedPreview::setLoadDelay(int ms) {
    loadDelayMs_ = std::max(0, ms);
    if (loadDelayMs_ == 0 && settle_->isActive()) {
        settle_->stop();
        beginDecode();
    }
}

void BoundedPreview::setStandIn(const QImage& image) {
    if (image.cacheKey() == standIn_.cacheKey() && image.isNull() == standIn_.isNull())
        return;
    standIn_ = image;
    if (image_.isNull())
        update();
}

// The url is stored without starting a load; showEvent() does that, since neither loaded_ nor
// loading_ is set.
BoundedPreview::BoundedPreview(FitEngine::Preview preview, const std::filesystem::path& url,
                               QWidget* parent)
    : BoundedPreview(std::move(preview), parent) {
    url_ = url;
    setAccessibleName(QString::fromStdString(url_.filename().string()));
}

BoundedPreview::~BoundedPreview() {
    cancelLoad();
}

// The same url does nothing once it is loaded or loading, so the owner can call this on each
// refresh. The old load is cancelled before url_ changes, so its result cannot appear under the
// new name.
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

// An empty url counts as a load that finished without an image: loadFinished() comes at once and
// loaded_ keeps showEvent() from trying again.
void BoundedPreview::startLoad() {
    cancelLoad();
    setImage({});
    if (url_.empty()) {
        loaded_ = true;
        Q_EMIT loadFinished();
        return;
    }
    loading_ = true;
    if (loadDelayMs_ > 0)
        settle_->start(loadDelayMs_);
    else
        beginDecode();
}

// Reached directly, from the settle timer or from the idle handler, hence the test that a load is
// still wanted.
void BoundedPreview::beginDecode() {
    if (!loading_)
        return;
    // Cancelling does not end a decode at once. The flag makes the idle handler come back here
    // when it has ended, which keeps one widget to one decode at a time.
    if (loader_->isWorking()) {
        waitingForIdle_ = true; // the decode cut short ends first
        return;
    }
    // Undecodable, refused or cancelled: no image.
    loader_->load(url_, previewEdge, [this](const PreviewOutcome& outcome) {
        // Both flags are settled before the signals go out, so a slot that asks isLoading() gets
        // the finished state.
        loading_ = false;
        loaded_ = true;
        setImage(outcome.image);
        Q_EMIT loadFinished();
    });
}

void BoundedPreview::cancelLoad() {
    // The decode runs on until its next cancellation check; its result is dropped.
    settle_->stop();
    waitingForIdle_ = false;
    loader_->cancel();
    loading_ = false;
}

// The scaled pixmap belongs to the old picture and is dropped with it. Replacing no image by no
// image sends no signal, as when setUrl() and then startLoad() both clear it.
void BoundedPreview::setImage(QImage image) {
    const bool changed = !image.isNull() || !image_.isNull();
    image_ = std::move(image);
    scaled_ = QPixmap();
    if (changed) {
        update();
        Q_EMIT imageChanged();
    }
}

// An image of 1600 by 1200 in a widget of 568 by 260 is limited by the height: it becomes about
// 346.7 by 260 and starts at x = 110.7. Smaller images are enlarged in the same way.
QRectF BoundedPreview::fitted(QSize image) const {
    if (image.isEmpty() || width() <= 0 || height() <= 0)
        return {};
    QSizeF fitted = QSizeF(image).scaled(QSizeF(size()), Qt::KeepAspectRatio);
    return QRectF(QPointF((width() - fitted.width()) / 2, (height() - fitted.height()) / 2),
                  fitted);
}

QRectF BoundedPreview::imageRect() const {
    return image_.isNull() ? QRectF() : fitted(image_.size());
}

QSize BoundedPreview::sizeHint() const {
    return QSize(480, 320);
}

QSize BoundedPreview::minimumSizeHint() const {
    return QSize(qRound(placeholderSize), qRound(placeholderSize));
}

void BoundedPreview::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const qreal dpr = devicePixelRatioF();
    if (image_.isNull() && !standIn_.isNull()) {
        // Drawn filtered as it is painted: the stand-in changes with every image a run passes,
        // so a smooth rescale of it would cost more than it is on screen.
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(fitted(standIn_.size()), standIn_);
        return;
    }
    if (image_.isNull()) {
        const QSize natural(qRound(placeholderSize), qRound(placeholderSize));
        // The alignment is resolved with the layout direction, so a leading or trailing placement
        // is mirrored for right-to-left reading.
        const QRect box =
            QStyle::alignedRect(layoutDirection(), placeholderAlignment_, natural, rect());
        paintSymbol(painter, box, placeholderSymbol, placeholderSize, QFont::Normal,
                    Palette::muted());
        return;
    }
    const QRectF target = imageRect();
    // The size in device pixels: 346.7 by 260 at a ratio of 2 gives 693 by 520. Scaling to this
    // size keeps the picture sharp on a dense screen.
    const QSize device = (target.size() * dpr).toSize();
    if (device.isEmpty())
        return;
    // The cached pixmap is made again after a new size or pixel ratio, and after setImage() has
    // emptied it.
    if (scaled_.isNull() || scaled_.size() != device) {
        // Scale once per size, smoothly; repaints then just copy the pixmap.
        scaled_ = QPixmap::fromImage(
            image_.scaled(device, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        scaled_.setDevicePixelRatio(dpr);
    }
    painter.drawPixmap(target.topLeft(), scaled_);
}

// Starts the first load, and one that hideEvent() cancelled. A finished load is not repeated, even
// if it gave no image.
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
