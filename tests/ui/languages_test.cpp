// SPDX-License-Identifier: GPL-3.0-or-later
// The window in other languages: a pseudo-language that lengthens every text the window
// translates walks its states and finds no text cut short or left untranslated, and right to
// left the window's parts sit mirrored.
#include "window_test_support.h"

#include "image_difference.h"

#include "about_box.h"
#include "batch_footer.h"
#include "batch_workspace.h"
#include "bounded_preview.h"
#include "content_view.h"
#include "crop_editor.h"
#include "dark_button.h"
#include "main_window.h"
#include "popover.h"
#include "settings_sidebar.h"
#include "translations.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>
#include <QTranslator>

#include <cstdlib>

#include <gtest/gtest.h>

namespace brimly::window_test {
namespace {

/// Every text of Brimly's own lengthened by 40 % and its letters accented, as German or
/// Russian would make it longer and taller; placeholders, tags and the letter after an & stay.
class PseudoTranslator : public QTranslator {
  public:
    bool isEmpty() const override { return false; }

    QString translate(const char* context, const char* source, const char* = nullptr,
                      int = -1) const override {
        if (!QByteArray(context).startsWith("brimly::"))
            return {};
        const QString text = QString::fromUtf8(source);
        static const QRegularExpression kept(QStringLiteral("%L?[0-9n]|<[^>]*>|&.|\\n"));
        QString out;
        qsizetype at = 0;
        for (auto match = kept.globalMatch(text); match.hasNext();) {
            const auto found = match.next();
            out += accented(text.mid(at, found.capturedStart() - at)) + found.captured();
            at = found.capturedEnd();
        }
        out += accented(text.mid(at));
        // The extra length as one more word, so that it can wrap as a language's words do.
        const qsizetype extra = (text.size() * 4 + 9) / 10;
        return out + u' ' + QString(extra, QChar(0x00E9));
    }

    static QString accented(QString text) {
        static const QString plain = QStringLiteral("aeiouAEIOUcnyCN");
        static const QString marked = QStringLiteral("âéîøüÅÉÎØÜçñýÇÑ");
        for (QChar& c : text) {
            const qsizetype i = plain.indexOf(c);
            if (i >= 0)
                c = marked[i];
        }
        return text;
    }
};

/// The visible texts in `root` that are cut short: a label on one line narrower than its text,
/// a wrapping label shorter than its lines, a button smaller than it asks to be.
QStringList clippedTexts(QWidget& root) {
    QStringList clipped;
    for (QWidget* widget : root.findChildren<QWidget*>()) {
        if (!widget->isVisibleTo(&root) || widget->width() <= 0)
            continue;
        const auto name = [&](const QString& text) {
            return QStringLiteral("%1 “%2”").arg(
                QString::fromLatin1(widget->metaObject()->className()), text);
        };
        // Inside every parent that holds it, or a parent cuts its text off.
        const bool hasText =
            (qobject_cast<QLabel*>(widget) && !static_cast<QLabel*>(widget)->text().isEmpty()) ||
            (qobject_cast<QAbstractButton*>(widget) &&
             !static_cast<QAbstractButton*>(widget)->text().isEmpty());
        for (QWidget* inner = widget; hasText && inner != &root && !inner->isWindow();
             inner = inner->parentWidget()) {
            QWidget* parent = inner->parentWidget();
            const QRect place(inner->mapTo(parent, QPoint(0, 0)), inner->size());
            // A scroll area's content may run below its viewport, never beside it.
            const bool scrolls = parent->objectName() == u"qt_scrollarea_viewport";
            const QRect room =
                scrolls ? QRect(0, place.top(), parent->width(), place.height()) : parent->rect();
            if (!room.adjusted(-1, -1, 1, 1).contains(place)) {
                clipped.append(name(QString()) + QStringLiteral(" cut off by ") +
                               QString::fromLatin1(parent->metaObject()->className()) + u' ' +
                               parent->objectName());
                break;
            }
        }
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            if (label->text().isEmpty() ||
                label->sizePolicy().horizontalPolicy() == QSizePolicy::Ignored)
                continue; // file names in captions elide by design
            const QRect room = label->contentsRect();
            if (label->wordWrap()) {
                if (label->heightForWidth(label->width()) > label->height() + 1)
                    clipped.append(name(label->text()) + QStringLiteral(" wraps below its height"));
            } else {
                int widest = 0;
                for (const QString& line : label->text().split(u'\n'))
                    widest = std::max(widest, label->fontMetrics().horizontalAdvance(line));
                if (widest > room.width() + 1)
                    clipped.append(name(label->text()) + QStringLiteral(" wider than its label"));
            }
        } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            if (button->text().isEmpty())
                continue;
            if (button->sizeHint().width() > button->width() + 1 ||
                button->sizeHint().height() > button->height() + 1)
                clipped.append(name(button->text()) + QStringLiteral(" smaller than its text"));
        }
    }
    return clipped;
}

