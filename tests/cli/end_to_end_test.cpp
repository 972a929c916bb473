// SPDX-License-Identifier: GPL-3.0-or-later
// Runs the built brimly-fit binary on drawn photos and checks its output, exit status and the
// files it leaves behind.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <future>
#include <iterator>
#include <set>
#include <sstream>
#include <thread>
#include <tuple>

#include <nlohmann/json.hpp>

#include "byte_count.h"
#include "core_text.h"
#include "fit_types.h"
#include "fixtures.h"
#include "recipe_file.h"

namespace brimly {
namespace {

namespace fs = std::filesystem;

// In a forked child: becomes brimly-fit with `arguments`, or exits with 127.
[[noreturn]] void execTool(const std::vector<std::string>& arguments) {
    std::vector<char*> argv{const_cast<char*>(BRIMLY_FIT_BINARY)};
    for (const std::string& a : arguments)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execv(BRIMLY_FIT_BINARY, argv.data());
    _exit(127);
}

struct Finished {
    int exitCode = -1;
    std::string out;
    std::string err;

    std::vector<std::string> lines() const {
        std::vector<std::string> result;
        std::istringstream stream(out);
        for (std::string line; std::getline(stream, line);)
            result.push_back(line);
        return result;
    }
    std::vector<nlohmann::json> objects() const {
        std::vector<nlohmann::json> result;
        for (const std::string& line : lines())
            result.push_back(nlohmann::json::parse(line));
        return result;
    }
};

/// brimly-fit running as a child process with its standard output and error captured.
class Process {
  public:
    /// With `output`, standard output goes to that file instead of being captured; with
    /// `input`, standard input comes from that file.
    explicit Process(const std::vector<std::string>& arguments, const char* output = nullptr,
                     const char* input = nullptr) {
        int out[2], err[2];
        if (pipe(out) != 0 || pipe(err) != 0)
            throw std::runtime_error("pipe failed");
        pid_ = fork();
        if (pid_ == 0) {
            if (output) {
                const int fd = open(output, O_WRONLY | O_CLOEXEC);
                dup2(fd, STDOUT_FILENO);
            } else {
                dup2(out[1], STDOUT_FILENO);
            }
            dup2(err[1], STDERR_FILENO);
            if (input)
                dup2(open(input, O_RDONLY | O_CLOEXEC), STDIN_FILENO);
            close(out[0]), close(out[1]), close(err[0]), close(err[1]);
            // The harness may have started us with these ignored; the tool must see them.
            signal(SIGINT, SIG_DFL);
            signal(SIGTERM, SIG_DFL);
            execTool(arguments);
        }
        close(out[1]);
        close(err[1]);
        outFd_ = out[0];
        errFd_ = err[0];
    }

    ~Process() {
        if (pid_ > 0 && !reaped_) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
        if (outFd_ >= 0)
            close(outFd_);
        if (errFd_ >= 0)
            close(errFd_);
    }

    /// Blocks until a whole line arrived on standard output (or it closed); returns it.
    std::string readLine() {
        while (out_.find('\n', consumed_) == std::string::npos && pump())
            ;
        const auto end = out_.find('\n', consumed_);
        std::string line =
            out_.substr(consumed_, end == std::string::npos ? std::string::npos : end - consumed_);
        consumed_ = end == std::string::npos ? out_.size() : end + 1;
        return line;
    }

    void sendSignal(int signal) { kill(pid_, signal); }

    /// Closes the reading end of standard output, as a reader such as head does when done.
    void closeOutput() {
        close(outFd_);
        outFd_ = -1;
    }

    /// Reads both streams to their end and waits for the exit. The output is all of it, lines
    /// already read included.
    Finished finish() {
        while (pump())
            ;
        int status = 0;
        waitpid(pid_, &status, 0);
        reaped_ = true;
        Finished finished;
        finished.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        finished.out = out_;
        finished.err = err_;
        return finished;
    }

  private:
    // Reads what is available from either stream; false once both are closed.
    bool pump() {
        pollfd fds[2] = {{outFd_, POLLIN, 0}, {errFd_, POLLIN, 0}};
        if (outFd_ < 0 && errFd_ < 0)
            return false;
        if (poll(fds, 2, -1) < 0)
            return errno == EINTR;
        int* streams[2] = {&outFd_, &errFd_};
        std::string* buffers[2] = {&out_, &err_};
        for (int i = 0; i < 2; ++i) {
            if (*streams[i] < 0 || !(fds[i].revents & (POLLIN | POLLHUP | POLLERR)))
                continue;
            char chunk[4096];
            const ssize_t n = read(*streams[i], chunk, sizeof chunk);
            if (n > 0) {
                buffers[i]->append(chunk, std::size_t(n));
            } else {
                close(*streams[i]);
                *streams[i] = -1;
            }
        }
        return true;
    }

    pid_t pid_ = -1;
    bool reaped_ = false;
    int outFd_ = -1;
    int errFd_ = -1;
    std::string out_;
    std::string err_;
    std::size_t consumed_ = 0;
};

Finished runTool(const std::vector<std::string>& arguments, const char* output = nullptr,
                 const char* input = nullptr) {
    return Process(arguments, output, input).finish();
}

std::set<std::string> filesIn(const fs::path& dir) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir))
        names.insert(entry.path().filename().string());
    return names;
}

// "412 KB ", the size of a written copy as a text line shows it before the limit.
std::string sizeOf(const fs::path& file) {
    return formatByteCount(std::int64_t(fs::file_size(file))) + " ";
}

// Every file under `dir`, as paths relative to it.
std::set<std::string> treeOf(const fs::path& dir) {
    std::set<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(dir)) {
        if (!entry.is_directory())
            names.insert(fs::relative(entry.path(), dir).string());
    }
    return names;
}

// The bytes a name escaped with \xHH and \\ stands for, as printf '%b' reads it back.
std::string unescaped(const std::string& text) {
    std::string bytes;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == '\\') {
            bytes += '\\';
            ++i;
        } else if (text[i] == '\\' && i + 3 < text.size() && text[i + 1] == 'x') {
            bytes += char(std::stoi(text.substr(i + 2, 2), nullptr, 16));
            i += 3;
        } else {
            bytes += text[i];
        }
    }
    return bytes;
}

class EndToEnd : public ::testing::Test {
  protected:
    test::TempDir dir;
    fs::path in = dir / "in";
    fs::path out = dir / "out";

    void SetUp() override {
        fs::create_directory(in);
        fs::create_directory(out);
    }
    std::string src(const std::string& name) const { return (in / name).string(); }
    std::string dst(const std::string& name) const { return (out / name).string(); }
};

