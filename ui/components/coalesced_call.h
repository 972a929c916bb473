// SPDX-License-Identifier: GPL-3.0-or-later
// A view's refresh that runs at most once per turn of the event loop while changes come fast.
#pragma once

#include <functional>

class QObject;

namespace brimly {

/// Runs `call` when asked: at once, or — when asked to defer — once on the next turn of the
/// event loop however often it is asked until then. A fit run changes the model several times
/// for each image it reaches; the views follow it once per turn then. Main thread only.
class CoalescedCall {
  public:
    CoalescedCall(QObject* context, std::function<void()> call);

    void operator()(bool defer);

  private:
    QObject* context_;
    std::function<void()> call_;
    bool queued_ = false;
};

} // namespace brimly
