// SPDX-License-Identifier: GPL-3.0-or-later
// A large preview of one image file, decoded in the background at a bounded size.
#pragma once

#include "fit_engine.h"

#include <QImage>
#include <QPixmap>
#include <QWidget>

class QThreadPool;
class QTimer;

#include <cstdint>
#include <filesystem>

namespace brimly {

class PreviewLoader;

/// Shows the image at `url` as large as the widget allows, scaled to fit with its proportions
/// kept and centred; while there is no image (loading, or the file cannot be decoded) it shows
/// the "photo" symbol (48, muted) at its natural size, placed by placeholderAlignment().
///
/// Loading starts when the widget is first shown and whenever the url changes: the image is
/// dropped at once, and `preview(url, 1600)` runs on the global thread pool (a PreviewLoader),
/// or on the pool setLoadPool() names. A new url, hiding or destroying the widget cancels the
/// load under way (cooperatively: a decode in progress finishes and its result is dropped); a
/// stale result never replaces a newer one. One widget decodes one preview at a time: a new
/// decode waits until the one cut short has ended.
///
/// While the url changes quickly (a fit run moving from image to image) the owner may set a
/// load delay, so that only a url that stays that long is decoded, and a stand-in image (the
/// item's thumbnail), drawn where the preview will be until it has loaded. Main thread only.
class BoundedPreview : public QWidget {
    Q_OBJECT
  public:
    /// Decodes through `preview`, normally the model's engine (AppModel::engine()).
    explicit BoundedPreview(FitEngine::Preview preview, QWidget* parent = nullptr);
    BoundedPreview(FitEngine::Preview preview, const std::filesystem::path& url,
                   QWidget* parent = nullptr);
    ~BoundedPreview() override;

    const std::filesystem::path& url() const { return url_; }
    /// Shows `url` from now on; a different url restarts loading (see the class comment).
    void setUrl(const std::filesystem::path& url);

    /// Loads the current url again (for a file rewritten in place), dropping the image at once.
    void reload();

    /// Decodes on `pool` at queue `priority` from now on (the global pool when null).
    void setLoadPool(QThreadPool* pool, int priority);
    /// A load starts only once the url has stayed this long, in ms (0, the default: at once).
    /// Setting 0 while a load waits starts it now.
    void setLoadDelay(int ms);
    int loadDelay() const { return loadDelayMs_; }
    /// Drawn, fitted like the preview, while there is no preview; null: the placeholder.
    void setStandIn(const QImage& image);
    const QImage& standIn() const { return standIn_; }

    /// The loaded preview, or a null image while absent.
    const QImage& image() const { return image_; }
    bool hasImage() const { return !image_.isNull(); }
    /// A load for the current url is under way (or waits for its delay or the previous decode).
    bool isLoading() const { return loading_; }

    /// Where the placeholder symbol sits (centred by default).
    Qt::Alignment placeholderAlignment() const { return placeholderAlignment_; }
    void setPlaceholderAlignment(Qt::Alignment alignment);

    /// The rectangle the image is drawn in: fitted into the widget, proportions kept, centred.
    /// Empty while there is no image.
    QRectF imageRect() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    /// Longest side of the decoded preview.
    static constexpr std::int64_t previewEdge = 1600;

  Q_SIGNALS:
    /// The image was set or dropped.
    void imageChanged();
    /// The load for the current url finished (with an image, or without one).
    void loadFinished();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

  private:
    void startLoad();
    void beginDecode();
    void cancelLoad();
    void setImage(QImage image);
    QRectF fitted(QSize image) const;
    void makeLoader(QThreadPool* pool, int priority);

    FitEngine::Preview preview_;
    std::filesystem::path url_;
    QImage image_;
    mutable QPixmap scaled_;
    QImage standIn_;
    bool loaded_ = false;         // the current url's load has finished
    bool loading_ = false;        // the current url's load is under way or waiting to start
    bool waitingForIdle_ = false; // the load waits for a decode cut short to end
    int loadDelayMs_ = 0;
    QTimer* settle_;
    PreviewLoader* loader_ = nullptr;
    Qt::Alignment placeholderAlignment_ = Qt::AlignCenter;
};

} // namespace brimly
