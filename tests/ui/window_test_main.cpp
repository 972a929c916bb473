// Test entry point for the window: one QApplication in the window's light appearance, headless.
#include "appearance.h"

#include <QApplication>
#include <gtest/gtest.h>

#include "fixtures.h"

int main(int argc, char** argv) {
    brimly::test::usePrivateTemporaryFolder();
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationVersion(QStringLiteral("test"));
    brimly::applyLightAppearance(app);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
