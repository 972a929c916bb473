// SPDX-License-Identifier: GPL-3.0-or-later
// Folders Brimly makes for itself (working folders, hand-overs), and their removal: only what
// can be shown to be Brimly's own is ever removed, reached and removed through open folder
// handles, never through a link and never on another mount.
#pragma once

#include <functional>
#include <initializer_list>
#include <stop_token>
#include <string>
#include <string_view>

#include <sys/stat.h>

namespace brimly {

/// An open file descriptor, closed when dropped.
class FileHandle {
  public:
    FileHandle() = default;
    explicit FileHandle(int fd) : fd_(fd) {}
    ~FileHandle() { reset(); }
    FileHandle(FileHandle&& other) noexcept : fd_(other.release()) {}
    FileHandle& operator=(FileHandle&& other) noexcept {
        if (this != &other) {
            reset();
            fd_ = other.release();
        }
        return *this;
    }
    int get() const { return fd_; }
    explicit operator bool() const { return fd_ >= 0; }
    int release() {
        const int fd = fd_;
        fd_ = -1;
        return fd;
    }
    void reset();

  private:
    int fd_ = -1;
};

/// What a kind of Brimly folder holds, for telling it from any other folder of the same name.
struct OwnedFolderKind {
    /// Whether a folder of this kind can have the name.
    bool (*folderName)(std::string_view name) = nullptr;
    /// The hidden file written into each such folder when it is made; it holds the folder's
    /// own name (markerText()).
    std::string_view marker;
    /// The one folder of files an owned folder may hold besides its files, or empty.
    std::string_view subfolder;
    /// Versions before the marker: whether a file named so can be theirs, in the folder and in
    /// its subfolder. A folder without a marker is taken for Brimly's only when it is a real
    /// folder of this user holding nothing but such files.
    bool (*earlierFileName)(std::string_view name) = nullptr;
    bool (*earlierSubfolderFileName)(std::string_view name) = nullptr;
};

/// Whether `name` is an identifier in its upper-case text form, as Brimly names its folders.
bool isIdentifierName(std::string_view name);
/// Whether two statuses are of one file.
bool sameFile(const struct stat& a, const struct stat& b);

/// Whether the open files `a` and `b` are on the same mount: the same device, and the same
/// mount where the system tells it (a bind mount shares its device with the folder it shows).
bool sameMount(int a, int b);

/// Opens the folder `name` inside the open folder `parent` when it is a real folder (a link is
/// never followed), owned by this user, on the parent's mount; an empty handle otherwise (errno
/// says why). `info` receives its status.
FileHandle openOwnFolder(int parent, const char* name, struct stat* info = nullptr);

/// Opens the folder `path` (following links: it is the user's own choice of place), and each
/// folder of `levels` below it with openOwnFolder(), making those that are missing (0700) when
/// `create` is set. An empty handle on failure, with errno set.
FileHandle openLevels(const std::string& path, std::initializer_list<const char*> levels,
                      bool create);

/// The text of a folder's marker file.
std::string markerText(std::string_view folderName);
/// Writes the marker of `kind` into the open folder `folder`, whose name is `name`. Returns 0 or
/// the errno of the failure.
int writeMarker(int folder, std::string_view name, const OwnedFolderKind& kind);

/// Removes the folder `name` inside the open folder `parent`, with what it holds, when it is
/// provably Brimly's folder of `kind`: a real folder of mode 0700 owned by this user on the
/// parent's mount, holding its marker (or, lacking one, only files of earlier versions' names),
/// regular files of this user and at most the kind's subfolder of such files. `accept`, given
/// the open folder and its status, can refuse it before anything is removed. Anything else in
/// it (a link, a folder, a device, another mount) keeps the whole folder as it is. `held` is
/// for the marked folder this process holds: then whatever is not a folder (a link placed in
/// it, a pipe) is unlinked too, which never follows it. Returns whether the folder is gone.
bool removeOwnedFolder(int parent, const std::string& name, const OwnedFolderKind& kind,
                       const std::function<bool(int folder, const struct stat& info)>& accept = {},
                       bool held = false);

/// Removes every folder of `kind` in the open folder `parent` that removeOwnedFolder() takes,
/// in the order the system lists them, until `stop` is requested. Returns how many went.
int removeOwnedFolders(
    int parent, const OwnedFolderKind& kind,
    const std::function<bool(const std::string& name, int folder, const struct stat& info)>& accept,
    std::stop_token stop = {});

/// Removes the subfolder of `kind` inside the open folder `folder` that this process holds, when
/// it holds no folder (what is not a folder is unlinked, never followed; a link in its place goes
/// itself). Returns whether it is gone (or was never there).
bool removeOwnedSubfolder(int folder, const OwnedFolderKind& kind);

} // namespace brimly
