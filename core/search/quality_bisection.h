// SPDX-License-Identifier: GPL-3.0-or-later
// The JPEG quality search's one bisection rule, shared by the search and by the encodings it
// starts ahead of need: both must visit the same qualities in the same order, or what runs
// ahead would guess encodings the search never asks for.
#pragma once

#include <utility>
#include <vector>

namespace brimly {

/// The quality tried first, and the floor tried when it does not fit.
constexpr double firstQuality = 0.94;
constexpr double qualityFloor = 0.45;
/// Every bisection runs this many steps.
constexpr int bisectionSteps = 9;

/// A range of qualities being bisected: `low` fits (or is where the range starts), `high` does
/// not (or is the top of what may be reached).
struct QualityRange {
    double low = 0;
    double high = 0;

    /// The quality the next step tries.
    double mid() const { return (low + high) / 2; }
    /// The range left once mid() is known to fit or not.
    QualityRange after(bool midFits) const {
        return midFits ? QualityRange{mid(), high} : QualityRange{low, mid()};
    }
};

/// The midpoints the first `depth` steps below `range` may visit, level by level.
inline std::vector<double> midpoints(QualityRange range, int depth) {
    std::vector<double> mids;
    std::vector<QualityRange> level{range};
    for (int d = 0; d < depth; ++d) {
        std::vector<QualityRange> next;
        for (const QualityRange& r : level) {
            mids.push_back(r.mid());
            next.push_back(r.after(false));
            next.push_back(r.after(true));
        }
        level = std::move(next);
    }
    return mids;
}

/// Runs the bisection of `range`: each step calls `tryMid(range, stepsLeft)`, which says
/// whether `range.mid()` fits, and narrows the range by the answer. Returns the range left;
/// its `low` is the highest quality found to fit (or the start when none did).
template <typename TryMid> QualityRange bisectQuality(QualityRange range, TryMid&& tryMid) {
    for (int step = 0; step < bisectionSteps; ++step)
        range = range.after(tryMid(range, bisectionSteps - step));
    return range;
}

} // namespace brimly
