// SPDX-License-Identifier: GPL-3.0-or-later
// The undo of the model: the last Clear, removal or recipe deletion, kept aside for a while.
#pragma once

#include <functional>
#include <optional>

#include <QString>
#include <QTimer>

namespace brimly {

/// The one undo on offer: what the last Clear, removal or recipe deletion set aside, with the
/// message that offers it. The offer ends when its window expires, when another offer replaces
/// it, or when the message shown is no longer its own (the model calls drop() then); its discard
/// runs then, never after undo().
///
/// Threads: main thread only (its timer runs on the main thread's event loop).
class BatchUndo {
  public:
    struct Hooks {
        /// Shows `text` as the model's message, or none.
        std::function<void(const std::optional<QString>& text)> say;
        /// The message the model shows now.
        std::function<std::optional<QString>()> shown;
        /// available() changed.
        std::function<void()> availableChanged;
    };

    BatchUndo(int window, Hooks hooks);

    bool available() const { return offer_.has_value(); }
    /// The message that offers the undo; none when none is on offer.
    std::optional<QString> message() const;
    /// How long an offer lasts, in milliseconds, from the next offer on.
    void setWindow(int milliseconds) { window_ = milliseconds; }

    /// Ends the offer before (dropping it) and shows `text` with an undo that runs `restore`;
    /// `discard` runs when the offer expires or is replaced.
    void offer(const QString& text, std::function<void()> restore, std::function<void()> discard);
    /// Ends the offer without restoring (runs its discard); its message goes with it.
    void drop();
    /// Ends the offer, clears the message and runs its restore.
    void undo();

  private:
    struct Offer {
        QString message;
        std::function<void()> restore;
        std::function<void()> discard;
    };

    Hooks hooks_;
    std::optional<Offer> offer_;
    QTimer timer_;
    int window_;
};

} // namespace brimly
