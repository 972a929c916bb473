// SPDX-License-Identifier: GPL-3.0-or-later
// How soon the compare view shows one photo, and what it holds: the photo is fitted by the batch
// model with the real engine (at the default requirements, or --max-edge P, 0 for the original
// size), then the view is opened R times over a headless workspace of W × H points at scale S,
// at the Fit zoom and at 100 %, and timed from open() until its pictures are painted: the first
// ones (a first look at the Fit zoom, the part in view at 100 %) and the copy's whole pair. Then
// each decode alone. Prints one line of JSON.
//
//   brimly-compare-open [--max-edge P] [--size WxH] [--scale S] [--runs R] PHOTO
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QUrl>

#include "app_model.h"
#include "compare_source.h"
#include "compare_view.h"
#include "export_run.h"
#include "machine.h"
#include "path_conversion.h"

namespace {

using Clock = std::chrono::steady_clock;

double statusMB(const std::string& key) {
    std::ifstream status("/proc/self/status");
    std::string name;
    while (status >> name) {
        long kb = 0;
        if (name == key + ":" && status >> kb)
            return kb / 1000.0;
    }
    return 0;
}

double since(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

double median(std::vector<double> values) {
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// A headless screen at `scale`, set before the application starts.
void useHeadlessScreen(double scale, const QString& config) {
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly))
        return;
    file.write(QStringLiteral(R"({"screens": [{"name": "bench", "x": 0, "y": 0, "width": 2000,
        "height": 1400, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": %1}]})")
                   .arg(scale)
                   .toUtf8());
    file.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.toLocal8Bit());
}

bool wholePair(const brimly::ComparePictures& pictures) {
    return pictures.isWhole();
}

} // namespace

int main(int argc, char** argv) {
    brimly::prepareProcess();
    long maxEdge = -1;
    int runs = 5;
    int width = 654;
    int height = 640;
    double scale = 1;
    QString photo;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--max-edge" && i + 1 < argc)
            maxEdge = std::stol(argv[++i]);
        else if (arg == "--size" && i + 1 < argc)
            std::sscanf(argv[++i], "%dx%d", &width, &height);
        else if (arg == "--scale" && i + 1 < argc)
            scale = std::stod(argv[++i]);
        else if (arg == "--runs" && i + 1 < argc)
            runs = std::max(1, std::stoi(argv[++i]));
        else
            photo = QString::fromLocal8Bit(argv[i]);
    }
    if (photo.isEmpty()) {
        std::fprintf(stderr, "usage: brimly-compare-open [--max-edge P] [--size WxH] [--scale S] "
                             "[--runs R] PHOTO\n");
        return 2;
    }
    QTemporaryDir home;
    useHeadlessScreen(scale, home.filePath(QStringLiteral("screens.json")));
    QApplication app(argc, argv);
    QSettings settings(home.filePath(QStringLiteral("preferences.ini")), QSettings::IniFormat);
    brimly::AppModel model(settings);
    if (maxEdge >= 0)
        model.chooseMaxEdge(maxEdge);
    model.add({QUrl::fromLocalFile(photo)});
    model.waitForBackgroundWork();
    model.fit(false);
    model.waitForBackgroundWork();
    const auto item = model.current();
    if (!item || !item->isFitted()) {
        std::fprintf(stderr, "brimly-compare-open: the photo was not fitted\n");
        return 1;
    }

    // The workspace the view covers, and the view over it.
    QWidget workspace;
    workspace.resize(width, height);
    workspace.show();
    brimly::CompareView view(model, {}, &workspace);
    const double before = statusMB("VmRSS");
    // From open() until the first pictures and the whole pair are painted, at each zoom.
    struct Timing {
        std::vector<double> first, whole, differences;
    };
    Timing timings[2];
    for (int run = 0; run < runs; ++run) {
        for (int zoom : {brimly::CompareView::fitZoom, 1}) {
            Timing& timing = timings[zoom == 1 ? 1 : 0];
            view.setZoom(zoom);
            const auto start = Clock::now();
            view.open();
            bool first = false;
            bool whole = false;
            while (!whole || view.differences().empty()) {
                QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
                const brimly::ComparePictures& shown = view.pictures();
                if (shown.error) {
                    std::fprintf(stderr, "brimly-compare-open: %s\n", qPrintable(*shown.error));
                    return 1;
                }
                if (shown.copy.isNull())
                    continue;
                if (!first) {
                    view.canvas()->repaint();
                    timing.first.push_back(since(start));
                    first = true;
                }
                if (!whole && wholePair(shown)) {
                    view.canvas()->repaint();
                    timing.whole.push_back(since(start));
                    whole = true;
                }
                // Measured once per copy: on the first open.
                if (whole && !view.differences().empty() && run == 0 && zoom == 0)
                    timing.differences.push_back(since(start));
            }
            view.close();
        }
    }
    const double peak = statusMB("VmHWM");
    const QSize canvas = view.canvas()->size() * view.canvas()->devicePixelRatioF();

    // Each decode alone.
    auto start = Clock::now();
    const brimly::FitResult checked =
        brimly::checkedCopy(model.engine(), item->output, model.fitSettings());
    const double check = since(start);
    start = Clock::now();
    const brimly::PreviewImage copy = model.engine().decodeCopy(checked.data, {}, {});
    const double copyDecode = since(start);
    start = Clock::now();
    const brimly::OriginalPicture original = model.engine().originalAsCopy(
        brimly::toPath(item->source), model.fitSettings(), item->crop, item->output.result, {}, {});
    const double originalDecode = since(start);

    std::printf("{\"copy\": \"%lldx%lld\", \"source\": \"%lldx%lld\", \"canvas\": \"%dx%d\", "
                "\"scale\": %g, \"fitFirst\": %.3f, \"fitWhole\": %.3f, \"hundredFirst\": %.3f, "
                "\"hundredWhole\": %.3f, \"differences\": %.3f, \"check\": %.3f, "
                "\"copyDecode\": %.3f, \"originalDecode\": %.3f, \"rssBeforeMB\": %.0f, "
                "\"peakMB\": %.0f}\n",
                static_cast<long long>(item->output.result.width),
                static_cast<long long>(item->output.result.height),
                static_cast<long long>(original.sourceWidth),
                static_cast<long long>(original.sourceHeight), canvas.width(), canvas.height(),
                scale, median(timings[0].first), median(timings[0].whole), median(timings[1].first),
                median(timings[1].whole), median(timings[0].differences), check, copyDecode,
                originalDecode, before, peak);
    model.cleanUp();
    return copy.pixels.empty() || original.picture.pixels.empty() ? 1 : 0;
}
