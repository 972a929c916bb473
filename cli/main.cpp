// SPDX-License-Identifier: GPL-3.0-or-later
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
#include <clocale>
#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <map>
#include <mutex>
#include <numeric>
#include <optional>
#include <poll.h>
#include <pthread.h>
#include <set>
#include <stop_token>
#include <string>
#include <sys/signalfd.h>
#include <sys/stat.h>
#include <system_error>
#include <thread>
#include <unistd.h>
#include <vector>

#include "app_hooks.h"
#include "core_text.h"
#include "export_naming.h"
#include "failure_text.h"
#include "fit_scheduler.h"
#include "image_fitter.h"
#include "machine.h"
#include "options.h"
#include "recipe_file.h"
#include "recipe_text.h"
#include "report.h"
#include "translations.h"
#include "user_preferences.h"

#include <QCoreApplication>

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
    writeAll(stderr,
             "brimly-fit: " +
                 cliText(QT_TRANSLATE_NOOP("brimly-fit",
                                           "couldn’t write the report to standard output: %1"),
                         std::generic_category().message(error)) +
                 "\n");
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
            line += cliText(QT_TRANSLATE_NOOP("brimly-fit", " · stopping…"));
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

/// Whether standard output's reader went away (a pipe whose reading end is closed): the run
/// then makes no further copy, as it could not report it.
bool reportClosed() {
    pollfd out{STDOUT_FILENO, POLLOUT, 0};
    return poll(&out, 1, 0) == 1 && (out.revents & (POLLERR | POLLNVAL)) != 0;
}

/// The closing summary: "12 saved, 1 failed, 2 unreadable · left out of folders: 3 hidden,
/// 1 link". Failed images were read but did not fit; unreadable files could not be read.
std::string summaryLine(std::size_t saved, std::size_t failed, std::size_t unreadable,
                        std::size_t skipped, std::size_t cancelled, const LeftOut& leftOut,
                        bool dryRun) {
    const auto count = [](const char* text, std::int64_t n) {
        return QCoreApplication::translate("brimly-fit", text, nullptr, int(n)).toStdString();
    };
    std::string line =
        dryRun ? count(QT_TRANSLATE_N_NOOP("brimly-fit", "%n would be saved"), std::int64_t(saved))
               : count(QT_TRANSLATE_N_NOOP("brimly-fit", "%n saved"), std::int64_t(saved));
    std::vector<std::string> parts;
    if (failed > 0)
        parts.push_back(
            count(QT_TRANSLATE_N_NOOP("brimly-fit", "%n failed"), std::int64_t(failed)));
    if (unreadable > 0)
        parts.push_back(
            count(QT_TRANSLATE_N_NOOP("brimly-fit", "%n unreadable"), std::int64_t(unreadable)));
    if (cancelled > 0)
        parts.push_back(
            count(QT_TRANSLATE_N_NOOP("brimly-fit", "%n cancelled"), std::int64_t(cancelled)));
    if (skipped > 0)
        parts.push_back(
            count(QT_TRANSLATE_N_NOOP("brimly-fit", "%n skipped"), std::int64_t(skipped)));
    for (const std::string& part : parts)
        line = cliText(QT_TRANSLATE_NOOP("brimly-fit", "%1, %2"), line, part);
    parts.clear();
    if (leftOut.hidden > 0)
        parts.push_back(count(QT_TRANSLATE_N_NOOP("brimly-fit", "%n hidden"), leftOut.hidden));
    if (leftOut.links > 0)
        parts.push_back(count(QT_TRANSLATE_N_NOOP("brimly-fit", "%n link(s)"), leftOut.links));
    if (leftOut.unsupported > 0)
        parts.push_back(
            count(QT_TRANSLATE_N_NOOP("brimly-fit", "%n unsupported"), leftOut.unsupported));
    if (leftOut.unreadable > 0)
        parts.push_back(
            count(QT_TRANSLATE_N_NOOP("brimly-fit", "%n unreadable"), leftOut.unreadable));
    if (leftOut.outputFolder > 0)
        parts.push_back(count(QT_TRANSLATE_N_NOOP("brimly-fit", "%n in the output folder"),
                              leftOut.outputFolder));
    for (std::size_t i = 0; i < parts.size(); ++i)
        line = i == 0 ? cliText(QT_TRANSLATE_NOOP("brimly-fit", "%1 · left out of folders: %2"),
                                line, parts[i])
                      : cliText(QT_TRANSLATE_NOOP("brimly-fit", "%1, %2"), line, parts[i]);
    return "brimly-fit: " + line + "\n";
}

