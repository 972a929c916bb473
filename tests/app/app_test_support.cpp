// SPDX-License-Identifier: GPL-3.0-or-later
#include "app_test_support.h"

#include "export_naming.h"
#include "image_fitter.h"

#include <cerrno>
#include <chrono>
#include <fstream>
#include <iterator>

#include <fcntl.h>
#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QTimer>
#include <gtest/gtest.h>

namespace brimly::test {

// Lets tests drive an AppModel from one thread's event loop, with an engine whose answers depend
// on the text of the input files. ModelHarness builds the model over a preferences file in its own
// temporary folder; its waiting methods start an operation and then spin waitUntil until the model
// reports the end. FakeEngine::engine() hands out closures that share one State block with the
// FakeEngine, so a test can hold, release and inspect calls running on other threads under that
// block's mutex. snapshot() and PermissionChecksEnforced serve tests that compare folders or need
// file modes to be enforced.
bool waitUntil(const std::function<bool()>& done, int timeoutMs) {
    if (done())
        return true;
    // The loop sleeps until an event arrives (a worker's result wakes it at once); the timer only
    // re-checks the condition and enforces the deadline.
    QEventLoop loop;
    QTimer check;
    check.setInterval(1);
    const QDeadlineTimer deadline(timeoutMs);
    QObject::connect(&check, &QTimer::timeout, &loop, [&] {
        if (done() || deadline.hasExpired())
            loop.quit();
    });
    check.start();
    loop.exec();
    return done();
}

QList<QUrl> fileUrls(const std::vector<std::filesystem::path>& paths) {
    QList<QUrl> urls;
    for (const auto& path : paths)
        urls.append(fileUrl(path));
    return urls;
}

void writeText(const std::filesystem::path& path, const std::string& text) {
    writeFile(path, text);
}

std::map<std::string, std::string> snapshot(const std::filesystem::path& root) {
    namespace fs = std::filesystem;
    // Keyed by relative path and therefore sorted, so two snapshots compare equal whatever order
    // the directory iteration produced.
    std::map<std::string, std::string> tree;
    for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator();
         ++it) {
        struct stat info {};
        // lstat describes a link itself and not its target, so a dangling link is recorded too.
        EXPECT_EQ(::lstat(it->path().c_str(), &info), 0);
        std::string text = std::to_string(info.st_mode) + " " + std::to_string(info.st_size) + " " +
                           std::to_string(info.st_mtim.tv_sec) + "." +
                           std::to_string(info.st_mtim.tv_nsec);
        if (S_ISLNK(info.st_mode)) {
            text += " -> " + fs::read_symlink(it->path()).string();
        } else if (S_ISREG(info.st_mode)) {
            const auto bytes = readFile(it->path());
            // The digest exposes a change of contents that leaves size and modification time as
            // they were.
            text += " " +
                    QCryptographicHash::hash(QByteArrayView(bytes.data(), qsizetype(bytes.size())),
                                             QCryptographicHash::Sha256)
                        .toHex()
                        .toStdString();
        }
        tree[fs::relative(it->path(), root).string()] = text;
    }
    return tree;
}

