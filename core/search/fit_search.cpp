// SPDX-License-Identifier: GPL-3.0-or-later
// The fit's search over sizes and qualities. What it runs ahead of need on spare cores is in
// search_speculation.h.
#include "fit_search.h"

#include <algorithm>
#include <atomic>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <stop_token>
#include <utility>

#include "quality_bisection.h"
#include "search_speculation.h"
#include "search_strategy.h"

namespace brimly {

namespace {

using Kind = FitError::Kind;
using speculation::AttemptAhead;
using speculation::SpareCapacity;
using speculation::Trials;

std::atomic<SearchStrategy> currentStrategy{SearchStrategy::Speculative};

constexpr std::int64_t smallestUsefulSide = 64;
constexpr int maxSizeAttempts = 32;

// Guesses the midpoints the next `depth` bisection steps of `range` may visit, unless a plan
// has the next one under way.
void guessAhead(Trials& trials, QualityRange range, int depth) {
    if (trials.planCovers(range.mid()))
        return;
    for (const double mid : midpoints(range, depth))
        trials.guess(mid);
}

// How many bisection levels are guessed ahead of the one being encoded.
constexpr int guessDepth = 2;
// Above the first quality the bisection can only reach the six encoder qualities 95–100, and
// four levels visit every one of them: all are guessed at once, so that a climb takes one round
// of encodings on spare cores rather than one per level.
constexpr int climbGuessDepth = 4;

// The highest quality of `range` that fits: its `low` fits with `best`.
Trials::Bytes bisect(Trials& trials, Trials::Bytes best, QualityRange range,
                     const std::stop_token& stop) {
    bisectQuality(range, [&](QualityRange r, int stepsLeft) {
        checkCancelled(stop);
        guessAhead(trials, r, std::min(guessDepth + 1, stepsLeft));
        if (stepsLeft > 1)
            trials.alongside(r.mid(), trials.expectedAfter(r));
        auto bytes = trials.fits(r.mid());
        const bool fits = bytes != nullptr;
        if (fits)
            best = std::move(bytes);
        trials.abandonOutside(r.after(fits));
        return fits;
    });
    return best;
}

// The answer of one size attempt: the PNG encoding, or the highest JPEG quality that fits;
// nothing when even the floor does not. The first quality is taken as is when it fits and
// reaches the minimum; when it fits but stays under the minimum, the range between it and
// 1.0 is bisected; otherwise the range between floor and first quality is.
std::optional<std::vector<std::uint8_t>> searchAttempt(Trials& trials, const SearchTarget& target,
                                                       const std::stop_token& stop) {
    const bool png = target.png;
    if (auto first = trials.firstTry()) {
        if (png || std::int64_t(first->size()) >= target.minBytes)
            return *first;
        guessAhead(trials, QualityRange{firstQuality, 1.0}, climbGuessDepth);
        return *bisect(trials, std::move(first), QualityRange{firstQuality, 1.0}, stop);
    }
    if (png)
        return std::nullopt;
    guessAhead(trials, QualityRange{qualityFloor, firstQuality}, guessDepth);
    auto best = trials.fits(qualityFloor);
    if (!best)
        return std::nullopt;
    return *bisect(trials, std::move(best), QualityRange{qualityFloor, firstQuality}, stop);
}

// The next smaller size of a flexible search: 80 % of each side, truncated, at least 1 px.
// Nothing when it is below the smallest useful size or no longer shrinks.
std::optional<std::pair<int, int>> nextSize(int w, int h) {
    const int nw = std::max(1, w * 4 / 5);
    const int nh = std::max(1, h * 4 / 5);
    if (std::max(nw, nh) < smallestUsefulSide || (nw == w && nh == h))
        return std::nullopt;
    return std::pair{nw, nh};
}

// How many smaller sizes a flexible search draws and tries ahead of the current one.
constexpr int attemptsAhead = 3;

// Queues the sizes after `next` that a flexible search draws and tries ahead: the next one,
// then farther ones up to the lookahead depth, but farther only while the nearer ones found
// room, as they would hold memory for work that is needed later, if at all. `attempt` is the
// size attempt under way; none is queued beyond the last attempt.
void queueAhead(std::deque<AttemptAhead>& ahead, const codec::Image& base, std::pair<int, int> next,
                int attempt, const SearchTarget& target) {
    if (ahead.empty() && attempt + 1 < maxSizeAttempts)
        ahead.emplace_back(base, next, target);
    while (!ahead.empty() && ahead.back().started() && int(ahead.size()) < attemptsAhead &&
           attempt + 1 + int(ahead.size()) < maxSizeAttempts) {
        const auto further = nextSize(ahead.back().size().first, ahead.back().size().second);
        if (!further)
            break;
        ahead.emplace_back(base, *further, target);
    }
}

} // namespace

void setSearchStrategy(SearchStrategy strategy) {
    currentStrategy.store(strategy);
}
SearchStrategy searchStrategy() {
    return currentStrategy.load();
}

FitInProgress::FitInProgress() {
    SpareCapacity::shared().enterFit();
}

FitInProgress::~FitInProgress() {
    codec::setThreadWorkers(0);
    SpareCapacity::shared().leaveFit();
}

void FitInProgress::shareCores() {
    codec::setThreadWorkers(SpareCapacity::shared().workersPerFit());
}

namespace {

// A stop gives up the encodings under way at their next rows (a 100 MP encoding takes
// seconds), not only between them.
class EncodingStop {
  public:
    explicit EncodingStop(const std::stop_token& stop)
        : stopped_(std::make_shared<std::atomic<bool>>(stop.stop_requested())),
          callback_(stop, [flag = stopped_] { flag->store(true); }) {}
    std::shared_ptr<const std::atomic<bool>> flag() const { return stopped_; }