class Run {
  public:
    Run(const Options& options, const OutputFolder& folder, bool progress)
        : options_(options), folder_(folder), workers_(workerCount(options)),
          outcomes_(options.inputs.size()), exported_(options.inputs.size()),
          progress_(progress, options.inputs.size()) {
        groupLikeNamed();
        order_ = fittingOrder();
    }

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

    bool anyFailed() const { return failed_ > 0 || unreadable_ > 0; }
    /// The errno of the first failed write of the report, or 0. The run stops at it.
    int reportError() const { return reportError_; }
    bool anyCancelled() const { return cancelled_ > 0; }

    std::string summary() const {
        return summaryLine(exportedCount_, failed_, unreadable_, skipped_, cancelled_,
                           options_.leftOut, options_.dryRun);
    }

  private:
    // The jobs asked for (by default one per usable core), as many as the cores and the memory
    // available hold side by side.
    static std::size_t workerCount(const Options& options) {
        const std::size_t wanted =
            options.jobs > 0 ? std::size_t(options.jobs) : std::size_t(usableCores());
        return std::size_t(
            fitsSideBySide(int(std::min<std::size_t>(wanted, options.inputs.size()))));
    }

    // A copy written but not yet reported, so that it can be taken back when its line cannot
    // be written.
    struct ExportedCopy {
        std::filesystem::path subfolder; // inside the output folder; empty for itself
        std::string name;
    };

    // Images whose copies would compete for one name (the same stem in the same folder) form
    // a group; each group's copies are saved in the order given, so every run and every -j
    // names them alike. Refused inputs make no copy and join no group.
    void groupLikeNamed() {
        std::map<std::pair<std::string, std::string>, std::size_t> groupOf;
        group_.assign(options_.inputs.size(), noGroup);
        for (std::size_t i = 0; i < options_.inputs.size(); ++i) {
            const Input& input = options_.inputs[i];
            if (input.refused)
                continue;
            const auto key =
                std::pair{input.subfolder.string(),
                          ImageFitter::resultStem(input.path.filename().string(), true)};
            auto [it, added] = groupOf.try_emplace(key, members_.size());
            if (added)
                members_.emplace_back();
            group_[i] = it->second;
            members_[it->second].push_back(i);
        }
        turn_.assign(members_.size(), 0);
        finished_.assign(options_.inputs.size(), false);
    }

    // The inputs' indices in the order they are fitted. With several jobs, largest file first:
    // a large image started last would leave the other jobs idle while it alone is fitted.
    // Within a group the members keep the order given (they take the group's places in that
    // order), so an image waiting for an earlier one to save was started after it and never
    // waits for long. One job keeps the order given. (Results are printed in the order given.)
    std::vector<std::size_t> fittingOrder() const {
        std::vector<std::size_t> order(options_.inputs.size());
        std::iota(order.begin(), order.end(), std::size_t(0));
        if (workers_ <= 1)
            return order;
        std::vector<std::uintmax_t> sizes;
        sizes.reserve(options_.inputs.size());
        for (const Input& input : options_.inputs) {
            std::error_code ec;
            const std::uintmax_t size =
                input.refused ? 0 : std::filesystem::file_size(input.path, ec);
            sizes.push_back(ec ? 0 : size);
        }
        std::stable_sort(order.begin(), order.end(),
                         [&](std::size_t a, std::size_t b) { return sizes[a] > sizes[b]; });
        std::vector<std::vector<std::size_t>> places(members_.size());
        for (std::size_t place = 0; place < order.size(); ++place) {
            if (group_[order[place]] != noGroup)
                places[group_[order[place]]].push_back(place);
        }
        for (std::size_t g = 0; g < members_.size(); ++g) {
            for (std::size_t k = 0; k < members_[g].size(); ++k)
                order[places[g][k]] = members_[g][k];
        }
        return order;
    }

