// SPDX-License-Identifier: GPL-3.0-or-later
// How long the compare view takes to have its pictures for one photo, and what it holds: the
// photo is fitted by the batch model with the real engine (at the default requirements, or
// --max-edge P, 0 for the original size), then the view's load is run R times and timed, and
// the differences measured once. Prints one line of JSON.
//
//   brimly-compare-open [--max-edge P] [--fit-edge E] [--runs R] PHOTO
//
// --fit-edge E also times the reduced first pair the view asks for, E pixels on its longest
// side (the canvas's size in device pixels).
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include <QCoreApplication>
#include <QSettings>
#include <QTemporaryDir>
#include <QUrl>

#include "app_model.h"
#include "compare_source.h"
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

} // namespace

int main(int argc, char** argv) {
    brimly::prepareProcess();
    QCoreApplication app(argc, argv);
    long maxEdge = -1;
    long fitEdge = 0;
    int runs = 5;
    QString photo;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--max-edge" && i + 1 < argc)
            maxEdge = std::stol(argv[++i]);
        else if (arg == "--fit-edge" && i + 1 < argc)
            fitEdge = std::stol(argv[++i]);
        else if (arg == "--runs" && i + 1 < argc)
            runs = std::max(1, std::stoi(argv[++i]));
        else
            photo = QString::fromLocal8Bit(argv[i]);
    }
    if (photo.isEmpty()) {
        std::fprintf(stderr, "usage: brimly-compare-open [--max-edge P] [--runs R] PHOTO\n");
        return 2;
    }
    QTemporaryDir home;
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
    const brimly::CompareRequest request{item->id,     item->source,        item->crop,
                                         item->output, model.fitSettings(), false};
    const double before = statusMB("VmRSS");
    std::vector<double> loads;
    std::vector<double> reducedLoads;
    brimly::ComparePictures pictures;
    for (int run = 0; run < runs; ++run) {
        pictures = {};
        if (fitEdge > 0) {
            const auto start = Clock::now();
            const brimly::ComparePictures reduced =
                brimly::CompareLoader::loadWith(model.engine(), request, {}, fitEdge);
            reducedLoads.push_back(since(start));
        }
        const auto start = Clock::now();
        pictures = brimly::CompareLoader::loadWith(model.engine(), request, {});
        loads.push_back(since(start));
    }
    if (pictures.error) {
        std::fprintf(stderr, "brimly-compare-open: %s\n", qPrintable(*pictures.error));
        return 1;
    }
    // Each decode alone.
    auto start = Clock::now();
    const brimly::FitResult checked =
        brimly::checkedCopy(model.engine(), item->output, model.fitSettings());
    const double check = since(start);
    start = Clock::now();
    const brimly::PreviewImage copy = model.engine().decodeCopy(checked.data, 0, {});
    const double copyDecode = since(start);
    start = Clock::now();
    const brimly::OriginalPicture original = model.engine().originalAsCopy(
        brimly::toPath(item->source), model.fitSettings(), item->crop, item->output.result, 0, {});
    const double originalDecode = since(start);
    // The first paint at the Fit zoom scales each side once to the view's size.
    start = Clock::now();
    const QImage fitted =
        pictures.copy.scaled(1600, 1600, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    const QImage fittedOriginal =
        pictures.original.scaled(1600, 1600, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    const double scale = since(start);
    start = Clock::now();
    const brimly::TileDifferences found =
        brimly::tileDifferences(brimly::lumaOf(pictures.original), brimly::lumaOf(pictures.copy),
                                brimly::CompareLoader::tileSize);
    const double measure = since(start);
    std::sort(loads.begin(), loads.end());
    std::sort(reducedLoads.begin(), reducedLoads.end());
    const double reducedMedian = reducedLoads.empty() ? 0 : reducedLoads[reducedLoads.size() / 2];
    std::printf("{\"fitEdge\": %ld, \"fitLoadMedian\": %.3f, \"copy\": \"%dx%d\", \"source\": "
                "\"%lldx%lld\", \"loadMedian\": %.3f, "
                "\"loadMin\": %.3f, \"check\": %.3f, \"copyDecode\": %.3f, \"originalDecode\": "
                "%.3f, \"fitScale\": %.3f, \"differences\": %.3f, \"tiles\": %zu, "
                "\"rssBeforeMB\": %.0f, \"peakMB\": %.0f, \"picturesMB\": %.0f}\n",
                fitEdge, reducedMedian, pictures.copy.width(), pictures.copy.height(),
                static_cast<long long>(pictures.sourceWidth),
                static_cast<long long>(pictures.sourceHeight), loads[loads.size() / 2], loads[0],
                check, copyDecode, originalDecode, scale, measure, found.values.size(), before,
                statusMB("VmHWM"),
                (pictures.copy.sizeInBytes() + pictures.original.sizeInBytes()) / 1e6);
    model.cleanUp();
    return fitted.isNull() || fittedOriginal.isNull() || copy.pixels.empty() ||
                   original.picture.pixels.empty()
               ? 1
               : 0;
}
