// Whole processes under a hostile environment: a temporary folder that is full, missing or
// read-only (at start, or filled once the process runs), and preferences that are no regular
// file or are megabytes of garbage. Each case runs brimly-fit (or the engine helper) in a
// process of its own and ends in a message and an exit status, never in a signal or a hang.
//
// The full and read-only temporary folders are small tmpfs mounts, which needs the right to
// mount (the tests run as root in CI); where mounting is not permitted they are skipped.
#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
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

std::string fileText(const fs::path& path) {
    const auto bytes = readFile(path);
    return std::string(bytes.begin(), bytes.end());
}

/// Runs `argv` with the environment changed by `env` (an empty value unsets the variable) and
/// no standard input, and waits at most `limit` before killing it.
Ended runProcess(const TempDir& scratch, const std::vector<std::string>& argv,
                 const std::map<std::string, std::string>& env,
                 std::chrono::seconds limit = std::chrono::seconds(60)) {
    const fs::path out = scratch / "stdout.txt";
    const fs::path err = scratch / "stderr.txt";
    const pid_t child = ::fork();
    if (child == 0) {
        for (const auto& [name, value] : env) {
            if (value.empty())
                ::unsetenv(name.c_str());
            else
                ::setenv(name.c_str(), value.c_str(), 1);
        }
        const int in = ::open("/dev/null", O_RDONLY);
        const int o = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const int e = ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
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
    Ended ended;
    int status = 0;
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (::waitpid(child, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            ended.timedOut = true;
            ::kill(child, SIGKILL);
            ::waitpid(child, &status, 0);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    if (WIFSIGNALED(status))
        ended.signal = WTERMSIG(status);
    else
        ended.status = WEXITSTATUS(status);
    ended.out = fileText(out);
    ended.err = fileText(err);
    return ended;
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

// The temporary folder is where liborc, which compiles libvips' resampling loops, keeps its
// code. A full one used to kill the process with SIGBUS at the first resize.
TEST(ProcessFaults, FullMissingOrReadOnlyTemporaryFolderStillFits) {
    TempDir dir;
    writePhoto(dir / "photo.jpg", 1600, 1200);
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
        const fs::path out = dir / (std::string("out-") + c.name);
        fs::create_directory(out);
        const Ended ended = runProcess(
            dir,
            {BRIMLY_FIT_BINARY, "--max-edge", "1000", "-o", out.string(),
             (dir / "photo.jpg").string()},
            {{"TMPDIR", c.temp.string()}, {"XDG_RUNTIME_DIR", ""}, {"HOME", c.temp.string()}});
        EXPECT_EQ(ended.signal, 0) << describe(ended);
        EXPECT_EQ(ended.status, 0) << describe(ended);
        EXPECT_NE(ended.out.find("Verified · 1000 × 750 · JPG"), std::string::npos)
            << describe(ended);
        EXPECT_TRUE(fs::is_regular_file(out / "photo-brimly.jpg"));
    }
    EXPECT_EQ(fs::file_size(dir / "full" / "filler") % 4096, 0u) << "the full disk stays as it was";
}

#endif

// The code regions are made when the process starts; a temporary folder that fills up after
// that must not be reached by code compiled later.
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

} // namespace
} // namespace brimly::test