TEST_F(EndToEnd, FitsRealPhotosToTheLimitInInputOrder) {
    test::writePhoto(in / "beach.jpg", 3000, 2000);
    test::writePhoto(in / "logo.png", 1200, 800, {.alpha = true, .transparentHalf = true});
    test::writePhoto(in / "scan.tif", 1800, 2400, {.seed = 3});

    const Finished run = runTool({"--limit", "300KB", "-j", "3", "-o", out.string(),
                                  src("beach.jpg"), src("logo.png"), src("scan.tif")});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // No progress line when standard error is not a terminal; the closing summary.
    EXPECT_EQ(run.err, "brimly-fit: 3 saved\n");
    const auto lines = run.lines();
    ASSERT_EQ(lines.size(), 3u) << run.out;

    const struct {
        std::string source, written, extension, loader;
    } expected[] = {
        {"beach.jpg", "beach-brimly.jpg", "JPG", "VipsForeignLoadJpegBuffer"},
        {"logo.png", "logo-brimly.png", "PNG", "VipsForeignLoadPngBuffer"},
        {"scan.tif", "scan-brimly.jpg", "JPG", "VipsForeignLoadJpegBuffer"},
    };
    for (std::size_t i = 0; i < 3; ++i) {
        const auto bytes = test::readFile(out / expected[i].written);
        ASSERT_FALSE(bytes.empty()) << expected[i].written;
        EXPECT_LE(bytes.size(), 300'000u);
        const test::Decoded decoded = test::decode(bytes);
        EXPECT_EQ(decoded.loader, expected[i].loader);
        EXPECT_LE(std::max(decoded.width, decoded.height), 2560);
        EXPECT_EQ(lines[i], src(expected[i].source) + ": Verified · " +
                                std::to_string(decoded.width) + " × " +
                                std::to_string(decoded.height) + " · " + expected[i].extension +
                                " · " + formatByteCount(std::int64_t(bytes.size())) +
                                " ≤ 300 KB → " + dst(expected[i].written));
    }
    EXPECT_EQ(filesIn(out),
              (std::set<std::string>{"beach-brimly.jpg", "logo-brimly.png", "scan-brimly.jpg"}));

    // Exact mode: a second run into the same folder never overwrites, it numbers the names.
    const Finished exact = runTool({"--exact", "600x600", "--crop", "0,0", "--format", "png",
                                    "--limit", "2 MB", "-o", out.string(), src("beach.jpg")});
    EXPECT_EQ(exact.exitCode, 0) << exact.err;
    EXPECT_EQ(exact.out, src("beach.jpg") + ": Verified · 600 × 600 · PNG · " +
                             sizeOf(out / "beach-brimly.png") + "≤ 2 MB → " +
                             dst("beach-brimly.png") + "\n");
    const Finished again = runTool({"--exact", "600x600", "--format", "png", "--limit", "2MB", "-o",
                                    out.string(), src("beach.jpg")});
    EXPECT_EQ(again.exitCode, 0) << again.err;
    EXPECT_EQ(again.out, src("beach.jpg") + ": Verified · 600 × 600 · PNG · " +
                             sizeOf(out / "beach-brimly-2.png") + "≤ 2 MB → " +
                             dst("beach-brimly-2.png") + "\n");
    EXPECT_EQ(test::decode(test::readFile(out / "beach-brimly-2.png")).width, 600);
}

// Several jobs fit the largest files first; one job keeps the order given, so like-named
// images are numbered in it. Either way the report follows the order given.
TEST_F(EndToEnd, LikeNamedImagesAreNumberedInTheOrderGivenWithOneJob) {
    fs::create_directories(in / "small");
    fs::create_directories(in / "large");
    test::writePhoto(in / "small" / "photo.jpg", 300, 200);
    test::writePhoto(in / "large" / "photo.jpg", 1800, 1200);
    const std::string small = (in / "small" / "photo.jpg").string();
    const std::string large = (in / "large" / "photo.jpg").string();

    const Finished one = runTool({"--limit", "300KB", "-o", out.string(), small, large});
    EXPECT_EQ(one.exitCode, 0) << one.err;
    ASSERT_EQ(one.lines().size(), 2u) << one.out;
    EXPECT_EQ(one.lines()[0], small + ": Verified · Original kept · 300 × 200 · JPG · " +
                                  sizeOf(out / "photo-brimly.jpg") + "≤ 300 KB → " +
                                  dst("photo-brimly.jpg"));
    EXPECT_EQ(one.lines()[1].substr(0, large.size() + 1), large + ":");
    EXPECT_NE(one.lines()[1].find(dst("photo-brimly-2.jpg")), std::string::npos);

    const Finished several =
        runTool({"--limit", "300KB", "-j", "2", "-o", out.string(), small, large});
    EXPECT_EQ(several.exitCode, 0) << several.err;
    ASSERT_EQ(several.lines().size(), 2u) << several.out;
    EXPECT_EQ(several.lines()[0].substr(0, small.size() + 1), small + ":");
    EXPECT_EQ(several.lines()[1].substr(0, large.size() + 1), large + ":");
}

// Several jobs fit the largest files first, and the small files given first finish first;
// still the report and the numbers of like-named copies follow the order given, with one job,
// several, and the default.
TEST_F(EndToEnd, LikeNamedImagesAreNumberedInTheOrderGivenHoweverManyJobs) {
    std::vector<std::string> sources;
    for (const auto& [folder, width, height] :
         {std::tuple{"a", 1800, 1200}, {"b", 300, 200}, {"c", 2400, 1600}, {"d", 200, 120}}) {
        fs::create_directories(in / folder);
        test::writePhoto(in / folder / "photo.jpg", width, height);
        sources.push_back((in / folder / "photo.jpg").string());
    }
    const std::string names[] = {"photo-brimly.jpg", "photo-brimly-2.jpg", "photo-brimly-3.jpg",
                                 "photo-brimly-4.jpg"};
    int runs = 0;
    for (const std::vector<std::string>& jobs :
         {std::vector<std::string>{}, {"-j", "1"}, {"-j", "4"}}) {
        const fs::path folder = out / ("run" + std::to_string(++runs));
        fs::create_directories(folder);
        std::vector<std::string> arguments = {"--limit", "300KB", "-o", folder.string()};
        arguments.insert(arguments.end(), jobs.begin(), jobs.end());
        arguments.insert(arguments.end(), sources.begin(), sources.end());
        const Finished run = runTool(arguments);
        const std::string shown = ::testing::PrintToString(jobs);
        EXPECT_EQ(run.exitCode, 0) << shown << run.err;
        ASSERT_EQ(run.lines().size(), 4u) << shown << run.out;
        for (std::size_t i = 0; i < 4; ++i) {
            EXPECT_EQ(run.lines()[i].substr(0, sources[i].size() + 1), sources[i] + ":") << shown;
            EXPECT_NE(run.lines()[i].find((folder / names[i]).string()), std::string::npos)
                << shown << ": " << run.lines()[i];
        }
    }
}

TEST_F(EndToEnd, FailedImagesAreReportedAndTheRestStillSaved) {
    test::writeFile(in / "notes.jpg", std::string("these are not pixels"));
    test::writePhoto(in / "good.jpg", 800, 600);
    const Finished run =
        runTool({"-o", out.string(), src("notes.jpg"), src("missing.jpg"), src("good.jpg")});
    EXPECT_EQ(run.exitCode, 1);
    const auto lines = run.lines();
    ASSERT_EQ(lines.size(), 3u) << run.out;
    const std::string unreadable(errorDescription(FitError::Kind::unreadable));
    EXPECT_EQ(lines[0], src("notes.jpg") + ": " + unreadable);
    // A file that cannot be opened says why, in the system's words.
    EXPECT_EQ(lines[1],
              src("missing.jpg") + ": Couldn’t read this file: No such file or directory");
    EXPECT_EQ(lines[2], src("good.jpg") + ": Verified · Original kept · 800 × 600 · JPG · " +
                            sizeOf(out / "good-brimly.jpg") + "≤ 1 MB → " + dst("good-brimly.jpg"));
    EXPECT_EQ(filesIn(out), std::set<std::string>{"good-brimly.jpg"});
    // The summary counts the file that is no image apart from the one that failed otherwise.
    EXPECT_NE(run.err.find("brimly-fit: 1 saved, 1 failed, 1 unreadable\n"), std::string::npos)
        << run.err;
}

// An output folder that takes no files is found before any image is fitted.
TEST_F(EndToEnd, AFolderThatRefusesFilesStopsTheRunBeforeAnyWork) {
    // Root ignores permission bits; sysfs refuses new files even to root.
    fs::path folder = out;
    if (geteuid() == 0)
        folder = "/sys/kernel";
    else
        fs::permissions(out, fs::perms::owner_read | fs::perms::owner_exec);
    if (!fs::is_directory(folder))
        GTEST_SKIP() << "no folder that refuses files";
    test::writePhoto(in / "a.jpg", 400, 300);

    const Finished run = runTool({"--json", "-o", folder.string(), src("a.jpg")});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "brimly-fit: --output " + folder.string() +
                           ": can’t save into this folder: " +
                           std::make_error_code(std::errc::permission_denied).message() + "\n");
}