  private:
    std::shared_ptr<std::atomic<bool>> stopped_;
    std::stop_callback<std::function<void()>> callback_;
};

// searchAttempt(), where an encoding given up by the stop is a cancellation, never an answer
// or a verdict that the candidate does not fit.
std::optional<std::vector<std::uint8_t>>
attemptUnlessStopped(Trials& trials, const SearchTarget& target, const std::stop_token& stop) {
    std::optional<std::vector<std::uint8_t>> answer;
    try {
        answer = searchAttempt(trials, target, stop);
    } catch (const Trials::Abandoned&) {
        checkCancelled(stop);
        throw;
    }
    checkCancelled(stop);
    return answer;
}

} // namespace

SearchAnswer searchFrame(const codec::Image& frame, const SearchTarget& target,
                         const std::stop_token& stop) {
    const EncodingStop encodingStop(stop);
    Trials trials(frame, target, encodingStop.flag());
    checkCancelled(stop);
    trials.plan();
    if (auto answer = attemptUnlessStopped(trials, target, stop))
        return {std::move(*answer), frame.width(), frame.height()};
    // The encoder gave up on every try as soon as it passed the limit: encode the smallest one
    // once more, whole, so the message can say how far off the limit is.
    const auto smallest =
        speculation::encode(frame, target.png, qualityFloor, {}, target.pixelsPerInch);
    checkCancelled(stop);
    if (!smallest)
        fail(Kind::exactTargetUnreachable);
    throw FitError::exactTargetUnreachable(std::int64_t(smallest->size()), !target.png,
                                           frame.width(), frame.height());
}

SearchAnswer searchShrinking(const codec::Image& base, const SearchTarget& target,
                             const std::stop_token& stop) {
    // Every smaller candidate is drawn afresh from `base`; the next few are drawn and tried
    // ahead on spare cores while the current one is searched.
    const EncodingStop encodingStop(stop);
    auto trials = std::make_unique<Trials>(base, target, encodingStop.flag());
    std::deque<AttemptAhead> ahead;
    // However the search ends, every attempt ahead is given up before any is waited for.
    struct GiveUpAhead {
        std::deque<AttemptAhead>& ahead;
        ~GiveUpAhead() {
            for (AttemptAhead& attempt : ahead)
                attempt.abandon();
        }
    } giveUpAhead{ahead};
    for (int attempt = 0; attempt < maxSizeAttempts; ++attempt) {
        checkCancelled(stop);
        const int w = trials->candidate().width();
        const int h = trials->candidate().height();
        const std::optional<std::pair<int, int>> next = nextSize(w, h);
        // Smaller sizes are only worth drawing ahead when this one may fail, and farther ones
        // only while no size already queued is known to fit.
        const Trials::Outlook outlook = trials->plan();
        const bool fitsKnown = trials->knownToFit(target.png ? 1.0 : firstQuality) ||
                               std::any_of(ahead.begin(), ahead.end(),
                                           [](const AttemptAhead& a) { return a.knownToFit(); });
        if (next && !fitsKnown && outlook != Trials::Outlook::firstFits &&
            outlook != Trials::Outlook::bisection)
            queueAhead(ahead, base, ahead.empty() ? *next : ahead.back().size(), attempt, target);

        if (auto answer = attemptUnlessStopped(*trials, target, stop))
            return {std::move(*answer), w, h};
        if (!next)
            fail(Kind::targetUnreachable);
        std::unique_ptr<Trials> drawnAhead;
        if (!ahead.empty()) {
            drawnAhead = ahead.front().take();
            ahead.pop_front();
        }
        FitInProgress::shareCores();
        trials = drawnAhead
                     ? std::move(drawnAhead)
                     : std::make_unique<Trials>(
                           drawing([&] { return codec::resized(base, next->first, next->second); }),
                           target, encodingStop.flag());
    }
    fail(Kind::targetUnreachable);
}

} // namespace brimly
