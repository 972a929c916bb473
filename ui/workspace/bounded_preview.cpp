#include "bounded_preview.h"

#include "palette.h"
#include "preview_loader.h"
#include "symbols.h"

#include <QHideEvent>
#include <QPainter>
#include <QStyle>

namespace brimly {

namespace {

constexpr const char* placeholderSymbol = "photo";
constexpr qreal placeholderSize = 48;

} // namespace

BoundedPreview::BoundedPreview(FitEngine::Preview preview, QWidget* parent)
    : QWidget(parent), loader_(new PreviewLoader(std::move(preview), nullptr, 0, this)) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

BoundedPreview::BoundedPreview(FitEngine::Preview preview, const std::filesystem::path& url,
                               QWidget* parent)
    : BoundedPreview(std::move(preview), parent) {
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
        Q_EMIT loadFinished();
        return;
    }
    loading_ = true;
    // Undecodable, refused or cancelled: no image.
    loader_->load(url_, previewEdge, [this](const PreviewOutcome& outcome) {
        loading_ = false;
        loaded_ = true;
        setImage(outcome.image);
        Q_EMIT loadFinished();
    });
}

void BoundedPreview::cancelLoad() {
    // The decode runs on until its next cancellation check; its result is dropped.
    loader_->cancel();
    loading_ = false;
}

void BoundedPreview::setImage(QImage image) {
    const bool changed = !image.isNull() || !image_.isNull();
    image_ = std::move(image);
    scaled_ = QPixmap();
    if (changed) {
        update();
        Q_EMIT imageChanged();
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
    return QSize(qRound(placeholderSize), qRound(placeholderSize));
}

void BoundedPreview::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (image_.isNull()) {
        const QSize natural(qRound(placeholderSize), qRound(placeholderSize));
        const QRect box =
            QStyle::alignedRect(layoutDirection(), placeholderAlignment_, natural, rect());
        paintSymbol(painter, box, placeholderSymbol, placeholderSize, QFont::Normal,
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