// Command lines a hostile or careless user types: every argument gets its lines, in the order
// given, and the exit status says whether all went well.
TEST_F(EndToEnd, HostileCommandLinesGiveEveryArgumentItsLine) {
    fs::create_directories(in / "dir");
    fs::create_directories(in / "empty" / "sub");
    test::writePhoto(in / "dir" / "a.jpg", 400, 300);
    // A PNG under a name the folder walk leaves out.
    test::writePhoto(in / "b.png", 300, 200, {.alpha = true, .transparentHalf = true});
    fs::rename(in / "b.png", in / "dir" / "b.txt");
    ASSERT_EQ(mkfifo((in / "dir" / "fifo.jpg").c_str(), 0600), 0);
    test::writePhoto(in / "c.jpg", 320, 240, {.seed = 2});
    fs::create_symlink(in / "c.jpg", in / "link.jpg");
    const std::string dir = src("dir");
    const std::string verified = ": Verified · ";
    const std::string notAFile = ": This isn’t a regular file, so it can’t be read as an image.";

    const struct {
        const char* what;
        std::vector<std::string> files;
        int exitCode;
        std::vector<std::string> lineStarts; // each line begins with its entry
    } cases[] = {
        {"files named beside their folder, a FIFO among them",
         {dir, dir + "/b.txt", dir + "/fifo.jpg", src("link.jpg")},
         1,
         {dir + "/a.jpg" + verified, dir + "/b.txt" + verified, dir + "/fifo.jpg" + notAFile,
          src("link.jpg") + verified}},
        {"the order given, the folder where it stands",
         {src("c.jpg"), dir + "/", src("dir/fifo.jpg")},
         1,
         {src("c.jpg") + verified, dir + "/a.jpg" + verified, dir + "/fifo.jpg" + notAFile}},
        {"one file named twice, and again inside its folder: a line each, fitted once",
         {dir + "/a.jpg", in.string() + "/./dir/a.jpg", dir},
         0,
         {dir + "/a.jpg" + verified,
          in.string() + "/./dir/a.jpg: Already fitted as " + dir + "/a.jpg",
          dir + ": Already fitted with " + dir + "/a.jpg"}},
        {"a folder without images",
         {src("empty"), src("c.jpg")},
         1,
         {src("empty") + ": No supported images in this folder or its subfolders",
          src("c.jpg") + verified}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path folder = out / std::to_string(&c - cases);
        fs::create_directory(folder);
        std::vector<std::string> arguments = {"--limit", "200KB", "-o", folder.string()};
        arguments.insert(arguments.end(), c.files.begin(), c.files.end());
        const Finished run = runTool(arguments);
        EXPECT_EQ(run.exitCode, c.exitCode) << run.err;
        EXPECT_EQ(run.err.rfind("brimly-fit: ", 0), 0u) << run.err;
        const auto lines = run.lines();
        ASSERT_EQ(lines.size(), c.lineStarts.size()) << run.out;
        std::size_t saved = 0;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            EXPECT_EQ(lines[i].substr(0, c.lineStarts[i].size()), c.lineStarts[i]);
            saved += lines[i].find(verified) != std::string::npos;
        }
        EXPECT_EQ(filesIn(folder).size(), saved);
    }

    // The JSON names the refusals.
    const Finished json = runTool({"--json", "-o", out.string(), src("empty"), dir + "/fifo.jpg"});
    EXPECT_EQ(json.exitCode, 1);
    const auto objects = json.objects();
    ASSERT_EQ(objects.size(), 2u) << json.out;
    EXPECT_EQ(objects[0]["source"], src("empty"));
    EXPECT_EQ(objects[0]["error"], "noImages");
    EXPECT_EQ(objects[1]["error"], "unreadable");
}

// The output folder is opened once: a link put in its place during the run redirects nothing.
TEST_F(EndToEnd, AFolderSwappedForALinkMidRunGetsNoCopies) {
    std::vector<std::string> arguments = {"--limit", "200KB", "-o", out.string()};
    for (int i = 0; i < 6; ++i) {
        const std::string name = "p" + std::to_string(i) + ".jpg";
        test::writePhoto(in / name, 1200, 900, {.seed = unsigned(i)});
        arguments.push_back(src(name));
    }
    const fs::path elsewhere = dir / "elsewhere";
    fs::create_directory(elsewhere);
    Process process(arguments);
    ASSERT_NE(process.readLine().find(" → "), std::string::npos);
    fs::rename(out, dir / "moved");
    fs::create_directory_symlink(elsewhere, out);
    const Finished run = process.finish();
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.lines().size(), 6u) << run.out;
    EXPECT_TRUE(fs::is_empty(elsewhere)) << "copies followed the link";
    EXPECT_EQ(filesIn(dir / "moved").size(), 6u);
}

// A report that cannot be written is a failure, told on standard error.
TEST_F(EndToEnd, AReportThatCannotBeWrittenFailsTheRun) {
    if (!fs::exists("/dev/full"))
        GTEST_SKIP() << "no /dev/full";
    test::writePhoto(in / "a.jpg", 400, 300);
    const std::string lost =
        "brimly-fit: couldn’t write the report to standard output: No space left on device\n";
    for (const auto& arguments :
         std::vector<std::vector<std::string>>{{"-o", out.string(), src("a.jpg")},
                                               {"--json", "-o", out.string(), src("a.jpg")},
                                               {"--help"},
                                               {"--version"}}) {
        SCOPED_TRACE(::testing::PrintToString(arguments));
        const Finished run = runTool(arguments, "/dev/full");
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_EQ(run.err, lost);
    }
}

TEST_F(EndToEnd, APhotoThatFitsIsKeptWithoutMetadataUnlessReencodeIsGiven) {
    test::PhotoOptions exif;
    exif.withExif = true;
    test::writePhoto(in / "phone.jpg", 640, 480, exif);
    const auto source = test::readFile(in / "phone.jpg");
    const Finished kept = runTool({"--json", "-o", out.string(), src("phone.jpg")});
    ASSERT_EQ(kept.exitCode, 0) << kept.err;
    ASSERT_EQ(kept.objects().size(), 1u);
    const auto o = kept.objects()[0];
    EXPECT_EQ(o["kept"], true);
    EXPECT_EQ(o["message"], "Verified · Original kept · 640 × 480 · JPG · ≤ 1 MB");
    const auto copy = test::readFile(o["output"].get<std::string>());
    EXPECT_EQ(o["bytes"], copy.size());
    EXPECT_LT(copy.size(), source.size());
    const auto decoded = test::decode(copy);
    EXPECT_TRUE(decoded.metadata.end() ==
                std::find_if(decoded.metadata.begin(), decoded.metadata.end(),
                             [](const std::string& m) { return m.rfind("exif", 0) == 0; }));
    EXPECT_EQ(decoded.pixels, test::decode(source).pixels);

    const Finished fresh = runTool({"--json", "--reencode", "-o", out.string(), src("phone.jpg")});
    ASSERT_EQ(fresh.exitCode, 0) << fresh.err;
    EXPECT_EQ(fresh.objects()[0]["kept"], false);
    EXPECT_EQ(fresh.objects()[0]["message"], "Verified · 640 × 480 · JPG · ≤ 1 MB");
}

TEST_F(EndToEnd, JsonReportsEveryImageInInputOrder) {
    std::vector<std::string> arguments = {"--json",  "-j", "4",         "--exact",
                                          "400x300", "-o", out.string()};
    std::vector<std::string> names;
    for (int i = 0; i < 8; ++i) {
        // Every third image is too small for the frame.
        const std::string name = "p" + std::to_string(i) + ".jpg";
        test::writePhoto(in / name, i % 3 == 1 ? 200 : 900 + 50 * i, i % 3 == 1 ? 150 : 700,
                         {.seed = unsigned(i)});
        names.push_back(name);
        arguments.push_back(src(name));
    }
    const Finished run = runTool(arguments);
    EXPECT_EQ(run.exitCode, 1) << run.err;
    const auto objects = run.objects();
    ASSERT_EQ(objects.size(), names.size()) << run.out;
    for (std::size_t i = 0; i < names.size(); ++i) {
        const auto& o = objects[i];
        EXPECT_EQ(o.size(), 11u);
        EXPECT_EQ(o["source"], src(names[i]));
        if (i % 3 == 1) {
            EXPECT_EQ(o["ok"], false);
            EXPECT_TRUE(o["output"].is_null());
            EXPECT_EQ(o["error"], "sourceTooSmall");
            EXPECT_EQ(o["message"], errorDescription(FitError::Kind::sourceTooSmall));
            EXPECT_EQ(o["bytes"], 0);
        } else {
            if (o["ok"] != true) {
                ADD_FAILURE() << o.dump();
                continue;
            }
            EXPECT_TRUE(o["error"].is_null());
            EXPECT_EQ(o["width"], 400);
            EXPECT_EQ(o["height"], 300);
            EXPECT_EQ(o["extension"], "jpg");
            EXPECT_EQ(o["message"], "Verified · 400 × 300 · JPG · ≤ 1 MB");
            const fs::path written = o["output"].get<std::string>();
            EXPECT_EQ(written, out / ("p" + std::to_string(i) + "-brimly.jpg"));
            EXPECT_EQ(o["bytes"], fs::file_size(written));
            EXPECT_EQ(o["originalBytes"], fs::file_size(in / names[i]));
        }
    }
}