/// Visible label and button texts with letters that the pseudo-language did not touch: texts
/// that do not go through translation. File names and other shown data have no letters of it
/// to lose, so only texts of two or more plain words count.
QStringList untranslatedTexts(QWidget& root) {
    static const QRegularExpression plainWords(QStringLiteral("^[A-Za-z]+( [A-Za-z]+)+[.…]?$"));
    QStringList found;
    for (QWidget* widget : root.findChildren<QWidget*>()) {
        if (!widget->isVisibleTo(&root))
            continue;
        QString text;
        if (auto* label = qobject_cast<QLabel*>(widget))
            text = label->text();
        else if (auto* button = qobject_cast<QAbstractButton*>(widget))
            text = button->text();
        if (plainWords.match(text).hasMatch())
            found.append(text);
    }
    return found;
}

class LanguagesTest : public ::testing::Test, public ModelFixture {
  protected:
    ~LanguagesTest() override {
        QCoreApplication::removeTranslator(&pseudo_);
        QApplication::setLayoutDirection(Qt::LeftToRight);
    }
    void speakPseudo() { ASSERT_TRUE(QCoreApplication::installTranslator(&pseudo_)); }

    /// Shows `window` at its usual size on a screen of the given scale, large enough for it.
    static void showAtScale(MainWindow& window, qreal scale) {
        QScreen* chosen = nullptr;
        for (QScreen* screen : QGuiApplication::screens()) {
            if (screen->devicePixelRatio() == scale && screen->geometry().width() >= 1100 &&
                screen->geometry().height() >= 760)
                chosen = screen;
        }
        ASSERT_NE(chosen, nullptr) << "no screen at scale " << scale;
        window.setScreen(chosen);
        window.move(chosen->availableGeometry().topLeft());
        window.resize(1100, 760);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        ASSERT_EQ(window.devicePixelRatioF(), scale);
    }

    /// The window and every sheet in it at one moment: nothing clipped, nothing untranslated.
    void expectWhole(MainWindow& window, const QString& state) {
        SCOPED_TRACE(state.toStdString());
        QCoreApplication::processEvents();
        EXPECT_EQ(clippedTexts(window), QStringList());
        EXPECT_EQ(untranslatedTexts(window), QStringList());
        screenshot(window, QStringLiteral("pseudo-") + state + suffix_);
    }
    PseudoTranslator pseudo_;
    QString suffix_; ///< the screenshots' names' ending for the scale they show
};

/// The walks at scale 1 and 2: at 2 the text is laid out with other metrics, and must fit too.
class LongerWordsTest : public LanguagesTest, public ::testing::WithParamInterface<qreal> {
  protected:
    LongerWordsTest() {
        if (GetParam() != 1)
            suffix_ = QStringLiteral("-at%1").arg(GetParam());
    }
};
INSTANTIATE_TEST_SUITE_P(Scales, LongerWordsTest, ::testing::Values(1.0, 2.0));

TEST_P(LongerWordsTest, FitInEveryStateOfTheWindow) {
    speakPseudo();
    MainWindow window(model(), AppLinks{});
    showAtScale(window, GetParam());
    expectWhole(window, QStringLiteral("empty"));

    const auto broken = dir() / "broken.jpg";
    test::writeFile(broken, std::string("not an image"));
    std::vector<std::filesystem::path> files = photos(2);
    files.push_back(broken);
    addAndWait(fileUrls(files));
    expectWhole(window, QStringLiteral("added"));

    engine().hold("photo-2.jpg");
    model().fit();
    ASSERT_TRUE(waitFor([&] { return engine().waiting("photo-2.jpg"); }));
    expectWhole(window, QStringLiteral("running"));
    model().pause();
    engine().release("photo-2.jpg");
    ASSERT_TRUE(waitFor([&] { return !model().busy(); }));
    expectWhole(window, QStringLiteral("paused"));
    fitAndWait();
    expectWhole(window, QStringLiteral("failed-row"));

    auto& sidebar = *static_cast<SettingsSidebar*>(window.content()->sidebar());
    sidebar.setShowEdgePicker(true);
    expectWhole(window, QStringLiteral("edge-popover"));
    sidebar.setShowEdgePicker(false);
    sidebar.setShowRecipes(true);
    expectWhole(window, QStringLiteral("recipe-manager"));
    sidebar.setShowRecipes(false);
    ASSERT_TRUE(waitFor([&] { return !sidebar.showRecipes(); }));

    window.aboutAction()->trigger();
    ASSERT_NE(window.aboutBox(), nullptr);
    expectWhole(window, QStringLiteral("about"));
    window.aboutBox()->okButton()->click();
    ASSERT_TRUE(waitFor([&] { return window.aboutBox() == nullptr; }));

    window.close();
    auto* question = window.findChild<QMessageBox*>(QStringLiteral("quitQuestion"));
    ASSERT_NE(question, nullptr);
    QCoreApplication::processEvents();
    EXPECT_EQ(clippedTexts(*question), QStringList());
    EXPECT_EQ(untranslatedTexts(*question), QStringList());
    screenshot(*question, QStringLiteral("pseudo-quit-question") + suffix_);
    question->button(QMessageBox::Cancel) ? question->button(QMessageBox::Cancel)->click()
                                          : question->reject();
}

