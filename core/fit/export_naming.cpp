// SPDX-License-Identifier: GPL-3.0-or-later
// Result names and exclusive, all-or-nothing writes of fitted copies.
#include "export_naming.h"
#include "file_io.h"

#include <cstdio>
#include <utility>

#include "image_fitter.h"
#include "uuid.h"

#include <algorithm>
#include <cerrno>
#include <functional>
#include <memory>
#include <string>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <unicode/brkiter.h>
#include <unicode/normalizer2.h>
#include <unicode/unistr.h>

namespace brimly {

namespace {

constexpr std::size_t maxStemBytes = ImageFitter::maxStemBytes;
constexpr int maxNameNumber = ImageFitter::maxNameNumber;

// Strict UTF-8: no overlong forms, surrogates or code points past U+10FFFF.
bool isValidUtf8(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const auto c = static_cast<unsigned char>(text[i]);
        std::size_t length = 0;
        unsigned char low = 0x80, high = 0xBF;
        if (c < 0x80) {
            ++i;
            continue;
        } else if (c >= 0xC2 && c <= 0xDF) {
            length = 2;
        } else if (c >= 0xE0 && c <= 0xEF) {
            length = 3;
            if (c == 0xE0)
                low = 0xA0;
            if (c == 0xED)
                high = 0x9F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            length = 4;
            if (c == 0xF0)
                low = 0x90;
            if (c == 0xF4)
                high = 0x8F;
        } else {
            return false;
        }
        if (i + length > text.size())
            return false;
        for (std::size_t k = 1; k < length; ++k) {
            const auto b = static_cast<unsigned char>(text[i + k]);
            if (b < (k == 1 ? low : 0x80) || b > (k == 1 ? high : 0xBF))
                return false;
        }
        i += length;
    }
    return true;
}

// Keeps whole grapheme clusters from the start while the UTF-8 length stays within `limit`.
std::string truncateToGraphemes(const icu::UnicodeString& text, std::size_t limit) {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::BreakIterator> it(
        icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
    if (U_FAILURE(status))
        return {};
    it->setText(text);
    std::string kept;
    std::int32_t start = it->first();
    for (std::int32_t end = it->next(); end != icu::BreakIterator::DONE;
         start = end, end = it->next()) {
        std::string cluster;
        text.tempSubStringBetween(start, end).toUTF8String(cluster);
        if (kept.size() + cluster.size() > limit)
            break;
        kept += cluster;
    }
    return kept;
}

using NameFor = std::function<std::string(int)>;

std::error_code systemError(int error) {
    return std::error_code(error, std::generic_category());
}

[[noreturn]] void fail(const OutputFolder& folder, int error) {
    throw ExportError(folder.path(), systemError(error));
}

[[noreturn]] void allNamesTaken(const OutputFolder& folder, const NameFor& nameFor) {
    throw ExportError(folder.path(), systemError(EEXIST), ExportError::Reason::allNamesTaken,
                      nameFor(1), nameFor(maxNameNumber));
}

class Descriptor {
  public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }

  private:
    int fd_;
};

// Writes all bytes and flushes them to the disk, or returns the errno of the failure.
int writeAndSync(int fd, const std::vector<std::uint8_t>& data) {
    if (const int error = writeAll(fd, data.data(), data.size()))
        return error;
    return ::fsync(fd) == 0 ? 0 : errno;
}

// Writes the data as an unnamed file in the folder, then gives it each candidate name in turn.
// The name appears only once the file is complete, and linking never replaces an existing
// entry, a symbolic link included. Returns false when the file system has no unnamed files.
bool exportUnnamed(const OutputFolder& folder, const FitResult& result, const NameFor& nameFor,
                   std::filesystem::path& written) {
    const int dirFd = folder.descriptor();
    Descriptor file(::openat(dirFd, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666));
    if (file.get() < 0) {
        if (errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL || errno == ENOENT)
            return false;
        fail(folder, errno);
    }
    if (const int error = writeAndSync(file.get(), result.data))
        fail(folder, error);
    const std::string self = "/proc/self/fd/" + std::to_string(file.get());
    for (int n = 1; n <= maxNameNumber; ++n) {
        const std::string name = nameFor(n);
        if (::linkat(AT_FDCWD, self.c_str(), dirFd, name.c_str(), AT_SYMLINK_FOLLOW) == 0) {
            written = folder.path() / name;
            return true;
        }
        if (errno == EEXIST)
            continue;
        if (n == 1 && (errno == ENOENT || errno == EPERM || errno == EXDEV))
            return false; // no /proc, or links not allowed: name the file another way
        fail(folder, errno);
    }
    allNamesTaken(folder, nameFor);
}

// Creates each candidate name exclusively (never following a link) and removes its own file
// again if writing fails, so no partial copy is left behind by a failure. (A process killed
// while writing leaves its file under its name: this is the last resort, for file systems that
// neither link nor rename without replacing.)
std::filesystem::path exportExclusive(const OutputFolder& folder, const FitResult& result,
                                      const NameFor& nameFor) {
    const int dirFd = folder.descriptor();
    for (int n = 1; n <= maxNameNumber; ++n) {
        const std::string name = nameFor(n);
        Descriptor file(::openat(dirFd, name.c_str(),
                                 O_CREAT | O_EXCL | O_WRONLY | O_NOFOLLOW | O_CLOEXEC, 0666));
        if (file.get() < 0) {
            if (errno == EEXIST)
                continue;
            fail(folder, errno);
        }
        if (const int error = writeAndSync(file.get(), result.data)) {
            ::unlinkat(dirFd, name.c_str(), 0);
            fail(folder, error);
        }
        return folder.path() / name;
    }
    allNamesTaken(folder, nameFor);
}

// Writes the data under a hidden name of its own in the folder, then links it to each candidate
// name in turn (or, where the file system has no hard links, renames it without replacing), so
// that a copy appears under its name only when it is complete, even if the process is killed.
// A kill leaves at most the hidden temporary file.
std::filesystem::path exportTemporary(const OutputFolder& folder, const FitResult& result,
                                      const NameFor& nameFor) {
    const int dirFd = folder.descriptor();
    std::string temporary;
    int fd = -1;
    for (int attempt = 0; fd < 0 && attempt < 8; ++attempt) {
        temporary = ".brimly-" + Uuid::random().toString() + ".part";
        fd = ::openat(dirFd, temporary.c_str(),
                      O_CREAT | O_EXCL | O_WRONLY | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST)
            fail(folder, errno);
    }
    if (fd < 0)
        fail(folder, EEXIST);
    struct RemoveTemporary {
        int dirFd;
        const std::string& name;
        bool armed = true;
        ~RemoveTemporary() {
            if (armed)
                ::unlinkat(dirFd, name.c_str(), 0);
        }
    } removeTemporary{dirFd, temporary};
    {
        Descriptor file(fd);
        if (const int error = writeAndSync(file.get(), result.data))
            fail(folder, error);
    }

    bool links = true;
    for (int n = 1; links && n <= maxNameNumber; ++n) {
        const std::string name = nameFor(n);
        if (::linkat(dirFd, temporary.c_str(), dirFd, name.c_str(), 0) == 0)
            return folder.path() / name;
        if (errno == EEXIST)
            continue;
        if (n == 1 && (errno == EPERM || errno == EOPNOTSUPP || errno == EMLINK))
            links = false;
        else
            fail(folder, errno);
    }
    if (links)
        allNamesTaken(folder, nameFor);

    for (int n = 1; n <= maxNameNumber; ++n) {
        const std::string name = nameFor(n);
        if (::renameat2(dirFd, temporary.c_str(), dirFd, name.c_str(), RENAME_NOREPLACE) == 0) {
            removeTemporary.armed = false;
            return folder.path() / name;
        }
        if (errno == EEXIST)
            continue;
        if (n == 1 && (errno == EINVAL || errno == ENOSYS || errno == EOPNOTSUPP))
            return exportExclusive(folder, result, nameFor);
        fail(folder, errno);
    }
    allNamesTaken(folder, nameFor);
}

NameFor namesFor(std::string_view originalName, const FitResult& result, bool keepBytes) {
    return [stem = ImageFitter::resultStem(originalName, keepBytes),
            extension = result.fileExtension](int n) {
        return ImageFitter::resultName(stem, extension, n);
    };
}

} // namespace

