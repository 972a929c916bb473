// brimly-fit: fits each image given on the command line to one set of requirements and saves
// the verified copies into a folder.
//
// Threads: the main thread parses, starts the workers and a signal-waiting thread, and joins
// them. Workers take images in order from a shared counter, run the engine and export the
// copy; whichever worker finishes an image prints every outcome that is now complete in input
// order. SIGINT and SIGTERM are blocked in every thread and read only by the signal-waiting
// thread, which requests stop on the run's stop source; no work happens in a signal handler.
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <exception>
#include <fcntl.h>
#include <filesystem>
#include <map>
#include <mutex>
#include <numeric>
#include <optional>
#include <poll.h>
#include <pthread.h>
#include <stop_token>
#include <string>
#include <sys/signalfd.h>
#include <system_error>
#include <thread>
#include <unistd.h>
#include <vector>

#include "app_hooks.h"
#include "export_naming.h"
#include "fit_scheduler.h"
#include "image_fitter.h"
#include "machine.h"
#include "options.h"
#include "report.h"
#include "user_preferences.h"

namespace brimly::cli {
namespace {

/// Writes and flushes `text`; returns 0, or the errno of a failed write.
int writeAll(std::FILE* stream, const std::string& text) {
    errno = 0;
    const bool written = std::fwrite(text.data(), 1, text.size(), stream) == text.size();
    if (std::fflush(stream) == 0 && written)
        return 0;
    return errno != 0 ? errno : EIO;
}

/// Tells on standard error that the report could not be written; the caller exits with 1.
void reportLost(int error) {
    writeAll(stderr, "brimly-fit: couldn’t write the report to standard output: " +
                         std::generic_category().message(error) + "\n");
}

/// A one-line progress bar on a terminal's standard error; does nothing when disabled.
class ProgressBar {
  public:
    ProgressBar(bool enabled, std::size_t total) : enabled_(enabled), total_(total) {}

    void draw(std::size_t done, bool stopping) const {
        if (!enabled_)
            return;
        constexpr std::size_t width = 30;
        const std::size_t filled = total_ == 0 ? width : done * width / total_;
        std::string line = "\r\033[K[";
        line.append(filled, '#');
        line.append(width - filled, '-');
        line += "] " + std::to_string(done) + "/" + std::to_string(total_);
        if (stopping)
            line += " · stopping…";
        writeAll(stderr, line);
    }

    void clear() const {
        if (enabled_)
            writeAll(stderr, "\r\033[K");
    }

  private:
    bool enabled_;
    std::size_t total_;
};

class Run {
  public:
    Run(const Options& options, const OutputFolder& folder)
        : options_(options), folder_(folder), workers_(workerCount(options)),
          order_(fittingOrder(options, workers_)), sameNameBefore_(sameNameBefore(options)),
          settled_(options.inputs.size(), false), outcomes_(options.inputs.size()),
          progress_(isatty(STDERR_FILENO) == 1, options.inputs.size()) {}

    std::stop_source& stopSource() { return stop_; }

    /// Fits every input; returns when all have an outcome and were printed.
    void execute() {
        {
            std::lock_guard lock(mutex_);
            progress_.draw(0, false);
        }
        std::vector<std::thread> threads;
        threads.reserve(workers_);
        for (std::size_t i = 0; i < workers_; ++i)
            threads.emplace_back([this] { work(); });
        for (std::thread& thread : threads)
            thread.join();
        std::lock_guard lock(mutex_);
        progress_.clear();
    }

    /// Redraws the bar to show that the run is stopping.
    void noteStopping() {
        std::lock_guard lock(mutex_);
        progress_.draw(done_, true);
    }

    bool anyFailed() const { return failed_; }
    /// The errno of the first failed write of the report, or 0. The run stops at it.
    int reportError() const { return reportError_; }
    bool anyCancelled() const { return cancelled_; }