// A byte count as --min and --limit read it: KB with three decimals.
std::string asKB(std::int64_t bytes) {
    char text[32];
    std::snprintf(text, sizeof text, "%lld.%03lldKB", static_cast<long long>(bytes / 1000),
                  static_cast<long long>(bytes % 1000));
    return text;
}

// What upload forms ask for: a size range, a print resolution, a size in millimetres. The JSON
// lines carry the minimum and the resolution; a minimum out of reach fails the image alone.
TEST_F(EndToEnd, FormRequirementsGiveASizeRangeAPrintResolutionAndMillimetres) {
    // Flat, so that its first copy is far under the limit.
    test::writePhoto(in / "flat.jpg", 900, 700, {.detailed = false});
    test::writePhoto(in / "portrait.jpg", 1200, 1600);
    const Finished first =
        runTool({"--json", "--limit", "5MB", "-o", out.string(), src("flat.jpg")});
    ASSERT_EQ(first.exitCode, 0) << first.err;
    const std::int64_t firstBytes = first.objects().at(0)["bytes"];
    EXPECT_FALSE(first.objects()[0].contains("minBytes"));
    EXPECT_FALSE(first.objects()[0].contains("dpi"));

    const Finished run =
        runTool({"--json", "--limit", "5MB", "--min", asKB(firstBytes + 1), "--dpi", "300", "-o",
                 out.string(), src("flat.jpg"), src("portrait.jpg")});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    const auto objects = run.objects();
    ASSERT_EQ(objects.size(), 2u) << run.out;
    for (const auto& o : objects) {
        ASSERT_EQ(o["ok"], true) << o.dump();
        EXPECT_EQ(o.size(), 13u);
        EXPECT_EQ(o["minBytes"], firstBytes + 1);
        EXPECT_EQ(o["dpi"], 300);
        const auto bytes = test::readFile(o["output"].get<std::string>());
        EXPECT_GE(std::int64_t(bytes.size()), firstBytes + 1);
        EXPECT_NEAR(test::decode(bytes).xres * 25.4, 300, 0.05);
    }
    EXPECT_EQ(objects[0]["width"], 900) << "never enlarged to reach the minimum";

    // 35 × 45 mm at 300 DPI, cropped from the portrait.
    const Finished photo = runTool({"--exact", "35x45mm", "--dpi", "300", "--limit", "200KB", "-o",
                                    out.string(), src("portrait.jpg")});
    EXPECT_EQ(photo.exitCode, 0) << photo.err;
    EXPECT_EQ(photo.out, src("portrait.jpg") + ": Verified · 413 × 531 · JPG · " +
                             sizeOf(out / "portrait-brimly-2.jpg") + "≤ 200 KB → " +
                             dst("portrait-brimly-2.jpg") + "\n");

    // Even the highest quality stays under the minimum: the image fails, the other is saved.
    const auto before = filesIn(out);
    const Finished under =
        runTool({"--limit", "25MB", "--min", "20MB", "-o", out.string(), src("flat.jpg")});
    EXPECT_EQ(under.exitCode, 1);
    ASSERT_EQ(under.lines().size(), 1u) << under.out;
    EXPECT_EQ(under.lines()[0].rfind(src("flat.jpg") + ": The best copy is ", 0), 0u) << under.out;
    EXPECT_NE(under.out.find(" KB; the form asks for at least 20 MB."), std::string::npos)
        << under.out;
    EXPECT_EQ(filesIn(out), before);
    const Finished underJson = runTool(
        {"--json", "--limit", "25MB", "--min", "20MB", "-o", out.string(), src("flat.jpg")});
    EXPECT_EQ(underJson.objects().at(0)["error"], "belowMinimum");
}

// With --keep-tree the copies of a folder's images go into the same subfolders of the output
// folder, each with its own names; files named directly go into the output folder itself.
TEST_F(EndToEnd, KeepTreeSavesCopiesUnderTheSameSubfolders) {
    const fs::path tree = in / "applicants";
    fs::create_directories(tree / "anna");
    fs::create_directories(tree / "ben" / "retake");
    for (const fs::path& path :
         {tree / "anna" / "photo.jpg", tree / "ben" / "photo.jpg",
          tree / "ben" / "retake" / "photo.jpg", tree / "cover.jpg", in / "loose.jpg"})
        test::writePhoto(path, 300, 200);

    const Finished run =
        runTool({"--keep-tree", "-j", "3", "-o", out.string(), tree.string(), src("loose.jpg")});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    ASSERT_EQ(run.lines().size(), 5u) << run.out;
    const std::string expected[] = {"anna/photo-brimly.jpg", "ben/photo-brimly.jpg",
                                    "ben/retake/photo-brimly.jpg", "cover-brimly.jpg",
                                    "loose-brimly.jpg"};
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_NE(run.lines()[i].find(" → " + dst(expected[i])), std::string::npos)
            << run.lines()[i];
        EXPECT_TRUE(fs::is_regular_file(out / expected[i])) << expected[i];
    }
    // Folders are made with the user's usual permissions.
    const mode_t mask = umask(0);
    umask(mask);
    struct stat info {};
    ASSERT_EQ(stat((out / "ben" / "retake").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0777 & ~mask);

    // A second run numbers the names inside each subfolder.
    const Finished again = runTool({"--keep-tree", "-o", out.string(), tree.string()});
    EXPECT_EQ(again.exitCode, 0) << again.err;
    EXPECT_TRUE(fs::is_regular_file(out / "anna" / "photo-brimly-2.jpg"));
    EXPECT_TRUE(fs::is_regular_file(out / "ben" / "retake" / "photo-brimly-2.jpg"));
    // The tree is kept from the folder named: a subfolder named itself starts at the top.
    const Finished ben = runTool({"--keep-tree", "-o", out.string(), (tree / "ben").string()});
    EXPECT_EQ(ben.exitCode, 0) << ben.err;
    EXPECT_TRUE(fs::is_regular_file(out / "photo-brimly.jpg"));
    EXPECT_TRUE(fs::is_regular_file(out / "retake" / "photo-brimly.jpg"));

    // A link inside the output tree is never followed: that image fails, the others are saved.
    const fs::path elsewhere = dir / "elsewhere";
    const fs::path linked = dir / "linked";
    fs::create_directories(elsewhere);
    fs::create_directories(linked);
    fs::create_directory_symlink(elsewhere, linked / "anna");
    const Finished redirected = runTool({"--keep-tree", "-o", linked.string(), tree.string()});
    EXPECT_EQ(redirected.exitCode, 1);
    ASSERT_EQ(redirected.lines().size(), 4u) << redirected.out;
    EXPECT_EQ(redirected.lines()[0].rfind((tree / "anna" / "photo.jpg").string() +
                                              ": Couldn’t save into " + (linked / "anna").string() +
                                              ": It’s a link, and links are never followed",
                                          0),
              0u)
        << redirected.lines()[0];
    EXPECT_TRUE(filesIn(elsewhere).empty());
    EXPECT_TRUE(fs::is_regular_file(linked / "ben" / "photo-brimly.jpg"));
    // Without --keep-tree, like-named images share the output folder's names.
    const fs::path flat = dir / "flat";
    fs::create_directories(flat);
    EXPECT_EQ(runTool({"-o", flat.string(), tree.string()}).exitCode, 0);
    EXPECT_EQ(filesIn(flat), (std::set<std::string>{"cover-brimly.jpg", "photo-brimly.jpg",
                                                    "photo-brimly-2.jpg", "photo-brimly-3.jpg"}));
}

