// SPDX-License-Identifier: GPL-3.0-or-later
// Every test program reads its texts in English, whatever the machine's language: the tests
// compare them with the English sources. An application object is made when the program's own
// main makes none (the translations need one), except in a death test's child.
#include <gtest/gtest.h>

#include "translations.h"

#include <QCoreApplication>

#include <memory>

namespace {

class EnglishTexts : public ::testing::Environment {
  public:
    void SetUp() override {
        // A death test's child runs one statement and exits without tearing down: an
        // application object alive then would outlive Qt's own globals.
        if (!GTEST_FLAG_GET(internal_run_death_test).empty())
            return;
        if (!QCoreApplication::instance())
            app_ = std::make_unique<QCoreApplication>(argc_, argv_);
        brimly::installTranslations({QStringLiteral("en")});
    }
    void TearDown() override { app_.reset(); }

  private:
    int argc_ = 1;
    char name_[8] = "tests";
    char* argv_[2] = {name_, nullptr};
    std::unique_ptr<QCoreApplication> app_;
};

[[maybe_unused]] const auto* const environment =
    ::testing::AddGlobalTestEnvironment(new EnglishTexts);

} // namespace