  private:
    // The jobs asked for (by default one per usable core), as many as the cores and the memory
    // available hold side by side.
    static std::size_t workerCount(const Options& options) {
        const std::size_t wanted =
            options.jobs > 0 ? std::size_t(options.jobs) : std::size_t(usableCores());
        return std::size_t(
            fitsSideBySide(int(std::min<std::size_t>(wanted, options.inputs.size()))));
    }

    // The inputs' indices in the order they are fitted. With several jobs, largest file first:
    // a large image started last would leave the other jobs idle while it alone is fitted.
    // (Results are printed, and like-named copies numbered, in the order given either way.)
    static std::vector<std::size_t> fittingOrder(const Options& options, std::size_t workers) {
        std::vector<std::size_t> order(options.inputs.size());
        std::iota(order.begin(), order.end(), std::size_t(0));
        if (workers <= 1)
            return order;
        std::vector<std::uintmax_t> sizes;
        sizes.reserve(options.inputs.size());
        for (const Input& input : options.inputs) {
            std::error_code ec;
            const std::uintmax_t size =
                input.refused ? 0 : std::filesystem::file_size(input.path, ec);
            sizes.push_back(ec ? 0 : size);
        }
        std::stable_sort(order.begin(), order.end(),
                         [&](std::size_t a, std::size_t b) { return sizes[a] > sizes[b]; });
        // Like-named inputs keep their places in that order but take them in the order given,
        // so that a copy waiting to be numbered after another waits only for one already
        // being fitted (and the copies waiting stay few).
        const std::vector<std::optional<std::size_t>> before = sameNameBefore(options);
        std::vector<std::size_t> first(options.inputs.size());
        std::map<std::size_t, std::vector<std::size_t>> places; // first of a name → positions
        for (std::size_t i = 0; i < first.size(); ++i)
            first[i] = before[i] ? first[*before[i]] : i;
        for (std::size_t position = 0; position < order.size(); ++position)
            places[first[order[position]]].push_back(position);
        for (auto& [name, positions] : places) {
            if (positions.size() < 2)
                continue;
            std::vector<std::size_t> members;
            for (const std::size_t position : positions)
                members.push_back(order[position]);
            std::sort(members.begin(), members.end());
            for (std::size_t k = 0; k < positions.size(); ++k)
                order[positions[k]] = members[k];
        }
        return order;
    }

    // For each input, the last one before it whose copy would take the same name, if any.
    static std::vector<std::optional<std::size_t>> sameNameBefore(const Options& options) {
        std::vector<std::optional<std::size_t>> before(options.inputs.size());
        std::map<std::string, std::size_t> last;
        for (std::size_t i = 0; i < options.inputs.size(); ++i) {
            const Input& input = options.inputs[i];
            if (input.refused)
                continue;
            const std::string key = input.subfolder.native() + '\0' +
                                    ImageFitter::resultStem(input.path.filename().string());
            if (const auto found = last.find(key); found != last.end())
                before[i] = found->second;
            last[key] = i;
        }
        return before;
    }

    void work() {
        for (;;) {
            const std::size_t next = next_.fetch_add(1);
            if (next >= order_.size())
                return;
            const std::size_t index = order_[next];
            std::optional<FitResult> result;
            Outcome outcome = fitOne(options_.inputs[index], result);
            if (!result) {
                saveInTurn(settle(index, std::move(outcome)));
                continue;
            }
            // Like-named copies are numbered in the order given: a copy whose like-named
            // predecessor is not settled yet waits here, and whoever settles that one saves it.
            {
                std::lock_guard lock(mutex_);
                const std::optional<std::size_t> before = sameNameBefore_[index];
                if (before && !settled_[*before]) {
                    waiting_.emplace(index, std::move(*result));
                    continue;
                }
            }
            saveInTurn(std::pair<std::size_t, FitResult>(index, std::move(*result)));
        }
    }

    // Saves `next` and then every waiting copy whose turn that brings.
    void saveInTurn(std::optional<std::pair<std::size_t, FitResult>> next) {
        while (next) {
            const std::size_t index = next->first;
            next = settle(index, saveOne(options_.inputs[index], next->second));
        }
    }

