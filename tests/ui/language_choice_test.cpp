// SPDX-License-Identifier: GPL-3.0-or-later
// The catalogues the programs load at start: which language wins, and the window's direction
// from a right-to-left catalogue.
#include <gtest/gtest.h>

#include "failure_text.h"
#include "translations.h"

#include <QGuiApplication>
#include <QTranslator>

namespace brimly {
namespace {

// Loads the test catalogues for `languages`, and English alone again afterwards.
class Loaded {
  public:
    explicit Loaded(const QStringList& languages) {
        qputenv("BRIMLY_TRANSLATIONS", BRIMLY_TEST_CATALOGUES);
        clear();
        chosen = installTranslations(languages);
    }
    ~Loaded() {
        clear();
        qunsetenv("BRIMLY_TRANSLATIONS");
        installTranslations({QStringLiteral("en")});
    }
    QString chosen;

  private:
    static void clear() {
        // A translator leaves the application's list when it is deleted.
        qDeleteAll(QCoreApplication::instance()->findChildren<QTranslator*>());
    }
};

TEST(Languages, TheFirstLanguageWithACatalogueWinsAndEnglishStopsTheSearch) {
    const struct {
        QStringList languages;
        const char* chosen;
        const char* cancelled;
    } cases[] = {
        {{"ar-EG"}, "ar", "أُلغي"},
        {{"fr-FR", "fr", "ar"}, "ar", "أُلغي"},
        {{"fr", "de", "ar"}, "de", "Cancelled"}, // de's test catalogue lacks the text
        {{"en-GB", "ar"}, "", "Cancelled"},
        {{"C"}, "", "Cancelled"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.languages.join(u' ').toStdString());
        const Loaded loaded(c.languages);
        EXPECT_EQ(loaded.chosen, QString::fromUtf8(c.chosen));
        EXPECT_EQ(cancelledText(), c.cancelled);
    }
}

TEST(Languages, ARightToLeftCatalogueTurnsTheWindowAround) {
    ASSERT_EQ(QGuiApplication::layoutDirection(), Qt::LeftToRight);
    {
        const Loaded arabic({QStringLiteral("ar")});
        EXPECT_EQ(QGuiApplication::layoutDirection(), Qt::RightToLeft);
    }
    EXPECT_EQ(QGuiApplication::layoutDirection(), Qt::LeftToRight);
}

} // namespace
} // namespace brimly
