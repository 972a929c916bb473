// Test entry point for the window: one QApplication in the window's light appearance, headless.
#include "appearance.h"

#include <QApplication>
#include <gtest/gtest.h>

#include "machine.h"

int main(int argc, char** argv) {
    brimly::prepareProcess(); // as the programs do, before any thread starts
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationVersion(QStringLiteral("test"));
    brimly::applyLightAppearance(app);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