TEST_F(EndToEnd, BadOptionsAndRequirementsExitTwoWithoutWork) {
    test::writePhoto(in / "a.jpg", 300, 200);
    const std::string file = src("a.jpg");
    const std::string hint = "Try 'brimly-fit --help' for more information.\n";
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"--limit", "lots", "-o", out.string(), file},
         "brimly-fit: --limit lots: not a size; use e.g. 500, 500KB or 1.5MB\n" + hint},
        {{"--shiny", "-o", out.string(), file}, "brimly-fit: unknown option '--shiny'\n" + hint},
        {{file}, "brimly-fit: an output folder is required (-o DIR)\n" + hint},
        {{"-o", dst("nowhere"), file},
         "brimly-fit: output folder '" + dst("nowhere") + "' does not exist\n" + hint},
        // Out of range: the option, the value as typed and the range.
        {{"--limit", "5KB", "-o", out.string(), file},
         "brimly-fit: --limit 5KB: the size limit must be 10 KB to 25 MB\n" + hint},
        {{"--max-edge", "63", "-o", out.string(), file},
         "brimly-fit: --max-edge 63: the longest side must be 64–8192 pixels, or 0 to keep the "
         "original size\n" +
             hint},
        {{"--exact", "35x45", "-o", out.string(), file},
         "brimly-fit: --exact 35x45: each side must be 64–4096 pixels (for a size in millimetres "
         "add the unit and --dpi, e.g. 35x45mm --dpi 300)\n" +
             hint},
        {{"--exact", "1x1mm", "--dpi", "300", "-o", out.string(), file},
         "brimly-fit: --exact 1x1mm: at 300 DPI that is 12 × 12 pixels; each side must be "
         "64–4096 pixels\n" +
             hint},
        {{"--exact", "100x100", "--crop", "1.01,0.5", "-o", out.string(), file},
         "brimly-fit: --crop 1.01,0.5: X and Y must each be 0–1 (0,0 is top left, 1,1 bottom "
         "right)\n" +
             hint},
        {{"--exact", "100x100", "--crop", "nan,0.5", "-o", out.string(), file},
         "brimly-fit: --crop nan,0.5: not a position; use X,Y with each 0–1, e.g. 0.5,0.3\n" +
             hint},
        {{"--exact", "35x45mm", "-o", out.string(), file},
         "brimly-fit: --exact 35x45mm: a size in mm, cm or in needs --dpi to make it pixels\n" +
             hint},
        {{"--min", "2MB", "-o", out.string(), file},
         "brimly-fit: --min 2MB: must be below the size limit of 1 MB\n" + hint},
        {{"--dpi", "50", "-o", out.string(), file},
         "brimly-fit: --dpi 50: the resolution must be 72–1200 pixels per inch\n" + hint},
    };
    for (const auto& [arguments, err] : cases) {
        const Finished run = runTool(arguments);
        EXPECT_EQ(run.exitCode, 2) << ::testing::PrintToString(arguments);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, err);
    }
    EXPECT_TRUE(filesIn(out).empty());

    const Finished version = runTool({"--version"});
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_EQ(version.out, std::string("brimly-fit ") + BRIMLY_EXPECTED_VERSION + "\n");
    const Finished help = runTool({"-h"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_EQ(help.out.rfind("Usage: brimly-fit [options] -o DIR FILE...\n", 0), 0u);
    EXPECT_NE(help.out.find("\"Square thumbnail\""), std::string::npos) << help.out;
    const Finished recipes = runTool({"--list-recipes"});
    EXPECT_EQ(recipes.exitCode, 0);
    EXPECT_NE(recipes.out.find("\nSquare thumbnail\n"), std::string::npos) << recipes.out;
}

// Folder arguments never take the output folder's copies as input, however often the run is
// repeated, and every argument gets a line: an unreadable folder a failed one, a link to a
// folder already fitted one that says so.
TEST_F(EndToEnd, WalksLeaveOutTheOutputFolderAndAnswerEveryArgument) {
    const fs::path tree = in / "tree";
    fs::create_directories(tree / "a");
    fs::create_directories(tree / "c");
    test::writePhoto(tree / "a" / "x.jpg", 320, 240);
    test::writePhoto(tree / "top.jpg", 300, 200, {.seed = 2});
    fs::create_directory_symlink("../a", tree / "c" / "link-to-a");
    const fs::path inside = tree / "out";
    fs::create_directory(inside);

    for (const bool keepTree : {false, true}) {
        SCOPED_TRACE(keepTree ? "--keep-tree" : "flat");
        fs::remove_all(inside);
        fs::create_directory(inside);
        std::vector<std::string> arguments = {"-o", inside.string(), tree.string()};
        if (keepTree)
            arguments.insert(arguments.begin(), "--keep-tree");
        std::set<std::string> first;
        for (int run = 0; run < 3; ++run) {
            const Finished fitted = runTool(arguments);
            EXPECT_EQ(fitted.exitCode, 0) << fitted.err;
            EXPECT_EQ(fitted.lines().size(), 2u) << fitted.out;
            if (run == 0)
                first = treeOf(inside);
            if (run == 2) {
                EXPECT_NE(fitted.err.find("2 saved · left out of folders: 1 link, 4 in the "
                                          "output folder"),
                          std::string::npos)
                    << fitted.err;
            }
        }
        // Three runs, three copies of each source, and never a copy of a copy.
        EXPECT_EQ(treeOf(inside).size(), 3 * first.size());
        for (const std::string& name : treeOf(inside))
            EXPECT_EQ(name.find("brimly-brimly"), std::string::npos) << name;
        if (keepTree) {
            EXPECT_FALSE(fs::exists(inside / "out"));
        }
    }

    // The link to a folder fitted already, and the output folder itself named.
    fs::remove_all(inside);
    fs::create_directory(inside);
    const Finished again = runTool({"-o", inside.string(), (tree / "a").string(),
                                    (tree / "c" / "link-to-a").string(), inside.string()});
    EXPECT_EQ(again.exitCode, 0) << again.err;
    const auto lines = again.lines();
    ASSERT_EQ(lines.size(), 3u) << again.out;
    EXPECT_EQ(lines[1],
              (tree / "c" / "link-to-a").string() + ": Already fitted as " + (tree / "a").string());
    EXPECT_EQ(lines[2],
              inside.string() + ": This is the output folder; its copies are never fitted again.");
    EXPECT_EQ(filesIn(inside), std::set<std::string>{"x-brimly.jpg"});
    EXPECT_NE(again.err.find("1 saved, 2 skipped"), std::string::npos) << again.err;
}

// A folder that cannot be read, or a name too long to reach, is a failed line with the
// system's reason, never a silent gap.
TEST_F(EndToEnd, UnreadableFoldersAndEntriesFailWithTheSystemsReason) {
    const fs::path tree = in / "tree";
    fs::create_directories(tree);
    test::writePhoto(tree / "ok.jpg", 200, 150);
    // Nested names whose path passes the system's 4,096-byte limit: reached only step by step.
    const std::string step(200, 'd');
    int fd = open(tree.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    std::string deep = tree.string();
    for (int i = 0; i < 22; ++i) {
        ASSERT_EQ(mkdirat(fd, step.c_str(), 0755), 0);
        const int next = openat(fd, step.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        close(fd);
        fd = next;
        deep += "/" + step;
    }
    close(fd);
    if (geteuid() != 0) {
        fs::create_directories(tree / "locked");
        test::writePhoto(tree / "locked" / "in.jpg", 200, 150);
        fs::permissions(tree / "locked", fs::perms::none);
    }

    const Finished run = runTool({"--json", "-o", out.string(), tree.string()});
    if (geteuid() != 0)
        fs::permissions(tree / "locked", fs::perms::owner_all, fs::perm_options::replace);
    EXPECT_EQ(run.exitCode, 1);
    const auto objects = run.objects();
    ASSERT_EQ(objects.size(), geteuid() != 0 ? 3u : 2u) << run.out;
    EXPECT_EQ(objects[0]["ok"], true);
    std::set<std::string> failed;
    for (std::size_t i = 1; i < objects.size(); ++i) {
        EXPECT_EQ(objects[i]["error"], "io");
        failed.insert(objects[i]["message"].get<std::string>());
        EXPECT_EQ(objects[i]["source"].get<std::string>().rfind(tree.string() + "/", 0), 0u);
    }
    EXPECT_EQ(failed.count("Couldn’t read this entry: " +
                           std::make_error_code(std::errc::filename_too_long).message()) +
                  failed.count("Couldn’t read this folder: " +
                               std::make_error_code(std::errc::filename_too_long).message()),
              1u)
        << run.out;
    if (geteuid() != 0) {
        EXPECT_EQ(failed.count("Couldn’t read this folder: " +
                               std::make_error_code(std::errc::permission_denied).message()),
                  1u);
    }
}

// Like-named images from several folders get the same names on every run whatever -j is:
// the names are given in the order the images were named.
TEST_F(EndToEnd, LikeNamedCopiesAreNamedInInputOrderForEveryJobCount) {
    std::vector<std::string> folders;
    for (int i = 0; i < 6; ++i) {
        const fs::path folder = in / ("f" + std::to_string(i));
        fs::create_directory(folder);
        // Larger images later, so that several jobs finish the first ones first... or not.
        test::writePhoto(folder / "photo.png", 200 + 180 * ((i * 7) % 6), 150 + 100 * i,
                         {.seed = unsigned(i)});
        folders.push_back(folder.string());
    }
    std::vector<std::string> expected;
    for (int jobs : {1, 4}) {
        SCOPED_TRACE(jobs);
        const fs::path folder = dir / ("j" + std::to_string(jobs));
        fs::create_directory(folder);
        for (int run = 0; run < 2; ++run) {
            std::vector<std::string> arguments = {"-q", "-j", std::to_string(jobs), "-o",
                                                  folder.string()};
            arguments.insert(arguments.end(), folders.begin(), folders.end());
            const Finished fitted = runTool(arguments);
            ASSERT_EQ(fitted.exitCode, 0) << fitted.err;
            EXPECT_EQ(fitted.err, "");
            const auto lines = fitted.lines();
            ASSERT_EQ(lines.size(), 6u);
            for (std::size_t i = 0; i < 6; ++i) {
                const int n = run * 6 + int(i) + 1;
                const std::string name =
                    n == 1 ? "photo-brimly.jpg" : "photo-brimly-" + std::to_string(n) + ".jpg";
                EXPECT_EQ(lines[i].rfind(folders[i] + "/photo.png: ", 0), 0u) << lines[i];
                EXPECT_TRUE(lines[i].ends_with(" → " + (folder / name).string())) << lines[i];
            }
        }
    }
}

// A name's bytes are kept in the copy's name; the lines show them escaped, one line each, and
// the JSON line leads back to the file.
TEST_F(EndToEnd, NamesKeepTheirBytesAndPrintAsOneLine) {
    const std::string names[] = {"caf\xE9.png", "two\nlines\x1B[31m.jpg", "back\\slash \xFF.jpg"};
    std::vector<std::string> arguments = {"-o", out.string()};
    for (const std::string& name : names) {
        test::writePhoto(in / name, 200, 150);
        arguments.push_back(src(name));
    }
    const Finished text = runTool(arguments);
    EXPECT_EQ(text.exitCode, 0) << text.err;
    const auto lines = text.lines();
    ASSERT_EQ(lines.size(), 3u) << text.out;
    EXPECT_EQ(lines[0].rfind(src("caf\\xE9.png") + ": Verified", 0), 0u) << lines[0];
    EXPECT_TRUE(lines[0].ends_with(dst("caf\\xE9-brimly.jpg"))) << lines[0];
    EXPECT_EQ(lines[1].rfind(src("two\\x0Alines\\x1B[31m.jpg") + ": ", 0), 0u) << lines[1];
    EXPECT_EQ(text.out.find('\x1B'), std::string::npos);
    EXPECT_EQ(filesIn(out),
              (std::set<std::string>{"caf\xE9-brimly.jpg", "two\nlines\x1B[31m-brimly.jpg",
                                     "back\\slash \xFF-brimly.jpg"}));

    arguments.insert(arguments.begin(), "--json");
    const Finished json = runTool(arguments);
    const auto objects = json.objects();
    ASSERT_EQ(objects.size(), 3u) << json.out;
    for (std::size_t i = 0; i < 3; ++i) {
        const auto& o = objects[i];
        const bool escaped = o.contains("escaped");
        EXPECT_EQ(escaped, i != 1) << o.dump();
        const std::string source = o["source"], output = o["output"];
        EXPECT_EQ(escaped ? unescaped(source) : source, src(names[i]));
        EXPECT_TRUE(fs::is_regular_file(escaped ? unescaped(output) : output)) << output;
    }
}

// --files-from reads names from a file or standard input, NUL-separated with -0; --dry-run
// prints every line as it would be and writes nothing.
TEST_F(EndToEnd, FilesFromListsAndDryRuns) {
    test::writePhoto(in / "a.jpg", 400, 300);
    test::writePhoto(in / "odd\nname.jpg", 300, 200, {.seed = 4});
    const std::string list = (dir / "list").string();
    test::writeFile(list, src("a.jpg") + '\0' + src("odd\nname.jpg") + '\0');
    const Finished fromStdin =
        runTool({"--files-from", "-", "-0", "-o", out.string()}, nullptr, list.c_str());
    EXPECT_EQ(fromStdin.exitCode, 0) << fromStdin.err;
    EXPECT_EQ(filesIn(out), (std::set<std::string>{"a-brimly.jpg", "odd\nname-brimly.jpg"}));
    // Read as one name a line, the NULs are refused rather than taken as the ends of names.
    const Finished lines = runTool({"--files-from", list, "-o", out.string()});
    EXPECT_EQ(lines.exitCode, 2);
    EXPECT_NE(lines.err.find("a name holds a NUL byte"), std::string::npos) << lines.err;

    const fs::path dry = dir / "dry";
    fs::create_directory(dry);
    test::writeFile(dry / "a-brimly.jpg", std::string("taken"));
    const Finished would =
        runTool({"--dry-run", "--json", "--limit", "100KB", "-o", dry.string(), src("a.jpg"),
                 src("a.jpg"), (in / "." / "a.jpg").string(), src("odd\nname.jpg")});
    EXPECT_EQ(would.exitCode, 0) << would.err;
    EXPECT_EQ(filesIn(dry), std::set<std::string>{"a-brimly.jpg"}) << "nothing written";
    const auto objects = would.objects();
    ASSERT_EQ(objects.size(), 4u) << would.out;
    EXPECT_EQ(objects[0]["output"], (dry / "a-brimly-2.jpg").string());
    EXPECT_EQ(objects[0]["dryRun"], true);
    EXPECT_LE(objects[0]["bytes"], 100'000);
    EXPECT_GE(objects[0]["quality"], 45);
    EXPECT_LE(objects[0]["quality"], 100);
    EXPECT_EQ(objects[1]["error"], "duplicate");
    EXPECT_EQ(objects[3]["output"], (dry / "odd\nname-brimly.jpg").string());
    // At 1 MB the JPEG fits as it stands: the dry run says it would be kept.
    const Finished text = runTool({"-n", "-o", dry.string(), src("a.jpg")});
    EXPECT_EQ(text.out.rfind(src("a.jpg") + ": Would save · Original kept · 400 × 300 · JPG · ", 0),
              0u)
        << text.out;
    EXPECT_NE(text.out.find(" · quality "), std::string::npos) << text.out;
    EXPECT_EQ(text.err, "brimly-fit: 1 would be saved\n");
}

// What brimly-fit writes to standard error when that is a terminal, with TERM as given.
std::string standardErrorOnATerminal(const std::vector<std::string>& arguments, const char* term) {
    int master = -1, slave = -1;
    if (openpty(&master, &slave, nullptr, nullptr, nullptr) != 0)
        return "openpty failed";
    const pid_t pid = fork();
    if (pid == 0) {
        setenv("TERM", term, 1);
        dup2(slave, STDERR_FILENO);
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, STDOUT_FILENO);
        close(master), close(slave), close(null);
        execTool(arguments);
    }
    close(slave);
    std::string err;
    char chunk[4096];
    for (ssize_t n; (n = read(master, chunk, sizeof chunk)) > 0;)
        err.append(chunk, std::size_t(n));
    close(master);
    waitpid(pid, nullptr, 0);
    return err;
}

// The progress line is drawn on a terminal only, and not for TERM=dumb, --no-progress or -q;
// -q leaves out the closing summary as well.
TEST_F(EndToEnd, ProgressOnlyOnATerminalThatCanRedrawIt) {
    test::writePhoto(in / "a.jpg", 400, 300);
    const std::string bar = "\r\033[K[";
    const struct {
        std::vector<std::string> options;
        const char* term;
        bool progress;
        bool summary;
    } cases[] = {
        {{}, "xterm-256color", true, true},        {{}, "dumb", false, true},
        {{"--no-progress"}, "xterm", false, true}, {{"-q"}, "xterm", false, false},
        {{"--json"}, "xterm", true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.options) + " TERM=" + c.term);
        std::vector<std::string> arguments = c.options;
        arguments.insert(arguments.end(), {"-o", out.string(), src("a.jpg")});
        const std::string err = standardErrorOnATerminal(arguments, c.term);
        EXPECT_EQ(err.find(bar) != std::string::npos, c.progress) << err;
        EXPECT_EQ(err.find("brimly-fit: 1 saved") != std::string::npos, c.summary) << err;
    }
}

// A reader that goes away (head -2) stops the run: no copy is made that could not be reported.
// (With one job; several may have written their lines into the pipe before the reader left.)
TEST_F(EndToEnd, AReaderThatLeavesStopsFurtherCopies) {
    std::vector<std::string> arguments = {"--limit", "200KB", "-j", "1", "-o", out.string()};
    for (int i = 0; i < 6; ++i) {
        const std::string name = "p" + std::to_string(i) + ".jpg";
        test::writePhoto(in / name, 1600, 1200, {.seed = unsigned(i)});
        arguments.push_back(src(name));
    }
    Process process(arguments);
    EXPECT_NE(process.readLine().find(" → "), std::string::npos);
    EXPECT_NE(process.readLine().find(" → "), std::string::npos);
    process.closeOutput();
    const Finished run = process.finish();
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find("couldn’t write the report"), std::string::npos) << run.err;
    EXPECT_EQ(filesIn(out), (std::set<std::string>{"p0-brimly.jpg", "p1-brimly.jpg"}));
}

// A stop while the --files-from list is still being written ends the run at once, whether the
// list comes through a pipe on standard input or a FIFO: the writer here never finishes (it is
// closed after 20 s, which ends a run that did not stop with status 0).
TEST_F(EndToEnd, AStopWhileTheListIsReadEndsTheRunAtOnce) {
    const fs::path fifo = dir / "list";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    for (const bool standardInput : {true, false}) {
        for (const int signal : {SIGINT, SIGTERM}) {
            SCOPED_TRACE(std::string(standardInput ? "standard input, " : "FIFO, ") +
                         strsignal(signal));
            // Held open for writing without a word, as `sleep 15 |` does.
            const int writer = open(fifo.c_str(), O_RDWR | O_CLOEXEC);
            ASSERT_GE(writer, 0);
            Process process(
                {"--files-from", standardInput ? "-" : fifo.string(), "-o", out.string()}, nullptr,
                standardInput ? fifo.c_str() : nullptr);
            std::this_thread::sleep_for(std::chrono::milliseconds(500));
            const auto sent = std::chrono::steady_clock::now();
            process.sendSignal(signal);
            std::promise<void> ended;
            std::thread closer([writer, ended = ended.get_future()] {
                ended.wait_for(std::chrono::seconds(20));
                close(writer);
            });
            const Finished run = process.finish();
            const auto took = std::chrono::steady_clock::now() - sent;
            ended.set_value();
            closer.join();
            EXPECT_EQ(run.exitCode, 128 + signal) << run.err;
            EXPECT_LT(took, std::chrono::seconds(10));
        }
    }
}

TEST_F(EndToEnd, InterruptStopsCleanlyAndLeavesOnlyFinishedCopies) {
    // A batch large enough that the signal always arrives with most images still to do.
    test::writePhoto(in / "seed.jpg", 2400, 1600);
    std::vector<std::string> sources;
    for (int i = 0; i < 40; ++i) {
        const std::string name = "img" + std::to_string(i) + ".jpg";
        fs::copy_file(in / "seed.jpg", in / name);
        sources.push_back(src(name));
    }

    for (const int signal : {SIGINT, SIGTERM}) {
        SCOPED_TRACE(signal);
        const fs::path folder = out / std::to_string(signal);
        fs::create_directory(folder);
        std::vector<std::string> arguments = {"--json", "-j",           "2", "--limit", "40KB",
                                              "-o",     folder.string()};
        arguments.insert(arguments.end(), sources.begin(), sources.end());

        Process process(arguments);
        const std::string first = process.readLine();
        ASSERT_FALSE(first.empty());
        process.sendSignal(signal);
        const Finished run = process.finish();
        EXPECT_EQ(run.exitCode, 128 + signal) << run.err;

        const auto objects = run.objects(); // the whole output, first line included
        ASSERT_EQ(objects.size(), sources.size());
        std::set<std::string> saved;
        std::size_t cancelled = 0;
        for (std::size_t i = 0; i < objects.size(); ++i) {
            const auto& o = objects[i];
            EXPECT_EQ(o["source"], sources[i]);
            if (o["ok"] == true) {
                saved.insert(fs::path(o["output"].get<std::string>()).filename().string());
            } else {
                EXPECT_EQ(o["error"], "cancelled") << o.dump();
                EXPECT_EQ(o["message"], "Cancelled");
                ++cancelled;
            }
        }
        EXPECT_GE(cancelled, sources.size() - 4);
        // Only the reported copies exist, each complete and within the limit: no temporary
        // or partial file is left in the folder.
        EXPECT_EQ(filesIn(folder), saved);
        for (const std::string& name : saved) {
            const auto bytes = test::readFile(folder / name);
            EXPECT_LE(bytes.size(), 40'000u);
            EXPECT_EQ(test::decode(bytes).loader, "VipsForeignLoadJpegBuffer");
        }
    }
}

} // namespace
} // namespace brimly