    void work() {
        for (;;) {
            const std::size_t next = next_.fetch_add(1);
            if (next >= order_.size())
                return;
            const std::size_t index = order_[next];
            Outcome outcome = fitOne(index);
            outcome.minBytes = options_.settings.minBytes;
            outcome.dpi = options_.settings.dpi;
            outcome.dryRun = options_.dryRun && outcome.ok;
            finish(index, std::move(outcome));
        }
    }

    // Blocks until every earlier member of the image's group has saved or failed.
    void waitForTurn(std::size_t index) {
        const std::size_t g = group_[index];
        std::unique_lock lock(mutex_);
        turns_.wait(lock, [&] { return members_[g][turn_[g]] == index; });
    }

    // The image is done with its name: the next member of its group may save.
    void passTurn(std::size_t index) {
        if (group_[index] == noGroup)
            return;
        const std::size_t g = group_[index];
        {
            std::lock_guard lock(mutex_);
            finished_[index] = true;
            while (turn_[g] < members_[g].size() && finished_[members_[g][turn_[g]]])
                ++turn_[g];
        }
        turns_.notify_all();
    }

    // The name a real run would give the copy now: the first one neither in the folder nor
    // given to an earlier copy of this run.
    std::filesystem::path nameForDryRun(const Input& named, const FitResult& result) {
        const std::filesystem::path folder = folder_.path() / named.subfolder;
        const std::string stem = ImageFitter::resultStem(named.path.filename().string(), true);
        std::lock_guard lock(mutex_);
        for (int n = 1; n <= ImageFitter::maxNameNumber; ++n) {
            const std::filesystem::path candidate =
                folder / ImageFitter::resultName(stem, result.fileExtension, n);
            struct stat info {};
            if (dryRunNames_.count(candidate.string()) == 0 &&
                ::lstat(candidate.c_str(), &info) != 0 && errno == ENOENT) {
                dryRunNames_.insert(candidate.string());
                return candidate;
            }
        }
        throw ExportError(folder, std::make_error_code(std::errc::file_exists));
    }