namespace {

// A file that cannot be opened gives an empty string, which matches none of the prefixes, so the
// fake engine reports it as unreadable.
std::string contents(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool startsWith(const std::string& text, const char* prefix) {
    // With a start position of 0, rfind can only match at the very beginning and does not search
    // the rest of the text.
    return text.rfind(prefix, 0) == 0;
}

} // namespace

FakeEngine::FakeEngine() : state_(std::make_shared<State>()) {}

// Wakes held calls so that they finish now instead of sitting out their 60 seconds. The flag is
// set under the mutex, so a waiter cannot miss it between testing its condition and going to
// sleep.
FakeEngine::~FakeEngine() {
    std::lock_guard lock(state_->mutex);
    state_->shuttingDown = true;
    state_->changed.notify_all();
}

// Affects calls that start afterwards: a fit that is already waiting has read its own `honourStop`
// and keeps it.
void FakeEngine::hold(const std::string& fileName, bool honourStop) {
    std::lock_guard lock(state_->mutex);
    state_->held[fileName] = honourStop;
}

void FakeEngine::release(const std::string& fileName) {
    std::lock_guard lock(state_->mutex);
    state_->held.erase(fileName);
    state_->heldPreviews.erase(fileName);
    // Calls held for different names share one condition variable, so all are woken and each tests
    // its own name again.
    state_->changed.notify_all();
}

void FakeEngine::holdPreview(const std::string& fileName) {
    std::lock_guard lock(state_->mutex);
    state_->heldPreviews.insert(fileName);
}

bool FakeEngine::waiting(const std::string& fileName) const {
    std::lock_guard lock(state_->mutex);
    return state_->waiting.count(fileName) > 0;
}

std::vector<std::string> FakeEngine::fitted() const {
    // Returns a copy made under the lock, because worker threads may be appending meanwhile.
    std::lock_guard lock(state_->mutex);
    return state_->fitted;
}

std::vector<std::string> FakeEngine::calls() const {
    std::lock_guard lock(state_->mutex);
    return state_->calls;
}

void FakeEngine::setFitsDrawThumbnails(bool draw) {
    state_->fitsDrawThumbnails = draw;
}

FitEngine FakeEngine::engine() const {
    FitEngine engine;
    // The closures capture this shared pointer and not `this`, so the state stays valid for calls
    // that outlast the FakeEngine.
    const auto state = state_;
    // Previews and thumbnails alike; thumbnails are logged among the calls.
    const auto preview = [state](const char* kind) {
        return [state, kind](const std::filesystem::path& url, std::int64_t, std::stop_token stop) {
            {
                const std::string name = url.filename().string();
                std::unique_lock lock(state->mutex);
                // `kind` is null for previews, which are therefore held like thumbnails but not
                // logged.
                if (kind)
                    state->calls.push_back(std::string(kind) + name);
                if (state->heldPreviews.count(name)) {
                    state->waiting.insert(name);
                    // Ends on release, shutdown, a stop request or after 60 seconds. The outcome
                    // is ignored, so a forgotten hold delays a test but cannot hang it.
                    state->changed.wait_for(lock, stop, std::chrono::seconds(60), [&] {
                        return state->shuttingDown || !state->heldPreviews.count(name);
                    });
                    state->waiting.erase(name);
                }
            }
            // Also reached without a hold, so a token stopped before the call began cancels it as
            // well.
            if (stop.stop_requested())
                throw Cancelled();
            const std::string text = contents(url);
            if (!startsWith(text, "IMG") && !startsWith(text, "BAD"))
                throw FitError(FitError::Kind::unreadable);
            PreviewImage image;
            image.width = 4;
            image.height = 3;
            image.channels = 3;
            image.pixels.assign(4 * 3 * 3, 200);
            return image;
        };
    };
    engine.preview = preview(nullptr);
    engine.thumbnail = preview("thumbnail ");
    engine.fit = [state](const std::filesystem::path& url, const FitSettings& settings,
                         const CropPosition&, std::stop_token stop, FitThumbnail* thumbnail) {
        // Counted and logged before any waiting, so held, cancelled and failing fits are included.
        ++state->fitCalls;
        const std::string name = url.filename().string();
        {
            std::unique_lock lock(state->mutex);
            state->fitted.push_back(name);
            state->calls.push_back("fit " + name);
            auto held = state->held.find(name);
            if (held != state->held.end()) {
                // Copied now because release() erases the map entry during the wait, which
                // invalidates `held`.
                const bool honourStop = held->second;
                const auto free = [&] { return state->shuttingDown || !state->held.count(name); };
                state->waiting.insert(name);
                // Without `honourStop` a stop request does not end the wait. It is noticed only
                // after the release, where the check below still throws Cancelled.
                if (honourStop)
                    state->changed.wait_for(lock, stop, std::chrono::seconds(60), free);
                else
                    state->changed.wait_for(lock, std::chrono::seconds(60), free);
                state->waiting.erase(name);
            }
        }
        if (stop.stop_requested())
            throw Cancelled();
        // Tested before the file is read, so invalid settings win over unreadable contents.
        if (!settings.isValid())
            throw FitError(FitError::Kind::invalidSettings);
        const std::string text = contents(url);
        // Filled in before the "BAD" check throws, so the caller has the picture even though the
        // fit fails.
        if (thumbnail && state->fitsDrawThumbnails &&
            (startsWith(text, "IMG") || startsWith(text, "BAD"))) {
            thumbnail->picture.width = 4;
            thumbnail->picture.height = 3;
            thumbnail->picture.channels = 3;
            thumbnail->picture.pixels.assign(4 * 3 * 3, fitThumbnailValue);
        }
        if (startsWith(text, "BAD"))
            throw FitError(FitError::Kind::targetUnreachable);
        if (!startsWith(text, "IMG"))
            throw FitError(FitError::Kind::unreadable);
        FitResult result;
        result.data.assign({'I', 'M', 'G'});
        // Grows the three bytes by 20,000 'x' characters. The data still starts with "IMG", so
        // verify accepts it from a limit of 20,003 bytes upwards.
        if (startsWith(text, "IMGBIG"))
            result.data.resize(20'003, 'x');
        result.width = 160;
        result.height = 120;
        result.fileExtension = "jpg";
        result.originalBytes = static_cast<std::int64_t>(std::filesystem::file_size(url));
        return result;
    };
    engine.verify = [](const FitResult& result, const FitSettings& settings) {
        const std::string text(result.data.begin(), result.data.end());
        if (!startsWith(text, "IMG") ||
            static_cast<std::int64_t>(text.size()) > settings.targetBytes)
            throw FitError(FitError::Kind::verificationFailed);
    };
    engine.exportResult = [](const FitResult& result, std::string_view originalName,
                             const OutputFolder& folder) {
        const std::filesystem::path& directory = folder.path();
        const std::string stem = std::filesystem::path(std::string(originalName)).stem().string();
        // For "a.png" and a "jpg" result this tries a-brimly.jpg, a-brimly-2.jpg, a-brimly-3.jpg
        // and so on.
        for (int n = 1; n <= 10'000; ++n) {
            const auto name = stem + "-brimly" + (n >= 2 ? "-" + std::to_string(n) : "") + "." +
                              result.fileExtension;
            const auto path = directory / name;
            // O_EXCL makes the test for an existing file and the creation a single step. Opening
            // relative to the descriptor keeps the file in the folder that was opened, even if its
            // path now leads elsewhere.
            const int fd =
                ::openat(folder.descriptor(), name.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
            if (fd < 0) {
                // Only a taken name leads to the next number; other errors, such as a refused
                // permission, end the export at once.
                if (errno == EEXIST)
                    continue;
                throw std::filesystem::filesystem_error(
                    "export", path, std::error_code(errno, std::generic_category()));
            }
            const auto written = ::write(fd, result.data.data(), result.data.size());
            ::close(fd);
            if (written != static_cast<ssize_t>(result.data.size()))
                throw std::filesystem::filesystem_error("export", path,
                                                        std::make_error_code(std::errc::io_error));
            return path;
        }
        throw std::filesystem::filesystem_error("export", directory,
                                                std::make_error_code(std::errc::file_exists));
    };
    return engine;
}

ModelHarness::ModelHarness(std::optional<FitEngine> engine)
    : engine_(engine ? std::move(*engine) : FitEngine::standard()) {
    // Created before the model, which is constructed on a reference to it.
    settings_ = std::make_unique<QSettings>(qpath(dir_ / "preferences.ini"), QSettings::IniFormat);
    model_ = std::make_unique<AppModel>(*settings_, &services_, engine_);
}

ModelHarness::~ModelHarness() {
    if (model_)
        model_->cleanUp();
    // The model goes before the settings and services it was given.
    model_.reset();
}

void ModelHarness::restart() {
    model_->cleanUp();
    model_.reset();
    // Writes pending changes to disk, so the new QSettings reads what the old model stored.
    // References taken earlier from model() or settings() are invalid after a restart, while the
    // services keep their records.
    settings_->sync();
    settings_ = std::make_unique<QSettings>(qpath(dir_ / "preferences.ini"), QSettings::IniFormat);
    model_ = std::make_unique<AppModel>(*settings_, &services_, engine_);
}

void ModelHarness::addAndWait(const QList<QUrl>& locations) {
    model_->add(locations);
    // A timeout is a non-fatal failure: it is reported and the test carries on.
    EXPECT_TRUE(waitUntil([&] { return !model_->scanning() && !model_->importing(); }));
}

void ModelHarness::fitAndWait(bool retryFailed) {
    model_->fit(retryFailed);
    // waitUntil tests its condition at once, so this relies on fit() having made the model busy
    // before it returns.
    EXPECT_TRUE(waitUntil([&] { return !model_->busy(); }));
}

void ModelHarness::exportAndWait(const QString& folder) {
    model_->exportTo(folder);
    EXPECT_TRUE(waitUntil([&] { return !model_->exporting(); }));
}

PermissionChecksEnforced::PermissionChecksEnforced() {
    if (::geteuid() != 0) {
        applies_ = true;
        return;
    }
    // Version 3 describes 64 capabilities in two 32-bit blocks, hence the array of two. Process id
    // 0 means the calling thread.
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[2]{};
    if (::syscall(SYS_capget, &header, data) != 0)
        return;
    for (int i = 0; i < 2; ++i) {
        saved_[i][0] = data[i].effective;
        saved_[i][1] = data[i].permitted;
        saved_[i][2] = data[i].inheritable;
    }
    // Both capabilities have numbers below 32 and so sit in the first block. The permitted set is
    // left alone, which is what allows the destructor to raise them again.
    data[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
    if (::syscall(SYS_capset, &header, data) != 0)
        return;
    dropped_ = true;
    applies_ = true;
}

// Must run on the thread that ran the constructor, since capset changes the calling thread only.
// Nothing is restored unless the drop succeeded.
PermissionChecksEnforced::~PermissionChecksEnforced() {
    if (!dropped_)
        return;
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[2]{};
    for (int i = 0; i < 2; ++i) {
        data[i].effective = saved_[i][0];
        data[i].permitted = saved_[i][1];
        data[i].inheritable = saved_[i][2];
    }
    ::syscall(SYS_capset, &header, data);
}

} // namespace brimly::test
