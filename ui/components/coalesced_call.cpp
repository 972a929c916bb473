// SPDX-License-Identifier: GPL-3.0-or-later
#include "coalesced_call.h"

#include <QMetaObject>
#include <QObject>

#include <utility>

namespace brimly {

// Runs a stored call at once or through the event loop of `context_`, with `queued_` folding
// repeated deferred requests into one.
CoalescedCall::CoalescedCall(QObject* context, std::function<void()> call)
    : context_(context), call_(std::move(call)) {}

void CoalescedCall::operator()(bool defer) {
    if (!defer) {
        call_();
        return;
    }
    if (std::exchange(queued_, true))
        return;
    QMetaObject::invokeMethod(
        context_,
        [this] {
            // Cleared before the call, so a deferred request made inside it queues another run.
            queued_ = false;
            call_();
        },
        Qt::QueuedConnection);
}

} // namespace brimly
