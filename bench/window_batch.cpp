// SPDX-License-Identifier: GPL-3.0-or-later
// The window's batch without the window: adds the images given (files or folders) to an
// AppModel with the real engine, waits for the thumbnails, runs "Make it fit" at the current
// requirements (the defaults unless --limit-kb / --max-edge say otherwise) and prints one line
// of JSON with the timings and the process's memory.
//
//   brimly-window-batch [--window N] [--limit-kb K] [--max-edge P] [--runs R]
//                       [--thumbnails-only] PATH…
//
// --thumbnails-only stops once the thumbnails are in (for profiling them alone).
// --window 1 fits one item at a time; 0 (the default) lets the run size its window. --runs R
// fits the batch R times, the limit 1 KB lower each time (which discards the copies), and
// reports the memory 3 s after each run (it must not grow from run to run) and 3 s after the
// batch is cleared.
#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <thread>

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>

#include "app_model.h"
#include "machine.h"

namespace {

using Clock = std::chrono::steady_clock;

/// A line of /proc/self/status in MB ("VmRSS", "VmHWM").
double statusMB(const std::string& key) {
    std::ifstream status("/proc/self/status");
    std::string name;
    while (status >> name) {
        long kb = 0;
        if (name == key + ":" && status >> kb)
            return double(kb) / 1024;
        std::getline(status, name);
    }
    return 0;
}

/// Runs the event loop until `done` holds, looking every few milliseconds.
template <typename Done> void spinUntil(Done done) {
    while (!done()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

double secondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

} // namespace

int main(int argc, char** argv) {
    brimly::prepareProcess();
    QCoreApplication app(argc, argv);
    int window = 0;
    int runs = 1;
    qint64 limitKB = 0;
    qint64 maxEdge = 0;
    QList<QUrl> inputs;
    const QStringList args = app.arguments().mid(1);
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& arg = args[i];
        if (arg == QStringLiteral("--window") && i + 1 < args.size())
            window = args[++i].toInt();
        else if (arg == QStringLiteral("--limit-kb") && i + 1 < args.size())
            limitKB = args[++i].toLongLong();
        else if (arg == QStringLiteral("--max-edge") && i + 1 < args.size())
            maxEdge = args[++i].toLongLong();
        else if (arg == QStringLiteral("--runs") && i + 1 < args.size())
            runs = std::max(1, args[++i].toInt());
        else if (arg == QStringLiteral("--thumbnails-only"))
            runs = 0;
        else
            inputs.append(QUrl::fromLocalFile(QDir(arg).absolutePath()));
    }
    if (inputs.isEmpty()) {
        std::fprintf(stderr, "usage: brimly-window-batch [--window N] [--limit-kb K] "
                             "[--max-edge P] [--runs R] [--thumbnails-only] PATH…\n");
        return 2;
    }

    QTemporaryDir store;
    QSettings defaults(store.filePath(QStringLiteral("preferences.ini")), QSettings::IniFormat);
    brimly::AppModel model(defaults, nullptr, brimly::FitEngine::standard());
    if (limitKB > 0)
        model.setTargetKB(limitKB);
    if (maxEdge > 0)
        model.setMaxEdge(maxEdge);
    model.settingsChanged();
    model.setFitWindow(window);

    const auto added = Clock::now();
    model.add(inputs);
    spinUntil([&] { return !model.importing() && !model.scanning(); });
    const double thumbnails = secondsSince(added);
    if (runs == 0) {
        std::printf("{\"items\": %lld, \"thumbnails_s\": %.3f, \"rss_mb\": %.1f, "
                    "\"peak_rss_mb\": %.1f}\n",
                    static_cast<long long>(model.items().size()), thumbnails, statusMB("VmRSS"),
                    statusMB("VmHWM"));
        model.cleanUp();
        return 0;
    }

    const double before = statusMB("VmRSS");
    double run = 0;
    double peak = 0;
    std::string afterRuns;
    for (int r = 0; r < runs; ++r) {
        if (r > 0) {
            model.setTargetKB(model.targetKB() - 1);
            model.settingsChanged();
        }
        const auto started = Clock::now();
        model.fit(false);
        spinUntil([&] { return !model.busy(); });
        if (r == 0) {
            run = secondsSince(started);
            peak = statusMB("VmHWM");
        }
        // What the process keeps once the run is over and its memory was handed back, read
        // 3 s later as the real window's bench does.
        const auto ended = Clock::now();
        spinUntil([&] { return secondsSince(ended) >= 3; });
        model.waitForBackgroundWork();
        afterRuns += (r > 0 ? ", " : "") + std::to_string(statusMB("VmRSS"));
    }
    const qint64 items = model.items().size();
    const qint64 ready = model.readyCount();
    const qint64 failed = model.failedCount();
    // And once the batch is cleared.
    model.clear();
    const auto cleared = Clock::now();
    spinUntil([&] { return secondsSince(cleared) >= 3; });
    model.waitForBackgroundWork();
    const double afterClear = statusMB("VmRSS");

    std::printf("{\"items\": %lld, \"ready\": %lld, \"failed\": %lld, \"thumbnails_s\": %.3f, "
                "\"before_rss_mb\": %.1f, \"run_s\": %.3f, \"peak_rss_mb\": %.1f, "
                "\"after_rss_mb\": [%s], \"cleared_rss_mb\": %.1f}\n",
                static_cast<long long>(items), static_cast<long long>(ready),
                static_cast<long long>(failed), thumbnails, before, run, peak, afterRuns.c_str(),
                afterClear);
    model.cleanUp();
    return 0;
}
