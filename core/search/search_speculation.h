// SPDX-License-Identifier: GPL-3.0-or-later
// The encodings a fit search runs ahead of need on spare cores: which cores and memory they may
// take (SpareCapacity), the encodings of one candidate with the ones the search may need next
// (Trials), and smaller sizes drawn and tried ahead (AttemptAhead). None of it decides the
// search's path: only whether an encoding fits does, so the answer is the one of trying each
// quality and size one after another.
//
// Internal to the fit search (fit_search.cpp).
#pragma once

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <exception>
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

#include "codec.h"
#include "fit_search.h"
#include "machine.h"
#include "quality_bisection.h"
#include "search_strategy.h"

namespace brimly::speculation {

// One encoding under the search's size limit: the bytes when they fit, nothing when they do
// not (the encoder stops as soon as the output passes the limit).
inline std::optional<std::vector<std::uint8_t>> encode(const codec::Image& image, bool png,
                                                       double quality,
                                                       const codec::EncodeLimits& limits,
                                                       int pixelsPerInch) {
    return drawing([&] {
        return png ? codec::encodePng(image, limits, pixelsPerInch)
                   : codec::encodeJpeg(image, quality, limits, pixelsPerInch);
    });
}

// Cores and memory that encodings guessed ahead of need may use, shared by every fit in the
// process. A fit's own thread always counts as busy, so fits running side by side (several
// images at once) leave no room for guessing and cost no extra work.
class SpareCapacity {
  public:
    static SpareCapacity& shared() {
        static SpareCapacity instance;
        return instance;
    }

    void enterFit() {
        busy_.fetch_add(1);
        fits_.fetch_add(1);
    }
    void leaveFit() {
        fits_.fetch_sub(1);
        busy_.fetch_sub(1);
    }

    // Worker threads for one fit's decodes and resizes: the cores shared among the fits
    // running now, 1 to 4.
    int workersPerFit() const { return std::clamp(cores_ / std::max(1, fits_.load()), 1, 4); }

    // Cores no fit or guess is using now.
    int idleCores() const { return cores_ - busy_.load(); }

