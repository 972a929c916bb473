// SPDX-License-Identifier: GPL-3.0-or-later
// Saving under faults: a destination that is gone, read-only or full, names taken by links,
// other writers racing for the same names, and a process killed while writing. Each gives its own
// file-system error or moves on to the next name, and never leaves a partial file behind or touches
// an existing one.
//
// The read-only and full-disk cases mount small file systems, which needs the right to mount
// (the tests run as root in CI); where mounting is not permitted they are skipped.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <random>
#include <set>
#include <thread>

#include <fcntl.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include "export_naming.h"
#include "fixtures.h"
#include "image_fitter.h"

namespace brimly::test {
namespace {

namespace fs = std::filesystem;

FitResult resultOf(std::size_t bytes, std::uint8_t seed = 1) {
    FitResult result;
    result.data.resize(bytes);
    std::mt19937 random(seed);
    std::generate(result.data.begin(), result.data.end(), [&] { return std::uint8_t(random()); });
    result.width = 64;
    result.height = 64;
    result.fileExtension = "jpg";
    result.originalBytes = std::int64_t(bytes) * 2;
    return result;
}

std::set<std::string> entries(const fs::path& directory) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(directory))
        names.insert(entry.path().filename().string());
    return names;
}

// The error exportResult throws, as an errno value (0 when it succeeds).
int exportErrno(const FitResult& result, const std::string& name, const fs::path& directory) {
    try {
        ImageFitter::exportResult(result, name, directory);
        return 0;
    } catch (const fs::filesystem_error& error) {
        return error.code().value();
    }
}

// A file system mounted on a fresh folder for the life of the object.
class Mounted {
  public:
    Mounted(const TempDir& dir, const char* type, unsigned long flags, const std::string& options)
        : path_(dir / "mnt") {
        fs::create_directory(path_);
        if (::mount(type, path_.c_str(), type, flags, options.c_str()) == 0)
            mounted_ = true;
        else
            error_ = errno;
    }
    ~Mounted() {
        if (mounted_)
            ::umount2(path_.c_str(), MNT_DETACH);
    }
    Mounted(const Mounted&) = delete;
    Mounted& operator=(const Mounted&) = delete;

    bool ok() const { return mounted_; }
    std::string why() const {
        return std::string("mounting a file system is not permitted here: ") +
               std::strerror(error_);
    }
    const fs::path& path() const { return path_; }
    void remountReadOnly() {
        ::mount(nullptr, path_.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr);
    }

  private:
    fs::path path_;
    bool mounted_ = false;
    int error_ = 0;
};

