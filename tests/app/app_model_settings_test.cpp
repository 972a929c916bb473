// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>

#include <sys/stat.h>

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QMetaProperty>
#include <QRegularExpression>
#include <QSignalSpy>

#include "app_test_support.h"
#include "core_text.h"
#include "decimal_text.h"
#include "path_conversion.h"
#include "recipe_file.h"
#include "recipe_store.h"
#include "records.h"

namespace brimly {
namespace {

namespace fs = std::filesystem;
using test::fileUrl;
using test::ModelHarness;
using test::qpath;
using test::writeText;

// The names come from PreferenceKeys, so these tests read and plant values under the same keys as
// the model. They are plain char pointers and get wrapped in QLatin1StringView at each use.
const char* lastSettingsKey = PreferenceKeys::lastSettings;
const char* activeKey = PreferenceKeys::activeRecipeName;
const char* recipesKey = PreferenceKeys::uploadRecipes;

// dump() without an indent gives compact JSON. The QByteArray type matters as much as the text:
// the same JSON stored as a QString is ignored on restore, as UnusableStoredValuesAreIgnored
// checks.
QByteArray json(const nlohmann::json& value) {
    return QByteArray::fromStdString(value.dump());
}

// Uses the bare setters, which change a field without committing it, so the closing
// settingsChanged() is what stores the requirements. The limit has two fields, the number and its
// text, and both are set here by hand; editLimit() and chooseLimit() keep them in step themselves.
void setRequirements(AppModel& model, qint64 kb, qint64 maxEdge, OutputFormat format) {
    model.setTargetKB(kb);
    model.setCustomKB(QString::number(kb));
    model.setMaxEdge(maxEdge);
    model.setOutputFormat(format);
    model.settingsChanged();
}

TEST(AppModelRequirements, FitSettingsFromTheFields) {
    ModelHarness h;
    AppModel& m = h.model();
    // The defaults of a fresh model. A KB is 1,000 bytes here, so 1,000,000 bytes is a limit of
    // 1000 KB, and the two zeros mean that no exact size is asked for.
    EXPECT_EQ(m.fitSettings(), FitSettings(1'000'000, 2560, OutputFormat::Auto, 0, 0));

    struct KbCase {
        qint64 kb;
        qint64 bytes;
    };
    // Both ends of the range belong to it: 10 KB and 25,000 KB convert, while 9 and 25,001 give 0
    // bytes. A value out of range is thus marked unusable and not moved to the nearest end.
    for (const auto& c :
         {KbCase{9, 0}, KbCase{10, 10'000}, KbCase{25'000, 25'000'000}, KbCase{25'001, 0}}) {
        m.setTargetKB(c.kb);
        EXPECT_EQ(m.fitSettings().targetBytes, c.bytes) << c.kb;
    }
    // A usable limit again, since the comparison of the whole settings further down expects
    // 500,000 bytes.
    m.setTargetKB(500);

    m.setPixelWidth(QStringLiteral("abc"));
    EXPECT_EQ(m.fitSettings().exactWidth, 0) << "exact texts are ignored in flexible mode";
    // From here on the side texts count, so the same kind of bad text that gave 0 above now has to
    // give -1.
    m.setExactPixels(true);
    struct SideCase {
        const char* text;
        qint64 value;
    };
    // A side reads as an optional sign followed by ASCII digits and nothing else, within the range
    // of a qint64. Blanks, units, a lone or doubled sign, digits of other scripts and a value one
    // past INT64_MAX give -1. A negative number such as -12 does read and is passed on as it is,
    // so rejecting it is left to the later validity checks.
    const SideCase sides[] = {
        {"+640", 640},
        {"0480", 480},
        {"-12", -12},
        {"0", 0},
        {"9223372036854775807", INT64_MAX},
        {"-9223372036854775808", INT64_MIN},
        {" 640", -1},
        {"640 ", -1},
        {"640px", -1},
        {"", -1},
        {"+", -1},
        {"-", -1},
        {"+-5", -1},
        {"9223372036854775808", -1},
        {"٣", -1},
        {"6 40", -1},
    };
    for (const auto& c : sides) {
        m.setPixelWidth(QString::fromUtf8(c.text));
        EXPECT_EQ(m.fitSettings().exactWidth, c.value) << c.text;
    }
    m.setPixelWidth(QStringLiteral("+640"));
    m.setPixelHeight(QStringLiteral("0480"));
    EXPECT_EQ(m.fitSettings(), FitSettings(500'000, 2560, OutputFormat::Auto, 640, 480));
    EXPECT_TRUE(m.requirementsReady());
    // Zero for both sides is also how flexible mode is expressed in FitSettings, so the settings
    // alone count as valid. The model knows that exact mode is on and must refuse them itself, or
    // an exact requirement without a size would quietly turn into a flexible one.
    m.setPixelWidth(QStringLiteral("0"));
    m.setPixelHeight(QStringLiteral("0"));
    EXPECT_TRUE(m.fitSettings().isValid());
    EXPECT_FALSE(m.requirementsReady()) << "exact mode without usable numbers";
}

// The window reads and shows numbers in its locale's way: German's decimal comma as well as the
// point in a typed length, German's grouping in a number shown; the C locale as it always did.
TEST(AppModelRequirements, NumbersFollowTheWindowLocale) {
    // The default locale belongs to the whole process, so it has to be put back even when the
    // ASSERT below leaves the test early. A destructor does that on each way out. It is declared
    // before the harness and therefore runs after the model is gone.
    struct Restore {
        ~Restore() { QLocale::setDefault(QLocale::system()); }
    } restore;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    struct TypedCase {
        const char* typed;
        std::optional<double> read;
    };
    // At most one separator is taken, either the comma or the point. "1.000,5" is refused although
    // German would write the number that way: grouping appears in numbers shown but is not
    // accepted in a typed length.
    for (const auto& c : {TypedCase{"35,5", 35.5}, TypedCase{"35.5", 35.5}, TypedCase{"35", 35.0},
                          TypedCase{"3,5,5", std::nullopt}, TypedCase{"3.5,5", std::nullopt},
                          TypedCase{"1.000,5", std::nullopt}})
        EXPECT_EQ(parseTypedDecimal(QString::fromLatin1(c.typed)), c.read) << c.typed;
    EXPECT_EQ(numberText(2560), QStringLiteral("2.560"));
    EXPECT_EQ(byteCountText(1'500'000), QStringLiteral("1,5 MB"));

    ModelHarness h;
    AppModel& m = h.model();
    m.setExactPixels(true);
    m.setResolution(QStringLiteral("300"));
    m.setExactUnit(LengthUnit::Millimetres);
    m.setPixelWidth(QStringLiteral("35,5"));
    m.setPixelHeight(QStringLiteral("45"));
    const auto sides = m.exactPixelSides();
    ASSERT_TRUE(sides.has_value());
    EXPECT_EQ(sides->first, 419); // 35.5 mm at 300 DPI
    // 45 mm at 300 DPI is 45 / 25.4 × 300 = 531.5 less a hair (531.496), which rounds to 531.
    EXPECT_EQ(sides->second, 531);

    // In the C locale the comma is no decimal separator, so the text that read as 35.5 above is
    // now refused, and numbers are shown without grouping.
    QLocale::setDefault(QLocale::c());
    EXPECT_EQ(numberText(2560), QStringLiteral("2560"));
    EXPECT_EQ(byteCountText(1'500'000), QStringLiteral("1.5 MB"));
    EXPECT_EQ(parseTypedDecimal(QStringLiteral("35,5")), std::nullopt);
}

TEST(AppModelRequirements, Summary) {
    ModelHarness h;
    AppModel& m = h.model();
    EXPECT_EQ(m.requirementSummary(), QStringLiteral("≤ 1 MB · Up to 2560 px · Auto format"));
    m.setTargetKB(1500);
    // A longest edge of 0 means that no edge was chosen. The summary then names 8192 px instead of
    // showing a zero.
    m.setMaxEdge(0);
    m.setOutputFormat(OutputFormat::Png);
    EXPECT_EQ(m.requirementSummary(), QStringLiteral("≤ 1.5 MB · Up to 8192 px · PNG"));
    m.setTargetKB(500);
    m.setMaxEdge(1280);
    m.setOutputFormat(OutputFormat::Jpeg);
    EXPECT_EQ(m.requirementSummary(), QStringLiteral("≤ 500 KB · Up to 1280 px · JPEG"));
    // In exact mode the sides take the place of the longest edge. They are shown as typed, even
    // when they do not read as numbers, so the summary can be asked for at any moment of an edit.
    // The 600 is the default text of the height, which nothing here has changed.
    m.setExactPixels(true);
    m.setPixelWidth(QStringLiteral("abc"));
    EXPECT_EQ(m.requirementSummary(), QStringLiteral("≤ 500 KB · abc × 600 px · JPEG"));
}

TEST(AppModelRequirements, EveryPropertyCanBeObserved) {
    ModelHarness h;
    const QMetaObject* meta = h->metaObject();
    // Starting at propertyOffset() leaves out the properties inherited from QObject, so the loop
    // covers what AppModel declares, including properties added later. One without a notify signal
    // would leave bindings showing an old value, and an invalid QVariant would mean that it cannot
    // be read through the meta-object.
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        EXPECT_TRUE(property.hasNotifySignal()) << property.name();
        EXPECT_TRUE(property.read(&h.model()).isValid()) << property.name();
    }
    EXPECT_EQ(h->property("requirementSummary").toString(),
              QStringLiteral("≤ 1 MB · Up to 2560 px · Auto format"));
    QSignalSpy requirements(&h.model(), &AppModel::requirementsChanged);
    QSignalSpy target(&h.model(), &AppModel::targetKBChanged);
    // setProperty() returns true for a declared property that accepted the value; for an unknown
    // name it would add a dynamic property and return false. One write gives the field's own
    // signal and one requirementsChanged().
    EXPECT_TRUE(h->setProperty("targetKB", qint64(250)));
    EXPECT_EQ(target.count(), 1);
    EXPECT_EQ(requirements.count(), 1);
    h->setTargetKB(250);
    EXPECT_EQ(target.count(), 1) << "no signal without a change";
}

// With no items the counts and the sum are plain zeros, and the current item and the message are
// empty optionals, so callers need no special case for an empty batch.
TEST(AppModelRequirements, EmptyBatchDerivedValues) {
    ModelHarness h;
    EXPECT_EQ(h->pendingCount(), 0);
    EXPECT_EQ(h->readyCount(), 0);
    EXPECT_EQ(h->failedCount(), 0);
    EXPECT_EQ(h->savedBytes(), 0);
    EXPECT_FALSE(h->current());
    EXPECT_FALSE(h->message()) << h->message().value_or(QString()).toStdString();
}

TEST(AppModelRequirements, WorkingFolderIsPrivateAndExclusive) {
    ModelHarness h;
    const QString folder = h->workingFolder();
    const QString name = QFileInfo(folder).fileName();
    // The name is the prefix and a random UUID in upper case: the 4 opening the third group is the
    // version and the 8, 9, A or B opening the fourth is the variant.
    EXPECT_TRUE(
        QRegularExpression(
            QStringLiteral(
                "^Brimly-[0-9A-F]{8}-[0-9A-F]{4}-4[0-9A-F]{3}-[89AB][0-9A-F]{3}-[0-9A-F]{12}$"))
            .match(name)
            .hasMatch())
        << name.toStdString();
    EXPECT_EQ(QFileInfo(folder).absolutePath(), QDir::tempPath());
    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(folder).constData(), &info), 0);
    EXPECT_TRUE(S_ISDIR(info.st_mode));
    // The mask drops the file type bits, which st_mode carries beside the permissions. Exactly
    // 0700 is asked for: other users may not even list the folder, whatever the umask of the test
    // run.
    EXPECT_EQ(info.st_mode & 0777, 0700u);

    // The first model is still alive here, so two models at the same time must not share a folder;
    // cleanUp() of one removes its folder with what is in it.
    ModelHarness other;
    EXPECT_NE(other->workingFolder(), folder);

    h->cleanUp();
    EXPECT_FALSE(QFileInfo::exists(folder));
}

TEST(AppModelRequirements, WorkingFolderFailureIsReported) {
    test::TempDir dir;
    fs::create_directory(dir / "locked");
    // Without write permission the folder can be entered and listed, but nothing can be created in
    // it, which makes the creation of the working folder fail with "Permission denied".
    fs::permissions(dir / "locked", fs::perms::owner_read | fs::perms::owner_exec);
    QSettings settings(qpath(dir / "preferences.ini"), QSettings::IniFormat);
    test::PermissionChecksEnforced enforced;
    // Some processes, such as those run by root, pass over permission bits. The folder would then
    // be created after all and the test would fail for no fault of the model.
    if (!enforced.permissionsApply())
        GTEST_SKIP() << "cannot make a folder read-only for this process";
    // TMPDIR is shared by the whole process and has to be put back for the tests that follow.
    // qgetenv() gives a null array for an unset variable and an empty one for a variable set to
    // nothing, so isNull() below can tell which of the two to restore.
    const QByteArray saved = qgetenv("TMPDIR");
    qputenv("TMPDIR", QFile::encodeName(qpath(dir / "locked")));
    {
        // The model is built directly, after TMPDIR points to the locked folder, because it makes
        // its working folder while it is constructed. Failure is reported in message() and does
        // not throw. The inner scope ends the model before TMPDIR is put back.
        AppModel model(settings);
        EXPECT_EQ(model.message(),
                  QStringLiteral("Couldn’t create a working folder: Permission denied"));
        EXPECT_FALSE(QFileInfo(model.workingFolder()).isDir());
    }
    if (saved.isNull())
        qunsetenv("TMPDIR");
    else
        qputenv("TMPDIR", saved);
}

TEST(AppModelSettingsStore, StoresRequirementsAndRestoresThem) {
    ModelHarness h;
    setRequirements(h.model(), 1500, 0, OutputFormat::Jpeg);
    const QVariant stored = h.settings().value(QLatin1StringView(lastSettingsKey));
    // The type is checked apart from the content, since a stored value of another type is ignored
    // on restore even if its text is right.
    ASSERT_EQ(stored.typeId(), QMetaType::QByteArray);
    // Parsed values are compared, so the order of the keys does not matter here. 1500 KB are
    // stored as 1,500,000 bytes.
    EXPECT_EQ(nlohmann::json::parse(stored.toByteArray().toStdString()),
              toRecord(FitSettings(1'500'000, 0, OutputFormat::Jpeg, 0, 0)));
    EXPECT_FALSE(stored.toByteArray().contains(' ')) << "compact JSON";
    EXPECT_FALSE(h.settings().contains(QLatin1StringView(activeKey)));

    // An invalid edit stores nothing; the last valid requirements stay.
    h->setTargetKB(5);
    // 5 KB is below the smallest limit of 10 KB, so this commit must leave the stored record as it
    // was.
    h->settingsChanged();
    // The second kind of invalid edit: the limit is usable again, but exact mode has no sides. Its
    // FitSettings would pass isValid() and read back as flexible mode, so it is the model's own
    // check that has to hold it back.
    h->setExactPixels(true);
    h->setTargetKB(1500);
    h->setPixelWidth(QStringLiteral("0"));
    h->setPixelHeight(QStringLiteral("0"));
    h->settingsChanged();
    EXPECT_EQ(
        fitSettingsFromRecord(nlohmann::json::parse(
            h.settings().value(QLatin1StringView(lastSettingsKey)).toByteArray().toStdString())),
        FitSettings(1'500'000, 0, OutputFormat::Jpeg, 0, 0));

    // A restart gives a new model on the same preferences. The fields must come from the last
    // valid record and not from the edits made after it, so exact mode is off again.
    h.restart();
    EXPECT_EQ(h->targetKB(), 1500);
    EXPECT_EQ(h->customKB(), QStringLiteral("1500"));
    EXPECT_EQ(h->maxEdge(), 0);
    EXPECT_EQ(h->outputFormat(), OutputFormat::Jpeg);
    EXPECT_FALSE(h->exactPixels());
    // The record holds 0 for both sides because the mode was flexible. The fields then show their
    // default texts and not "0", which would be unusable as soon as exact mode is turned on.
    EXPECT_EQ(h->pixelWidth(), QStringLiteral("600"));
    EXPECT_EQ(h->pixelHeight(), QStringLiteral("600"));
}

// The edits the views make commit themselves: the limit's two fields stay in step, the stored
// requirements follow and the active recipe is forgotten, without a separate settingsChanged().
TEST(AppModelSettingsStore, EditsCommitThemselves) {
    ModelHarness h;
    AppModel& m = h.model();
    // Reads the preferences afresh at each call, so each check sees what the edit just before it
    // has written.
    const auto stored = [&] {
        return fitSettingsFromRecord(nlohmann::json::parse(
            h.settings().value(QLatin1StringView(lastSettingsKey)).toByteArray().toStdString()));
    };
    // Applying a recipe first gives the model an active name, which the first edit then has to
    // clear.
    m.applyRecipe(UploadRecipe::examples()[0]);
    m.editLimit(QStringLiteral("300"));
    EXPECT_EQ(m.targetKB(), 300);
    EXPECT_FALSE(m.activeRecipeName());
    EXPECT_EQ(stored().targetBytes, 300'000);
    // A text that does not read as a number stays in the field as typed, while the number becomes
    // 0. The user can go on correcting it, and the requirements count as unusable meanwhile.
    m.editLimit(QStringLiteral("3 00"));
    EXPECT_EQ(m.targetKB(), 0);
    EXPECT_EQ(m.customKB(), QStringLiteral("3 00"));
    m.chooseLimit(2000);
    EXPECT_EQ(m.customKB(), QStringLiteral("2000"));
    m.chooseMaxEdge(0);
    m.chooseOutputFormat(OutputFormat::Png);
    EXPECT_EQ(stored(), FitSettings(2'000'000, 0, OutputFormat::Png, 0, 0));
    // Turning on exact mode takes the default side texts of 600 at first; the two edits then
    // replace them one after the other, each with its own commit.
    m.chooseExactPixels(true);
    m.editExactWidth(QStringLiteral("640"));
    m.editExactHeight(QStringLiteral("480"));
    EXPECT_EQ(stored(), FitSettings(2'000'000, 0, OutputFormat::Png, 640, 480));
    m.editExactWidth(QStringLiteral("0"));
    m.editExactHeight(QStringLiteral("0"));
    EXPECT_FALSE(m.requirementsReady());
    // The stored height is still the 480 from before. Had the last edit been stored, 0 × 0 would
    // have replaced it and the next start would have come up in flexible mode.
    EXPECT_EQ(stored().exactHeight, 480) << "exact mode without sides is never stored";
}

// One edit is one change: every field it changed signals once, in the order of the fields,
// then requirementsChanged() once, when each field already holds its new value.
TEST(AppModelSettingsStore, AnEditSignalsOnceWithEveryFieldInPlace) {
    ModelHarness h;
    AppModel& m = h.model();
    QStringList heard;
    for (auto [signal, name] : {std::pair{&AppModel::targetKBChanged, "targetKB"},
                                {&AppModel::customKBChanged, "customKB"},
                                {&AppModel::maxEdgeChanged, "maxEdge"},
                                {&AppModel::pixelWidthChanged, "pixelWidth"}}) {
        // The lambda owns its copy of the name, since the loop's variables are gone by the time
        // the signal fires.
        QObject::connect(&m, signal, &m,
                         [&heard, name = QString::fromLatin1(name)] { heard.append(name); });
    }
    // The summary is taken inside the handler. It shows the state of the model at the moment of
    // the signal, so a field written only after requirementsChanged() would show up as an old
    // value in the list.
    QObject::connect(&m, &AppModel::requirementsChanged, &m, [&] {
        heard.append(QStringLiteral("requirements ") + m.requirementSummary());
    });
    m.editLimit(QStringLiteral("300"));
    // The list is compared whole: the number comes before its text, requirementsChanged() comes
    // last, and the longest edge and the width, which did not change, stay silent.
    EXPECT_EQ(heard, QStringList({QStringLiteral("targetKB"), QStringLiteral("customKB"),
                                  QStringLiteral("requirements ≤ 300 KB · Up to 2560 px · "
                                                 "Auto format")}));
    heard.clear();
    m.editLimit(QStringLiteral("300"));
    EXPECT_TRUE(heard.isEmpty()) << "nothing changed";
    m.applyRecipe(UploadRecipe::examples()[0]);
    // A recipe can change many fields at once and must still end in a single
    // requirementsChanged(). The filter picks out its entries by their first word, which none of
    // the field names contains.
    EXPECT_EQ(heard.filter(QStringLiteral("requirements")).size(), 1)
        << heard.join(u',').toStdString();
}

TEST(AppModelSettingsStore, RestoreRoundsDownAndEntersExactMode) {
    ModelHarness h;
    h.settings().setValue(
        QLatin1StringView(lastSettingsKey),
        json(toRecord(FitSettings(1'234'567, 2560, OutputFormat::Png, 1080, 1350))));
    h.restart();
    // The field holds whole KB, so 1,234,567 bytes become 1234 KB. Rounding up to 1235 would allow
    // files larger than the stored limit.
    EXPECT_EQ(h->targetKB(), 1234);
    EXPECT_EQ(h->customKB(), QStringLiteral("1234"));
    // The mode is not set by the test: sides other than 0 in the record are what turn exact mode
    // on.
    EXPECT_TRUE(h->exactPixels());
    EXPECT_EQ(h->pixelWidth(), QStringLiteral("1080"));
    EXPECT_EQ(h->pixelHeight(), QStringLiteral("1350"));
    EXPECT_EQ(h->outputFormat(), OutputFormat::Png);
}

TEST(AppModelSettingsStore, UnusableStoredValuesAreIgnored) {
    ModelHarness h;
    const FitSettings initial(1'000'000, 2560, OutputFormat::Auto, 0, 0);
    // Each entry fails for one reason of its own: it does not parse, its 5,000 bytes are below the
    // smallest limit, it is too long, or it has the wrong type. The padded one is still correct
    // JSON, as blanks after the value are allowed, so its length alone must rule it out.
    const QVariant unusable[] = {
        QByteArray("{not json"),
        json(toRecord(FitSettings(5'000, 0, OutputFormat::Auto, 0, 0))), // invalid settings
        json(toRecord(FitSettings(300'000, 0, OutputFormat::Auto, 0, 0)))
            .append(QByteArray(4'096, ' ')), // too large
        QString::fromUtf8(
            json(toRecord(FitSettings(300'000, 0, OutputFormat::Auto, 0, 0)))), // text, not data
    };
    for (const auto& value : unusable) {
        h.settings().setValue(QLatin1StringView(lastSettingsKey), value);
        // The name of an existing example is planted too. Without stored requirements that match
        // it, the model must not show it as active.
        h.settings().setValue(QLatin1StringView(activeKey), QStringLiteral("Web photo"));
        h.restart();
        EXPECT_EQ(h->fitSettings(), initial) << value.toString().left(40).toStdString();
        EXPECT_FALSE(h->activeRecipeName());
    }
    // Just under the limit with padding is still read.
    h.settings().setValue(QLatin1StringView(lastSettingsKey),
                          json(toRecord(FitSettings(300'000, 0, OutputFormat::Auto, 0, 0)))
                              .append(QByteArray(3'900, ' ')));
    // The JSON itself takes less than 200 bytes, so with 3,900 blanks the value stays below the
    // 4,096 that the blanks alone reached in the table above.
    h.restart();
    EXPECT_EQ(h->targetKB(), 300);
}

TEST(AppModelSettingsStore, EditsForgetTheActiveRecipe) {
    ModelHarness h;
    AppModel& m = h.model();
    const UploadRecipe& web = UploadRecipe::examples()[0];
    m.applyRecipe(web);
    EXPECT_EQ(m.activeRecipeName(), QStringLiteral("Web photo"));
    // The whole settings are compared, so applying a recipe must leave none of the earlier fields
    // behind.
    EXPECT_EQ(m.fitSettings(), web.settings);
    EXPECT_EQ(h.settings().value(QLatin1StringView(activeKey)).toString(),
              QStringLiteral("Web photo"));

    // Format away and back: the second change matches the applied settings again, but the name
    // once cleared stays cleared.
    m.setOutputFormat(OutputFormat::Png);
    m.settingsChanged();
    EXPECT_FALSE(m.activeRecipeName());
    EXPECT_FALSE(h.settings().contains(QLatin1StringView(activeKey)));
    m.setOutputFormat(OutputFormat::Auto);
    m.settingsChanged();
    EXPECT_FALSE(m.activeRecipeName());

    // An invalid size also forgets it.
    m.applyRecipe(web);
    // 5 KB is refused for storing, yet the commit still has to clear the name: the fields no
    // longer show what the recipe says.
    m.setTargetKB(5);
    m.settingsChanged();
    EXPECT_FALSE(m.activeRecipeName());

    // Invalid recipes are not applied.
    m.setTargetKB(700);
    // The settings are fine and the name is blank, so the name alone makes the recipe invalid. The
    // limit of 700 KB set just before would have been replaced if it had been applied.
    m.applyRecipe(UploadRecipe(Uuid::random(), QStringLiteral("  ").toStdString(), web.settings));
    EXPECT_EQ(m.targetKB(), 700);
}

TEST(AppModelSettingsStore, ApplyKeepsPixelTextsForFlexibleRecipes) {
    ModelHarness h;
    h->setPixelWidth(QStringLiteral("1234"));
    // An exact recipe overwrites both side texts, so the 1234 typed above is lost here.
    h->applyRecipe(UploadRecipe::examples()[2]); // 600 × 800
    EXPECT_TRUE(h->exactPixels());
    EXPECT_EQ(h->pixelHeight(), QStringLiteral("800"));
    // A flexible recipe carries 0 × 0 as its sides. Those zeros must not reach the fields: 600 and
    // 800 stay, ready for a switch back to exact mode.
    h->applyRecipe(UploadRecipe::examples()[0]);
    EXPECT_FALSE(h->exactPixels());
    EXPECT_EQ(h->pixelWidth(), QStringLiteral("600"));
    EXPECT_EQ(h->pixelHeight(), QStringLiteral("800"));
    EXPECT_EQ(h->maxEdge(), 1920);
}

TEST(AppModelRecipes, SaveReplaceLimitAndDelete) {
    ModelHarness h;
    AppModel& m = h.model();
    setRequirements(m, 300, 1600, OutputFormat::Jpeg);
    ASSERT_TRUE(m.saveRecipe(QStringLiteral("passport")));
    // Kept to show below that saving under the same name replaces the content of the recipe and
    // not the recipe itself.
    const Uuid passportId = m.recipes().at(0).id;
    ASSERT_TRUE(m.saveRecipe(QStringLiteral("Forum")));
    EXPECT_EQ(m.activeRecipeName(), QStringLiteral("Forum"));

    setRequirements(m, 400, 0, OutputFormat::Png);
    // The name is trimmed, line break included, and compared without regard to case, so it meets
    // "passport". The recipe keeps its id and its place at index 0 but takes the new spelling and
    // the new requirements.
    ASSERT_TRUE(m.saveRecipe(QStringLiteral("  Passport \n")));
    ASSERT_EQ(m.recipes().size(), 2);
    EXPECT_EQ(m.recipes().at(0).id, passportId);
    EXPECT_EQ(m.recipes().at(0).name, "Passport");
    EXPECT_EQ(m.recipes().at(0).settings, FitSettings(400'000, 0, OutputFormat::Png, 0, 0));
    EXPECT_EQ(m.activeRecipeName(), QStringLiteral("Passport"));

    // Refusals, each for a single reason: a name of blanks, a name of 41 characters where 40 is
    // the most, a limit of 5 KB, and exact mode with 0 × 0. None of them may change the list.
    EXPECT_FALSE(m.saveRecipe(QStringLiteral("   ")));
    EXPECT_FALSE(m.saveRecipe(QString(41, u'x')));
    m.setTargetKB(5);
    EXPECT_FALSE(m.saveRecipe(QStringLiteral("Tiny")));
    m.setTargetKB(400);
    m.setExactPixels(true);
    m.setPixelWidth(QStringLiteral("0"));
    m.setPixelHeight(QStringLiteral("0"));
    EXPECT_FALSE(m.saveRecipe(QStringLiteral("No numbers")));
    // Back to flexible mode, as the saves that follow need usable requirements.
    m.setExactPixels(false);
    EXPECT_EQ(m.recipes().size(), 2);

    // Two recipes are there already, so numbers 3 to 20 add 18 and fill the list to its limit of
    // 20.
    for (int i = 3; i <= 20; ++i)
        ASSERT_TRUE(m.saveRecipe(QStringLiteral("Recipe %1").arg(i)));
    EXPECT_EQ(m.recipes().size(), 20);
    EXPECT_FALSE(m.saveRecipe(QStringLiteral("One too many")));
    // The limit must be checked after the search for the name: this save replaces "Forum" and
    // leaves the count at 20, whereas the new name just before was refused.
    EXPECT_TRUE(m.saveRecipe(QStringLiteral("FORUM"))) << "replacing works at the limit";
    EXPECT_EQ(m.recipes().size(), 20);

    // The stored list matches, in order.
    const auto stored = uploadRecipesFromRecord(nlohmann::json::parse(
        h.settings().value(QLatin1StringView(recipesKey)).toByteArray().toStdString()));
    // Comparing whole lists covers ids, names, settings and order, so the preferences hold exactly
    // what the model shows.
    EXPECT_EQ(QList<UploadRecipe>(stored.begin(), stored.end()), m.recipes());

    // Deleting the active recipe forgets the name and stores that.
    const Uuid forumId = m.recipes().at(1).id;
    EXPECT_EQ(m.activeRecipeName(), QStringLiteral("FORUM"));
    m.deleteRecipe(forumId);
    EXPECT_EQ(m.recipes().size(), 19);
    EXPECT_FALSE(m.activeRecipeName());
    EXPECT_FALSE(h.settings().contains(QLatin1StringView(activeKey)));

    // The deletion can be undone: the recipe comes back in its place, active again, and stored.
    EXPECT_EQ(m.message(), QStringLiteral("Deleted the recipe “FORUM”."));
    ASSERT_TRUE(m.undoAvailable());
    m.undo();
    EXPECT_FALSE(m.undoAvailable());
    EXPECT_FALSE(m.message());
    ASSERT_EQ(m.recipes().size(), 20);
    // The recipe returns at index 1 with its old id. Appending it or making a new one would lose
    // its place or break whatever refers to the id.
    EXPECT_EQ(m.recipes().at(1).id, forumId);
    EXPECT_EQ(m.activeRecipeName(), QStringLiteral("FORUM"));
    EXPECT_EQ(h.settings().value(QLatin1StringView(activeKey)).toString(), QStringLiteral("FORUM"));
    // Deleted once more, so the checks below work with 19 recipes.
    m.deleteRecipe(forumId);
    EXPECT_EQ(m.recipes().size(), 19);

    // Renaming keeps the id, the place and the requirements, and is stored; a name in use by
    // another recipe (in any case), an invalid name or an unknown id is refused.
    const UploadRecipe first = m.recipes().at(0);
    EXPECT_TRUE(m.renameRecipe(first.id, QStringLiteral("  Shop front  ")));
    EXPECT_EQ(m.recipes().at(0).name, "Shop front");
    EXPECT_EQ(m.recipes().at(0).id, first.id);
    EXPECT_EQ(m.recipes().at(0).settings, first.settings);
    const auto renamedStored = uploadRecipesFromRecord(nlohmann::json::parse(
        h.settings().value(QLatin1StringView(recipesKey)).toByteArray().toStdString()));
    EXPECT_EQ(renamedStored.at(0).name, "Shop front");
    // "recipe 3" collides with "Recipe 3" although the case differs; the others are empty and one
    // character too long.
    for (const QString& refused : {QStringLiteral("recipe 3"), QString(), QString(41, u'x')})
        EXPECT_FALSE(m.renameRecipe(first.id, refused)) << refused.toStdString();
    EXPECT_FALSE(m.renameRecipe(Uuid::random(), QStringLiteral("Anything")));
    // The search for a name in use must leave out the recipe being renamed, or a change of case
    // alone would be refused as a duplicate.
    EXPECT_TRUE(m.renameRecipe(first.id, QStringLiteral("SHOP FRONT"))) << "its own name";
    EXPECT_EQ(m.recipes().at(0).name, "SHOP FRONT");
    EXPECT_EQ(m.recipes().size(), 19);

    // Deleting an unknown id changes no recipe but rewrites both stored values.
    h.settings().setValue(QLatin1StringView(recipesKey), QByteArray("garbage"));
    // Garbage in one key and nothing in the other make the rewrite visible: the old values would
    // have looked right even if nothing had been written.
    h.settings().remove(QLatin1StringView(lastSettingsKey));
    m.deleteRecipe(Uuid::random());
    EXPECT_EQ(m.recipes().size(), 19);
    EXPECT_EQ(
        uploadRecipesFromRecord(
            nlohmann::json::parse(
                h.settings().value(QLatin1StringView(recipesKey)).toByteArray().toStdString()))
            .size(),
        19u);
    EXPECT_TRUE(h.settings().contains(QLatin1StringView(lastSettingsKey)));
}

TEST(AppModelRecipes, SurviveARestartWithTheActiveName) {
    ModelHarness h;
    setRequirements(h.model(), 250, 1200, OutputFormat::Jpeg);
    ASSERT_TRUE(h->saveRecipe(QStringLiteral("Shop")));
    h.restart();
    ASSERT_EQ(h->recipes().size(), 1);
    EXPECT_EQ(h->recipes().at(0).name, "Shop");
    EXPECT_EQ(h->activeRecipeName(), QStringLiteral("Shop"));
    EXPECT_EQ(h->targetKB(), 250);

    // The stored requirements no longer match the recipe: no active name after a restart.
    h.settings().setValue(QLatin1StringView(lastSettingsKey),
                          json(toRecord(FitSettings(260'000, 1200, OutputFormat::Jpeg, 0, 0))));
    // The active name is restored when a recipe of that name has the stored requirements. Here
    // 260,000 bytes are stored while "Shop" says 250,000, so showing it as active would be wrong.
    h.restart();
    EXPECT_FALSE(h->activeRecipeName());

    // An example qualifies by name and settings although its id is new in every run.
    h->applyRecipe(UploadRecipe::examples()[1]);
    h.restart();
    EXPECT_EQ(h->activeRecipeName(), QStringLiteral("Square thumbnail"));
    EXPECT_TRUE(h->exactPixels());

    // The name must match exactly.
    h.settings().setValue(QLatin1StringView(activeKey), QStringLiteral("square thumbnail"));
    // This is stricter than saving and looking up by name, which both pass over case: on a restart
    // a different spelling counts as another name.
    h.restart();
    EXPECT_FALSE(h->activeRecipeName());
}

TEST(AppModelRecipes, StoredListRules) {
    ModelHarness h;
    const FitSettings s(300'000, 0, OutputFormat::Auto, 0, 0);
    std::vector<UploadRecipe> list;
    // One id for two entries: the first one keeps it and the later one is dropped.
    const Uuid repeated = Uuid::random();
    list.emplace_back(repeated, "First", s);
    list.emplace_back(repeated, "Same id", s); // dropped
    list.emplace_back(Uuid::random(), "Bad",
                      FitSettings(1, 0, OutputFormat::Auto, 0, 0)); // dropped
    list.emplace_back(Uuid::random(), "", s);                       // dropped
    for (int i = 0; i < 25; ++i)
        list.emplace_back(Uuid::random(), "R" + std::to_string(i), s);
    // Written directly to the preferences, because saveRecipe() would refuse these entries and
    // stop at 20.
    h.settings().setValue(QLatin1StringView(recipesKey), json(toRecord(list)));
    h.restart();
    // Of the 29 entries three are dropped, which leaves "First" and R0 to R24. The limit of 20
    // counts usable entries and not positions, so the list ends with R18 and not earlier.
    ASSERT_EQ(h->recipes().size(), 20);
    EXPECT_EQ(h->recipes().at(0).name, "First");
    EXPECT_EQ(h->recipes().at(1).name, "R0");
    EXPECT_EQ(h->recipes().at(19).name, "R18");

    // Undecodable or too large: no recipes, and the stored value is left alone.
    auto broken = toRecord(std::vector<UploadRecipe>(list.begin(), list.begin() + 2));
    // An entry without the needed fields cannot be decoded at all, and that rejects the whole
    // list. An entry that decodes but breaks a rule, like those above, is merely left out.
    broken.push_back({{"id", "nope"}});
    const QByteArray undecodable = json(broken);
    h.settings().setValue(QLatin1StringView(recipesKey), undecodable);
    h.restart();
    EXPECT_TRUE(h->recipes().isEmpty());
    // Loading must not write. The bytes stay as they are, so a list that cannot be read is not
    // lost just because the program was started.
    EXPECT_EQ(h.settings().value(QLatin1StringView(recipesKey)).toByteArray(), undecodable);

    QByteArray large = json(toRecord(std::vector<UploadRecipe>(list.begin(), list.begin() + 1)));
    // Blanks bring the value to exactly 100,001 bytes, one more than is accepted, without changing
    // what the JSON says. The chop below takes it to 100,000, which is read.
    large.append(QByteArray(100'001 - large.size(), ' '));
    h.settings().setValue(QLatin1StringView(recipesKey), large);
    h.restart();
    EXPECT_TRUE(h->recipes().isEmpty());
    large.chop(1);
    h.settings().setValue(QLatin1StringView(recipesKey), large);
    h.restart();
    EXPECT_EQ(h->recipes().size(), 1);
}

TEST(AppModelRecipes, SettingsForACommandLineRecipeName) {
    ModelHarness h;
    setRequirements(h.model(), 150, 800, OutputFormat::Png);
    ASSERT_TRUE(h->saveRecipe(QStringLiteral("Shop listing")));
    // These requirements are valid, so the refusals that follow are due to the names alone. All of
    // them come down to the example "Web photo" despite other case, doubled blanks, a zero-width
    // character or a look-alike letter.
    setRequirements(h.model(), 150, 900, OutputFormat::Png);
    // A new recipe would hide the example; one stored before wins over it.
    for (const char* name : {"Web photo", "web  PHOTO", "Web\u200B photo", "Wеb photo"})
        EXPECT_FALSE(h->saveRecipe(QString::fromUtf8(name))) << name;
    // The return value is the answer here; a refused name leaves no message in the model.
    EXPECT_FALSE(h->message());
    QList<UploadRecipe> stored = h->recipes();
    // Appended to the list and stored directly, which goes round the name check of saveRecipe()
    // and gives a stored recipe with the name of an example.
    stored.append(UploadRecipe(Uuid::random(), "Web photo", h->fitSettings()));
    // storeRecipes() returns the error text, so an empty optional is success.
    ASSERT_FALSE(storeRecipes(h.settings(), stored));
    // The lookup trims the name and passes over case. It gives the 800 px of the recipe and not
    // the 900 px now in the fields.
    EXPECT_EQ(recipeSettingsNamed(h.settings(), QStringLiteral(" shop LISTING ")),
              FitSettings(150'000, 800, OutputFormat::Png, 0, 0));
    // 900 px shows that the stored recipe was found, as the example of that name has 1920.
    EXPECT_EQ(recipeSettingsNamed(h.settings(), QStringLiteral("web photo")),
              FitSettings(150'000, 900, OutputFormat::Png, 0, 0));
    EXPECT_EQ(recipeSettingsNamed(h.settings(), QStringLiteral("Portrait upload")),
              UploadRecipe::examples()[2].settings);
    EXPECT_FALSE(recipeSettingsNamed(h.settings(), QStringLiteral("Nothing like it")));
    // A blank name is no match, just like an unknown one; the result is an empty optional and not
    // some default settings.
    EXPECT_FALSE(recipeSettingsNamed(h.settings(), QStringLiteral("  ")));
}

} // namespace
} // namespace brimly

namespace brimly {
namespace {

using test::ModelHarness;
using test::qpath;

// The requirements most of the tests below share: 20 to 50 KB and 35 × 45 mm at 200 DPI. The sides
// come to 35 / 25.4 × 200 = 275.6, so 276 px, and 45 / 25.4 × 200 = 354.3, so 354 px.
FitSettings examPhoto() {
    FitSettings s(50'000, 2560, OutputFormat::Auto, 0, 0);
    s.minBytes = 20'000;
    s.dpi = 200;
    s.setExactLengths(LengthUnit::Millimetres, 35, 45);
    return s;
}

// Writes into the harness's own folder and returns the path as Qt wants it. The extension in
// fileName matters to callers that go through add().
QString writeRecipe(ModelHarness& h, const std::string& fileName, const std::string& text) {
    const auto path = h.dir() / fileName;
    test::writeText(path, text);
    return qpath(path);
}

// The raw bytes, for checks that a value was left untouched. A missing key gives an empty array.
QByteArray stored(ModelHarness& h, const char* key) {
    return h.settings().value(QLatin1StringView(key)).toByteArray();
}

// The fields of the later rules: read from the texts, refused where they do not read, shown in
// the summary only where set, and restored after a restart in the unit they were given in.
TEST(AppModelPrintRules, FieldsSummaryAndRestart) {
    ModelHarness h;
    AppModel& m = h.model();
    m.chooseLimit(50);
    m.editMinimum(QStringLiteral("20"));
    // Both sizes share one unit at the end, and the minimum replaces the "≤" of a plain limit.
    EXPECT_EQ(m.requirementSummary(), QStringLiteral("20–50 KB · Up to 2560 px · Auto format"));
    m.chooseExactPixels(true);
    m.chooseExactUnit(LengthUnit::Millimetres);
    m.editExactWidth(QStringLiteral("35"));
    m.editExactHeight(QStringLiteral("45"));
    // Leaving pixels without a resolution made the model take 300 DPI by itself, so it has to be
    // turned off to reach the state without one.
    m.chooseResolution(0);
    EXPECT_FALSE(m.requirementsReady()) << "mm without a resolution";
    EXPECT_FALSE(m.exactSidesValid());
    m.chooseResolution(200);
    EXPECT_TRUE(m.requirementsReady());
    EXPECT_EQ(m.fitSettings(), examPhoto());
    EXPECT_EQ(m.exactPixelSides(), (std::pair<qint64, qint64>{276, 354}));
    // The frame for cropping has to follow the same rounded pixels as the result, or the two would
    // differ in shape.
    EXPECT_EQ(m.cropFrame(), (std::pair<qint64, qint64>{276, 354}));
    EXPECT_EQ(m.requirementSummary(),
              QStringLiteral("20–50 KB · 276 × 354 px · 200 DPI · Auto format"));

    struct Bad {
        void (AppModel::*edit)(const QString&);
        const char* text;
    };
    // A minimum has to be above 0 and below the limit of 50 KB, so 50 itself is refused. 71 and
    // 1201 lie just outside the resolutions accepted, and the comma is not read outside a locale
    // that uses it.
    for (const Bad& bad :
         {Bad{&AppModel::editMinimum, "50"}, Bad{&AppModel::editMinimum, "0"},
          Bad{&AppModel::editMinimum, "2 0"}, Bad{&AppModel::editResolution, "71"},
          Bad{&AppModel::editResolution, "1201"}, Bad{&AppModel::editResolution, "300dpi"},
          Bad{&AppModel::editExactWidth, "3,5"},
          Bad{&AppModel::editExactWidth, "7"}}) { // 7 mm at 200 DPI: 55 px
        // The text to put back depends on the field the edit changes. Restoring it after each case
        // keeps the cases apart: a failure is then due to this one text.
        const QString before = bad.edit == &AppModel::editMinimum      ? m.minimumKB()
                               : bad.edit == &AppModel::editResolution ? m.resolution()
                                                                       : m.pixelWidth();
        std::invoke(bad.edit, m, QString::fromUtf8(bad.text));
        EXPECT_FALSE(m.requirementsReady()) << bad.text;
        std::invoke(bad.edit, m, before);
        EXPECT_TRUE(m.requirementsReady()) << bad.text;
    }
    EXPECT_EQ(
        fitSettingsFromRecord(nlohmann::json::parse(stored(h, lastSettingsKey).toStdString())),
        examPhoto())
        << "only valid requirements are stored";

    h.restart();
    EXPECT_EQ(h->fitSettings(), examPhoto());
    EXPECT_EQ(h->exactUnit(), LengthUnit::Millimetres);
    EXPECT_EQ(h->pixelWidth(), QStringLiteral("35"));
    EXPECT_EQ(h->minimumKB(), QStringLiteral("20"));
    EXPECT_EQ(h->resolution(), QStringLiteral("200"));

    // Other units show the sides: between lengths always, in pixels at the DPI.
    h->chooseExactUnit(LengthUnit::Centimetres);
    // Lengths convert into each other without the resolution: 35 mm is 3.5 cm at any DPI.
    EXPECT_EQ(h->pixelWidth(), QStringLiteral("3.5"));
    h->chooseExactUnit(LengthUnit::Pixels);
    EXPECT_EQ(h->pixelWidth(), QStringLiteral("276"));
    EXPECT_EQ(h->pixelHeight(), QStringLiteral("354"));
    // Without the resolution the sides are 35 × 45 mm still, which make no pixels.
    h->chooseResolution(0);
    EXPECT_FALSE(h->requirementsReady());
    // The fields showed pixels just before. Without a resolution there are none to show, so the
    // view falls back to the unit the sides were typed in and gives back their texts.
    EXPECT_EQ(h->exactUnit(), LengthUnit::Millimetres);
    EXPECT_EQ(h->requirementSummary(), QStringLiteral("20–50 KB · 35 × 45 mm · Auto format"));
}

// The sides as typed are the requirement; every other unit only shows them. However often the
// unit is switched, the pixels never move, and the typed unit gives back the typed texts.
TEST(AppModelPrintRules, OtherUnitsShowTheTypedSides) {
    struct Case {
        const char* width;
        const char* height;
        LengthUnit unit;
        qint64 dpi;
        std::pair<qint64, qint64> pixels;
    };
    // The expected pixels are rounded to the nearest: 3.5 cm at 600 DPI is 826.8, so 827. The case
    // of 51 mm at 72 DPI is the telling one: it makes 144.6, so 145 px, and 145 px would be 51.15
    // mm. Working back from the pixels would therefore change the typed 51.
    for (const Case& c : {
             Case{"35", "45", LengthUnit::Millimetres, 300, {413, 531}},
             Case{"3.5", "4.5", LengthUnit::Centimetres, 600, {827, 1063}},
             Case{"2", "2.5", LengthUnit::Inches, 300, {600, 750}},
             Case{"51", "51", LengthUnit::Millimetres, 72, {145, 145}},
             Case{"1701", "1701", LengthUnit::Pixels, 300, {1701, 1701}},
         }) {
        SCOPED_TRACE(std::string(c.width) + " × " + c.height + " " + std::string(rawValue(c.unit)));
        ModelHarness h;
        AppModel& m = h.model();
        m.chooseExactPixels(true);
        // The resolution is set before the unit, so that the switch away from pixels finds one and
        // does not take 300 DPI of its own accord.
        m.chooseResolution(c.dpi);
        m.chooseExactUnit(c.unit);
        m.editExactWidth(QString::fromUtf8(c.width));
        m.editExactHeight(QString::fromUtf8(c.height));
        ASSERT_TRUE(m.requirementsReady());
        // Holds the typed unit and lengths as well as the pixels, so the comparisons in the loop
        // notice a mere change of view that has touched the requirement.
        const FitSettings typed = m.fitSettings();
        EXPECT_EQ(typed.exactUnit, c.unit);
        EXPECT_EQ(m.exactPixelSides(), c.pixels);
        // The last unit is the typed one, which leaves the fields in it for the two text checks
        // after the loop.
        for (LengthUnit unit : {LengthUnit::Inches, LengthUnit::Centimetres,
                                LengthUnit::Millimetres, LengthUnit::Pixels, c.unit}) {
            m.chooseExactUnit(unit);
            // exactUnit() is the unit shown, while fitSettings().exactUnit is the unit typed. The
            // first follows each switch and the second has to stay.
            EXPECT_EQ(m.exactUnit(), unit);
            EXPECT_EQ(m.fitSettings(), typed) << rawValue(unit);
            EXPECT_EQ(m.cropFrame(), c.pixels) << rawValue(unit);
            if (unit == LengthUnit::Pixels) {
                EXPECT_EQ(std::pair(m.pixelWidth().toLongLong(), m.pixelHeight().toLongLong()),
                          c.pixels);
            }
        }
        EXPECT_EQ(m.pixelWidth(), QString::fromUtf8(c.width));
        EXPECT_EQ(m.pixelHeight(), QString::fromUtf8(c.height));
    }
}

// Viewing another unit is no edit: an applied recipe stays applied and the stored requirements
// keep the typed unit. Typing in the unit shown makes both sides typed in it, the other as
// shown; a new resolution moves the pixels of typed lengths and the lengths shown for pixels.
TEST(AppModelPrintRules, TypingInTheUnitShownAndNewResolutions) {
    ModelHarness h;
    FitSettings photo(50'000, 2560, OutputFormat::Auto, 0, 0);
    photo.dpi = 300;
    photo.setExactLengths(LengthUnit::Millimetres, 35, 45);
    h->applyRecipe(UploadRecipe(Uuid::random(), "Passport", photo));
    h->chooseExactUnit(LengthUnit::Inches);
    // 35 / 25.4 = 1.37795 and 45 / 25.4 = 1.77165, both shown rounded to three decimals.
    EXPECT_EQ(h->pixelWidth(), QStringLiteral("1.378"));
    EXPECT_EQ(h->pixelHeight(), QStringLiteral("1.772"));
    EXPECT_EQ(h->activeRecipeName(), QStringLiteral("Passport"));
    h.restart();
    EXPECT_EQ(h->fitSettings(), photo);
    EXPECT_EQ(h->exactUnit(), LengthUnit::Millimetres) << "the unit typed";

    h->chooseExactUnit(LengthUnit::Inches);
    h->editExactWidth(QStringLiteral("1.5"));
    EXPECT_EQ(h->fitSettings().exactUnit, LengthUnit::Inches);
    EXPECT_EQ(h->fitSettings().exactWidthLength, 1.5);
    // The height becomes the 1.772 that was on display, not the finer 1.77165 behind it, so that
    // the requirement is what the user saw. At 300 DPI this is 531.6, so 532 px, where 45 mm had
    // made 531.
    EXPECT_EQ(h->fitSettings().exactHeightLength, 1.772);
    EXPECT_EQ(h->exactPixelSides(), (std::pair<qint64, qint64>{450, 532}));
    EXPECT_FALSE(h->activeRecipeName());
    h->chooseResolution(600);
    // The typed inches stay and the pixels follow: 1.5 × 600 = 900 and 1.772 × 600 = 1063.2, so
    // 1063.
    EXPECT_EQ(h->exactPixelSides(), (std::pair<qint64, qint64>{900, 1063}));
    h->chooseExactUnit(LengthUnit::Millimetres);
    EXPECT_EQ(h->pixelWidth(), QStringLiteral("38.1"));

    h->chooseExactUnit(LengthUnit::Pixels);
    h->editExactWidth(QStringLiteral("1701"));
    EXPECT_EQ(h->fitSettings().exactUnit, LengthUnit::Pixels);
    // The height was typed in inches but is taken over as the 1063 px shown, now that the width
    // has been typed in pixels.
    EXPECT_EQ(h->pixelHeight(), QStringLiteral("1063"));
    h->chooseExactUnit(LengthUnit::Millimetres);
    EXPECT_EQ(h->pixelWidth(), QStringLiteral("72.01"));
    h->chooseResolution(300);
    // With typed pixels it is the lengths that move: 1701 px are 72.01 mm at 600 DPI and 144.02 mm
    // at 300, while the pixels stay at 1701 × 1063.
    EXPECT_EQ(h->pixelWidth(), QStringLiteral("144.02"));
    EXPECT_EQ(h->exactPixelSides(), (std::pair<qint64, qint64>{1701, 1063}));
}

// Pixels and lengths convert only through a resolution: without one, the switch takes 300 DPI,
// and going back to the pixels typed turns it off again unless it was chosen or used since.
TEST(AppModelPrintRules, SwitchingBetweenPixelsAndLengthsTakesAResolution) {
    ModelHarness h;
    AppModel& m = h.model();
    m.chooseExactPixels(true);
    m.editExactWidth(QStringLiteral("1701"));
    m.editExactHeight(QStringLiteral("1701"));
    // Taken before the first switch, when there is no resolution. Coming back must give exactly
    // this, without a leftover DPI.
    const FitSettings pixels = m.fitSettings();
    m.chooseExactUnit(LengthUnit::Millimetres);
    EXPECT_EQ(m.resolution(), QStringLiteral("300"));
    // 1701 / 300 × 25.4 = 144.018, shown as 144.02. Read back it would make 1701.1 px, but the
    // pixels come from the typed text and not from this one.
    EXPECT_EQ(m.pixelWidth(), QStringLiteral("144.02"));
    EXPECT_EQ(m.pixelHeight(), QStringLiteral("144.02"));
    EXPECT_EQ(m.exactPixelSides(), (std::pair<qint64, qint64>{1701, 1701}));
    EXPECT_TRUE(m.requirementsReady());
    // A detour through a second length does not count as use of the resolution, so the return to
    // pixels still drops it.
    m.chooseExactUnit(LengthUnit::Inches);
    m.chooseExactUnit(LengthUnit::Pixels);
    EXPECT_TRUE(m.resolution().isEmpty());
    EXPECT_EQ(m.fitSettings(), pixels);

    // Chosen while showing millimetres, the resolution stays.
    m.chooseExactUnit(LengthUnit::Millimetres);
    // The value is the same 300 that the switch had taken. Choosing it makes it the user's own, so
    // the model has to remember where a resolution came from and not just its number.
    m.chooseResolution(300);
    m.chooseExactUnit(LengthUnit::Pixels);
    EXPECT_EQ(m.fitSettings().dpi, 300);

    // Sides typed in millimetres need theirs; turned off, the fields stay in millimetres, and
    // pixels take 300 DPI again.
    m.chooseResolution(0);
    m.chooseExactUnit(LengthUnit::Millimetres);
    // Typing in millimetres makes the lengths the requirement, which then cannot do without a
    // resolution.
    m.editExactWidth(QStringLiteral("35"));
    m.editExactHeight(QStringLiteral("45"));
    m.chooseExactUnit(LengthUnit::Pixels);
    EXPECT_EQ(m.fitSettings().dpi, 300);
    m.chooseResolution(0);
    EXPECT_EQ(m.exactUnit(), LengthUnit::Millimetres);
    EXPECT_EQ(m.pixelWidth(), QStringLiteral("35"));
    EXPECT_FALSE(m.requirementsReady());
    m.chooseExactUnit(LengthUnit::Pixels);
    // The pixels are worked out again from the typed 35 × 45 mm at 300 DPI: 413.4 and 531.5 less a
    // hair, so 413 and 531.
    EXPECT_EQ(m.pixelWidth(), QStringLiteral("413"));
    EXPECT_EQ(m.pixelHeight(), QStringLiteral("531"));
    EXPECT_TRUE(m.requirementsReady());
    m.chooseExactUnit(LengthUnit::Millimetres);
    m.chooseExactUnit(LengthUnit::Pixels);
    EXPECT_EQ(m.fitSettings().dpi, 300) << "the millimetres typed need it";
}

// Values stored by earlier versions (these bytes are what they wrote) load exactly as before.
TEST(AppModelPrintRules, EarlierStoredValuesLoadAsBefore) {
    ModelHarness h;
    // The record has no keys for a minimum, a resolution or a unit. Their absence has to read as
    // "not set", which the empty fields and the unit of pixels below confirm.
    h.settings().setValue(
        QLatin1StringView(lastSettingsKey),
        QByteArray(R"({"exactHeight":800,"exactWidth":600,"maxEdge":2560,"outputFormat":"jpeg",)"
                   R"("targetBytes":200000})"));
    h.settings().setValue(QLatin1StringView(activeKey), QStringLiteral("Portrait upload"));
    const QByteArray recipes(
        R"([{"id":"6F9619FF-8B86-D011-B42D-00C04FC964FF","name":"Shop",)"
        R"("settings":{"exactHeight":0,"exactWidth":0,"maxEdge":1200,"outputFormat":"png",)"
        R"("targetBytes":250000}}])");
    h.settings().setValue(QLatin1StringView(recipesKey), recipes);
    h.restart();
    EXPECT_EQ(h->fitSettings(), FitSettings(200'000, 2560, OutputFormat::Jpeg, 600, 800));
    // The name is kept because the example called so has the same settings, so a record without
    // the newer keys must compare equal to settings that leave them unset.
    EXPECT_EQ(h->activeRecipeName(), QStringLiteral("Portrait upload"));
    EXPECT_TRUE(h->minimumKB().isEmpty());
    EXPECT_TRUE(h->resolution().isEmpty());
    EXPECT_EQ(h->exactUnit(), LengthUnit::Pixels);
    EXPECT_EQ(h->requirementSummary(), QStringLiteral("≤ 200 KB · 600 × 800 px · JPEG"));
    ASSERT_EQ(h->recipes().size(), 1);
    EXPECT_EQ(h->recipes().at(0).settings, FitSettings(250'000, 1200, OutputFormat::Png, 0, 0));
    // Deleting nothing rewrites the list: byte for byte what was stored.
    h->deleteRecipe(Uuid::random());
    // Rules that are not set must not be written as extra keys, and the order of the keys and the
    // upper-case id have to stay too, or the bytes would differ.
    EXPECT_EQ(stored(h, recipesKey), recipes);
}

TEST(AppModelRecipeFiles, OpeningAppliesAndKeeps) {
    ModelHarness h;
    AppModel& m = h.model();
    const std::string exam = R"({"brimlyRecipe":1,"name":"Exam photo","limit":"50 KB",)"
                             R"("minimum":"20 KB","exact":"35 × 45 mm","dpi":200})";
    // The file goes in through add(), the way images do, and must be told apart from them before
    // it becomes an item.
    m.add({QUrl::fromLocalFile(writeRecipe(h, "exam.brimly-recipe", exam))});
    EXPECT_EQ(m.fitSettings(), examPhoto());
    EXPECT_EQ(m.activeRecipeName(), QStringLiteral("Exam photo"));
    ASSERT_EQ(m.recipes().size(), 1);
    EXPECT_TRUE(sameRules(m.recipes().at(0).settings, examPhoto()));
    EXPECT_EQ(m.message(), QStringLiteral("Added the recipe “Exam photo” and applied it."));
    EXPECT_TRUE(m.items().isEmpty()) << "a recipe file is no image";

    // The same name with the same rules: applied, not added again.
    m.chooseLimit(500);
    // The limit was changed to 500 just before, which cleared the active name. Getting both back
    // shows that the file was applied even though nothing was added.
    m.openRecipeFile(writeRecipe(h, "again.brimly-recipe", exam));
    EXPECT_EQ(m.recipes().size(), 1);
    EXPECT_EQ(m.activeRecipeName(), QStringLiteral("Exam photo"));
    EXPECT_EQ(h.services().questions.size(), 0);

    // The same name, other case, other rules: asked first; Cancel changes nothing. The question
    // writes the rules as the sidebar's summary does, each rule held together on one line.
    const QString other = writeRecipe(h, "other.brimly-recipe",
                                      R"({"brimlyRecipe":1,"name":"EXAM PHOTO","limit":"80 KB",)"
                                      R"("minimum":"20 KB","exact":"35 × 45 mm","dpi":200})");
    const QByteArray before = stored(h, recipesKey);
    m.openRecipeFile(other);
    ASSERT_EQ(h.services().questions.size(), 1);
    const QString rules = QStringLiteral("20–80 KB · 276 × 354 px · 200 DPI · Auto format");
    // The blanks inside each rule become no-break spaces, while those around the dots stay
    // ordinary, so a line can break between rules but not inside one.
    QStringList unbroken = rules.split(QStringLiteral(" · "));
    for (QString& part : unbroken)
        part.replace(u' ', QChar(0x00A0));
    // The question names the recipe in the spelling stored, "Exam photo", and not in that of the
    // file.
    EXPECT_EQ(h.services().questions.at(0),
              QStringLiteral("Replace the recipe “Exam photo”?\nYou already have a recipe of this "
                             "name with other rules. The file’s rules would replace them: ") +
                  unbroken.join(QStringLiteral(" · ")) + u'.');
    EXPECT_EQ(h.services().questionChoices, (QStringList{"Replace", "Cancel"}));
    // The answer is an index into the choices: 1 is Cancel and 0 is Replace. It arrives through a
    // callback after openRecipeFile() has returned, so nothing may be changed before it comes.
    h.services().pendingAnswer(1);
    EXPECT_EQ(stored(h, recipesKey), before);
    EXPECT_EQ(m.fitSettings(), examPhoto());
    // The cancelled question is used up, so the file is opened again to be asked anew.
    m.openRecipeFile(other);
    const Uuid id = m.recipes().at(0).id;
    h.services().pendingAnswer(0);
    ASSERT_EQ(m.recipes().size(), 1);
    // As with saving under a known name, the id stays and the spelling and rules are taken from
    // the file.
    EXPECT_EQ(m.recipes().at(0).id, id);
    EXPECT_EQ(m.recipes().at(0).name, "EXAM PHOTO");
    EXPECT_EQ(m.targetKB(), 80);
    EXPECT_EQ(m.requirementSummary(), rules);
    EXPECT_EQ(m.message(), QStringLiteral("Replaced the recipe “EXAM PHOTO” and applied it."));

    // A 21st is applied but not kept.
    for (int i = 2; i <= 20; ++i)
        ASSERT_TRUE(m.saveRecipe(QStringLiteral("Recipe %1").arg(i)));
    // Recipes 2 to 20 joined the one from the file, so the list is full at this point.
    const QByteArray full = stored(h, recipesKey);
    m.openRecipeFile(writeRecipe(h, "new.brimly-recipe",
                                 R"({"brimlyRecipe":1,"name":"Visa","limit":"240 KB",)"
                                 R"("exact":"1200 × 1200 px","format":"jpeg"})"));
    EXPECT_EQ(m.recipes().size(), 20);
    EXPECT_EQ(stored(h, recipesKey), full);
    // The file says nothing about the longest edge, which gives the default of 2560.
    EXPECT_EQ(m.fitSettings(), FitSettings(240'000, 2560, OutputFormat::Jpeg, 1200, 1200));
    // The name is active although the list has no such recipe: it tells what was applied, not what
    // was kept.
    EXPECT_EQ(m.activeRecipeName(), QStringLiteral("Visa"));
    EXPECT_EQ(m.message(), QStringLiteral("Applied the recipe “Visa”, but it wasn’t kept: you "
                                          "already have 20 recipes. Delete one to keep it."));
}

TEST(AppModelRecipeFiles, BadFilesChangeNothingStored) {
    ModelHarness h;
    AppModel& m = h.model();
    m.chooseLimit(300);
    ASSERT_TRUE(m.saveRecipe(QStringLiteral("Mine")));
    const QByteArray recipes = stored(h, recipesKey);
    const QByteArray last = stored(h, lastSettingsKey);
    const FitSettings fields = m.fitSettings();
    // Three ways to be refused: no JSON at all, a format number that is not known, and a key that
    // is not known. Two of the files carry the name "Mine" with other rules, so if one got through
    // it would raise the question to replace, which the last check rules out.
    for (const auto& [name, text] :
         {std::pair{"junk.brimly-recipe", std::string("not json")},
          std::pair{"new.brimly-recipe",
                    std::string(R"({"brimlyRecipe":3,"name":"Mine","limit":"50 KB"})")},
          std::pair{"extra.brimly-recipe",
                    std::string(R"({"brimlyRecipe":1,"name":"Mine","limit":"50 KB","x":1})")}}) {
        m.openRecipeFile(writeRecipe(h, name, text));
        ASSERT_TRUE(m.message()) << name;
        EXPECT_TRUE(m.message()->startsWith(QStringLiteral("Couldn’t open “") +
                                            QString::fromLatin1(name) + QStringLiteral("”: ")))
            << m.message()->toStdString();
        EXPECT_EQ(stored(h, recipesKey), recipes) << name;
        EXPECT_EQ(stored(h, lastSettingsKey), last) << name;
        EXPECT_EQ(m.fitSettings(), fields) << name;
    }
    EXPECT_EQ(h.services().questions.size(), 0);
}

// One character stacked with 31,900 combining marks: a recipe file of 63.8 KB.
std::string hostileRecipe(int n) {
    // The number in front makes the two names differ, so the second file is not a mere repeat of
    // the first. Each mark takes two bytes of UTF-8, 63,800 in all.
    std::string name = std::to_string(n);
    for (int i = 0; i < 31'900; ++i)
        name += "\u0301";
    return R"({"brimlyRecipe":1,"name":")" + name + R"(","limit":"50 KB"})";
}

TEST(AppModelRecipeFiles, HostileFilesLeaveEveryStoredRecipe) {
    ModelHarness h;
    AppModel& m = h.model();
    for (int kb : {100, 200, 300}) {
        m.chooseLimit(kb);
        ASSERT_TRUE(m.saveRecipe(QStringLiteral("Mine %1").arg(kb)));
    }
    const QByteArray recipes = stored(h, recipesKey);
    for (int n : {1, 2}) {
        const std::string name = "hostile-" + std::to_string(n) + ".brimly-recipe";
        m.add({QUrl::fromLocalFile(writeRecipe(h, name, hostileRecipe(n)))});
        // The limit is on bytes because a limit on characters would let this through: what looks
        // like one character carries tens of thousands of marks. The message gives the rule and
        // leaves out the name itself.
        EXPECT_EQ(m.message(), QStringLiteral("Couldn’t open “") + QString::fromStdString(name) +
                                   QStringLiteral("”: The recipe’s “name” must take at most "
                                                  "1400 bytes of UTF-8."));
    }
    EXPECT_EQ(stored(h, recipesKey), recipes);
    m.chooseLimit(400);
    // A save after the refused files rewrites the list, so this and the restart show that the
    // three earlier recipes survive a write as well as a read.
    ASSERT_TRUE(m.saveRecipe(QStringLiteral("Mine 400")));
    h.restart();
    EXPECT_EQ(h->recipes().size(), 4);
    EXPECT_EQ(loadRecipes(h.settings()).size(), 4) << "brimly-fit --list-recipes reads these";

    // Even twenty recipes with the longest names the rules allow read back.
    std::string longest;
    // One round adds a backslash and 17 marks of two bytes, 35 bytes in all; 40 rounds make the
    // 1,400 allowed. The backslash is there because JSON writes it as two bytes, which makes the
    // stored text longer than the name.
    for (int i = 0; i < 40; ++i)
        longest += "\\" + std::string("\u0301\u0301\u0301\u0301\u0301\u0301\u0301\u0301"
                                      "\u0301\u0301\u0301\u0301\u0301\u0301\u0301\u0301"
                                      "\u0301");
    ASSERT_EQ(longest.size(), UploadRecipe::maxNameBytes);
    FitSettings widest = examPhoto();
    // One more rule set, so that the record of each recipe grows further. Twenty of them must
    // still fit into the 100,000 bytes that loading accepts.
    widest.reencode = true;
    QList<UploadRecipe> twenty;
    for (int i = 0; i < 20; ++i)
        twenty.append(UploadRecipe(Uuid::random(), longest, widest));
    ASSERT_TRUE(twenty[0].isValid());
    // All twenty have the same name. That is accepted here, as storing looks at the validity, the
    // ids and the count.
    EXPECT_FALSE(storeRecipes(h.settings(), twenty));
    EXPECT_EQ(loadRecipes(h.settings()).size(), 20);
    // A list that would not read back whole is never written.
    twenty.append(twenty[0]);
    // The 21st entry breaks two rules at once: it repeats the id of the first and goes past 20.
    // The refusal comes before any write, so the twenty stored earlier are still there afterwards.
    EXPECT_EQ(storeRecipes(h.settings(), twenty),
              QStringLiteral("The recipes couldn’t be stored: one of them isn’t valid, they share "
                             "an id or there are more than 20."));
    EXPECT_EQ(loadRecipes(h.settings()).size(), 20);
}

// A stored list that cannot be read whole is copied aside with the preferences file before the
// next write replaces it.
TEST(AppModelRecipeFiles, AnUnreadableStoreIsSetAsideBeforeItIsReplaced) {
    ModelHarness h;
    const QString file = h.settings().fileName();
    const QByteArray mine = QByteArray::fromStdString(
        toRecord(std::vector<UploadRecipe>{UploadRecipe(Uuid::random(), "Mine", examPhoto())})
            .dump());
    QByteArray large = mine;
    // One byte over the limit, with a recipe inside that would otherwise read well.
    large.append(QByteArray(100'001 - large.size(), ' '));
    QByteArray mixed = mine;
    // Inserted just before the closing bracket, which gives a list with one good entry and one
    // whose name holds a character that reverses the direction of the text. Such a list is
    // readable in part, and a rewrite would lose the rest.
    mixed.insert(
        mixed.size() - 1,
        "," +
            QByteArray::fromStdString(
                toRecord(UploadRecipe(Uuid::random(), "Exam \u202Egepj.exe", examPhoto())).dump()));
    int backups = 0;
    for (const QByteArray& value : {large, mixed}) {
        h.settings().setValue(QLatin1StringView(recipesKey), value);
        // The copy is made of the file, so the planted value has to be on disk and not just in the
        // memory of QSettings.
        h.settings().sync();
        h.restart();
        // Either nothing or the single good entry may be loaded; in both cases the list in the
        // model is less than what is stored.
        EXPECT_LE(h->recipes().size(), 1);
        h->chooseLimit(77);
        ASSERT_TRUE(h->saveRecipe(QStringLiteral("New")));
        ++backups;
        // The first copy is called ".bak" and the second ".bak-2", so a later one does not
        // overwrite an earlier one.
        const QString bak =
            file + (backups == 1 ? QStringLiteral(".bak") : QStringLiteral(".bak-%1").arg(backups));
        ASSERT_TRUE(QFileInfo::exists(bak)) << bak.toStdString();
        // The copy is opened as preferences of its own and must give back the planted bytes
        // unchanged.
        EXPECT_EQ(QSettings(bak, QSettings::IniFormat).value(QLatin1StringView(recipesKey)), value);
        // Readable again: the next write sets nothing aside.
        ASSERT_TRUE(h->saveRecipe(QStringLiteral("Newer")));
        EXPECT_FALSE(QFileInfo::exists(file + QStringLiteral(".bak-%1").arg(backups + 1)));
    }
}

TEST(AppModelRecipeFiles, PipesAndDevicesOfARecipesNameGetTheRecipeMessage) {
    ModelHarness h;
    AppModel& m = h.model();
    const auto pipe = h.dir() / "pipe.brimly-recipe";
    // Opening a pipe for reading waits for a writer, and here there is none. The kind of file has
    // to be checked first, or the test would hang at this point.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    const auto zero = h.dir() / "zero.brimly-recipe";
    // /dev/zero has no end, so reading it to the end would not finish. It is reached through a
    // link, which means that the target has to be judged and not the link.
    std::filesystem::create_symlink("/dev/zero", zero);
    for (const auto& path : {pipe, zero}) {
        m.add({QUrl::fromLocalFile(qpath(path))});
        EXPECT_EQ(m.message(), QStringLiteral("Couldn’t open “") +
                                   QString::fromStdString(path.filename().string()) +
                                   QStringLiteral("”: The recipe file isn’t a regular file."));
        EXPECT_TRUE(m.items().isEmpty());
    }
}

TEST(AppModelRecipeFiles, ExportWritesWhatImportReads) {
    ModelHarness h;
    AppModel& m = h.model();
    m.applyRecipe(UploadRecipe(Uuid::random(), "Exam photo", examPhoto()));
    m.exportRequirements();
    ASSERT_EQ(h.services().saveDialogs, 1);
    // The suggestion is the name of the active recipe with the extension added.
    EXPECT_EQ(h.services().suggestedSaveName, QStringLiteral("Exam photo.brimly-recipe"));
    EXPECT_EQ(h.services().saveRequest->allowedMimeTypes,
              QStringList{QStringLiteral("application/x-brimly-recipe")});
    const QString chosen = qpath(h.dir() / "exam"); // the extension is added
    h.services().pendingSave(chosen);
    // Reading back with the import's own function shows that both sides agree on the format. The
    // path has the extension, which the chosen one lacked.
    const UploadRecipe written = loadRecipeFile(toPath(chosen + QStringLiteral(".brimly-recipe")));
    EXPECT_EQ(written.name, "Exam photo");
    EXPECT_TRUE(sameRules(written.settings, examPhoto()));
    // A file that only gained the extension is never replaced.
    m.exportRecipe(UploadRecipe::examples()[0]);
    // The same path is chosen for another recipe. The dialog could ask about replacing "exam" but
    // not about "exam.brimly-recipe", which is the file really written, so the export has to
    // refuse and leave the first recipe in it.
    h.services().pendingSave(chosen);
    EXPECT_EQ(loadRecipeFile(toPath(chosen + QStringLiteral(".brimly-recipe"))).name, "Exam photo");
    EXPECT_TRUE(m.message()->startsWith(QStringLiteral("Couldn’t export the recipe: ")));

    // Without an active recipe the file's name names it.
    m.chooseLimit(123);
    // The changed limit cleared the active name, so there is none to write. The recipe takes the
    // base name of the chosen file, "School form", without the extension.
    m.exportRequirements();
    h.services().pendingSave(qpath(h.dir() / "School form.brimly-recipe"));
    EXPECT_EQ(loadRecipeFile(h.dir() / "School form.brimly-recipe").name, "School form");
}

} // namespace
} // namespace brimly