    // Claims one core and `pixels` of working memory for an extra encoding, if both are free.
    // Encodings of a candidate above 24 megapixels are claimed only with `oneLarge`, one at a
    // time in the whole process.
    bool tryClaim(std::int64_t pixels, bool oneLarge = false) {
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

    void release(std::int64_t pixels) {
        pixels_.fetch_sub(pixels);
        busy_.fetch_sub(1);
        if (pixels > maxPixelsPerGuess)
            largeGuesses_.store(0);
    }

    // True when extra encodings of `pixels` run one at a time.
    static bool oneAtATime(std::int64_t pixels) { return pixels > maxPixelsPerGuess; }

  private:
    bool claim(std::int64_t pixels) {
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

    // A progressive JPEG encoder holds every coefficient of the image until it finishes (about
    // three bytes a pixel), so extra encodings of large images multiply the memory a fit needs:
    // above 24 megapixels only one, beside the search's own, and pixels in flight limited by
    // the machine's memory, from 48 megapixels (two guesses of the largest size) up to 192
    // with 12 GB or more.
    static constexpr std::int64_t maxPixelsPerGuess = 24'000'000;
    static constexpr std::int64_t minPixelsInFlight = 48'000'000;
    static constexpr std::int64_t maxPixelsInFlightCap = 192'000'000;

    static std::int64_t pixelsInFlightFor(std::int64_t memoryBytes) {
        return std::clamp(memoryBytes / 64, minPixelsInFlight, maxPixelsInFlightCap);
    }

    SpareCapacity()
        : cores_(usableCores()), maxPixelsInFlight_(pixelsInFlightFor(physicalMemory())) {}

    const int cores_;
    const std::int64_t maxPixelsInFlight_;
    std::atomic<int> busy_{0};
    std::atomic<int> fits_{0};
    std::atomic<std::int64_t> pixels_{0};
    std::atomic<int> largeGuesses_{0};
};

// The encodings of one candidate. Each effective encoder quality is encoded at most once, and
// while the search waits for one encoding, the ones it may need next run on spare cores. Only
// whether an encoding fits decides the search's path, so the answer is exactly the one of
// trying the qualities one after another. Used by one thread at a time.
class Trials {
  public:
    using Bytes = std::shared_ptr<const std::vector<std::uint8_t>>;

    // `abandonAll`, when given, gives up every encoding of this candidate at once.
    Trials(codec::Image candidate, const SearchTarget& target,
           std::shared_ptr<const std::atomic<bool>> abandonAll)
        : candidate_(std::move(candidate)), png_(target.png), targetBytes_(target.targetBytes),
          pixelsPerInch_(target.pixelsPerInch), abandonAll_(std::move(abandonAll)),
          sequential_(searchStrategy() == SearchStrategy::Sequential),
          pixels_(std::int64_t(candidate_.width()) * candidate_.height()) {}

    ~Trials() {
        for (auto& [q, trial] : trials_)
            trial->abandon.store(true);
        for (auto& [q, trial] : trials_)
            if (trial->running.valid())
                trial->running.wait();
    }

    Trials(const Trials&) = delete;
    Trials& operator=(const Trials&) = delete;

    const codec::Image& candidate() const { return candidate_; }

    // Starts encoding `quality` on a spare core, unless it is known or no core is spare. True
    // when the encoding is under way or known.
    bool guess(double quality) {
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

    // The first encodings of a size attempt, which decide whether it can succeed at all: the
    // first JPEG quality (with the floor guessed alongside), or the one PNG encoding.
    Bytes firstTry() {
        if (png_)
            return fits(1.0);
        if (!planCovers(firstQuality))
            guess(qualityFloor);
        else if (firstExpectedOver())
            alongside(firstQuality, qualityFloor);
        return fits(firstQuality);
    }

    // What a plan expects of this candidate's JPEG encodings.
    enum class Outlook {
        unknown,     // no plan was made
        firstFits,   // the first quality fits
        bisection,   // the floor fits, the first quality does not
        floorMayFail // even the floor may be too large
    };

    // Plans the encodings of a large JPEG candidate from a sample of its rows, whose encoded
    // sizes scale to the candidate's within a few percent. The first quality starts on a spare
    // core; meanwhile the sample walks the search ahead, and every quality it expects the
    // search to reach starts too (both ways where the sample comes too close to the limit to
    // tell). Only which encodings start early follows from the sample; the search still
    // decides on the candidate's own encodings.
    Outlook plan() {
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

    // True when `quality` is already known to fit.
    bool knownToFit(double quality) const {
        const auto trial = trials_.find(codec::jpegQuality(quality));
        return trial != trials_.end() && trial->second->done && trial->second->outcome.bytes;
    }

    // True when a plan made for this candidate has `quality` under way or known: guessing
    // blindly around it would only take cores and memory from the planned encodings.
    bool planCovers(double quality) const {
        return planned_ && trials_.count(codec::jpegQuality(quality)) != 0;
    }

    // On a candidate whose extra encodings run one at a time: while `running` is encoded on a
    // spare core, the search's own thread encodes `next` (the quality the plan expects the
    // search to reach after it), so that two encodings are under way rather than one. An
    // encoding that fails here is left for the search to run again where it needs it.
    void alongside(double running, std::optional<double> next) {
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

    // The quality the plan expects the bisection of `range` to encode after its midpoint;
    // nothing without a plan or a measure of the midpoint.
    std::optional<double> expectedAfter(QualityRange range) const {
        const auto size = estimated_.find(codec::jpegQuality(range.mid()));
        if (size == estimated_.end())
            return std::nullopt;
        return range.after(size->second <= double(targetBytes_)).mid();
    }

    // True when the plan expects the first quality not to fit.
    bool firstExpectedOver() const {
        const auto size = estimated_.find(codec::jpegQuality(firstQuality));
        return size != estimated_.end() && size->second > double(targetBytes_);
    }

    // The bytes of `quality` when they fit `targetBytes`, or null when they do not.
    Bytes fits(double quality) {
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

    // Stops guesses whose quality the search can no longer reach.
    void abandonOutside(QualityRange range) {
        const int lowQ = codec::jpegQuality(range.low);
        const int highQ = codec::jpegQuality(range.high);
        for (auto& [q, trial] : trials_)
            if ((q < lowQ || q > highQ) && trial->running.valid())
                trial->abandon.store(true);
    }

    // Thrown out of a candidate whose whole group of encodings was given up.
    struct Abandoned {};

  private:
    // Candidates from this many pixels on are planned: below it, one encoding takes so little
    // time that guessing blindly costs no more than sampling.
    static constexpr std::int64_t minPlannedPixels = 2'000'000;
    static constexpr int minIdleCores = 4;
    static constexpr std::int64_t eagerPixels = 8'000'000;

    enum class Verdict { fits, over, close };

    // Encoded sizes of the candidate estimated from its row sample, each quality encoded once.
    class SampleEstimate {
      public:
        SampleEstimate(const codec::RowSample& sample, std::int64_t targetBytes)
            : sample_(sample), targetBytes_(targetBytes) {}

        // Encodes the sample at each quality not measured yet, side by side.
        void measure(const std::vector<double>& qualities) {
            std::vector<std::pair<int, std::future<double>>> running;
            for (const double quality : qualities) {
                const int q = codec::jpegQuality(quality);
                if (sizes_.count(q) || std::any_of(running.begin(), running.end(),
                                                   [q](const auto& r) { return r.first == q; }))
                    continue;
                running.emplace_back(
                    q, std::async(std::launch::async, [this, quality] {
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

        bool measured(double quality) const {
            return sizes_.count(codec::jpegQuality(quality)) != 0;
        }
        const std::map<int, double>& sizes() const { return sizes_; }

        // Whether a measured `quality` fits; close when the estimate is within `margin` (a
        // fraction) of the limit, or when the quality was not measured.
        Verdict verdict(double quality, double margin = walkMargin) const {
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

        // The sample's error on large images is a few percent: the walk follows one branch
        // beyond that. Skipping the floor or smaller sizes, which a wrong guess makes a whole
        // round of encodings late, takes a wider margin.
        static constexpr double walkMargin = 0.03;
        static constexpr double outlookMargin = 0.1;

      private:
        const codec::RowSample& sample_;
        const std::int64_t targetBytes_;
        std::map<int, double> sizes_;
    };

    // Follows the bisection of `range` as the estimate expects it to go, starting each quality
    // it reaches; both ways where the estimate is close. Wherever the walk leaves what is
    // measured, the next three levels below are measured, for every such place in one round of
    // sample encodings: the walk takes one of their paths.
    void walk(SampleEstimate& estimate, QualityRange range, int steps) {
        for (;;) {
            std::vector<double> unmeasured;
            follow(estimate, range, steps, unmeasured);
            if (unmeasured.empty())
                return;
            estimate.measure(unmeasured);
        }
    }

    // One pass of the walk over what is measured: starts every quality it reaches, and gathers
    // the levels to measure below each one reached that is not measured yet.
    void follow(const SampleEstimate& estimate, QualityRange range, int steps,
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

    struct Outcome {
        Bytes bytes;
        bool abandoned = false;
    };
    struct Trial {
        std::atomic<bool> abandon{false};
        std::future<Outcome> running;
        Outcome outcome;
        bool done = false;
    };

    Outcome run(double quality, const std::atomic<bool>& abandon) const {
        Outcome outcome;
        if (auto bytes = encode(candidate_, png_, quality,
                                {targetBytes_, &abandon, abandonAll_.get()}, pixelsPerInch_))
            outcome.bytes = std::make_shared<const std::vector<std::uint8_t>>(std::move(*bytes));
        // Two encodings of a candidate this large run side by side at most; the coefficients
        // one leaves in the allocator go back before the next asks for its own.
        if (SpareCapacity::oneAtATime(pixels_))
            codec::releaseUnusedMemory();
        outcome.abandoned =
            !outcome.bytes && (abandon.load() || (abandonAll_ && abandonAll_->load()));
        return outcome;
    }

    const codec::Image candidate_;
    const bool png_;
    const std::int64_t targetBytes_;
    const int pixelsPerInch_;
    const std::shared_ptr<const std::atomic<bool>> abandonAll_;
    const bool sequential_;
    const std::int64_t pixels_;
    std::map<int, std::shared_ptr<Trial>> trials_;
    bool planned_ = false;
    // Encoded sizes the plan estimated from the sample, by encoder quality.
    std::map<int, double> estimated_;
};

// A size attempt drawn and started ahead of need on a spare core, while the search is still
// busy with the one before it. Given up when the search ends before reaching it.
class AttemptAhead {
  public:
    AttemptAhead(const codec::Image& base, std::pair<int, int> size, const SearchTarget& target)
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

    ~AttemptAhead() {
        if (!handedOver_)
            abandon_->store(true);
        if (running_.valid())
            running_.wait();
    }

    AttemptAhead(const AttemptAhead&) = delete;
    AttemptAhead& operator=(const AttemptAhead&) = delete;

    std::pair<int, int> size() const { return size_; }
    bool started() const { return running_.valid() || handedOver_; }
    // True once its first try is known to fit: the search ends at this size at the latest.
    bool knownToFit() const { return fits_->load(); }
    // Gives the attempt up without waiting for it.
    void abandon() {
        if (!handedOver_)
            abandon_->store(true);
    }

    // The attempt's encodings, handed over to the search; nothing when it was never started
    // or could not be finished ahead (the search then draws it itself).
    std::unique_ptr<Trials> take() {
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

  private:
    // Shared with the task, so that it stays valid for as long as the task runs.
    std::shared_ptr<std::atomic<bool>> abandon_ = std::make_shared<std::atomic<bool>>(false);
    std::shared_ptr<std::atomic<bool>> fits_ = std::make_shared<std::atomic<bool>>(false);
    const std::pair<int, int> size_;
    const std::int64_t pixels_;
    std::future<std::unique_ptr<Trials>> running_;
    bool handedOver_ = false;
};

} // namespace brimly::speculation
