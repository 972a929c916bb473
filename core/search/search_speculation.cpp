// SPDX-License-Identifier: GPL-3.0-or-later
#include "search_speculation.h"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <future>
#include <map>
#include <memory>
#include <stdexcept>
#include <utility>

#include "machine.h"
#include "search_strategy.h"

namespace brimly::speculation {

namespace {

// A progressive JPEG encoder holds every coefficient of the image until it finishes (about
// three bytes a pixel), so extra encodings of large images multiply the memory a fit needs:
// above 24 megapixels only one, beside the search's own, and pixels in flight limited by the
// machine's memory, from 48 megapixels (two guesses of the largest size) up to 192 with 12 GB
// or more.
constexpr std::int64_t maxPixelsPerGuess = 24'000'000;
constexpr std::int64_t minPixelsInFlight = 48'000'000;
constexpr std::int64_t maxPixelsInFlightCap = 192'000'000;

std::int64_t pixelsInFlightFor(std::int64_t memoryBytes) {
    return std::clamp(memoryBytes / 64, minPixelsInFlight, maxPixelsInFlightCap);
}

// Candidates from this many pixels on are planned: below it, one encoding takes so little
// time that guessing blindly costs no more than sampling.
constexpr std::int64_t minPlannedPixels = 2'000'000;
constexpr int minIdleCores = 4;
constexpr std::int64_t eagerPixels = 8'000'000;

} // namespace

std::optional<std::vector<std::uint8_t>> encode(const codec::Image& image, bool png, double quality,
                                                const codec::EncodeLimits& limits,
                                                int pixelsPerInch) {
    return drawing([&] {
        return png ? codec::encodePng(image, limits, pixelsPerInch)
                   : codec::encodeJpeg(image, quality, limits, pixelsPerInch);
    });
}

SpareCapacity& SpareCapacity::shared() {
    static SpareCapacity instance;
    return instance;
}

void SpareCapacity::enterFit() {
    busy_.fetch_add(1);
    fits_.fetch_add(1);
}

void SpareCapacity::leaveFit() {
    fits_.fetch_sub(1);
    busy_.fetch_sub(1);
}

bool SpareCapacity::tryClaim(std::int64_t pixels, bool oneLarge) {
    const bool large = pixels > maxPixelsPerGuess;
    if (large && (!oneLarge || largeGuesses_.exchange(1) != 0))
        return false;
    if (!claim(pixels)) {
        if (large)
            largeGuesses_.store(0);
        return false;
    }
    return true;
}

void SpareCapacity::release(std::int64_t pixels) {
    pixels_.fetch_sub(pixels);
    busy_.fetch_sub(1);
    if (pixels > maxPixelsPerGuess)
        largeGuesses_.store(0);
}

bool SpareCapacity::claim(std::int64_t pixels) {
    int busy = busy_.load();
    do {
        if (busy >= cores_)
            return false;
    } while (!busy_.compare_exchange_weak(busy, busy + 1));
    std::int64_t used = pixels_.load();
    do {
        if (used + pixels > maxPixelsInFlight_) {
            busy_.fetch_sub(1);
            return false;
        }
    } while (!pixels_.compare_exchange_weak(used, used + pixels));
    return true;
}

SpareCapacity::SpareCapacity()
    : cores_(usableCores()), maxPixelsInFlight_(pixelsInFlightFor(physicalMemory())) {}

bool SpareCapacity::oneAtATime(std::int64_t pixels) {
    return pixels > maxPixelsPerGuess;
}

Trials::Trials(codec::Image candidate, const SearchTarget& target,
               std::shared_ptr<const std::atomic<bool>> abandonAll)
    : candidate_(std::move(candidate)), png_(target.png), targetBytes_(target.targetBytes),
      pixelsPerInch_(target.pixelsPerInch), abandonAll_(std::move(abandonAll)),
      sequential_(searchStrategy() == SearchStrategy::Sequential),
      pixels_(std::int64_t(candidate_.width()) * candidate_.height()) {}

Trials::~Trials() {
    for (auto& [q, trial] : trials_)
        trial->abandon.store(true);
    for (auto& [q, trial] : trials_)
        if (trial->running.valid())
            trial->running.wait();
}

bool Trials::guess(double quality) {
    const int q = codec::jpegQuality(quality);
    if (sequential_)
        return false;
    if (trials_.count(q))
        return true;
    if (!SpareCapacity::shared().tryClaim(pixels_, true))
        return false;
    auto trial = std::make_shared<Trial>();
    // The task sees the trial through a plain reference: the trial owns the task's future,
    // and this object waits for every task before the trials go.
    trial->running = std::async(std::launch::async, [this, quality, &abandon = trial->abandon] {
        struct Release {
            std::int64_t pixels;
            ~Release() { SpareCapacity::shared().release(pixels); }
        } release{pixels_};
        return run(quality, abandon);
    });
    trials_.emplace(q, std::move(trial));
    return true;
}

Trials::Bytes Trials::firstTry() {
    if (png_)
        return fits(1.0);
    if (!planCovers(firstQuality))
        guess(qualityFloor);
    else if (firstExpectedOver())
        alongside(firstQuality, qualityFloor);
    return fits(firstQuality);
}

Trials::Outlook Trials::plan() {
    // The sample is measured on idle cores, and the plan needs more of them to run. A
    // candidate drawn and tried ahead already has its first encodings under way.
    if (png_ || sequential_ || pixels_ < minPlannedPixels || !trials_.empty() ||
        SpareCapacity::shared().idleCores() < minIdleCores || !guess(firstQuality))
        return Outlook::unknown;
    try {
        const auto sample = codec::sampleRows(candidate_);
        if (!sample)
            return Outlook::unknown;
        SampleEstimate estimate(*sample, targetBytes_);
        // What the sample measured stays for pairing encodings later; the sample goes.
        struct Keep {
            const SampleEstimate& estimate;
            std::map<int, double>& sizes;
            ~Keep() { sizes = estimate.sizes(); }
        } keep{estimate, estimated_};
        planned_ = true;
        // The sample is measured at the first quality and the floor, and on large
        // candidates at the first three bisection levels too: a round of sample encodings
        // saved is worth more there than the ones that turn out not to be needed.
        std::vector<double> first{firstQuality, qualityFloor};
        if (pixels_ >= eagerPixels) {
            const std::vector<double> levels =
                midpoints(QualityRange{qualityFloor, firstQuality}, 3);
            first.insert(first.end(), levels.begin(), levels.end());
        }
        estimate.measure(first);
        if (estimate.verdict(firstQuality, SampleEstimate::outlookMargin) == Verdict::fits)
            return Outlook::firstFits;
        guess(qualityFloor);
        const Verdict floor = estimate.verdict(qualityFloor, SampleEstimate::outlookMargin);
        if (floor == Verdict::over)
            return Outlook::floorMayFail;
        walk(estimate, QualityRange{qualityFloor, firstQuality}, bisectionSteps);
        return floor == Verdict::fits ? Outlook::bisection : Outlook::floorMayFail;
    } catch (const std::runtime_error&) {
        // A sample that cannot be encoded (CodecError), or no thread to measure it on
        // (std::system_error), only means that nothing more is planned.
        return planned_ ? Outlook::floorMayFail : Outlook::unknown;
    }
}

bool Trials::knownToFit(double quality) const {
    const auto trial = trials_.find(codec::jpegQuality(quality));
    return trial != trials_.end() && trial->second->done && trial->second->outcome.bytes;
}

bool Trials::planCovers(double quality) const {
    return planned_ && trials_.count(codec::jpegQuality(quality)) != 0;
}

void Trials::alongside(double running, std::optional<double> next) {
    if (!next || !SpareCapacity::oneAtATime(pixels_))
        return;
    const int q = codec::jpegQuality(*next);
    const auto under = trials_.find(codec::jpegQuality(running));
    if (q == codec::jpegQuality(running) || trials_.count(q) || under == trials_.end() ||
        under->second->done || !under->second->running.valid())
        return;
    auto trial = std::make_shared<Trial>();
    try {
        trial->outcome = run(*next, trial->abandon);
    } catch (const std::exception&) {
        return;
    }
    if (trial->outcome.abandoned)
        return;
    trial->done = true;
    trials_.emplace(q, std::move(trial));
}

std::optional<double> Trials::expectedAfter(QualityRange range) const {
    const auto size = estimated_.find(codec::jpegQuality(range.mid()));
    if (size == estimated_.end())
        return std::nullopt;
    return range.after(size->second <= double(targetBytes_)).mid();
}

bool Trials::firstExpectedOver() const {
    const auto size = estimated_.find(codec::jpegQuality(firstQuality));
    return size != estimated_.end() && size->second > double(targetBytes_);
}

Trials::Bytes Trials::fits(double quality) {
    const int q = codec::jpegQuality(quality);
    auto& trial = trials_[q];
    if (!trial || sequential_)
        trial = std::make_shared<Trial>();
    if (trial->running.valid()) {
        trial->outcome = trial->running.get();
        trial->done = !trial->outcome.abandoned;
    }
    if (!trial->done) {
        trial->abandon.store(false); // a guess given up earlier is needed after all
        trial->outcome = run(quality, trial->abandon);
        if (trial->outcome.abandoned)
            throw Abandoned();
        trial->done = true;
    }
    return trial->outcome.bytes;
}

void Trials::abandonOutside(QualityRange range) {
    const int lowQ = codec::jpegQuality(range.low);
    const int highQ = codec::jpegQuality(range.high);
    for (auto& [q, trial] : trials_)
        if ((q < lowQ || q > highQ) && trial->running.valid())
            trial->abandon.store(true);
}

void Trials::SampleEstimate::measure(const std::vector<double>& qualities) {
    std::vector<std::pair<int, std::future<double>>> running;
    for (const double quality : qualities) {
        const int q = codec::jpegQuality(quality);
        if (sizes_.count(q) || std::any_of(running.begin(), running.end(),
                                           [q](const auto& r) { return r.first == q; }))
            continue;
        running.emplace_back(q, std::async(std::launch::async, [this, quality] {
                                 const auto bytes = codec::encodeJpeg(sample_.image, quality);
                                 return double(bytes ? bytes->size() : 0) / sample_.fraction;
                             }));
    }
    // Every encoding is waited for before any error is passed on.
    std::exception_ptr error;
    for (auto& [q, size] : running) {
        try {
            sizes_[q] = size.get();
        } catch (...) {
            error = std::current_exception();
        }
    }
    if (error)
        std::rethrow_exception(error);
}

Trials::Verdict Trials::SampleEstimate::verdict(double quality, double margin) const {
    const auto measured = sizes_.find(codec::jpegQuality(quality));
    if (measured == sizes_.end())
        return Verdict::close;
    const double size = measured->second;
    const double limit = double(targetBytes_);
    if (size <= limit * (1 - margin))
        return Verdict::fits;
    if (size > limit * (1 + margin))
        return Verdict::over;
    return Verdict::close;
}

void Trials::walk(SampleEstimate& estimate, QualityRange range, int steps) {
    for (;;) {
        std::vector<double> unmeasured;
        follow(estimate, range, steps, unmeasured);
        if (unmeasured.empty())
            return;
        estimate.measure(unmeasured);
    }
}

void Trials::follow(const SampleEstimate& estimate, QualityRange range, int steps,
                    std::vector<double>& unmeasured) {
    if (steps == 0)
        return;
    const double mid = range.mid();
    guess(mid);
    if (!estimate.measured(mid)) {
        const std::vector<double> levels = midpoints(range, std::min(steps, 3));
        unmeasured.insert(unmeasured.end(), levels.begin(), levels.end());
        return;
    }
    const Verdict verdict = estimate.verdict(mid);
    if (verdict != Verdict::over)
        follow(estimate, range.after(true), steps - 1, unmeasured);
    if (verdict != Verdict::fits)
        follow(estimate, range.after(false), steps - 1, unmeasured);
}

Trials::Outcome Trials::run(double quality, const std::atomic<bool>& abandon) const {
    Outcome outcome;
    if (auto bytes = encode(candidate_, png_, quality, {targetBytes_, &abandon, abandonAll_.get()},
                            pixelsPerInch_))
        outcome.bytes = std::make_shared<const std::vector<std::uint8_t>>(std::move(*bytes));
    // Two encodings of a candidate this large run side by side at most; the coefficients
    // one leaves in the allocator go back before the next asks for its own.
    if (SpareCapacity::oneAtATime(pixels_))
        codec::releaseUnusedMemory();
    outcome.abandoned = !outcome.bytes && (abandon.load() || (abandonAll_ && abandonAll_->load()));
    return outcome;
}

AttemptAhead::AttemptAhead(const codec::Image& base, std::pair<int, int> size,
                           const SearchTarget& target)
    : size_(size), pixels_(std::int64_t(size.first) * size.second) {
    const int width = size.first;
    const int height = size.second;
    if (searchStrategy() == SearchStrategy::Sequential ||
        !SpareCapacity::shared().tryClaim(pixels_))
        return;
    running_ = std::async(std::launch::async,
                          [base, width, height, target, abandon = abandon_, fits = fits_,
                           pixels = pixels_]() -> std::unique_ptr<Trials> {
                              struct Release {
                                  std::int64_t pixels;
                                  ~Release() { SpareCapacity::shared().release(pixels); }
                              } release{pixels};
                              auto trials = std::make_unique<Trials>(
                                  drawing([&] { return codec::resized(base, width, height); }),
                                  target, abandon);
                              if (!abandon->load() && trials->firstTry())
                                  fits->store(true);
                              return trials;
                          });
}

AttemptAhead::~AttemptAhead() {
    if (!handedOver_)
        abandon_->store(true);
    if (running_.valid())
        running_.wait();
}

void AttemptAhead::abandon() {
    if (!handedOver_)
        abandon_->store(true);
}

std::unique_ptr<Trials> AttemptAhead::take() {
    if (!running_.valid())
        return nullptr;
    try {
        auto trials = running_.get();
        handedOver_ = true;
        return trials;
    } catch (const Trials::Abandoned&) {
        return nullptr;
    }
}

} // namespace brimly::speculation