TEST(ExportFaults, MissingOrWrongDestinationIsAnErrorAndCreatesNothing) {
    TempDir dir;
    const FitResult result = resultOf(5'000);
    const fs::path gone = dir / "gone";
    fs::create_directory(gone);
    fs::remove(gone);
    EXPECT_EQ(exportErrno(result, "photo.jpg", gone), ENOENT);
    EXPECT_FALSE(fs::exists(gone));

    writeFile(dir / "a-file", std::string("not a folder"));
    EXPECT_EQ(exportErrno(result, "photo.jpg", dir / "a-file"), ENOTDIR);
    EXPECT_EQ(readFile(dir / "a-file"), (std::vector<std::uint8_t>{'n', 'o', 't', ' ', 'a', ' ',
                                                                   'f', 'o', 'l', 'd', 'e', 'r'}));
    EXPECT_EQ(entries(dir.path()), std::set<std::string>{"a-file"});
}

TEST(ExportFaults, ReadOnlyDestinationIsAnErrorAndCreatesNothing) {
    // Permissions do not stop root, so the folder is a file system mounted read-only.
    TempDir dir;
    Mounted mount(dir, "tmpfs", 0, "size=256k");
    if (!mount.ok())
        GTEST_SKIP() << mount.why();
    writeFile(mount.path() / "photo-brimly.jpg", std::string("earlier copy"));
    mount.remountReadOnly();
    EXPECT_EQ(exportErrno(resultOf(5'000), "photo.jpg", mount.path()), EROFS);
    EXPECT_EQ(entries(mount.path()), std::set<std::string>{"photo-brimly.jpg"});
    EXPECT_EQ(readFile(mount.path() / "photo-brimly.jpg").size(), 12u);
}

TEST(ExportFaults, FullDiskIsAnErrorAndLeavesNoPartialFile) {
    TempDir dir;
    Mounted mount(dir, "tmpfs", 0, "size=64k");
    if (!mount.ok())
        GTEST_SKIP() << mount.why();
    // More than the whole disk.
    EXPECT_EQ(exportErrno(resultOf(200'000), "photo.jpg", mount.path()), ENOSPC);
    EXPECT_TRUE(entries(mount.path()).empty());

    // A disk that holds part of the copy: the part written must go again, and the file that
    // filled the disk stays as it was.
    const FitResult filler = resultOf(40'000, 7);
    const fs::path first = ImageFitter::exportResult(filler, "filler.jpg", mount.path());
    EXPECT_EQ(exportErrno(resultOf(40'000, 8), "photo.jpg", mount.path()), ENOSPC);
    EXPECT_EQ(entries(mount.path()), std::set<std::string>{"filler-brimly.jpg"});
    EXPECT_EQ(readFile(first), filler.data);

    // Space again: the same copy now saves under its first name.
    fs::remove(first);
    const fs::path saved =
        ImageFitter::exportResult(resultOf(40'000, 8), "photo.jpg", mount.path());
    EXPECT_EQ(saved.filename(), "photo-brimly.jpg");
    EXPECT_EQ(readFile(saved), resultOf(40'000, 8).data);
}

TEST(ExportFaults, NoFreeInodeIsAnError) {
    TempDir dir;
    // One inode, taken by the root folder itself.
    Mounted mount(dir, "tmpfs", 0, "size=256k,nr_inodes=1");
    if (!mount.ok())
        GTEST_SKIP() << mount.why();
    EXPECT_EQ(exportErrno(resultOf(5'000), "photo.jpg", mount.path()), ENOSPC);
    EXPECT_TRUE(entries(mount.path()).empty());
}

TEST(ExportFaults, NamesTakenByLinksAndFoldersAreSkippedAndLeftAlone) {
    TempDir dir;
    const fs::path out = dir / "out";
    fs::create_directory(out);
    writeFile(dir / "elsewhere.jpg", std::string("someone else's file"));
    const auto elsewhere = readFile(dir / "elsewhere.jpg");
    fs::create_symlink(dir / "elsewhere.jpg", out / "photo-brimly.jpg");  // link to a file
    fs::create_symlink(dir / "missing.jpg", out / "photo-brimly-2.jpg");  // dangling link
    fs::create_directory_symlink(dir.path(), out / "photo-brimly-3.jpg"); // link to a folder
    fs::create_directory(out / "photo-brimly-4.jpg");                     // a folder
    ::mkfifo((out / "photo-brimly-5.jpg").c_str(), 0600);                 // a FIFO

    const FitResult result = resultOf(5'000);
    const fs::path written = ImageFitter::exportResult(result, "photo.jpg", out);
    EXPECT_EQ(written, out / "photo-brimly-6.jpg");
    EXPECT_EQ(readFile(written), result.data);
    EXPECT_EQ(readFile(dir / "elsewhere.jpg"), elsewhere);
    EXPECT_FALSE(fs::exists(dir / "missing.jpg")) << "a dangling link was followed";
    EXPECT_TRUE(fs::is_symlink(out / "photo-brimly.jpg"));
    EXPECT_TRUE(fs::is_symlink(out / "photo-brimly-2.jpg"));
    EXPECT_TRUE(fs::is_empty(out / "photo-brimly-4.jpg"));
    EXPECT_EQ(entries(dir.path()), (std::set<std::string>{"elsewhere.jpg", "out"}));
}

TEST(ExportFaults, WritersRacingForTheSameNamesNeverOverwriteEachOther) {
    TempDir dir;
    constexpr int threads = 8;
    constexpr int perThread = 25;
    // A rival writer that is not the engine claims names of the same series meanwhile.
    std::atomic<bool> done{false};
    std::set<std::string> rivalNames;
    std::thread rival([&] {
        for (int n = 2; !done && n < 400; n += 3) {
            const std::string name = "photo-brimly-" + std::to_string(n) + ".jpg";
            const int fd = ::open((dir / name).c_str(), O_CREAT | O_EXCL | O_WRONLY, 0644);
            if (fd >= 0) {
                (void)::write(fd, "rival", 5);
                ::close(fd);
                rivalNames.insert(name);
            }
        }
    });
    std::vector<std::thread> writers;
    std::vector<std::vector<std::pair<fs::path, std::uint8_t>>> written(threads);
    for (int t = 0; t < threads; ++t) {
        writers.emplace_back([&, t] {
            for (int i = 0; i < perThread; ++i) {
                const auto seed = std::uint8_t(t * perThread + i);
                written[t].emplace_back(
                    ImageFitter::exportResult(resultOf(3'000, seed), "photo.jpg", dir.path()),
                    seed);
            }
        });
    }
    for (auto& w : writers)
        w.join();
    done = true;
    rival.join();

    std::set<fs::path> paths;
    for (const auto& list : written) {
        for (const auto& [path, seed] : list) {
            EXPECT_TRUE(paths.insert(path).second) << path << " was returned twice";
            EXPECT_EQ(readFile(path), resultOf(3'000, seed).data) << path;
            EXPECT_EQ(rivalNames.count(path.filename().string()), 0u) << path;
        }
    }
    EXPECT_EQ(paths.size(), std::size_t(threads * perThread));
    for (const auto& name : rivalNames)
        EXPECT_EQ(readFile(dir / name).size(), 5u) << name << " was overwritten";
    EXPECT_EQ(entries(dir.path()).size(), paths.size() + rivalNames.size())
        << "stray files were left";
}

// Where the file system has no unnamed files, a copy is written under a hidden temporary name
// and linked to its name when complete. The same rules hold: existing entries are skipped and
// kept, and nothing but the copy remains.
TEST(ExportFaults, ThroughATemporaryNameExistingEntriesAreKeptAndNothingIsLeft) {
    TempDir dir;
    const fs::path out = dir / "out";
    fs::create_directory(out);
    writeFile(out / "photo-brimly.jpg", std::string("keep me"));
    fs::create_symlink(dir / "missing.jpg", out / "photo-brimly-2.jpg");
    const OutputFolder folder(out);
    const FitResult result = resultOf(20'000);
    const fs::path written = export_detail::exportThroughTemporaryName(result, "photo.jpg", folder);
    EXPECT_EQ(written, out / "photo-brimly-3.jpg");
    EXPECT_EQ(readFile(written), result.data);
    EXPECT_EQ(readFile(out / "photo-brimly.jpg").size(), 7u);
    EXPECT_FALSE(fs::exists(dir / "missing.jpg")) << "a dangling link was followed";
    EXPECT_EQ(entries(out), (std::set<std::string>{"photo-brimly.jpg", "photo-brimly-2.jpg",
                                                   "photo-brimly-3.jpg"}));

    Mounted mount(dir, "tmpfs", 0, "size=64k");
    if (!mount.ok())
        GTEST_SKIP() << mount.why();
    const OutputFolder small(mount.path());
    try {
        export_detail::exportThroughTemporaryName(resultOf(200'000), "photo.jpg", small);
        ADD_FAILURE() << "a 200 KB copy fit on a 64 KB disk";
    } catch (const ExportError& e) {
        EXPECT_EQ(e.code(), std::errc::no_space_on_device);
    }
    EXPECT_TRUE(entries(mount.path()).empty()) << "the temporary file was left behind";
}

// A process killed at any moment of the write leaves either no copy under the name or the
// complete copy, never a short one; at most its hidden temporary file remains.
TEST(ExportFaults, AKillDuringTheWriteLeavesNoShortCopyUnderTheName) {
    TempDir dir;
    const FitResult result = resultOf(48'000'000, 3);
    for (const int delayMicroseconds : {0, 500, 2'000, 5'000, 10'000, 20'000, 40'000, 80'000}) {
        SCOPED_TRACE(delayMicroseconds);
        const fs::path out = dir / std::to_string(delayMicroseconds);
        fs::create_directory(out);
        const OutputFolder folder(out);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            try {
                export_detail::exportThroughTemporaryName(result, "photo.jpg", folder);
            } catch (...) {
                _exit(1);
            }
            _exit(0);
        }
        ::usleep(useconds_t(delayMicroseconds));
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        for (const std::string& name : entries(out)) {
            if (name.starts_with(".brimly-"))
                continue;
            EXPECT_EQ(name, "photo-brimly.jpg");
            EXPECT_EQ(fs::file_size(out / name), result.data.size()) << "a short copy has its name";
        }
    }
}

} // namespace
} // namespace brimly::test
