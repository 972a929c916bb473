// SPDX-License-Identifier: GPL-3.0-or-later
// The catalogues the programs load at start: which language wins, the window's direction from a
// right-to-left catalogue, and Qt's own texts in the languages Qt has no catalogue for.
#include <gtest/gtest.h>

#include "failure_text.h"
#include "translations.h"
#include "ui_test_support.h"

#include <QAction>
#include <QFileDialog>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTranslator>
#include <QTreeView>

#include <memory>

namespace brimly {
namespace {

// Loads the test catalogues for `languages`, and English alone again afterwards.
class Loaded {
  public:
    // Translators that are already installed are removed first, as they would otherwise go on
    // answering beside the new ones. The variable that points to the test catalogues is set before
    // anything is loaded. Only one object of this class may be alive at a time, because they all
    // change the same application.
    explicit Loaded(const QStringList& languages) {
        qputenv("BRIMLY_TRANSLATIONS", BRIMLY_TEST_CATALOGUES);
        clear();
        chosen = installTranslations(languages);
    }
    // Undoes the constructor in order: the test translators go, then the variable, and only then
    // is English installed. Tests that run later in the same process thus start from English, left
    // to right.
    ~Loaded() {
        clear();
        qunsetenv("BRIMLY_TRANSLATIONS");
        installTranslations({QStringLiteral("en")});
    }
    // What installTranslations() returned: the language whose catalogue was taken, or an empty
    // string when the texts stay English.
    QString chosen;

