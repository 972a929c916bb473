// SPDX-License-Identifier: GPL-3.0-or-later
#include "batch_undo.h"

#include <utility>

namespace brimly {

// Keeps at most one pending pair of callbacks, restore and discard, behind a single-shot timer
// whose timeout calls drop(). Both drop() and undo() move out their callback and clear offer_
// before running it, so a nested call finds no offer and returns.
BatchUndo::BatchUndo(int window, Hooks hooks) : hooks_(std::move(hooks)), window_(window) {
    timer_.setSingleShot(true);
    QObject::connect(&timer_, &QTimer::timeout, &timer_, [this] { drop(); });
}

std::optional<QString> BatchUndo::message() const {
    if (!offer_)
        return std::nullopt;
    return offer_->message;
}

void BatchUndo::offer(const QString& text, std::function<void()> restore,
                      std::function<void()> discard) {
    // Comes before say(): were the new text equal to the old, drop() would otherwise clear the new
    // message.
    drop();
    hooks_.say(text);
    offer_ = Offer{text, std::move(restore), std::move(discard)};
    timer_.start(window_);
    hooks_.availableChanged();
}

void BatchUndo::drop() {
    if (!offer_)
        return;
    const std::function<void()> discard = std::move(offer_->discard);
    // Copied before the reset, as the comparison with shown() comes after it.
    const QString offered = offer_->message;
    offer_.reset();
    timer_.stop();
    if (discard)
        discard();
    // The message that offered the undo goes with the offer.
    if (hooks_.shown() == offered)
        hooks_.say(std::nullopt);
    hooks_.availableChanged();
}

void BatchUndo::undo() {
    if (!offer_)
        return;
    const std::function<void()> restore = std::move(offer_->restore);
    offer_.reset();
    timer_.stop();
    hooks_.availableChanged();
    hooks_.say(std::nullopt);
    if (restore)
        restore();
}

} // namespace brimly
