// SPDX-License-Identifier: GPL-3.0-or-later
// Text in the scripts the interface's own fonts lack (Devanagari, Bengali, Arabic, Han): drawn
// with a fallback font that has its glyphs, and never clipped by a label, a button or an image
// row that sized itself by the interface font's line height alone. Needs the Noto fonts
// (fonts-noto-core, fonts-noto-ui-core, fonts-noto-cjk), as the package recommends.
#include "dark_button.h"
#include "fonts.h"
#include "image_list.h"
#include "palette.h"
#include "text_block.h"
#include "ui_test_support.h"

#include <QApplication>
#include <QDir>
#include <QFontDatabase>
#include <QGlyphRun>
#include <QLabel>
#include <QPainter>
#include <QTextLayout>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace brimly {
namespace {

struct Sample {
    const char* name;
    QFontDatabase::WritingSystem system;
    QString text;
};

// Each with the marks that reach furthest above and below the line in its script, and with
// Latin letters and digits on the same line, as the window's texts have them.
const Sample samples[] = {
    {"hindi", QFontDatabase::Devanagari,
     QString::fromUtf8("कृपया पूरी फ़ाइल दोबारा चुनें · सीमा 50 KB · हुईं")},
    {"bengali", QFontDatabase::Bengali,
     QString::fromUtf8("প্রস্তুত কপি যাচাই হয়েছে · সূত্র ঝুঁকি · 50 KB")},
    {"arabic", QFontDatabase::Arabic, QString::fromUtf8("تَمَّ التَّحَقُّقُ مِنَ النُّسْخَةِ · 50 KB · إِلَى")},
    {"chinese", QFontDatabase::SimplifiedChinese,
     QString::fromUtf8("已验证 · 保留原图 · 副本符合 50 KB 上限")},
};

/// The glyph runs of `text` laid out on one line in `font`.
QList<QGlyphRun> glyphRuns(const QString& text, const QFont& font) {
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine().setLineWidth(1e6);
    layout.endLayout();
    return layout.glyphRuns();
}

/// Sum over the pixels of the difference between two images of one size (all three channels).
qint64 difference(const QImage& a, const QImage& b) {
    qint64 sum = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
                   std::abs(qBlue(p) - qBlue(q));
        }
    }
    return sum;
}

/// `widget` drawn at its size on white at `scale`.
QImage render(QWidget& widget, qreal scale) {
    QImage image(widget.size() * scale, QImage::Format_RGB32);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::white);
    widget.render(&image);
    return image;
}

/// The ink of `text` drawn as the image row draws a line: in `font` and `color` on `background`,
/// at the leading edge of `box` and centred in its height, but with `room` more above and below
/// (the same fraction of a pixel as in the box, so the same glyph images).
qint64 inkWithRoom(const QString& text, const QFont& font, const QColor& color,
                   const QColor& background, QRect box, qreal scale, int room) {
    box.moveTo(room, room);
    QImage plain(QSize(box.right() + room, box.height() + 4 * room) * scale, QImage::Format_RGB32);
    plain.setDevicePixelRatio(scale);
    plain.fill(background);
    QImage drawn = plain;
    QPainter painter(&drawn);
    painter.setFont(font);
    painter.setPen(color);
    painter.drawText(box.adjusted(0, 0, 0, 2 * room),
                     Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text);
    painter.end();
    return difference(drawn, plain);
}

/// The ink of a widget's text at `scale`: the widget drawn with `show(true)` against the same
/// widget with `show(false)`, which takes the text away and leaves the rest as it was.
qint64 textInk(QWidget& widget, qreal scale, const std::function<void(bool)>& show) {
    show(true);
    const QImage with = render(widget, scale);
    show(false);
    const QImage without = render(widget, scale);
    show(true);
    return difference(with, without);
}

// A text is whole where its widget shows as much of its ink as the same text given room to spare
// above and below; a line cut at the widget's edge or at its text box loses its marks' ink.
void expectWhole(qint64 shown, qint64 whole, const char* what) {
    ASSERT_GT(whole, 0) << what;
    EXPECT_EQ(shown, whole) << what << ": part of the text is cut off";
}

constexpr int room = 40;

TEST(ScriptFonts, EachScriptIsDrawnWithAFallbackThatHasItsGlyphs) {
    // The application's font is what widgets without a font of their own draw with.
    const QFont fonts[] = {QApplication::font(), systemFont(13), systemFont(12, QFont::DemiBold),
                           systemFont(10), roundedFont(20, QFont::Bold)};
    for (const Sample& sample : samples) {
        SCOPED_TRACE(sample.name);
        for (const QFont& font : fonts) {
            SCOPED_TRACE(font.toString().toStdString());
            bool scriptDrawn = false;
            for (const QGlyphRun& run : glyphRuns(sample.text, font)) {
                const QRawFont raw = run.rawFont();
                EXPECT_FALSE(run.glyphIndexes().contains(0))
                    << raw.familyName().toStdString() << " draws a missing glyph";
                if (raw.supportedWritingSystems().contains(sample.system))
                    scriptDrawn = true;
            }
            EXPECT_TRUE(scriptDrawn) << "no face made for the script draws it";
        }
    }
}

class ScriptText : public ::testing::TestWithParam<qreal> {};