  private:
    // Finds the translators as children of the application object, so it reaches only those
    // created with it as their parent. findChildren() returns a finished list, which the deletions
    // don't disturb.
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
    // A language without a catalogue is passed over: fr-FR and fr lead on to ar. In the third case
    // de comes before ar and wins, although its missing text then reads in English; ar is not
    // asked to fill the gap. English needs no catalogue and ends the search, so en-GB leaves the
    // result empty despite the ar behind it.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.languages.join(u' ').toStdString());
        // Lives for one pass only, so each case starts from the English state the one before
        // restored.
        const Loaded loaded(c.languages);
        EXPECT_EQ(loaded.chosen, QString::fromUtf8(c.chosen));
        EXPECT_EQ(cancelledText(), c.cancelled);
    }
}

TEST(Languages, ARightToLeftCatalogueTurnsTheWindowAround) {
    // Without this starting point the last check could not show that the direction was restored.
    ASSERT_EQ(QGuiApplication::layoutDirection(), Qt::LeftToRight);
    {
        // The inner block ends the object's life before the last check, which is about what its
        // destructor does.
        const Loaded arabic({QStringLiteral("ar")});
        EXPECT_EQ(QGuiApplication::layoutDirection(), Qt::RightToLeft);
    }
    EXPECT_EQ(QGuiApplication::layoutDirection(), Qt::LeftToRight);
}

// The texts of a menu's actions, without its separators and the shortcuts shown beside them.
QStringList actionTexts(const QMenu& menu) {
    QStringList texts;
    // The text ends at the tab that separates it from the shortcut, so "Copy", a tab and "Ctrl+C"
    // give "Copy". The mnemonic stays in, which is why the expected texts contain marks such as
    // (&C).
    for (const QAction* action : menu.actions())
        if (!action->isSeparator())
            texts << action->text().section(u'\t', 0, 0);
    return texts;
}

TEST(Languages, QtsOwnTextsReadInHindiAndBengaliWhereQtHasNoCatalogue) {
    const struct {
        const char* language;
        const char* message;
        QStringList editMenu; // a text field's, with its text selected
        const char* save;
        const char* discard;
        const char* cancel;
        const char* showDetails;
    } cases[] = {
        {"hi",
         "कुछ कॉपियाँ अभी सहेजी नहीं गई हैं।",
         {"पूर्ववत करें(&U)", "फिर से करें(&R)", "काटें(&T)", "कॉपी करें(&C)", "चिपकाएँ(&P)", "मिटाएँ",
          "सभी चुनें"},
         "सहेजें",
         "त्यागें",
         "रद्द करें",
         "विवरण दिखाएँ..."},
        {"bn",
         "কিছু কপি এখনও সংরক্ষণ করা হয়নি।",
         {"পূর্বাবস্থায় ফেরান(&U)", "আবার করুন(&R)", "কাটুন(&T)", "কপি করুন(&C)", "পেস্ট করুন(&P)", "মুছুন",
          "সব নির্বাচন করুন"},
         "সংরক্ষণ করুন",
         "বাদ দিন",
         "বাতিল করুন",
         "বিস্তারিত দেখান..."},
    };
    for (const auto& c : cases) {
        const QString language = QString::fromUtf8(c.language);
        SCOPED_TRACE(c.language);
        // Comes before the widgets, which take their texts from the translators installed when
        // they are created, and outlives them at the end of the pass.
        const Loaded loaded({language});
        ASSERT_EQ(loaded.chosen, language);

        QLineEdit field(QStringLiteral("passport-photo.jpg"));
        field.selectAll();
        // createStandardContextMenu() hands the menu over to the caller. It is declared after the
        // field and so deleted before it.
        const std::unique_ptr<QMenu> menu(field.createStandardContextMenu());
        EXPECT_EQ(actionTexts(*menu), c.editMenu);
        test::screenshot(*menu, QStringLiteral("qt_texts_edit_menu_") + language);

        QMessageBox box(QMessageBox::Warning, QStringLiteral("Brimly"),
                        QString::fromUtf8(c.message),
                        QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
        // A message box gets its button for showing details only once it has a detailed text.
        box.setDetailedText(QStringLiteral("passport-photo.jpg"));
        EXPECT_EQ(box.button(QMessageBox::Save)->text(), QString::fromUtf8(c.save));
        EXPECT_EQ(box.button(QMessageBox::Discard)->text(), QString::fromUtf8(c.discard));
        EXPECT_EQ(box.button(QMessageBox::Cancel)->text(), QString::fromUtf8(c.cancel));
        QStringList buttons;
        // The details button is not one of the standard buttons, so it can't be asked for by its
        // kind and is looked for among all the texts.
        for (const QAbstractButton* button : box.buttons())
            buttons << button->text();
        EXPECT_TRUE(buttons.contains(QString::fromUtf8(c.showDetails)))
            << buttons.join(u'|').toStdString();
        test::screenshot(box, QStringLiteral("qt_texts_message_box_") + language);
    }
}

TEST(Languages, QtsOwnFileDialogReadsInHindi) {
    const Loaded hindi({QStringLiteral("hi")});
    QFileDialog dialog(nullptr, QStringLiteral("Brimly"), QString::fromUtf8(BRIMLY_FIXTURE_DIR));
    // The labels and columns below exist as widgets only in Qt's own dialog, not in a native one.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setViewMode(QFileDialog::Detail);
    dialog.resize(880, 560);
    QStringList labels;
    for (const QLabel* label : dialog.findChildren<QLabel*>())
        labels << label->text();
    // The order of findChildren() is not the order on the screen. Sorting makes the comparison
    // depend on the texts alone, and the expected list is written in sorted order.
    labels.sort();
    EXPECT_EQ(labels, QStringList({"फ़ाइल का नाम(&N):", "फ़ाइल का प्रकार:", "यहाँ देखें:"}));
    const QHeaderView* header = dialog.findChild<QTreeView*>()->header();
    QStringList columns;
    // The headings come from the header's model, column by column, and here their order does
    // count.
    for (int i = 0; i < header->count(); ++i)
        columns << header->model()->headerData(i, Qt::Horizontal).toString();
    EXPECT_EQ(columns, QStringList({"नाम", "आकार", "प्रकार", "बदलाव की तारीख"}));
    test::screenshot(dialog, QStringLiteral("qt_texts_file_dialog_hi"));
}

TEST(Languages, QtsOwnCatalogueWinsOverBrimlysTranslationOfItsTexts) {
    // The test catalogues hold a German translation of Qt's Cancel besides Qt's own.
    const Loaded german({QStringLiteral("de")});
    // Built while the German catalogues are installed, as a standard button gets its text when it
    // is added to the box.
    QMessageBox box(QMessageBox::Question, QStringLiteral("Brimly"), QStringLiteral("?"),
                    QMessageBox::Cancel);
    EXPECT_EQ(box.button(QMessageBox::Cancel)->text(), QStringLiteral("Abbrechen"));
}

} // namespace
} // namespace brimly
