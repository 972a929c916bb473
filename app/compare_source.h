// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures the compare view shows: a fitted copy decoded from its checked bytes beside its
// original drawn the same way, and where the two differ most.
#pragma once

#include "fit_engine.h"
#include "image_item.h"
#include "tile_difference.h"

#include <QByteArray>
#include <QHash>
#include <QImage>
#include <QObject>

#include <functional>
#include <memory>
#include <optional>
#include <stop_token>

namespace brimly {

/// One item as the compare view asks for it.
struct CompareRequest {
    Uuid id;
    QString source;
    CropPosition crop;
    WorkingCopy copy;
    FitSettings settings;
    /// The original at its own size (its longest side at most ownSizeLimit) rather than drawn
    /// at the copy's pixel size.
    bool ownSize = false;
    /// When not 0, a first pair drawn with its longest side at most this many pixels comes
    /// ahead of the full-size pair, for the view's fitted zoom (flexible copies drawn at the
    /// copy's size only).
    qint64 previewEdge = 0;
};

/// What one compare load found.
struct ComparePictures {
    Uuid id;
    QByteArray digest; ///< of the copy decoded
    bool ownSize = false;
    bool reduced = false; ///< a first, smaller pair (see CompareRequest::previewEdge)
    qint64 copyWidth = 0; ///< the copy's pixel size, whatever size its picture is decoded at
    qint64 copyHeight = 0;
    QImage copy;     ///< the copy's own pixels, decoded from its bytes as a save reads them
    QImage original; ///< the source at the copy's pixel size (and frame), or at its own size
    qint64 sourceWidth = 0;
    qint64 sourceHeight = 0;
    int quality = 0;              ///< a JPEG copy's quality 1–100; 0 for a PNG
    std::optional<QString> error; ///< why there are no pictures (never set when cancelled)
    bool cancelled = false;
};

/// One 8-bit grey sample per pixel of `image`, composed over white.
LumaPlane lumaOf(const QImage& image);

/// Decodes compare pictures on the global thread pool and hands each outcome to `done` on the
/// loader's thread; the differences of a copy from its original are measured once per copy and
/// kept. A new load or cancel() drops what is under way. Main thread only.
class CompareLoader : public QObject {
  public:
    /// Decodes one request; the last argument is the reduced pair's longest side, or 0.
    using Load = std::function<ComparePictures(const CompareRequest&, std::stop_token, qint64)>;

    /// The longest side the original is decoded at when shown at its own size.
    static constexpr qint64 ownSizeLimit = FitSettings::uncappedLongestSide;
    /// Tiles of this many copy pixels are compared.
    static constexpr int tileSize = 64;

    /// Loads through `load` (loadWith() of the model's engine in the window).
    explicit CompareLoader(Load load, QObject* parent = nullptr);
    ~CompareLoader() override;

    /// The decodes of one request through `engine`, on the calling thread: the copy is read
    /// back and checked as a save does (checkedCopy()) and decoded from those bytes,
    /// beside the original's decode. With `maxEdge` other than 0, the reduced pair.
    static ComparePictures loadWith(const FitEngine& engine, const CompareRequest& request,
                                    std::stop_token stop, qint64 maxEdge = 0);
    /// Whether load() gives `request` a reduced pair first.
    static bool loadsReducedFirst(const CompareRequest& request);

    /// Hands `done` the reduced pair first when there is one, then the full-size pair (in the
    /// order they finish: a reduced pair may come after the full one).
    void load(const CompareRequest& request, std::function<void(const ComparePictures&)> done);
    /// The differences of the pictures' copy from their original (same size), measured on the
    /// pool the first time for each copy digest and then taken from what is kept.
    void measure(const ComparePictures& pictures, std::function<void(const TileDifferences&)> done);
    void cancel();
    bool isLoading() const { return running_ > 0; }

  private:
    struct Job;
    template <typename T>
    void run(std::function<T(std::stop_token)> work, std::function<void(const T&)> done);

    Load load_;
    std::shared_ptr<std::stop_source> stop_;
    int running_ = 0;
    QHash<QByteArray, TileDifferences> measured_;
};

} // namespace brimly