TEST_P(LongerWordsTest, FitInTheCropEditor) {
    speakPseudo();
    model().setExactPixels(true);
    model().setPixelWidth(QStringLiteral("600"));
    model().setPixelHeight(QStringLiteral("600"));
    model().settingsChanged();
    MainWindow window(model(), AppLinks{});
    showAtScale(window, GetParam());
    addAndWait(fileUrls(photos(1, 1200, 800)));
    window.content()->workspace()->previewCard()->cropButton()->click();
    CropEditor* editor = window.content()->cropEditor();
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(waitFor([&] { return !editor->isLoading(); }));
    expectWhole(window, QStringLiteral("crop-editor"));
}

/// The on-screen rectangle of each named, visible widget in `window`.
std::map<QString, QRect> namedPlaces(QWidget& window) {
    std::map<QString, QRect> places;
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        if (!widget->objectName().isEmpty() && widget->isVisibleTo(&window) &&
            !widget->objectName().startsWith(u"qt_"))
            places[widget->objectName()] =
                QRect(widget->mapTo(&window, QPoint(0, 0)), widget->size());
    }
    return places;
}

TEST_F(LanguagesTest, RightToLeftMirrorsTheSidebarTheRowsAndTheFooter) {
    addAndWait(fileUrls(photos(2)));
    fitAndWait();
    const auto placesIn = [&](Qt::LayoutDirection direction) {
        QApplication::setLayoutDirection(direction);
        MainWindow window(model(), AppLinks{});
        window.resize(1100, 760);
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
        QCoreApplication::processEvents();
        screenshot(window, direction == Qt::RightToLeft ? QStringLiteral("right-to-left")
                                                        : QStringLiteral("left-to-right"));
        return namedPlaces(window);
    };
    const auto leftToRight = placesIn(Qt::LeftToRight);
    const auto rightToLeft = placesIn(Qt::RightToLeft);
    for (const auto& [name, place] : leftToRight) {
        const auto mirrored = rightToLeft.find(name);
        if (mirrored == rightToLeft.end())
            continue;
        SCOPED_TRACE(name.toStdString());
        EXPECT_NEAR(mirrored->second.left(), 1100 - place.right() - 1, 1);
        EXPECT_EQ(mirrored->second.top(), place.top());
    }
    for (const char* part : {"settingsSidebar", "checkStrip", "compareButton"})
        EXPECT_TRUE(rightToLeft.count(QString::fromLatin1(part))) << part;
}

// Right to left the popovers open beside the anchor's other edge, their arrows on their right
// pointing at it, and the card's arrows point the other way; the preview stays as it is.
TEST_F(LanguagesTest, RightToLeftPopoversOpenLeftwardsAndArrowsPointTheOtherWay) {
    QApplication::setLayoutDirection(Qt::RightToLeft);
    MainWindow window(model(), AppLinks{});
    window.resize(1100, 760);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    addAndWait(fileUrls(photos(1)));
    fitAndWait();
    QCoreApplication::processEvents();

    auto& sidebar = *static_cast<SettingsSidebar*>(window.content()->sidebar());
    const struct {
        const char* name;
        void (SettingsSidebar::*show)(bool);
        Popover* (SettingsSidebar::*popover)() const;
    } popovers[] = {
        {"edge", &SettingsSidebar::setShowEdgePicker, &SettingsSidebar::edgePopover},
        {"resolution", &SettingsSidebar::setShowResolutionPicker,
         &SettingsSidebar::resolutionPopover},
        {"recipes", &SettingsSidebar::setShowRecipePicker, &SettingsSidebar::recipePopover}};
    for (const auto& p : popovers) {
        SCOPED_TRACE(p.name);
        (sidebar.*p.show)(true);
        Popover* popover = (sidebar.*p.popover)();
        ASSERT_NE(popover, nullptr);
        ASSERT_TRUE(waitFor([&] { return popover->isVisible(); }));
        QCoreApplication::processEvents();
        EXPECT_TRUE(popover->isRightToLeft());
        const QWidget* anchor = popover->anchor();
        ASSERT_NE(anchor, nullptr);
        const QRectF panel = popover->panelRect().translated(popover->geometry().topLeft());
        EXPECT_LE(panel.right(), anchor->mapToGlobal(QPoint(0, 0)).x());
        EXPECT_FALSE(popover->arrowOnLeading());
        screenshot(*popover, QStringLiteral("right-to-left-popover-") + QLatin1String(p.name));
        (sidebar.*p.show)(false);
        ASSERT_TRUE(waitFor([&] { return !popover->isVisible(); }));
    }

    // The inspect button holds only its arrow: drawn right to left it is the mirror image of
    // the same button left to right. The compare button's arrows turn the same way.
    PreviewCard& card = *window.content()->workspace()->previewCard();
    QPushButton* inspect = card.inspectButton();
    ASSERT_TRUE(inspect->isVisibleTo(&window));
    const QImage rightToLeft = inspect->grab().toImage();
    const QImage compareRightToLeft = card.compareButton()->icon().pixmap(QSize(22, 22)).toImage();
    QApplication::setLayoutDirection(Qt::LeftToRight);
    const QImage leftToRight = inspect->grab().toImage();
    const QImage compareLeftToRight = card.compareButton()->icon().pixmap(QSize(22, 22)).toImage();
    EXPECT_GT(test::largestDifference(rightToLeft, leftToRight), 100);
    EXPECT_LE(test::largestDifference(rightToLeft, leftToRight.mirrored(true, false)), 8);
    EXPECT_GT(test::largestDifference(compareRightToLeft, compareLeftToRight), 100);
    EXPECT_LE(test::largestDifference(compareRightToLeft, compareLeftToRight.mirrored(true, false)),
              8);
}

