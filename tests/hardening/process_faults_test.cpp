// SPDX-License-Identifier: GPL-3.0-or-later
// Whole processes under a hostile environment: a temporary folder that is full, missing or
// read-only (at start, or filled once the process runs), preferences that are no regular file
// or are megabytes of garbage, and a window killed outright. Each case runs brimly-fit, the
// window (offscreen) or the engine helper in a process of its own and ends in a message and an
// exit status, never in a signal or a hang.
//
// The full and read-only temporary folders are small tmpfs mounts, which needs the right to
// mount (the tests run as root in CI); where mounting is not permitted they are skipped.
#include <gtest/gtest.h>

#include <iostream>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "fixtures.h"

namespace brimly::test {
namespace {

namespace fs = std::filesystem;

/// How a process ended: its exit status, or the signal that ended it; with what it printed.
struct Ended {
    bool timedOut = false;
    int signal = 0; // 0 when it exited
    int status = -1;
    std::string out;
    std::string err;
};

/// A process started with `argv`, the environment changed by `env` (an empty value unsets the
/// variable) and no standard input; what it prints goes to files in `scratch`.
class Process {
  public:
    Process(const TempDir& scratch, const std::vector<std::string>& argv,
            const std::map<std::string, std::string>& env)
        : out_(scratch / ("stdout-" + std::to_string(++count_) + ".txt")),
          err_(scratch / ("stderr-" + std::to_string(count_) + ".txt")) {
        pid_ = ::fork();
        if (pid_ != 0)
            return;
        for (const auto& [name, value] : env) {
            if (value.empty())
                ::unsetenv(name.c_str());
            else
                ::setenv(name.c_str(), value.c_str(), 1);
        }
        const int in = ::open("/dev/null", O_RDONLY);
        const int o = ::open(out_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const int e = ::open(err_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ::dup2(in, 0);
        ::dup2(o, 1);
        ::dup2(e, 2);
        std::vector<char*> args;
        for (const std::string& a : argv)
            args.push_back(const_cast<char*>(a.c_str()));
        args.push_back(nullptr);
        ::execv(args[0], args.data());
        _exit(127);
    }
    ~Process() {
        if (!ended_)
            end(SIGKILL);
    }
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    /// Waits at most `limit` for the process to end, then kills it.
    Ended wait(std::chrono::seconds limit = std::chrono::seconds(60)) {
        Ended ended;
        int status = 0;
        const auto deadline = std::chrono::steady_clock::now() + limit;
        while (::waitpid(pid_, &status, WNOHANG) == 0) {
            if (std::chrono::steady_clock::now() > deadline) {
                ended.timedOut = true;
                ::kill(pid_, SIGKILL);
                ::waitpid(pid_, &status, 0);
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        ended_ = true;
        if (WIFSIGNALED(status))
            ended.signal = WTERMSIG(status);
        else
            ended.status = WEXITSTATUS(status);
        ended.out = readText(out_);
        ended.err = readText(err_);
        return ended;
    }
    /// Sends `signal` and waits for the end.
    Ended end(int signal, std::chrono::seconds limit = std::chrono::seconds(60)) {
        ::kill(pid_, signal);
        return wait(limit);
    }

  private:
    static inline int count_ = 0;
    fs::path out_;
    fs::path err_;
    pid_t pid_ = -1;
    bool ended_ = false;
};

Ended runProcess(const TempDir& scratch, const std::vector<std::string>& argv,
                 const std::map<std::string, std::string>& env,
                 std::chrono::seconds limit = std::chrono::seconds(60)) {
    return Process(scratch, argv, env).wait(limit);
}

/// Waits up to `limit` for `done` to hold.
bool eventually(const std::function<bool()>& done,
                std::chrono::seconds limit = std::chrono::seconds(30)) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

/// The working folders in `temp`.
std::vector<fs::path> workingFolders(const fs::path& temp) {
    std::vector<fs::path> found;
    std::error_code error;
    for (fs::directory_iterator it(temp, error), end; !error && it != end; it.increment(error))
        if (it->path().filename().string().rfind("Brimly-", 0) == 0)
            found.push_back(it->path());
    return found;
}

/// Every entry below `root` with its type, size, modification time and link target: what a
/// process may not change.
std::map<std::string, std::string> tree(const fs::path& root) {
    std::map<std::string, std::string> entries;
    for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator();
         ++it) {
        struct stat info {};
        ::lstat(it->path().c_str(), &info);
        std::string text = std::to_string(info.st_mode) + " " + std::to_string(info.st_size) + " " +
                           std::to_string(info.st_mtim.tv_sec) + "." +
                           std::to_string(info.st_mtim.tv_nsec);
        if (S_ISLNK(info.st_mode))
            text += " -> " + fs::read_symlink(it->path()).string();
        entries[it->path().lexically_relative(root).string()] = text;
    }
    return entries;
}

/// A tmpfs mounted on a fresh folder for the life of the object.
class SmallDisk {
  public:
    SmallDisk(const fs::path& at, const std::string& options) : at_(at) {
        fs::create_directories(at);
        mounted_ = ::mount("tmpfs", at.c_str(), "tmpfs", 0, options.c_str()) == 0;
        if (!mounted_)
            why_ = std::string("mounting a file system is not permitted here: ") +
                   std::strerror(errno);
    }
    ~SmallDisk() {
        if (mounted_)
            ::umount2(at_.c_str(), MNT_DETACH);
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool mounted() const { return mounted_; }
    const std::string& why() const { return why_; }
    bool makeReadOnly() const {
        return ::mount(nullptr, at_.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0;
    }
    /// Fills it to the last byte with the file "filler".
    void fill() const {
        const int fd = ::open((at_ / "filler").c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
        ASSERT_GE(fd, 0) << std::strerror(errno);
        const std::vector<char> block(4096, 'f');
        while (::write(fd, block.data(), block.size()) > 0) {
        }
        ::close(fd);
    }

  private:
    fs::path at_;
    bool mounted_ = false;
    std::string why_;
};

std::string describe(const Ended& ended) {
    return "signal " + std::to_string(ended.signal) + ", status " + std::to_string(ended.status) +
           (ended.timedOut ? ", timed out" : "") + "\nstdout: " + ended.out +
           "\nstderr: " + ended.err;
}

#ifdef BRIMLY_FIT_BINARY

// The temporary folder is where liborc would keep the code it compiles for libvips, as shared
// mappings of files there; a full one used to kill the process with SIGBUS at the first resize,
// or, for a JPEG that is kept as it stands, at the comparison of the copy with the source.
TEST(ProcessFaults, FullMissingOrReadOnlyTemporaryFolderStillFits) {
    TempDir dir;
    writePhoto(dir / "photo.jpg", 1600, 1200);
    writePhoto(dir / "fits.jpg", 640, 480);
    SmallDisk full(dir / "full", "size=64k");
    SmallDisk readOnly(dir / "read-only", "size=1m");
    if (!full.mounted() || !readOnly.mounted())
        GTEST_SKIP() << full.why() << readOnly.why();
    full.fill();
    ASSERT_TRUE(readOnly.makeReadOnly());

    const struct {
        const char* name;
        fs::path temp;
    } cases[] = {
        {"full", dir / "full"},
        {"missing", dir / "missing"},
        {"read-only", dir / "read-only"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::map<std::string, std::string> env = {
            {"TMPDIR", c.temp.string()}, {"XDG_RUNTIME_DIR", ""}, {"HOME", c.temp.string()}};
        const fs::path out = dir / (std::string("out-") + c.name);
        fs::create_directory(out);
        const Ended resized = runProcess(dir,
                                         {BRIMLY_FIT_BINARY, "--max-edge", "1000", "-o",
                                          out.string(), (dir / "photo.jpg").string()},
                                         env);
        EXPECT_EQ(resized.signal, 0) << describe(resized);
        EXPECT_EQ(resized.status, 0) << describe(resized);
        EXPECT_NE(resized.out.find("Verified · 1000 × 750 · JPG"), std::string::npos)
            << describe(resized);
        EXPECT_TRUE(fs::is_regular_file(out / "photo-brimly.jpg"));
        const Ended kept = runProcess(
            dir, {BRIMLY_FIT_BINARY, "-o", out.string(), (dir / "fits.jpg").string()}, env);
        EXPECT_EQ(kept.signal, 0) << describe(kept);
        EXPECT_EQ(kept.status, 0) << describe(kept);
        EXPECT_NE(kept.out.find("Verified · Original kept · 640 × 480 · JPG"), std::string::npos)
            << describe(kept);
        EXPECT_TRUE(fs::is_regular_file(out / "fits-brimly.jpg"));
    }
    EXPECT_EQ(fs::file_size(dir / "full" / "filler") % 4096, 0u) << "the full disk stays as it was";
}

#endif

#ifdef BRIMLY_WINDOW_BATCH_BINARY

// The window's batch, with the real engine, given a JPEG that already fits and a temporary
// folder that is full from the start: "Make it fit" compares the kept copy with the source,
// which used to die of SIGBUS. The copy cannot be stored in the full working folder, so the row
// fails, with the process alive to say so.
TEST(ProcessFaults, TheWindowsBatchKeepsAPhotoWithAFullTemporaryFolder) {
    TempDir dir;
    writePhoto(dir / "fits.jpg", 640, 480);
    SmallDisk full(dir / "full", "size=64k");
    if (!full.mounted())
        GTEST_SKIP() << full.why();
    full.fill();
    fs::create_directories(dir / "home");
    const Ended ended = runProcess(dir, {BRIMLY_WINDOW_BATCH_BINARY, (dir / "fits.jpg").string()},
                                   {{"HOME", (dir / "home").string()},
                                    {"TMPDIR", (dir / "full").string()},
                                    {"XDG_RUNTIME_DIR", ""},
                                    {"XDG_CONFIG_HOME", ""},
                                    {"QT_QPA_PLATFORM", "offscreen"}});
    EXPECT_EQ(ended.signal, 0) << describe(ended);
    EXPECT_EQ(ended.status, 0) << describe(ended);
    EXPECT_NE(ended.out.find("\"items\": 1, \"ready\": 0, \"failed\": 1"), std::string::npos)
        << describe(ended);
}

#endif

// A temporary folder that fills up once the process runs: after the fit, which resizes, the
// process holds no shared mapping of a file that it could write to (a write the file system
// has no room for is answered with SIGBUS).
TEST(ProcessFaults, TemporaryFolderFilledAfterTheStartStillFits) {
    TempDir dir;
    writePhoto(dir / "photo.png", 1200, 900);
    SmallDisk disk(dir / "temp", "size=16m");
    if (!disk.mounted())
        GTEST_SKIP() << disk.why();
    const Ended ended = runProcess(dir,
                                   {BRIMLY_PEAK_RSS_HELPER, "fit-after-filling",
                                    (dir / "temp").string(), (dir / "photo.png").string()},
                                   {{"TMPDIR", (dir / "temp").string()},
                                    {"XDG_RUNTIME_DIR", ""},
                                    {"HOME", (dir / "temp").string()}});
    EXPECT_EQ(ended.signal, 0) << describe(ended);
    EXPECT_EQ(ended.out, "ok\n") << describe(ended);
}

/// Makes the preferences file of `home` one of the kinds a start must survive.
void makePreferences(const fs::path& home, const std::string& kind) {
    const fs::path folder = home / ".config" / "Brimly";
    fs::create_directories(folder);
    const fs::path file = folder / "Brimly.conf";
    if (kind == "pipe") {
        ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
    } else if (kind == "link to a device") {
        fs::create_symlink("/dev/zero", file);
    } else if (kind == "folder") {
        fs::create_directory(file);
    } else if (kind == "50 MB of garbage") {
        std::ofstream out(file, std::ios::binary);
        for (unsigned n = 0; out.tellp() < 50'000'000; ++n)
            out << "\x01garbage" << n * 2654435761u << "=\xff\xfe" << std::string(60, 'x') << "\n";
    }
}

const char* const preferenceKinds[] = {"pipe", "link to a device", "folder", "50 MB of garbage"};

#ifdef BRIMLY_FIT_BINARY

// A pipe used to stop the start for ever. The limit below is generous: a start takes well under
// a second.
TEST(ProcessFaults, PreferencesOfEveryKindStartPromptlyAndStayAsTheyWere) {
    TempDir dir;
    writePhoto(dir / "photo.jpg", 640, 480);
    for (const std::string kind : preferenceKinds) {
        SCOPED_TRACE(kind);
        const fs::path home = dir / ("home " + kind);
        makePreferences(home, kind);
        const auto before = tree(home);
        const fs::path out = dir / ("out " + kind);
        fs::create_directory(out);
        const Ended ended = runProcess(
            dir, {BRIMLY_FIT_BINARY, "-o", out.string(), (dir / "photo.jpg").string()},
            {{"HOME", home.string()}, {"XDG_CONFIG_HOME", ""}}, std::chrono::seconds(30));
        EXPECT_FALSE(ended.timedOut) << describe(ended);
        EXPECT_EQ(ended.signal, 0) << describe(ended);
        EXPECT_EQ(ended.status, 0) << describe(ended);
        if (kind != "50 MB of garbage") {
            EXPECT_NE(ended.err.find("Brimly.conf isn’t used"), std::string::npos)
                << describe(ended);
        }
        EXPECT_EQ(tree(home), before);
    }
}

#endif

#ifdef BRIMLY_APP_BINARY

/// The environment of a window started offscreen with its own home, temporary and runtime
/// folders, so that it meets no other Brimly.
std::map<std::string, std::string> windowEnvironment(const fs::path& home, const fs::path& temp,
                                                     const fs::path& runtime) {
    fs::create_directories(runtime);
    fs::permissions(runtime, fs::perms::owner_all);
    return {{"HOME", home.string()},          {"XDG_CONFIG_HOME", ""},
            {"TMPDIR", temp.string()},        {"XDG_RUNTIME_DIR", runtime.string()},
            {"QT_QPA_PLATFORM", "offscreen"}, {"DISPLAY", ""}};
}

// The window with each kind of preferences, and with a full temporary folder (where the
// thumbnail of the photo it is given is the first resize): it comes up, makes its working
// folder, and quits on SIGTERM with that folder removed, leaving the preferences as they were.
TEST(ProcessFaults, TheWindowStartsWithBrokenPreferencesOrAFullTemporaryFolder) {
    TempDir dir;
    writePhoto(dir / "photo.jpg", 1600, 1200);
    SmallDisk full(dir / "full", "size=256k");
    std::vector<std::pair<std::string, std::string>> cases; // preferences, temporary folder
    for (const std::string kind : preferenceKinds)
        cases.emplace_back(kind, "ordinary");
    if (full.mounted())
        cases.emplace_back("none", "full");
    else
        std::cerr << "skipped the full temporary folder: " << full.why() << "\n";
    for (const auto& [kind, temporary] : cases) {
        SCOPED_TRACE(kind + ", " + temporary + " temporary folder");
        const fs::path home = dir / ("home " + kind + " " + temporary);
        fs::create_directories(home);
        if (kind != "none")
            makePreferences(home, kind);
        fs::path temp = dir / ("temp " + kind);
        if (temporary == "full") {
            temp = dir / "full";
            full.fill();
        }
        fs::create_directories(temp);
        const auto before = tree(home);
        Process window(dir, {BRIMLY_APP_BINARY, (dir / "photo.jpg").string()},
                       windowEnvironment(home, temp, dir / ("runtime " + kind + temporary)));
        ASSERT_TRUE(eventually([&] { return workingFolders(temp).size() == 1; }))
            << "the window did not come up";
        std::this_thread::sleep_for(std::chrono::seconds(2)); // the thumbnail
        const Ended ended = window.end(SIGTERM, std::chrono::seconds(30));
        EXPECT_EQ(ended.signal, 0) << describe(ended);
        EXPECT_EQ(ended.status, 0) << describe(ended);
        EXPECT_TRUE(workingFolders(temp).empty());
        EXPECT_EQ(tree(home), before);
    }
}

// After "--" every argument is a file: a Qt option there changes nothing (an unknown platform
// plugin named to Qt ends the program before the window comes up).
TEST(ProcessFaults, TheWindowTakesQtOptionsAfterTheDashesAsFiles) {
    TempDir dir;
    writePhoto(dir / "photo.jpg", 640, 480);
    const fs::path temp = dir / "temp";
    fs::create_directories(dir / "home");
    fs::create_directories(temp);
    Process window(dir,
                   {BRIMLY_APP_BINARY, "--", "-platform", "no-such-platform", "-reverse",
                    (dir / "photo.jpg").string()},
                   windowEnvironment(dir / "home", temp, dir / "runtime"));
    EXPECT_TRUE(eventually([&] { return workingFolders(temp).size() == 1; }))
        << "the window did not come up";
    const Ended ended = window.end(SIGTERM, std::chrono::seconds(30));
    EXPECT_EQ(ended.signal, 0) << describe(ended);
    EXPECT_EQ(ended.status, 0) << describe(ended);
}

// A window killed outright leaves its working folder; the next start removes it.
TEST(ProcessFaults, AKilledWindowsWorkingFolderIsGoneAfterTheNextStart) {
    TempDir dir;
    const fs::path home = dir / "home";
    const fs::path temp = dir / "temp";
    fs::create_directories(home);
    fs::create_directories(temp);
    const auto env = windowEnvironment(home, temp, dir / "runtime");
    fs::path left;
    {
        Process first(dir, {BRIMLY_APP_BINARY}, env);
        ASSERT_TRUE(eventually([&] { return workingFolders(temp).size() == 1; }));
        left = workingFolders(temp).front();
        writeFile(left / "copy.jpg", std::string("a working copy"));
        EXPECT_EQ(first.end(SIGKILL).signal, SIGKILL);
    }
    ASSERT_TRUE(fs::exists(left / "copy.jpg"));
    Process second(dir, {BRIMLY_APP_BINARY}, env);
    EXPECT_TRUE(eventually([&] {
        const auto now = workingFolders(temp);
        return now.size() == 1 && now.front() != left;
    })) << "the killed window's folder is still there";
    const Ended ended = second.end(SIGTERM);
    EXPECT_EQ(ended.status, 0) << describe(ended);
    EXPECT_TRUE(workingFolders(temp).empty());
}

#endif

} // namespace
} // namespace brimly::test
