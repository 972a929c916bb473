// SPDX-License-Identifier: GPL-3.0-or-later
// The run's private folder of fitted copies, and the file operations on them.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include <QByteArray>
#include <QString>

#include "uuid.h"

namespace brimly {

/// The working folder of one run: a folder of its own in the system temporary folder, private to
/// this user, that holds one working copy per fitted item and, in "Inspection", the copies
/// handed to the image viewer. Its name is fixed once create() has run; the folder stays until
/// removeAll(). The object lives on the main thread; the static copy operations run on any
/// thread.
///
/// While the object holds its folder it keeps a lock on it (flock on the open folder), which
/// the system lets go when the process ends however it ends. A folder left by a process that
/// was killed is therefore told from one in use by the lock alone, and removeAbandoned() takes
/// those away.
class WorkingFolder {
  public:
    /// Picks a fresh name; nothing is created yet.
    WorkingFolder();
    /// Lets go of the lock; the folder itself stays (removeAll() deletes it).
    ~WorkingFolder();
    WorkingFolder(const WorkingFolder&) = delete;
    WorkingFolder& operator=(const WorkingFolder&) = delete;

    /// The system temporary folder: $TMPDIR when it is an absolute path, else /tmp (a relative
    /// one names a different folder in each working directory). Never empty, whether or not the
    /// folder exists.
    static QString temporaryFolder();

    /// Creates the folder (0700) exclusively in temporaryFolder(), so no other account can read
    /// the copies or place files in it beforehand, and locks it; a taken name is retried with a
    /// new identifier. A temporary folder that other users may change and that is not sticky is
    /// refused. Returns the description of a failure. Called again after a failure, it tries
    /// anew.
    std::optional<QString> create();
    /// The folder was made and is held by this object.
    bool created() const { return lock_ >= 0; }

    /// Deletes the working folders in `temporary` that belong to this user and that no process
    /// holds any more: "Brimly-" and an identifier, a real folder of mode 0700 owned by this
    /// user on the same mount, holding the marker create() writes (or, from versions before it,
    /// only working copies by their names), regular files of this user and an "Inspection"
    /// folder of such files. Anything else there (a link, another folder, a mount) keeps the
    /// folder whole. Returns how many were deleted. Any thread.
    static int removeAbandoned(const QString& temporary);

    const QString& path() const { return path_; }
    /// The working copy of item `id` without its extension ("jpg" or "png", known once fitted).
    QString copyStem(const Uuid& id) const;
    QString inspectionFolder() const;

    /// Copies the working copy at `copy` into the inspection folder under a fresh name made of
    /// a random identifier and the stem of `source`; returns the new file's path. On failure
    /// returns an empty string and sets `error`.
    QString makeInspectionCopy(const QString& copy, const QString& source, const QString& extension,
                               QString& error) const;
    /// Deletes the inspection folder and the copies in it.
    void removeInspectionCopies() const;
    /// Deletes the whole folder, as removeAbandoned() would, and lets go of it.
    void removeAll();

    /// Writes `data` as the file `path` in one step: a new hidden file beside it is filled
    /// and renamed over the name. The name then holds the complete file; a link placed
    /// at it is replaced, never followed; a failure leaves the name as it was and no temporary
    /// file behind. Returns the system's description of a failure.
    static std::optional<QString> writeCopy(const QString& path,
                                            const std::vector<std::uint8_t>& data);
    /// Reads a working copy: the regular file at `path` itself. Whatever else has taken its name
    /// (a link, a folder, a pipe) counts as the copy being gone, so nothing outside the working
    /// folder is ever read through it and nothing blocks. On failure sets `error` to the
    /// system's description.
    static std::optional<QByteArray> readCopy(const QString& path, QString& error);
    /// Deletes one working copy; a missing file is no error.
    static void removeCopy(const QString& path);
    /// The SHA-256 digest a copy is checked against before it is saved.
    static QByteArray digest(const char* data, std::size_t size);

  private:
    QString path_;
    int lock_ = -1; // the open, locked folder while it is held
};

} // namespace brimly
