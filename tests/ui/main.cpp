// SPDX-License-Identifier: GPL-3.0-or-later
// Test entry point for the interface: one QApplication, in the window's light appearance.
#include "appearance.h"

#include <QApplication>
#include <gtest/gtest.h>

#include "fixtures.h"
#include "machine.h"

int main(int argc, char** argv) {
    brimly::prepareProcess(); // as the programs do, before any thread starts
    brimly::test::usePrivateTemporaryFolder();
    // Widgets are tested headless; test discovery runs the binary without ctest's environment.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    brimly::applyLightAppearance(app);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
