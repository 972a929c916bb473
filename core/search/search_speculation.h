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
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "codec.h"
#include "fit_search.h"
#include "quality_bisection.h"

namespace brimly::speculation {

// One encoding under the search's size limit: the bytes when they fit, nothing when they do
// not (the encoder stops as soon as the output passes the limit).
std::optional<std::vector<std::uint8_t>> encode(const codec::Image& image, bool png, double quality,
                                                const codec::EncodeLimits& limits,
                                                int pixelsPerInch);

// Cores and memory that encodings guessed ahead of need may use, shared by every fit in the
// process. A fit's own thread always counts as busy, so fits running side by side (several
// images at once) leave no room for guessing and cost no extra work.
class SpareCapacity {
  public:
    static SpareCapacity& shared();

    void enterFit();
    void leaveFit();

    // Worker threads for one fit's decodes and resizes: the cores shared among the fits
    // running now, 1 to 4.
    int workersPerFit() const { return std::clamp(cores_ / std::max(1, fits_.load()), 1, 4); }

    // Cores no fit or guess is using now.
    int idleCores() const { return cores_ - busy_.load(); }

    // Claims one core and `pixels` of working memory for an extra encoding, if both are free.
    // Encodings of a large candidate (see oneAtATime) are claimed only with `oneLarge`, one at
    // a time in the whole process.
    bool tryClaim(std::int64_t pixels, bool oneLarge = false);

    void release(std::int64_t pixels);

    // True when extra encodings of a candidate of `pixels` run one at a time.
    static bool oneAtATime(std::int64_t pixels);

  private:
    bool claim(std::int64_t pixels);

    SpareCapacity();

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
           std::shared_ptr<const std::atomic<bool>> abandonAll);
    ~Trials();

    Trials(const Trials&) = delete;
    Trials& operator=(const Trials&) = delete;

    const codec::Image& candidate() const { return candidate_; }

    // Starts encoding `quality` on a spare core, unless it is known or no core is spare. True
    // when the encoding is under way or known.
    bool guess(double quality);

    // The first encodings of a size attempt, which decide whether it can succeed at all: the
    // first JPEG quality (with the floor guessed alongside), or the one PNG encoding.
    Bytes firstTry();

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
    Outlook plan();

    // True when `quality` is already known to fit.
    bool knownToFit(double quality) const;

    // True when a plan made for this candidate has `quality` under way or known: guessing
    // blindly around it would only take cores and memory from the planned encodings.
    bool planCovers(double quality) const;

    // On a candidate whose extra encodings run one at a time: while `running` is encoded on a
    // spare core, the search's own thread encodes `next` (the quality the plan expects the
    // search to reach after it), so that two encodings are under way rather than one. An
    // encoding that fails here is left for the search to run again where it needs it.
    void alongside(double running, std::optional<double> next);

    // The quality the plan expects the bisection of `range` to encode after its midpoint;
    // nothing without a plan or a measure of the midpoint.
    std::optional<double> expectedAfter(QualityRange range) const;

    // True when the plan expects the first quality not to fit.
    bool firstExpectedOver() const;

    // The bytes of `quality` when they fit `targetBytes`, or null when they do not.
    Bytes fits(double quality);

    // Stops guesses whose quality the search can no longer reach.
    void abandonOutside(QualityRange range);

    // Thrown out of a candidate whose whole group of encodings was given up.
    struct Abandoned {};

  private:
    enum class Verdict { fits, over, close };

    // Encoded sizes of the candidate estimated from its row sample, each quality encoded once.
    class SampleEstimate {
      public:
        SampleEstimate(const codec::RowSample& sample, std::int64_t targetBytes)
            : sample_(sample), targetBytes_(targetBytes) {}

        // Encodes the sample at each quality not measured yet, side by side.
        void measure(const std::vector<double>& qualities);

        bool measured(double quality) const {
            return sizes_.count(codec::jpegQuality(quality)) != 0;
        }
        const std::map<int, double>& sizes() const { return sizes_; }

        // Whether a measured `quality` fits; close when the estimate is within `margin` (a
        // fraction) of the limit, or when the quality was not measured.
        Verdict verdict(double quality, double margin = walkMargin) const;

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
    void walk(SampleEstimate& estimate, QualityRange range, int steps);

    // One pass of the walk over what is measured: starts every quality it reaches, and gathers
    // the levels to measure below each one reached that is not measured yet.
    void follow(const SampleEstimate& estimate, QualityRange range, int steps,
                std::vector<double>& unmeasured);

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

    Outcome run(double quality, const std::atomic<bool>& abandon) const;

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
    AttemptAhead(const codec::Image& base, std::pair<int, int> size, const SearchTarget& target);
    ~AttemptAhead();

    AttemptAhead(const AttemptAhead&) = delete;
    AttemptAhead& operator=(const AttemptAhead&) = delete;

    std::pair<int, int> size() const { return size_; }
    bool started() const { return running_.valid() || handedOver_; }
    // True once its first try is known to fit: the search ends at this size at the latest.
    bool knownToFit() const { return fits_->load(); }
    // Gives the attempt up without waiting for it.
    void abandon();

    // The attempt's encodings, handed over to the search; nothing when it was never started
    // or could not be finished ahead (the search then draws it itself).
    std::unique_ptr<Trials> take();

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
