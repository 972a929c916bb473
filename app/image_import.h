// SPDX-License-Identifier: GPL-3.0-or-later
// Turning a selection of files and folders into a flat, sorted list of new image files.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <stop_token>
#include <vector>

#include <QList>
#include <QSet>
#include <QString>

namespace brimly {

/// A folder the walk could not open or read to its end, or an entry whose properties could not
/// be read (a path too long, say), with the system's error number.
struct UnreadableEntry {
    std::filesystem::path path;
    int error = 0;
    bool folder = true; ///< false for an entry whose properties could not be read
};

/// The outcome of one folder expansion. Plain value record.
struct ImportSelection {
    std::vector<std::filesystem::path> files; ///< accepted image files, as found (not normalised)
    qint64 skipped =
        0; ///< links, packages, non-regular files, unsupported types, unreadable properties
    qint64 unreadable = 0; ///< folders that could not be opened and errors met while walking
    /// The folders and entries behind `unreadable`, in the order met.
    QList<UnreadableEntry> unreadableEntries;
    /// What `skipped` is made of, and the hidden entries left out (not counted in `skipped`).
    qint64 links = 0;       ///< links, never followed
    qint64 unsupported = 0; ///< files without a supported extension, non-regular files
    qint64 hidden = 0;      ///< entries whose name starts with a dot
    /// Files dropped because they are in `excluding` (the images already in the batch).
    qint64 excluded = 0;
    bool stoppedAtLimit =
        false; ///< more than `limit` images were found; `files` is then partial and unsorted
};

/// The walk met more entries than a selection may hold. what() is the user-facing message.
class ImportTooLarge : public std::runtime_error {
  public:
    ImportTooLarge();
};

/// The location with "." and ".." segments resolved and made absolute, links not resolved.
/// Two images are the same when their normalised locations are equal.
QString normalisedPath(const QString& path);

namespace ImageImport {

/// Most file-system entries one selection may walk.
inline constexpr qint64 entryLimit = 20'000;

/// Walks `selection`: folders recursively (hidden entries left out, links and packages counted
/// as skipped and never followed), keeping files with a supported image extension; files chosen
/// directly are kept whatever their extension. Files whose normalised location is in
/// `excluding`, or that are reached twice, are dropped silently. Stops as soon as more than
/// `limit` images are found (stoppedAtLimit). The normal result is sorted by path in the
/// file manager's natural order (case-insensitive, digit runs by value, user's locale).
///
/// Reads only file-system properties. Any thread; shares no state. Throws brimly::Cancelled
/// when `stop` is requested (checked before each selected location and each walked entry) and
/// ImportTooLarge after the 20,000th entry.
ImportSelection expand(const std::vector<std::filesystem::path>& selection,
                       const QSet<QString>& excluding, qint64 limit, std::stop_token stop = {});

} // namespace ImageImport

} // namespace brimly