namespace brimly::cli {
namespace {

// A recipe file written by --save-recipe and used by --recipe gives copies that meet it.
TEST_F(EndToEnd, SavedRecipeFilesAreUsedAndNeverOverwritten) {
    const std::string recipe = (dir / "exam.brimly-recipe").string();
    const Finished saved =
        runTool({"--save-recipe", recipe, "--name", "Exam photo", "--min", "20KB", "--limit",
                 "50KB", "--dpi", "200", "--exact", "35x45mm"});
    ASSERT_EQ(saved.exitCode, 0) << saved.err;
    EXPECT_EQ(saved.out, "");
    const std::string text = test::readText(recipe);
    EXPECT_NE(text.find("\"exact\": \"35 × 45 mm\""), std::string::npos) << text;

    const Finished again = runTool({"--save-recipe", recipe, "--limit", "80KB"});
    EXPECT_EQ(again.exitCode, 1);
    EXPECT_EQ(again.err, "brimly-fit: " + recipe +
                             ": A file of that name already exists; nothing was overwritten.\n");
    EXPECT_EQ(test::readText(recipe), text);

    // A name that is no UTF-8 text is an option error; a file name that is none is a path of
    // bytes like any other, which names no recipe by itself.
    const std::string bytesName = (dir / "r\xff.brimly-recipe").string();
    for (const auto& [arguments, message] :
         {std::pair{std::vector<std::string>{"--save-recipe", (dir / "a.brimly-recipe").string(),
                                             "--name", "\xff", "--limit", "50KB"},
                    "the recipe's name must be UTF-8 text (use --name NAME)"},
          std::pair{std::vector<std::string>{"--save-recipe", bytesName, "--limit", "50KB"},
                    "the recipe's name must be UTF-8 text (use --name NAME)"},
          std::pair{std::vector<std::string>{"--save-recipe", (dir / "b.brimly-recipe").string(),
                                             "--name", "Web photo", "--limit", "50KB"},
                    "the recipe's name must differ from the example “Web photo” (use --name "
                    "NAME)"}}) {
        const Finished refused = runTool(arguments);
        EXPECT_EQ(refused.exitCode, 2) << refused.err;
        EXPECT_EQ(refused.err.substr(0, refused.err.find('\n')),
                  std::string("brimly-fit: ") + message);
    }
    EXPECT_FALSE(fs::exists(dir / "a.brimly-recipe"));
    const Finished named =
        runTool({"--save-recipe", bytesName, "--name", "Bytes", "--limit", "50KB"});
    ASSERT_EQ(named.exitCode, 0) << named.err;
    EXPECT_EQ(loadRecipeFile(bytesName).name, "Bytes");

    test::writePhoto(in / "portrait.jpg", 1600, 2000);
    const Finished run = runTool({"--recipe", recipe, "-o", out.string(), src("portrait.jpg")});
    ASSERT_EQ(run.exitCode, 0) << run.err << run.out;
    const auto bytes = test::readFile(out / "portrait-brimly.jpg");
    EXPECT_GE(bytes.size(), 20'000u);
    EXPECT_LE(bytes.size(), 50'000u);
    const test::Decoded decoded = test::decode(bytes);
    EXPECT_EQ(decoded.width, 276);
    EXPECT_EQ(decoded.height, 354);
}

namespace languages {

// Sets the language variables for the runs started in its lifetime (nullptr unsets one) and
// puts them back after.
class Language {
  public:
    explicit Language(std::initializer_list<std::pair<const char*, const char*>> values) {
        for (const char* name :
             {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG", "BRIMLY_TRANSLATIONS"}) {
            const char* old = std::getenv(name);
            saved_.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
            unsetenv(name);
        }
        for (const auto& [name, value] : values) {
            if (value)
                setenv(name, value, 1);
        }
    }
    ~Language() {
        for (const auto& [name, value] : saved_) {
            if (value)
                setenv(name.c_str(), value->c_str(), 1);
            else
                unsetenv(name.c_str());
        }
    }

  private:
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

// One fit of a good and an unreadable image, and what it left: its report, its summary and the
// copies' bytes (removed after, so that every run writes the same names).
struct Spoken {
    Finished text;
    Finished json;
    Finished usage;
    Finished help;
    std::vector<std::vector<std::uint8_t>> copies;
};

Spoken spoken(const fs::path& out, const std::vector<std::string>& images) {
    std::vector<std::string> arguments{"--reencode", "-o", out.string()};
    arguments.insert(arguments.end(), images.begin(), images.end());
    Spoken run;
    const auto copies = [&] {
        std::vector<std::vector<std::uint8_t>> bytes;
        for (const auto& entry : fs::directory_iterator(out))
            bytes.push_back(test::readFile(entry.path()));
        for (const auto& entry : fs::directory_iterator(out))
            fs::remove(entry.path());
        return bytes;
    };
    run.text = runTool(arguments);
    run.copies = copies();
    arguments.insert(arguments.begin(), "--json");
    run.json = runTool(arguments);
    EXPECT_EQ(copies(), run.copies) << "the --json run made other copies";
    run.usage = runTool({"--limit", "x", "-o", out.string(), images.front()});
    run.help = runTool({"--help"});
    return run;
}

// The JSON lines without their messages, and the messages.
std::pair<std::vector<nlohmann::json>, std::vector<std::string>> split(const Finished& run) {
    std::pair<std::vector<nlohmann::json>, std::vector<std::string>> parts;
    for (nlohmann::json object : run.objects()) {
        parts.second.push_back(object["message"]);
        object.erase("message");
        parts.first.push_back(object);
    }
    return parts;
}

// Everything but the words is the same in both languages: keys, error kinds, values, exit
// statuses and the copies' bytes.
void expectSameBesidesTheWords(const Spoken& english, const Spoken& other) {
    EXPECT_EQ(other.text.exitCode, english.text.exitCode);
    EXPECT_EQ(other.usage.exitCode, english.usage.exitCode);
    EXPECT_EQ(other.copies, english.copies);
    const auto [englishJson, englishMessages] = split(english.json);
    const auto [otherJson, otherMessages] = split(other.json);
    EXPECT_EQ(otherJson, englishJson);
    ASSERT_EQ(otherMessages.size(), englishMessages.size());
    for (std::size_t i = 0; i < otherMessages.size(); ++i)
        EXPECT_NE(otherMessages[i], englishMessages[i]);
}

} // namespace languages

TEST_F(EndToEnd, ACatalogueChangesTheWordsNeverTheJsonOrTheCopies) {
    using languages::Language;
    test::writePhoto(in / "good.jpg", 900, 700);
    test::writeFile(in / "bad.jpg", std::string("no image"));
    const std::vector<std::string> images{src("good.jpg"), src("bad.jpg")};

    languages::Spoken plain, c, german;
    {
        const Language none({});
        plain = languages::spoken(out, images);
    }
    {
        // A C locale reads English whatever LANGUAGE asks for, as the C library's messages do.
        const Language english(
            {{"LC_ALL", "C"}, {"LANGUAGE", "de"}, {"BRIMLY_TRANSLATIONS", BRIMLY_TEST_CATALOGUES}});
        c = languages::spoken(out, images);
    }
    {
        const Language de({{"LANG", "de_DE.UTF-8"},
                           {"LANGUAGE", "de"},
                           {"BRIMLY_TRANSLATIONS", BRIMLY_TEST_CATALOGUES}});
        german = languages::spoken(out, images);
    }

    const auto expectSame = [](const Finished& a, const Finished& b) {
        EXPECT_EQ(a.out, b.out);
        EXPECT_EQ(a.err, b.err);
    };
    expectSame(c.text, plain.text);
    expectSame(c.json, plain.json);
    expectSame(c.usage, plain.usage);
    expectSame(c.help, plain.help);
    ASSERT_EQ(plain.text.lines().size(), 2u) << plain.text.out;
    EXPECT_NE(plain.text.lines()[0].find(": Verified · 900 × 700 · JPG · "), std::string::npos);
    EXPECT_EQ(plain.text.lines()[1],
              src("bad.jpg") + ": " + errorDescription(FitError::Kind::unreadable));
    EXPECT_EQ(plain.text.err, "brimly-fit: 1 saved, 1 unreadable\n");
    EXPECT_EQ(plain.usage.err, "brimly-fit: --limit x: not a size; use e.g. 500, 500KB or 1.5MB\n"
                               "Try 'brimly-fit --help' for more information.\n");

    ASSERT_EQ(german.text.lines().size(), 2u) << german.text.out;
    EXPECT_NE(german.text.lines()[0].find(": Geprüft · 900 × 700 · JPG · "), std::string::npos)
        << german.text.lines()[0];
    EXPECT_NE(german.text.lines()[0].find(" höchstens 1 MB → "), std::string::npos)
        << german.text.lines()[0];
    EXPECT_EQ(german.text.lines()[1],
              src("bad.jpg") + ": Diese Datei ist kein unterstütztes Bild oder konnte nicht "
                               "gelesen werden. Versuchen Sie JPEG, PNG, HEIC, TIFF oder BMP.");
    EXPECT_EQ(german.text.err, "brimly-fit: 1 gespeichert, 1 unlesbar\n");
    EXPECT_EQ(german.usage.err, "brimly-fit: --limit x: not a size; use e.g. 500, 500KB or 1.5MB\n"
                                "„brimly-fit --help“ gibt weitere Auskunft.\n");
    languages::expectSameBesidesTheWords(plain, german);
}

// brimly-fit in German and Arabic from the shipped catalogues. Waits, skipped, until a
// catalogue is translated.
TEST_F(EndToEnd, TheShippedCataloguesSpeakGermanAndArabic) {
    using languages::Language;
    test::writePhoto(in / "good.jpg", 900, 700);
    test::writeFile(in / "bad.jpg", std::string("no image"));
    const std::vector<std::string> images{src("good.jpg"), src("bad.jpg")};
    languages::Spoken english;
    {
        const Language none({});
        english = languages::spoken(out, images);
    }
    std::string waiting;
    for (const auto& [language, locale] : {std::pair{"de", "de_DE.UTF-8"}, {"ar", "ar_EG.UTF-8"}}) {
        std::ifstream file(fs::path(BRIMLY_CATALOGUES) /
                           ("brimly_" + std::string(language) + ".ts"));
        const std::string catalogue{std::istreambuf_iterator<char>(file), {}};
        if (catalogue.find("type=\"unfinished\"") != std::string::npos) {
            waiting += std::string(waiting.empty() ? "" : ", ") + language;
            continue;
        }
        SCOPED_TRACE(language);
        languages::Spoken other;
        {
            const Language chosen({{"LANG", locale}, {"LANGUAGE", language}});
            other = languages::spoken(out, images);
        }
        languages::expectSameBesidesTheWords(english, other);
        EXPECT_NE(other.text.err, english.text.err);
        EXPECT_NE(other.usage.err, english.usage.err);
        // The help is translated, its options stay as they are.
        EXPECT_NE(other.help.out, english.help.out);
        for (const char* option : {"--limit", "--max-edge", "--exact", "--output", "--json"})
            EXPECT_NE(other.help.out.find(option), std::string::npos) << option;
    }
    if (!waiting.empty())
        GTEST_SKIP() << "catalogues still to translate: " << waiting;
}

} // namespace
} // namespace brimly::cli