    Outcome fitOne(std::size_t index) {
        const Input& named = options_.inputs[index];
        if (named.refused)
            return *named.refused;
        struct PassTurn {
            Run& run;
            std::size_t index;
            ~PassTurn() { run.passTurn(index); }
        } passTurn{*this, index};

        const std::filesystem::path& input = named.path;
        std::string source = named.source;
        const std::stop_token token = stop_.get_token();
        if (token.stop_requested())
            return cancelledOutcome(std::move(source));
        // Opened first for the system's own reason when it cannot be read at all.
        std::int64_t originalBytes = 0;
        {
            const int fd = ::open(input.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
            if (fd < 0)
                return unreadableFile(std::move(source),
                                      std::error_code(errno, std::generic_category()));
            struct stat info {};
            if (::fstat(fd, &info) == 0)
                originalBytes = std::int64_t(info.st_size);
            ::close(fd);
        }
        FitResult result;
        try {
            result = ImageFitter::fit(input, options_.settings, options_.crop, token);
        } catch (const Cancelled&) {
            return cancelledOutcome(std::move(source));
        } catch (...) {
            Outcome failed = failureOutcome(std::move(source));
            failed.originalBytes = originalBytes;
            return failed;
        }
        waitForTurn(index);
        // A result that arrives after the stop request is dropped, never saved; so is one that
        // could not be reported.
        if (token.stop_requested())
            return cancelledOutcome(std::move(source));
        if (reportClosed()) {
            stop_.request_stop();
            return cancelledOutcome(std::move(source));
        }
        try {
            if (options_.dryRun) {
                Outcome would = exportedOutcome(std::move(source), result,
                                                nameForDryRun(named, result), options_.settings);
                if (result.fileExtension == "jpg")
                    would.quality = jpegQuality(result.data);
                return would;
            }
            std::filesystem::path written =
                named.subfolder.empty()
                    ? ImageFitter::exportResult(result, input.filename().string(), folder_, true)
                    : ImageFitter::exportResult(result, input.filename().string(),
                                                folder_.subfolder(named.subfolder), true);
            {
                std::lock_guard lock(mutex_);
                exported_[index] = ExportedCopy{named.subfolder, written.filename().string()};
            }
            return exportedOutcome(std::move(source), result, std::move(written),
                                   options_.settings);
        } catch (...) {
            // The copy was made: its size and pixels are known, whatever kept it from the folder.
            Outcome failed = failureOutcome(std::move(source));
            failed.width = result.width;
            failed.height = result.height;
            failed.bestBytes = std::int64_t(result.data.size());
            failed.originalBytes = result.originalBytes;
            return failed;
        }
    }

    // Removes a copy whose line could not be written: a copy nobody was told of is not left.
    // Called with the mutex held.
    void takeBack(std::size_t index) {
        if (!exported_[index])
            return;
        const ExportedCopy& copy = *exported_[index];
        try {
            // A subfolder is opened again as the copy was saved, step by step, never
            // through a link.
            if (copy.subfolder.empty())
                ::unlinkat(folder_.descriptor(), copy.name.c_str(), 0);
            else
                ::unlinkat(folder_.subfolder(copy.subfolder).descriptor(), copy.name.c_str(), 0);
        } catch (const ExportError&) {
            // The folder is gone or was replaced: the copy is no longer there to take back.
        }
        exported_[index].reset();
    }

    void finish(std::size_t index, Outcome outcome) {
        std::lock_guard lock(mutex_);
        outcomes_[index] = std::move(outcome);
        ++done_;
        if (reportError_ != 0)
            takeBack(index);
        bool printed = false;
        while (printed_ < outcomes_.size() && outcomes_[printed_]) {
            const Outcome& ready = *outcomes_[printed_];
            if (!printed)
                progress_.clear();
            printed = true;
            // A report that cannot be written stops the run: nobody would learn what was
            // saved. (Standard output on a full disk, or a reader that went away.)
            if (reportError_ == 0) {
                reportError_ =
                    writeAll(stdout, (options_.json ? jsonLine(ready) : textLine(ready)) + "\n");
                if (reportError_ != 0) {
                    stop_.request_stop();
                    for (std::size_t i = printed_; i < outcomes_.size(); ++i)
                        takeBack(i);
                }
            }
            if (reportError_ == 0) {
                if (ready.ok)
                    ++exportedCount_;
                else if (ready.skipped)
                    ++skipped_;
                else if (ready.error == "cancelled")
                    ++cancelled_;
                else if (ready.error == "unreadable")
                    ++unreadable_;
                else
                    ++failed_;
            }
            exported_[printed_].reset();
            outcomes_[printed_].reset();
            ++printed_;
        }
        progress_.draw(done_, stop_.stop_requested());
    }

    static constexpr std::size_t noGroup = std::size_t(-1);

    const Options& options_;
    const OutputFolder& folder_;     // every copy is created in this one open folder
    const std::size_t workers_;      // the threads that fit side by side
    std::vector<std::size_t> order_; // indices into the inputs, in the order fitted
    std::vector<std::size_t> group_; // each input's group of like-named copies, or noGroup
    std::vector<std::vector<std::size_t>> members_; // each group's inputs, in the order given
    std::stop_source stop_;
    std::atomic<std::size_t> next_{0};

    std::mutex mutex_; // guards everything below and all printing
    std::condition_variable turns_;
    std::vector<std::size_t> turn_; // each group's first member still to save or fail
    std::vector<bool> finished_;
    std::set<std::string> dryRunNames_;
    std::vector<std::optional<Outcome>> outcomes_;
    std::vector<std::optional<ExportedCopy>> exported_;
    std::size_t printed_ = 0;
    std::size_t done_ = 0;
    std::size_t exportedCount_ = 0;
    std::size_t failed_ = 0;     ///< images read that did not fit
    std::size_t unreadable_ = 0; ///< files that could not be read as images
    std::size_t skipped_ = 0;
    std::size_t cancelled_ = 0;
    int reportError_ = 0;
    ProgressBar progress_;
};

/// The number of the signal waiting on the signal file `fd`, read from it, or 0.
int signalFrom(int fd) {
    signalfd_siginfo info{};
    if (fd < 0 || read(fd, &info, sizeof info) != ssize_t(sizeof info))
        return 0;
    return int(info.ssi_signo);
}

/// Waits for SIGINT and SIGTERM on its own thread and stops the run at the first of them.
/// The signals must already be blocked in every thread; they are read from the signal file
/// descriptor `signalFd` (-1: the run cannot be stopped early), and a pipe wakes the thread
/// when the run is over.
class SignalWatcher {
  public:
    SignalWatcher(int signalFd, Run& run) : signalFd_(signalFd) {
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
        for (int fd : wake_) {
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
            const int signal = signalFrom(signalFd_);
            if (signal == 0)
                continue;
            if (received_ == 0) {
                received_ = signal;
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
    // Read while the --files-from list is read, and then throughout the run.
    const int signalFd = signalfd(-1, &signals, SFD_CLOEXEC);
    struct Closed {
        int fd;
        ~Closed() {
            if (fd >= 0)
                close(fd);
        }
    } const closeSignalFd{signalFd};
    // A closed standard output must not kill the process in the middle of an export.
    std::signal(SIGPIPE, SIG_IGN);

    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const UserPreferences preferences = openUserPreferences();
    if (!preferences.problem.isEmpty())
        writeAll(stderr, "brimly-fit: " + preferences.problem.toStdString() + "\n");
    ParserHooks hooks = applicationHooks(*preferences.settings);
    hooks.stopFd = signalFd;
    const ParseResult parsed = parseArguments(arguments, hooks);
    switch (parsed.action) {
    case ParseAction::stopped:
        return 128 + signalFrom(signalFd);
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
        writeAll(stderr, "brimly-fit: " + parsed.message + "\n" + usageHint() + "\n");
        return 2;
    case ParseAction::invalidSettings:
        writeAll(stderr, "brimly-fit: " + errorDescription(FitError::Kind::invalidSettings) + "\n" +
                             usageHint() + "\n");
        return 2;
    case ParseAction::listRecipes: {
        std::string names;
        for (const std::string& name : hooks.recipeNames())
            names += name + "\n";
        if (const int error = writeAll(stdout, names)) {
            reportLost(error);
            return 1;
        }
        return 0;
    }
    case ParseAction::saveRecipe:
        try {
            saveRecipeFile(UploadRecipe(Uuid::random(), savedRecipeName(parsed.options),
                                        parsed.options.settings),
                           *parsed.options.saveRecipe);
        } catch (const RecipeFileError& error) {
            writeAll(stderr, "brimly-fit: " + parsed.options.saveRecipe->string() + ": " +
                                 recipeFileErrorText(error) + "\n");
            return 1;
        }
        return 0;
    case ParseAction::run:
        break;
    }

    // Opened once: a link put in the folder's place during the run redirects nothing.
    std::optional<OutputFolder> folder;
    try {
        folder.emplace(parsed.options.outputDir);
    } catch (const ExportError& error) {
        writeAll(stderr, "brimly-fit: " + exportErrorText(error) + "\n");
        return 2;
    }
    // Checked before any work: a folder that takes no files would fail every image at the end.
    if (const std::error_code error = folder->checkWritable()) {
        writeAll(stderr,
                 "brimly-fit: " +
                     cliText(QT_TRANSLATE_NOOP("brimly-fit",
                                               "--output %1: can’t save into this folder: %2"),
                             parsed.options.outputDir.native(), error.message()) +
                     "\n");
        return 2;
    }
    const char* term = std::getenv("TERM");
    const bool progress = !parsed.options.quiet && !parsed.options.noProgress &&
                          isatty(STDERR_FILENO) == 1 &&
                          !(term != nullptr && std::string_view(term) == "dumb");
    Run run(parsed.options, *folder, progress);
    int signal = 0;
    {
        SignalWatcher watcher(signalFd, run);
        run.execute();
        signal = watcher.received();
    }
    if (run.reportError() != 0) {
        reportLost(run.reportError());
        return 1;
    }
    if (!parsed.options.json && !parsed.options.quiet)
        writeAll(stderr, run.summary());
    if (run.anyCancelled() && signal != 0)
        return 128 + signal;
    return run.anyFailed() || run.anyCancelled() ? 1 : 0;
}

} // namespace
} // namespace brimly::cli

int main(int argc, char** argv) {
    brimly::prepareProcess();
    // The application object carries the translations. It sets the C library's locale from the
    // environment; brimly-fit's numbers, names and system texts stay locale-independent.
    QCoreApplication app(argc, argv);
    std::setlocale(LC_ALL, "C");
    brimly::installTranslations();
    return brimly::cli::runTool(argc, argv);
}
