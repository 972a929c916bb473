// SPDX-License-Identifier: GPL-3.0-or-later
// One step of a main-thread task run on a thread pool.
#pragma once

#include <utility>

#include <QFutureWatcher>
#include <QObject>
#include <QThreadPool>
#include <QtConcurrent/qtconcurrenttask.h>

namespace brimly {

/// Runs `work` on `pool` at `priority` and hands its result (of type T) to `done` on the thread
/// of `context` through its event loop: always after this call has returned, also when the work
/// is over at once, so a task never goes on inside the call that started its step. Nothing is
/// handed over once `context` is destroyed. Called on the thread of `context`.
template <typename T, typename Work, typename Done>
void runInBackground(QObject* context, QThreadPool& pool, int priority, Work work, Done done) {
    auto* watcher = new QFutureWatcher<T>(context);
    QObject::connect(watcher, &QFutureWatcherBase::finished, context,
                     [watcher, done = std::move(done)]() mutable {
                         watcher->deleteLater();
                         done(watcher->future().result());
                     });
    watcher->setFuture(
        QtConcurrent::task(std::move(work)).onThreadPool(pool).withPriority(priority).spawn());
}

} // namespace brimly