// Letter spacing pulls apart joined Arabic letters and Indic syllables: only cased alphabets get
// it.
TEST(ScriptFonts, LetterSpacingIsForCasedAlphabetsOnly) {
    const struct {
        const char* text;
        qreal spacing;
    } cases[] = {
        {"3 IMAGES", 1.7}, {"3 ИЗОБРАЖЕНИЯ", 1.7}, {"JPEG, PNG · Unterordner inklusive", 1.7},
        {"3 صور", 0},      {"3 इमेज", 0},           {"৩টি ছবি", 0},
        {"3 张图片", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const QFont font = spacedFor(systemFont(9, QFont::Bold), 1.7, QString::fromUtf8(c.text));
        EXPECT_NEAR(font.letterSpacing(), c.spacing, 0.02); // Qt keeps 1/64 px steps
    }
}

TEST_P(ScriptText, LabelsButtonsAndImageRowsShowEveryMarkOfTheText) {
    const qreal scale = GetParam();
    const QString suffix = scale == 1 ? QString() : QStringLiteral("_scale2");
    for (const Sample& sample : samples) {
        SCOPED_TRACE(sample.name);
        const QString text = sample.text;

        // Each widget at its own size, against itself with room above and below.
        QLabel label(text);
        label.setFont(systemFont(13));
        auto showLabel = [&](bool on) { label.setText(on ? text : QString()); };
        label.resize(label.width(), label.sizeHint().height() + 2 * room);
        const qint64 labelWhole = textInk(label, scale, showLabel);
        label.resize(label.sizeHint());
        expectWhole(textInk(label, scale, showLabel), labelWhole, "label");

        TextBlock block(text);
        block.setFont(systemFont(13));
        auto showBlock = [&](bool on) { block.setText(on ? text : QString()); };
        const int blockWidth = block.sizeHint().width() + 400;
        block.setContentsMargins(0, room, 0, room);
        block.resize(blockWidth, block.heightForWidth(blockWidth));
        const qint64 blockWhole = textInk(block, scale, showBlock);
        block.setContentsMargins(0, 0, 0, 0);
        block.resize(blockWidth, block.heightForWidth(blockWidth));
        expectWhole(textInk(block, scale, showBlock), blockWhole, "text block");

        DarkButton button(text);
        QSize buttonSize = button.sizeHint() + QSize(0, 2 * room);
        auto showButton = [&](bool on) {
            button.setText(on ? text : QString());
            button.resize(buttonSize);
        };
        const qint64 buttonWhole = textInk(button, scale, showButton);
        buttonSize = button.sizeHint();
        expectWhole(textInk(button, scale, showButton), buttonWhole, "button");

        // A row with the text as the file's name and as its state.
        ImageRow row;
        row.resize(900, row.sizeHint().height());
        auto* select = row.findChild<RowSelectButton*>();
        ASSERT_NE(select, nullptr);
        ImageItem item;
        auto showRow = [&](bool on, bool name) {
            item.source = QStringLiteral("/photos/") + (on && name ? text : QString());
            item.state = on ? text : QStringLiteral(" "); // the same one line without ink
            row.setItem(item);
        };
        row.show();
        ASSERT_TRUE(test::waitFor([&] { return select->height() > 0; }));
        const QSize selectSize = select->size();
        // The state line, against the same line drawn with room above and below.
        const qint64 state = textInk(*select, scale, [&](bool on) { showRow(on, false); });
        showRow(false, false);
        const QColor background = render(*select, 1).pixelColor(select->stateRect().center());
        showRow(true, false);
        expectWhole(state,
                    inkWithRoom(text, systemFont(10), Palette::muted(), background,
                                select->stateRect(), scale, room),
                    "state line");
        // The name and the state, against the same row with room above and below.
        auto showSelect = [&](bool on) { showRow(on, true); };
        select->resize(selectSize + QSize(0, 2 * room));
        const qint64 rowWhole = textInk(*select, scale, showSelect);
        select->resize(selectSize);
        expectWhole(textInk(*select, scale, showSelect), rowWhole, "image row");
        row.hide();

        // One picture of the three, for a look at them.
        QWidget sheet;
        sheet.setAutoFillBackground(true);
        QPalette white = sheet.palette();
        white.setColor(QPalette::Window, Qt::white);
        sheet.setPalette(white);
        sheet.resize(900 + 24, label.height() + button.height() + row.height() + 48);
        label.setParent(&sheet);
        label.move(12, 12);
        button.setParent(&sheet);
        button.move(12, label.geometry().bottom() + 13);
        row.setParent(&sheet);
        row.move(12, button.geometry().bottom() + 13);
        label.show();
        button.show();
        row.show();
        const QImage picture = render(sheet, scale);
        const QString dir = QStringLiteral(BRIMLY_SCREENSHOT_DIR);
        QDir().mkpath(dir);
        picture.save(dir + QStringLiteral("/script_") + QLatin1String(sample.name) + suffix +
                     QStringLiteral(".png"));
        label.setParent(nullptr);
        button.setParent(nullptr);
        row.setParent(nullptr);
    }
}

INSTANTIATE_TEST_SUITE_P(Scales, ScriptText, ::testing::Values(1.0, 2.0),
                         [](const auto& info) { return info.param == 1 ? "one" : "two"; });

} // namespace
} // namespace brimly
