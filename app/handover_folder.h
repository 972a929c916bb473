// SPDX-License-Identifier: GPL-3.0-or-later
// Where copies handed to other programs (dragged out, copied to the clipboard) are kept.
#pragma once

#include <chrono>
#include <optional>

#include <QString>

namespace brimly {

/// The folder that holds the files a drag or a copy hands to another program: one fresh
/// subfolder per hand-over inside the user's cache folder (~/.cache/Brimly/Handed over), made
/// private to the user. A drop target may read the files long after the drop (a browser's
/// upload field reads them when the form is sent), so they outlive the drag and Brimly itself:
/// each start removes hand-overs older than keepFor. Main thread or any thread.
class HandoverFolder {
  public:
    static constexpr std::chrono::hours keepFor{24};

    /// The folder every hand-over is made in.
    static QString root();
    /// Makes a new, empty hand-over folder (0700) and returns its path; on failure sets `error`
    /// to the system's description and returns nothing.
    static std::optional<QString> makeFresh(QString& error);
    /// Removes the hand-overs made more than `age` ago (links and other files are left alone).
    static void removeOlderThan(std::chrono::seconds age);
};

} // namespace brimly
