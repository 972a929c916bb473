// SPDX-License-Identifier: GPL-3.0-or-later
// Test entry point for the window: one QApplication in the window's light appearance, headless.
// The headless platform gets two screens: a large one, where the window opens at its default
// size, and beside it a small one, as a laptop at double scale has.
#include "appearance.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include "fixtures.h"
#include "machine.h"

int main(int argc, char** argv) {
    brimly::prepareProcess(); // as the programs do, before any thread starts
    brimly::test::usePrivateTemporaryFolder();
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (platform.isEmpty() || platform == "offscreen") {
        const QString config = QDir::temp().filePath(
            QStringLiteral("brimly-window-tests-%1.json").arg(QCoreApplication::applicationPid()));
        QFile file(config);
        if (file.open(QIODevice::WriteOnly)) {
            file.write(R"({"screens": [
                {"name": "large", "x": 0, "y": 0, "width": 1600, "height": 1200,
                 "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1},
                {"name": "small", "x": 1600, "y": 0, "width": 700, "height": 500,
                 "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1},
                {"name": "double", "x": 2300, "y": 0, "width": 1600, "height": 1200,
                 "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 2}]})");
            file.close();
            qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.toLocal8Bit());
        } else {
            qputenv("QT_QPA_PLATFORM", "offscreen");
        }
    }
    QApplication app(argc, argv);
    QApplication::setApplicationVersion(QStringLiteral("test"));
    brimly::applyLightAppearance(app);
    ::testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
    if (const QByteArray used = qgetenv("QT_QPA_PLATFORM");
        used.startsWith("offscreen:configfile="))
        QFile::remove(QString::fromLocal8Bit(used.mid(int(sizeof("offscreen:configfile=") - 1))));
    return result;
}
