// SPDX-License-Identifier: GPL-3.0-or-later
// Test entry point for the batch model: a QCoreApplication provides the event loop that the
// model's background work reports back through.
#include <gtest/gtest.h>

#include "fixtures.h"
#include "machine.h"

#include <QCoreApplication>

int main(int argc, char** argv) {
    brimly::prepareProcess(); // as the programs do, before any thread starts
    brimly::test::usePrivateTemporaryFolder();
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
