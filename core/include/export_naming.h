// SPDX-License-Identifier: GPL-3.0-or-later
// Saving fitted copies into a folder: the folder opened once, and the error of a copy that
// could not be saved there. The names themselves are ImageFitter::resultStem()'s.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

#include "fit_types.h"

namespace brimly {

/// A copy could not be saved into its folder. code() is the system's error, path1() the folder
/// and reason() what went wrong, with the names that tell it; what() is the system's text for
/// code(). The text layer's sentence says that the folder is at fault and which one.
class ExportError : public std::filesystem::filesystem_error {
  public:
    enum class Reason : std::uint8_t {
        system,        ///< the system's error alone says it
        allNamesTaken, ///< every name from firstName() to lastName() is taken (EEXIST)
        link,          ///< a step of the folder is a link, never followed (ELOOP)
    };

    ExportError(const std::filesystem::path& folder, std::error_code code);
    ExportError(const std::filesystem::path& folder, std::error_code code, Reason reason,
                std::string firstName = {}, std::string lastName = {});

    Reason reason() const noexcept { return reason_; }
    const std::string& firstName() const noexcept { return firstName_; }
    const std::string& lastName() const noexcept { return lastName_; }

    const char* what() const noexcept override { return systemText_.c_str(); }

  private:
    std::string systemText_;
    Reason reason_ = Reason::system;
    std::string firstName_;
    std::string lastName_;
};

/// A folder that copies are saved into, opened once: every copy is created relative to the
/// open folder, so a link or another folder put in place of its path later changes nothing
/// (the copies still go where the folder was when it was opened). Owns its descriptor; may be
/// used by several threads at once.
class OutputFolder {
  public:
    /// Opens `path` (links followed, as the user named it). Throws ExportError when it is
    /// missing or no folder.
    explicit OutputFolder(std::filesystem::path path);
    ~OutputFolder();
    OutputFolder(OutputFolder&& other) noexcept;
    OutputFolder& operator=(OutputFolder&& other) noexcept;
    OutputFolder(const OutputFolder&) = delete;
    OutputFolder& operator=(const OutputFolder&) = delete;

    /// The folder at `relative` inside this one, each step made when missing (with the mode
    /// the user's umask leaves of 0777) and opened relative to the one before it, never
    /// through a link. Throws ExportError naming the step that failed: a link or a file in
    /// the way refuses the copy (ELOOP, ENOTDIR); a step that is empty, "." or ".." is EINVAL.
    OutputFolder subfolder(const std::filesystem::path& relative) const;

    /// Whether a file can be created here now: creates one that no name ever shows (or, where
    /// the file system cannot, a hidden one removed at once). The system's error, or none.
    std::error_code checkWritable() const;

    /// The path it was opened by, for messages and the paths returned.
    const std::filesystem::path& path() const { return path_; }
    int descriptor() const { return fd_; }

    /// True once the folder itself has been deleted: nothing can be created in it any more.
    bool removed() const;
    /// Where the folder is now, which differs from path() once it was moved or renamed (the
    /// copies went with it). Empty when that cannot be told or it was deleted.
    std::filesystem::path currentPath() const;

  private:
    OutputFolder(std::filesystem::path path, int fd) : path_(std::move(path)), fd_(fd) {}

    std::filesystem::path path_;
    int fd_ = -1;
};

namespace export_detail {

/// The way exportResult() takes where the file system has no unnamed files: the copy is
/// written under a hidden temporary name in the folder and, once complete, linked (or renamed
/// without replacing) to its name; the temporary name is removed. Public for tests, which
/// cannot otherwise reach it on file systems that do have unnamed files.
std::filesystem::path exportThroughTemporaryName(const FitResult& result,
                                                 std::string_view originalName,
                                                 const OutputFolder& folder);

} // namespace export_detail

} // namespace brimly