    // A failure, or nothing with `result` set.
    Outcome fitOne(const Input& named, std::optional<FitResult>& result) {
        if (named.refused)
            return *named.refused;
        const std::stop_token token = stop_.get_token();
        if (token.stop_requested())
            return cancelledOutcome(named.source);
        return guarded(named.source, [&] {
            result = ImageFitter::fit(named.path, options_.settings, options_.crop, token);
            return Outcome{};
        });
    }

    Outcome saveOne(const Input& named, const FitResult& result) {
        // A result that arrives after the stop request is dropped, never saved.
        if (stop_.stop_requested())
            return cancelledOutcome(named.source);
        return guarded(named.source, [&] {
            const std::filesystem::path& input = named.path;
            std::filesystem::path written =
                named.subfolder.empty()
                    ? ImageFitter::exportResult(result, input.filename().string(), folder_)
                    : ImageFitter::exportResult(result, input.filename().string(),
                                                folder_.subfolder(named.subfolder));
            return savedOutcome(named.source, result, std::move(written), options_.settings);
        });
    }

    // `step`'s outcome, or the failure it threw.
    template <typename Step> static Outcome guarded(const std::string& source, Step&& step) {
        try {
            return step();
        } catch (const Cancelled&) {
            return cancelledOutcome(source);
        } catch (const FitError& error) {
            return fitFailure(source, error);
        } catch (const ExportError& error) {
            return exportFailure(source, error);
        } catch (const std::system_error& error) {
            return ioFailure(source, error.code());
        } catch (const std::exception& error) {
            return internalFailure(source, error);
        }
    }

    // Records the outcome of input `index`; returns the like-named copy that was waiting for
    // it, now to be saved.
    std::optional<std::pair<std::size_t, FitResult>> settle(std::size_t index, Outcome outcome) {
        outcome.minBytes = options_.settings.minBytes;
        outcome.dpi = options_.settings.dpi;
        finish(index, std::move(outcome));
        std::lock_guard lock(mutex_);
        settled_[index] = true;
        for (auto it = waiting_.begin(); it != waiting_.end(); ++it) {
            if (sameNameBefore_[it->first] == index) {
                std::pair<std::size_t, FitResult> next(it->first, std::move(it->second));
                waiting_.erase(it);
                return next;
            }
        }
        return std::nullopt;
    }

    void finish(std::size_t index, Outcome outcome) {
        std::lock_guard lock(mutex_);
        outcomes_[index] = std::move(outcome);
        ++done_;
        bool printed = false;
        while (printed_ < outcomes_.size() && outcomes_[printed_]) {
            const Outcome& ready = *outcomes_[printed_];
            if (!ready.ok) {
                if (ready.error == "cancelled")
                    cancelled_ = true;
                else
                    failed_ = true;
            }
            if (!printed)
                progress_.clear();
            printed = true;
            // A report that cannot be written stops the run: nobody would learn what was
            // saved. (Standard output on a full disk, or a reader that went away.)
            if (reportError_ == 0) {
                reportError_ =
                    writeAll(stdout, (options_.json ? jsonLine(ready) : textLine(ready)) + "\n");
                if (reportError_ != 0)
                    stop_.request_stop();
            }
            outcomes_[printed_].reset();
            ++printed_;
        }
        progress_.draw(done_, stop_.stop_requested());
    }

    const Options& options_;
    const OutputFolder& folder_; // every copy is created in this one open folder
    const std::size_t workers_;
    const std::vector<std::size_t> order_; // indices into the inputs, in the order fitted
    const std::vector<std::optional<std::size_t>> sameNameBefore_;
    std::stop_source stop_;
    std::atomic<std::size_t> next_{0};

