// Result names and exclusive, all-or-nothing writes of fitted copies.
#include "image_fitter.h"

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

constexpr std::size_t maxStemBytes = 200;
constexpr int maxNameNumber = 10'000;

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
    for (std::int32_t end = it->next(); end != icu::BreakIterator::DONE; start = end, end = it->next()) {
        std::string cluster;
        text.tempSubStringBetween(start, end).toUTF8String(cluster);
        if (kept.size() + cluster.size() > limit)
            break;
        kept += cluster;
    }
    return kept;
}

[[noreturn]] void throwErrno(const char* what, const std::filesystem::path& path, int error) {
    throw std::filesystem::filesystem_error(what, path, std::error_code(error, std::generic_category()));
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

// Writes all bytes, or returns the errno of the failure.
int writeAll(int fd, const std::vector<std::uint8_t>& data) {
    std::size_t done = 0;
    while (done < data.size()) {
        const ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        done += std::size_t(n);
    }
    return ::fsync(fd) == 0 ? 0 : errno;
}

// Writes the data as an unnamed file in the folder, then gives it each candidate name in turn.
// The name appears only once the file is complete, and linking never replaces an existing
// entry, a symbolic link included. Returns false when the file system has no unnamed files.
bool exportUnnamed(int dirFd, const std::filesystem::path& directory, const FitResult& result,
                   const std::function<std::string(int)>& nameFor, std::filesystem::path& written) {
    Descriptor file(::openat(dirFd, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666));
    if (file.get() < 0) {
        if (errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL || errno == ENOENT)
            return false;
        throwErrno("cannot create file", directory, errno);
    }
    if (const int error = writeAll(file.get(), result.data))
        throwErrno("cannot write file", directory, error);
    const std::string self = "/proc/self/fd/" + std::to_string(file.get());
    for (int n = 1; n <= maxNameNumber; ++n) {
        const std::string name = nameFor(n);
        if (::linkat(AT_FDCWD, self.c_str(), dirFd, name.c_str(), AT_SYMLINK_FOLLOW) == 0) {
            written = directory / name;
            return true;
        }
        if (errno == EEXIST)
            continue;
        if (n == 1 && (errno == ENOENT || errno == EPERM || errno == EXDEV))
            return false; // no /proc, or links not allowed: use the plain exclusive path
        throwErrno("cannot create file", directory / name, errno);
    }
    throwErrno("cannot create file", directory / nameFor(maxNameNumber), EEXIST);
}

// Creates each candidate name exclusively (never following a link) and removes its own file
// again if writing fails, so no partial copy is left behind.
std::filesystem::path exportExclusive(int dirFd, const std::filesystem::path& directory,
                                      const FitResult& result,
                                      const std::function<std::string(int)>& nameFor) {
    for (int n = 1; n <= maxNameNumber; ++n) {
        const std::string name = nameFor(n);
        Descriptor file(::openat(dirFd, name.c_str(),
                                 O_CREAT | O_EXCL | O_WRONLY | O_NOFOLLOW | O_CLOEXEC, 0666));
        if (file.get() < 0) {
            if (errno == EEXIST)
                continue;
            throwErrno("cannot create file", directory / name, errno);
        }
        if (const int error = writeAll(file.get(), result.data)) {
            ::unlinkat(dirFd, name.c_str(), 0);
            throwErrno("cannot write file", directory / name, error);
        }
        return directory / name;
    }
    throwErrno("cannot create file", directory / nameFor(maxNameNumber), EEXIST);
}

} // namespace

std::string ImageFitter::resultStem(std::string_view originalName) {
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

    // Invalid UTF-8 becomes U+FFFD here, and so does NUL, which no file name can hold, so the
    // name written is always valid UTF-8 and is the name returned.
    auto text = icu::UnicodeString::fromUTF8(icu::StringPiece(name.data(), std::int32_t(name.size())));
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

std::filesystem::path ImageFitter::exportResult(const FitResult& result, std::string_view originalName,
                                                const std::filesystem::path& directory) {
    const std::string stem = resultStem(originalName);
    const auto nameFor = [&](int n) {
        std::string name = stem + "-brimly";
        if (n >= 2)
            name += "-" + std::to_string(n);
        return name + "." + result.fileExtension;
    };
    Descriptor dir(::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.get() < 0)
        throwErrno("cannot open folder", directory, errno);
    std::filesystem::path written;
    if (exportUnnamed(dir.get(), directory, result, nameFor, written))
        return written;
    return exportExclusive(dir.get(), directory, result, nameFor);
}

} // namespace brimly
