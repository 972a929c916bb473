// SPDX-License-Identifier: GPL-3.0-or-later
// Where copies handed to other programs (dragged out, copied to the clipboard) are kept.
#pragma once

#include <atomic>
#include <chrono>
#include <functional>
#include <optional>
#include <stop_token>
#include <thread>

#include <QString>

namespace brimly {

/// The folder that holds the files a drag or a copy hands to another program: one fresh
/// subfolder per hand-over inside the user's cache folder (~/.cache/Brimly/Handed over), made
/// private to the user and marked as Brimly's by a hidden file. A drop target may read the
/// files long after the drop (a browser's upload field reads them when the form is sent), so
/// they outlive the drag and Brimly itself: each start removes hand-overs older than keepFor
/// (HandoverSweep). Main thread or any thread.
///
/// Only Brimly's own hand-overs are ever removed: "Brimly" and "Handed over" must be real
/// folders of this user on the cache folder's mount (never reached through a link), and each
/// hand-over a folder of this user named by an identifier, of mode 0700, on the same mount,
/// holding its marker and regular files only. Hand-overs of earlier versions, made without a
/// marker, go only when they hold nothing but files named as copies ("…-brimly.jpg",
/// "…-brimly-2.png") or the save's hidden temporary files. Anything else keeps the folder whole.
class HandoverFolder {
  public:
    static constexpr std::chrono::hours keepFor{24};

    /// The user's cache folder: $XDG_CACHE_HOME when it is an absolute path, else ~/.cache (a
    /// relative one is ignored, as the XDG base directory rules ask).
    static QString cacheFolder();
    /// The folder every hand-over is made in.
    static QString root();
    /// Makes a new hand-over folder (0700) holding only its marker and returns its path; on
    /// failure sets `error` to the system's description and returns nothing.
    static std::optional<QString> makeFresh(QString& error);
    /// Removes the hand-over folder `path` that makeFresh() gave, with the files put in it.
    static void discard(const QString& path);
    /// Removes the hand-overs last changed more than `age` ago, never one this process made,
    /// until `stop` is requested. Returns how many went.
    static int removeOlderThan(std::chrono::seconds age, std::stop_token stop = {});
};

/// Removes old hand-overs on a thread of its own, at a low priority, so that a start never
/// waits for them. Destroying it stops the sweep at the next folder and waits for that.
class HandoverSweep {
  public:
    /// Starts removing hand-overs older than `age`. `beforeEach`, when given, is called on the
    /// sweeping thread before each hand-over is looked at.
    explicit HandoverSweep(std::chrono::seconds age, std::function<void()> beforeEach = {});
    HandoverSweep(const HandoverSweep&) = delete;
    HandoverSweep& operator=(const HandoverSweep&) = delete;

    /// Waits for the sweep to end and returns how many hand-overs it removed.
    int wait();

  private:
    std::atomic<int> removed_{0};
    std::jthread thread_;
};

} // namespace brimly
