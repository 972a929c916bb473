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
#include <QRect>

#include <deque>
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
    /// When not 0, a first look drawn with its longest side at least this many pixels (the
    /// picture's at the view's fitted zoom, in device pixels) comes ahead of the whole pair.
    qint64 previewEdge = 0;
    /// Otherwise, when not empty, the part of the copy in view (in its pixels) comes first, at
    /// full size. Both for flexible copies drawn at the copy's size only.
    QRect region;
};

/// What one compare load found.
struct ComparePictures {
    Uuid id;
    QByteArray digest; ///< of the copy decoded
    bool ownSize = false;
    bool reduced = false; ///< a first look, smaller (see CompareRequest::previewEdge)
    QRect region;         ///< when not empty, the part of the copy these pictures hold
    qint64 copyWidth = 0; ///< the copy's pixel size, whatever size its picture is decoded at
    qint64 copyHeight = 0;
    /// A first look or a part, ahead of the whole pair.
    bool isFirst() const { return reduced || !region.isEmpty(); }
    /// Pictures at the copy's pixel size and whole, as the differences are measured on.
    bool isWhole() const { return !copy.isNull() && !isFirst(); }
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
/// kept. A new load or cancel() drops what is under way. One piece of work runs at a time, the
/// next once the last has ended (a dropped one runs to its next stop first), so that the first
/// pictures have the machine to themselves and no more than one whole pair is ever decoded or
/// measured. Main thread only.
class CompareLoader : public QObject {
  public:
    /// Decodes how much of one request the detail asks for.
    using Load = std::function<ComparePictures(const CompareRequest&, std::stop_token,
                                               const PictureDetail&)>;

    /// The longest side the original is decoded at when shown at its own size.
    static constexpr qint64 ownSizeLimit = FitSettings::uncappedLongestSide;
    /// Tiles of this many copy pixels are compared.
    static constexpr int tileSize = 64;

    /// Loads through `load` (loadWith() of the model's engine in the window).
    explicit CompareLoader(Load load, QObject* parent = nullptr);
    ~CompareLoader() override;

    /// The decodes of one request through `engine`, on the calling thread: the copy is read
    /// back and checked as a save does (checkedCopy()) and decoded from those bytes,
    /// beside the original's decode, both as much as `detail` asks for.
    static ComparePictures loadWith(const FitEngine& engine, const CompareRequest& request,
                                    std::stop_token stop, const PictureDetail& detail = {});
    /// What load() gives `request` ahead of its whole pair, if anything: a first look or the
    /// part in view.
    static std::optional<PictureDetail> firstDetail(const CompareRequest& request);

    /// Hands `done` the first pictures when there are any, then the whole pair.
    void load(const CompareRequest& request, std::function<void(const ComparePictures&)> done);
    /// The differences of the pictures' copy from their original (same size), measured on the
    /// pool the first time for each copy digest and then taken from what is kept.
    void measure(const ComparePictures& pictures, std::function<void(const TileDifferences&)> done);
    void cancel();
    bool isLoading() const { return running_ > 0 || !queue_.empty(); }

  private:
    /// Queues `work`, to run once what runs before it has ended.
    template <typename T>
    void run(std::function<T(std::stop_token)> work, std::function<void(const T&)> done);
    void startNext();

    Load load_;
    std::shared_ptr<std::stop_source> stop_;
    int running_ = 0; // dropped work too, until it ends
    std::deque<std::function<void()>> queue_;
    QHash<QByteArray, TileDifferences> measured_;
};

} // namespace brimly
