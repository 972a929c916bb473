// SPDX-License-Identifier: GPL-3.0-or-later
// Build tool: writes the application icon as PNG files, one per size given.
//   brimly-render-icon OUTPUT_FOLDER SIZE...   writes OUTPUT_FOLDER/SIZExSIZE/brimly.png
#include "app_icon.h"

#include <QApplication>
#include <QDir>

#include <cstdio>

// Renders the icon at each requested side length and saves it as a PNG, taking the sizes in order
// and stopping at the first that is malformed or cannot be written. Folders finished before that
// point stay on disk. The exit code is 0 on success, 1 when writing fails and 2 for wrong
// arguments.
int main(int argc, char** argv) {
    // Has to happen before QApplication is constructed, because the platform plugin is chosen
    // there. A value already in the environment wins.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() < 3) {
        std::fprintf(stderr, "usage: brimly-render-icon OUTPUT_FOLDER SIZE...\n");
        return 2;
    }
    const QString folder = arguments[1];
    for (qsizetype i = 2; i < arguments.size(); ++i) {
        bool ok = false;
        const int side = arguments[i].toInt(&ok);
        if (!ok || side < 8 || side > 1024) {
            std::fprintf(stderr, "brimly-render-icon: bad size %s\n", qPrintable(arguments[i]));
            return 2;
        }
        const QString sizeFolder = folder + QStringLiteral("/%1x%1").arg(side);
        if (!QDir().mkpath(sizeFolder) ||
            !brimly::brandIconImage(side).save(sizeFolder + QStringLiteral("/brimly.png"), "PNG")) {
            std::fprintf(stderr, "brimly-render-icon: cannot write %s\n", qPrintable(sizeFolder));
            return 1;
        }
    }
    return 0;
}