std::string ImageFitter::resultName(std::string_view stem, std::string_view extension, int n) {
    std::string name = std::string(stem) + "-brimly";
    if (n >= 2)
        name += "-" + std::to_string(n);
    return name + "." + std::string(extension);
}

std::string ImageFitter::resultStem(std::string_view originalName, bool keepBytes) {
    std::string_view name = originalName;
    while (name.size() > 1 && name.back() == '/')
        name.remove_suffix(1);
    if (const auto slash = name.rfind('/'); slash != std::string_view::npos)
        name.remove_prefix(slash + 1);
    if (const auto dot = name.rfind('.'); dot != std::string_view::npos)
        name = name.substr(0, dot);
    // A copy of ".secret.jpg" must not be hidden in the folder it is saved to.
    while (!name.empty() && name.front() == '.')
        name.remove_prefix(1);
    if (name.empty())
        return "image";
    if (keepBytes && !isValidUtf8(name) && name.find('\0') == std::string_view::npos) {
        std::size_t cut = std::min(name.size(), maxStemBytes);
        // Back off from a cut inside a sequence: continuation bytes never start a name's part.
        for (int k = 0; k < 3 && cut < name.size() && cut > 0 &&
                        (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80;
             ++k)
            --cut;
        return std::string(name.substr(0, cut));
    }

    // Invalid UTF-8 becomes U+FFFD here, and so does NUL, which no file name can hold, so the
    // name written is always valid UTF-8 and is the name returned.
    auto text =
        icu::UnicodeString::fromUTF8(icu::StringPiece(name.data(), std::int32_t(name.size())));
    text.findAndReplace(icu::UnicodeString(UChar(0)), icu::UnicodeString(UChar(0xFFFD)));
    // Composed form: names are typed and searched composed on Linux, so a copy of "café.jpg"
    // is found by the same "café" that finds its source.
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* nfc = icu::Normalizer2::getNFCInstance(status);
    icu::UnicodeString composed = U_SUCCESS(status) ? nfc->normalize(text, status) : text;
    if (U_FAILURE(status))
        composed = text;
    std::string stem = truncateToGraphemes(composed, maxStemBytes);
    return stem.empty() ? "image" : stem;
}

std::filesystem::path ImageFitter::exportResult(const FitResult& result,
                                                std::string_view originalName,
                                                const OutputFolder& folder, bool keepBytes) {
    const NameFor nameFor = namesFor(originalName, result, keepBytes);
    try {
        std::filesystem::path written;
        if (exportUnnamed(folder, result, nameFor, written))
            return written;
        return exportTemporary(folder, result, nameFor);
    } catch (const ExportError&) {
        // Creating in a deleted folder fails with whatever the step reached says (EPERM,
        // ENOENT); what the user needs to hear is that the folder is gone.
        if (folder.removed())
            throw ExportError(folder.path(), systemError(ENOENT));
        throw;
    }
}

std::filesystem::path ImageFitter::exportResult(const FitResult& result,
                                                std::string_view originalName,
                                                const std::filesystem::path& directory) {
    const OutputFolder folder(directory);
    return exportResult(result, originalName, folder);
}

std::filesystem::path export_detail::exportThroughTemporaryName(const FitResult& result,
                                                                std::string_view originalName,
                                                                const OutputFolder& folder) {
    return exportTemporary(folder, result, namesFor(originalName, result, false));
}

ExportError::ExportError(const std::filesystem::path& folder, std::error_code code)
    : ExportError(folder, code, Reason::system) {}

ExportError::ExportError(const std::filesystem::path& folder, std::error_code code, Reason reason,
                         std::string firstName, std::string lastName)
    : std::filesystem::filesystem_error(code.message(), folder, code), systemText_(code.message()),
      reason_(reason), firstName_(std::move(firstName)), lastName_(std::move(lastName)) {}

OutputFolder::OutputFolder(std::filesystem::path path) : path_(std::move(path)) {
    // A path descriptor: it needs no right to read the folder, only to create files in it.
    fd_ = ::open(path_.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (fd_ < 0)
        throw ExportError(path_, systemError(errno));
}

std::error_code OutputFolder::checkWritable() const {
    // An unnamed file vanishes when closed; where there are none, a hidden file of its own.
    int fd = ::openat(fd_, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
    if (fd >= 0) {
        ::close(fd);
        return {};
    }
    if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL && errno != ENOENT)
        return systemError(errno);
    const std::string probe = ".brimly-" + Uuid::random().toString() + ".part";
    fd = ::openat(fd_, probe.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        return systemError(errno);
    ::close(fd);
    ::unlinkat(fd_, probe.c_str(), 0);
    return {};
}

OutputFolder OutputFolder::subfolder(const std::filesystem::path& relative) const {
    if (relative.empty() || relative.is_absolute())
        throw ExportError(path_ / relative, systemError(EINVAL));
    std::filesystem::path path = path_;
    int parent = fd_;
    int fd = -1;
    for (const auto& step : relative) {
        const std::string name = step.string();
        path /= step;
        if (name.empty() || name == "." || name == "..") {
            if (parent != fd_)
                ::close(parent);
            throw ExportError(path, systemError(EINVAL));
        }
        // A folder another copy made a moment ago is as good as one made here.
        if (::mkdirat(parent, name.c_str(), 0777) != 0 && errno != EEXIST) {
            const int error = errno;
            if (parent != fd_)
                ::close(parent);
            throw ExportError(path, systemError(error));
        }
        fd = ::openat(parent, name.c_str(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        const int error = errno;
        struct stat entry {};
        const bool link = fd < 0 &&
                          ::fstatat(parent, name.c_str(), &entry, AT_SYMLINK_NOFOLLOW) == 0 &&
                          S_ISLNK(entry.st_mode);
        if (parent != fd_)
            ::close(parent);
        if (link)
            throw ExportError(path, systemError(ELOOP), ExportError::Reason::link);
        if (fd < 0)
            throw ExportError(path, systemError(error));
        parent = fd;
    }
    return OutputFolder(std::move(path), fd);
}

bool OutputFolder::removed() const {
    struct stat info {};
    return ::fstat(fd_, &info) == 0 && info.st_nlink == 0;
}

std::filesystem::path OutputFolder::currentPath() const {
    if (removed())
        return {};
    std::error_code error;
    std::filesystem::path now =
        std::filesystem::read_symlink("/proc/self/fd/" + std::to_string(fd_), error);
    // The folder the path names now must be the open one itself.
    struct stat open {};
    struct stat named {};
    if (error || !now.is_absolute() || ::fstat(fd_, &open) != 0 ||
        ::stat(now.c_str(), &named) != 0 || open.st_dev != named.st_dev ||
        open.st_ino != named.st_ino)
        return {};
    return now;
}

OutputFolder::~OutputFolder() {
    if (fd_ >= 0)
        ::close(fd_);
}

OutputFolder::OutputFolder(OutputFolder&& other) noexcept
    : path_(std::move(other.path_)), fd_(std::exchange(other.fd_, -1)) {}

OutputFolder& OutputFolder::operator=(OutputFolder&& other) noexcept {
    if (this != &other) {
        if (fd_ >= 0)
            ::close(fd_);
        path_ = std::move(other.path_);
        fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
}

} // namespace brimly