    std::mutex mutex_;                         // guards everything below and all printing
    std::vector<bool> settled_;                // each input's outcome is recorded
    std::map<std::size_t, FitResult> waiting_; // fitted copies waiting for their turn to be saved
    std::vector<std::optional<Outcome>> outcomes_;
    std::size_t printed_ = 0;
    std::size_t done_ = 0;
    bool failed_ = false;
    bool cancelled_ = false;
    int reportError_ = 0;
    ProgressBar progress_;
};

/// Waits for SIGINT and SIGTERM on its own thread and stops the run at the first of them.
/// The signals must already be blocked in every thread; they are read from a signal file
/// descriptor, and a pipe wakes the thread when the run is over.
class SignalWatcher {
  public:
    SignalWatcher(const sigset_t& signals, Run& run) {
        signalFd_ = signalfd(-1, &signals, SFD_CLOEXEC);
        if (signalFd_ < 0 || pipe2(wake_, O_CLOEXEC) != 0)
            return; // the run goes on, it just cannot be stopped early
        thread_ = std::thread([this, &run] { watch(run); });
    }

    ~SignalWatcher() {
        if (thread_.joinable()) {
            const char byte = 0;
            while (write(wake_[1], &byte, 1) < 0 && errno == EINTR)
                ;
            thread_.join();
        }
        for (int fd : {signalFd_, wake_[0], wake_[1]}) {
            if (fd >= 0)
                close(fd);
        }
    }

    SignalWatcher(const SignalWatcher&) = delete;
    SignalWatcher& operator=(const SignalWatcher&) = delete;

    /// The signal that stopped the run, or 0.
    int received() const { return received_; }

  private:
    void watch(Run& run) {
        for (;;) {
            pollfd fds[2] = {{signalFd_, POLLIN, 0}, {wake_[0], POLLIN, 0}};
            if (poll(fds, 2, -1) < 0) {
                if (errno == EINTR)
                    continue;
                return;
            }
            if (fds[1].revents != 0)
                return;
            signalfd_siginfo info{};
            if (read(signalFd_, &info, sizeof info) != ssize_t(sizeof info))
                continue;
            if (received_ == 0) {
                received_ = int(info.ssi_signo);
                run.stopSource().request_stop();
                run.noteStopping();
            }
        }
    }

    int signalFd_ = -1;
    int wake_[2] = {-1, -1};
    std::atomic<int> received_{0};
    std::thread thread_;
};

int runTool(int argc, char** argv) {
    // Block the stop signals before any thread exists so that every thread inherits the mask.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    // A closed standard output must not kill the process in the middle of an export.
    std::signal(SIGPIPE, SIG_IGN);

    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const auto preferences = openUserPreferences();
    const ParserHooks hooks = applicationHooks(*preferences);
    const ParseResult parsed = parseArguments(arguments, hooks);
    switch (parsed.action) {
    case ParseAction::help:
    case ParseAction::version:
        if (const int error =
                writeAll(stdout, parsed.action == ParseAction::help ? helpText(hooks)
                                                                    : versionLine() + "\n")) {
            reportLost(error);
            return 1;
        }
        return 0;
    case ParseAction::usageError:
        writeAll(stderr, "brimly-fit: " + parsed.message + "\n" + std::string(usageHint) + "\n");
        return 2;
    case ParseAction::invalidSettings:
        writeAll(stderr, std::string(errorDescription(FitError::Kind::invalidSettings)) + "\n");
        return 2;
    case ParseAction::run:
        break;
    }

    // Opened once: a link put in the folder's place during the run redirects nothing.
    std::optional<OutputFolder> folder;
    try {
        folder.emplace(parsed.options.outputDir);
    } catch (const ExportError& error) {
        writeAll(stderr, std::string("brimly-fit: ") + error.what() + "\n");
        return 2;
    }
    Run run(parsed.options, *folder);
    int signal = 0;
    {
        SignalWatcher watcher(signals, run);
        run.execute();
        signal = watcher.received();
    }
    if (run.reportError() != 0) {
        reportLost(run.reportError());
        return 1;
    }
    if (run.anyCancelled() && signal != 0)
        return 128 + signal;
    return run.anyFailed() || run.anyCancelled() ? 1 : 0;
}

} // namespace
} // namespace brimly::cli

int main(int argc, char** argv) {
    brimly::prepareProcess();
    return brimly::cli::runTool(argc, argv);
}