/// Brimly's own catalogue of one language and its numbers, as at start in that language, and
/// English alone again after.
class Speaking {
  public:
    explicit Speaking(const QString& language) {
        clear();
        QGuiApplication::setLayoutDirection(Qt::LayoutDirectionAuto);
        chosen = installTranslations({language});
        QLocale::setDefault(QLocale(language));
    }
    ~Speaking() {
        clear();
        installTranslations({QStringLiteral("en")});
        QGuiApplication::setLayoutDirection(Qt::LeftToRight);
        QLocale::setDefault(numbers_);
    }
    QString chosen;

  private:
    const QLocale numbers_;

    static void clear() {
        // A translator leaves the application's list when it is deleted.
        qDeleteAll(QCoreApplication::instance()->findChildren<QTranslator*>());
    }
};

/// The window in the shipped catalogues' languages (BRIMLY_WINDOW_LANGUAGES, by default German,
/// Hindi and Arabic), each with a small batch fitted to an exact size, saved as
/// window-<language>.png: nothing in it is cut short, its texts are not English's, and a
/// right-to-left language turns it around. A language whose catalogue translates nothing yet
/// is left out. scripts/window-screenshots.sh copies the pictures beside the desktop's.
TEST(WindowLanguages, TheShippedCataloguesSpeakInTheWindow) {
    const char* asked = std::getenv("BRIMLY_WINDOW_LANGUAGES");
    const QStringList languages =
        QString::fromLatin1(asked && *asked ? asked : "de hi ar").split(u' ', Qt::SkipEmptyParts);
    const auto fittedWindow = [](ModelFixture& batch, MainWindow& window) {
        batch.model().setTargetKB(50);
        batch.model().setCustomKB(QStringLiteral("50"));
        batch.model().setExactPixels(true);
        batch.model().setPixelWidth(QStringLiteral("413"));
        batch.model().setPixelHeight(QStringLiteral("531"));
        batch.model().settingsChanged();
        window.resize(900, 659);
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
        batch.addAndWait(fileUrls(batch.photos(3, 1200, 1600)));
        batch.fitAndWait();
        EXPECT_TRUE(waitFor(
            [&] { return window.content()->workspace()->previewCard()->preview()->hasImage(); }));
        QCoreApplication::processEvents();
    };
    QString englishSave;
    {
        ModelFixture batch;
        MainWindow window(batch.model(), AppLinks{});
        fittedWindow(batch, window);
        englishSave = window.content()->footer()->saveButton()->text();
    }
    QStringList waiting;
    for (const QString& language : languages) {
        SCOPED_TRACE(language.toStdString());
        const Speaking speaking(language);
        if (speaking.chosen != language) {
            waiting.append(language);
            continue;
        }
        ModelFixture batch;
        MainWindow window(batch.model(), AppLinks{});
        fittedWindow(batch, window);
        EXPECT_EQ(window.layoutDirection(), QLocale(language).textDirection());
        EXPECT_NE(window.content()->footer()->saveButton()->text(), englishSave);
        EXPECT_EQ(clippedTexts(window), QStringList());
        screenshot(window, QStringLiteral("window-") + language);
    }
    if (!waiting.isEmpty())
        GTEST_SKIP() << "no translations yet: " << waiting.join(u' ').toStdString();
}

} // namespace
} // namespace brimly::window_test
