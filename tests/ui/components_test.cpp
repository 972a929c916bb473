// SPDX-License-Identifier: GPL-3.0-or-later
// The shared components of the main window: DarkButton, BrandMark, MiniBenefit, the focus ring.
#include "brand_mark.h"
#include "dark_button.h"
#include "mini_benefit.h"
#include "palette.h"
#include "plain_button.h"
#include "sidebar_choice.h"
#include "symbol_view.h"
#include "text_block.h"
#include "ui_test_support.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>

#include <gtest/gtest.h>

namespace brimly {
namespace {

using test::Backdrop;
using test::blend;
using test::screenshot;

// The brightest pixel (by its darkest channel) inside `area` of `content`.
QColor brightest(const Backdrop& backdrop, const QImage& image, const QWidget* content,
                 const QRect& area) {
    // Starts from black and replaces it only on a strictly greater darkest channel, so ties keep
    // the earlier pixel and an empty area returns black. White (darkest channel 255) beats a
    // bright yellow such as (255, 230, 0), whose darkest channel is 0.
    QColor best(0, 0, 0);
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = backdrop.pixel(image, content, QPoint(x, y));
            if (std::min({c.red(), c.green(), c.blue()}) >
                std::min({best.red(), best.green(), best.blue()}))
                best = c;
        }
    }
    return best;
}

// Lays the four states side by side in one row and takes a single screenshot, then samples each
// button at points chosen to miss its text. The fill is compared with ink blended over the paper
// backdrop, since a translucent fill has no fixed colour of its own.
TEST(DarkButton, FillIsInkAtFullEightyOrTwentyEightPercentAndTheLabelStaysWhite) {
    struct Case {
        const char* name;
        bool enabled;
        bool pressed;
        qreal opacity;
    };
    // The last case sets the precedence: a disabled button held down stays at 0.28. It neither
    // takes the pressed 0.80 nor multiplies the two.
    const Case cases[] = {{"enabled", true, false, 1.0},
                          {"pressed", true, true, 0.80},
                          {"disabled", false, false, 0.28},
                          {"disabled_pressed", false, true, 0.28}};

    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(12);
    // Filled in the order of the cases, so one index pairs a button with its expected values in
    // the checks below.
    std::vector<DarkButton*> buttons;
    for (const Case& c : cases) {
        auto* button = new DarkButton(QStringLiteral("Choose images or folders…"));
        button->setEnabled(c.enabled);
        // Comes after the enabled state because a QAbstractButton drops its down state when it
        // becomes disabled; the other order could lose the disabled_pressed case.
        button->setDown(c.pressed);
        layout->addWidget(button);
        buttons.push_back(button);
    }
    Backdrop backdrop(row, Palette::paper(), 16);
    const QImage image = screenshot(backdrop, QStringLiteral("dark_button_states"));

    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].name);
        const DarkButton* button = buttons[i];
        const QFontMetrics metrics(button->font());
        // The size is the text plus padding: 10 above and below, 14 at either side. The sample
        // points and the label area below rely on these numbers.
        EXPECT_EQ(button->height(), metrics.height() + 20);
        EXPECT_EQ(button->width(), metrics.horizontalAdvance(button->text()) + 28);

        const QColor fill = blend(Palette::paper(), Palette::ink(), cases[i].opacity);
        const int midY = button->height() / 2;
        // Six pixels in from the side lies within the 14-pixel padding, so no glyph can colour the
        // sample. The check at y = 1 uses the 10-pixel top padding in the same way.
        EXPECT_COLOR_NEAR(backdrop.pixel(image, button, QPoint(6, midY)), fill, 2);
        EXPECT_COLOR_NEAR(backdrop.pixel(image, button, QPoint(button->width() - 6, midY)), fill,
                          2);
        EXPECT_COLOR_NEAR(backdrop.pixel(image, button, QPoint(button->width() / 2, 1)), fill, 2);
        // The rounded corner leaves the backdrop showing.
        EXPECT_COLOR_NEAR(backdrop.pixel(image, button, QPoint(0, 0)), Palette::paper(), 2);

        const QRect label = button->rect().adjusted(14, 10, -14, -10);
        // Glyph edges are antialiased, so one near-white pixel in the label area is enough.
        // Testing the darkest channel rejects a pixel that is bright but tinted.
        EXPECT_GE(std::min({brightest(backdrop, image, button, label).red(),
                            brightest(backdrop, image, button, label).green(),
                            brightest(backdrop, image, button, label).blue()}),
                  245);
    }
}

// A plain button with a white label area, so only the ring changes its picture.
class BlankPlainButton : public PlainButton {
  public:
    BlankPlainButton() { setFixedSize(90, 28); }

  protected:
    void paintContent(QPainter& painter) override { painter.fillRect(rect(), Qt::white); }
};

// Pictures each control first without focus, then moves focus to and fro with different reasons
// and compares pictures. Tab focus must change edge pixels; the other states must match an earlier
// picture exactly, so the control may not differ in anything but the ring.
TEST(FocusRing, KeyboardFocusRingsTheEdgeWhileClickFocusAndFocusLossLeaveNoRing) {
    struct Case {
        const char* name;
        std::function<QWidget*()> make;
    };
    const Case cases[] = {
        {"dark_button", [] { return new DarkButton(QStringLiteral("Fit all")); }},
        {"plain_button", [] { return new BlankPlainButton; }},
        {"sidebar_choice",
         [] {
             auto* choice = new SidebarChoice(QStringLiteral("JPEG"), true);
             choice->setSelected(true);
             return choice;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QWidget window;
        auto* layout = new QHBoxLayout(&window);
        QWidget* control = c.make();
        layout->addWidget(control);
        // A second focus target in the same window, so the control can lose focus while the window
        // stays active.
        auto* other = new QLabel(QStringLiteral("elsewhere"));
        other->setFocusPolicy(Qt::StrongFocus);
        layout->addWidget(other);
        window.show();
        QApplication::setActiveWindow(&window);
        // Qt gives a widget focus only while its window is active, so the focus checks below would
        // fail without this wait.
        ASSERT_TRUE(test::waitFor([&] { return window.isActiveWindow(); }));

        // Pending events run first, so a repaint or state change queued by the focus move is
        // settled before the grab.
        auto picture = [&] {
            QCoreApplication::processEvents();
            return control->grab().toImage();
        };
        // Focus is moved away explicitly because showing and activating a window may already have
        // focused the control, which would spoil the baseline.
        other->setFocus(Qt::OtherFocusReason);
        const QImage unfocused = picture();

        control->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(control->hasFocus());
        const QImage tabbed = picture();
        screenshot(*control, QStringLiteral("focus_ring_") + QString::fromLatin1(c.name));
        // The ring changes pixels along the edge only (its corners curve in), never the label.
        int changed = 0;
        // Together the two rectangles form a plus shape that must not change, leaving a 4-pixel
        // border and 12-pixel corner squares for the ring. On the 90 by 28 blank button they cover
        // x 12 to 77, y 4 to 23, and x 4 to 85, y 12 to 15: (5, 5) may change, (5, 13) may not.
        const QRect across = tabbed.rect().adjusted(12, 4, -12, -4);
        const QRect down = tabbed.rect().adjusted(4, 12, -4, -12);
        for (int y = 0; y < tabbed.height(); ++y) {
            for (int x = 0; x < tabbed.width(); ++x) {
                if (tabbed.pixel(x, y) == unfocused.pixel(x, y))
                    continue;
                ++changed;
                EXPECT_FALSE(across.contains(x, y) || down.contains(x, y))
                    << "changed inside at " << x << "," << y;
            }
        }
        // Guards against a missing or hairline ring. For 90 by 28 the limit is 236, while a
        // one-pixel frame has just 232 pixels.
        EXPECT_GT(changed, 2 * (tabbed.width() + tabbed.height()));

        other->setFocus(Qt::TabFocusReason);
        EXPECT_EQ(picture(), unfocused) << "the ring stays after the focus left";

        control->setFocus(Qt::MouseFocusReason);
        ASSERT_TRUE(control->hasFocus());
        EXPECT_EQ(picture(), unfocused) << "a click's focus shows a ring";

        // Focus given back (a popup or a sheet closed) shows as it was when it left.
        for (const bool keyboard : {true, false}) {
            // Focus has to leave first: setting it on a widget that already has it does nothing,
            // so the new reason would never arrive.
            other->setFocus(Qt::OtherFocusReason);
            control->setFocus(keyboard ? Qt::TabFocusReason : Qt::MouseFocusReason);
            other->setFocus(Qt::OtherFocusReason);
            // This reason does not tell keyboard from mouse, so the expected picture depends on
            // how the control was focused before.
            control->setFocus(Qt::ActiveWindowFocusReason);
            EXPECT_EQ(picture(), keyboard ? tabbed : unfocused) << keyboard;
        }
    }
}

// The brand gradient at `t` (0 at the top-left corner, 1 at the bottom-right).
QColor brandGradientAt(qreal t) {
    // Two straight blends meet at the middle colour: t = 0.25 is halfway from coral to the middle,
    // 0.75 halfway from the middle to violet. At exactly 0.5 the second half applies with weight
    // 0, giving the middle colour itself.
    const QColor from = t < 0.5 ? Palette::coral() : Palette::brandMiddle();
    const QColor to = t < 0.5 ? Palette::brandMiddle() : Palette::violet();
    return blend(from, to, t < 0.5 ? t * 2 : (t - 0.5) * 2);
}

TEST(BrandMark, ThirtyPointMarkHasItsCornerGradientAndCentredWhiteSymbol) {
    auto* mark = new BrandMark(30);
    EXPECT_DOUBLE_EQ(mark->cornerRadius(), 7.5);
    EXPECT_DOUBLE_EQ(mark->symbolPointSize(), 13.8);
    // On ink, so the white symbol stands out from everything around it.
    Backdrop backdrop(mark, Palette::ink(), 10);
    const QImage image = screenshot(backdrop, QStringLiteral("brand_mark_30"));
    ASSERT_EQ(mark->size(), QSize(30, 30));

    auto at = [&](int x, int y) { return backdrop.pixel(image, mark, QPoint(x, y)); };
    // Corners rounded at 7.5: the pixel at (1, 1) lies outside, (3, 3) inside.
    for (QPoint p : {QPoint(0, 0), QPoint(1, 1), QPoint(28, 1), QPoint(1, 28), QPoint(28, 28)})
        EXPECT_COLOR_NEAR(at(p.x(), p.y()), Palette::ink(), 1) << p.x() << "," << p.y();

    // A three-colour gradient along the diagonal: coral, pink, violet.
    for (QPoint p : {QPoint(3, 3), QPoint(15, 0), QPoint(0, 15), QPoint(24, 5), QPoint(5, 24),
                     QPoint(26, 26), QPoint(29, 15)}) {
        // Uses the pixel's centre: (x + 0.5 + y + 0.5) over the 30 + 30 diagonal sum. So (24, 5)
        // and (5, 24) both give 30 / 60 = 0.5, the middle colour, and (29, 15) gives 0.75.
        const qreal t = (p.x() + p.y() + 1) / 60.0;
        EXPECT_COLOR_NEAR(at(p.x(), p.y()), brandGradientAt(t), 3) << p.x() << "," << p.y();
    }

    // The symbol: white, centred, within its 13.8-point em square.
    QRect white;
    // Grows a bounding box around the near-white pixels. The tolerance of 20 lets in slightly
    // blended edges, while the ink backdrop stays out.
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 30; ++x)
            if (test::colorDistance(at(x, y), QColor(255, 255, 255)) <= 20)
                white |= QRect(x, y, 1, 1);
    ASSERT_FALSE(white.isEmpty());
    // QRect's right() is the last pixel inside, hence the + 1: a box from 8 to 21 has its centre
    // at 30 / 2 = 15.
    EXPECT_NEAR((white.left() + white.right() + 1) / 2.0, 15, 1.0);
    EXPECT_NEAR((white.top() + white.bottom() + 1) / 2.0, 15, 1.0);
    // 14 is 13.8 rounded up to whole pixels; the lower bound catches a symbol drawn far too small.
    EXPECT_LE(white.width(), 14);
    EXPECT_GE(white.width(), 8);
    EXPECT_EQ(white.width(), white.height());

    // Rendered for its screenshot alone; no expectation follows.
    auto* large = new BrandMark(120);
    Backdrop largeBackdrop(large, Palette::paper(), 10);
    screenshot(largeBackdrop, QStringLiteral("brand_mark_120"));
}

TEST(MiniBenefit, ColumnIsSevenApartAndTheDetailWrapsWithExtraLineSpacing) {
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(16);
    auto* fits = new MiniBenefit("arrow.down.to.line.compact", QStringLiteral("Fits your limit"),
                                 QStringLiteral("Pick a size. Skip the guesswork."));
    // Equal stretch shares the row's width evenly, and top alignment keeps a column at its own
    // height instead of stretching it to the tallest.
    layout->addWidget(fits, 1, Qt::AlignTop);
    layout->addWidget(new MiniBenefit("slider.horizontal.3", QStringLiteral("Save a recipe"),
                                      QStringLiteral("Your requirements, ready next time.")),
                      1, Qt::AlignTop);
    layout->addWidget(new MiniBenefit("location.slash", QStringLiteral("Less baggage"),
                                      QStringLiteral("EXIF and GPS left behind.")),
                      1, Qt::AlignTop);
    Backdrop backdrop(row, Palette::paper(), 22);
    backdrop.fitWidth(640);
    screenshot(backdrop, QStringLiteral("mini_benefits"));

    const QWidget* icon = fits->iconView();
    const QWidget* title = fits->titleLabel();
    const TextBlock* detail = fits->detailLabel();
    EXPECT_EQ(icon->geometry(), QRect(0, 0, 16, 16));
    EXPECT_EQ(title->x(), 0);
    // QRect's bottom() is the last row inside, so + 1 gives the edge and + 7 the gap: the icon
    // ends at 15, putting the title at 23.
    EXPECT_EQ(title->y(), icon->geometry().bottom() + 1 + 7);
    EXPECT_EQ(detail->y(), title->geometry().bottom() + 1 + 7);
    EXPECT_EQ(title->width(), fits->width()); // takes the width offered

    // Squeezed, the detail wraps; each line after the first adds its height plus 2.
    auto* narrow = new MiniBenefit("slider.horizontal.3", QStringLiteral("Save a recipe"),
                                   QStringLiteral("Your requirements, ready next time."));
    narrow->setFixedWidth(90);
    Backdrop narrowBackdrop(narrow, Palette::paper(), 10);
    screenshot(narrowBackdrop, QStringLiteral("mini_benefit_narrow"));
    const TextBlock* wrapped = narrow->detailLabel();
    const int lines = wrapped->lineCount(wrapped->width());
    // With a single line the extra spacing would be zero and the height check below would prove
    // nothing.
    ASSERT_GE(lines, 2);
    // A reference block with the same text and font but no added line spacing. Matching line
    // counts at the same width ensure the height difference comes from spacing, not from other
    // breaks: three lines should be 2 * 2 = 4 taller, give or take a pixel.
    TextBlock plain(wrapped->text());
    plain.setFont(wrapped->font());
    const int width = wrapped->width();
    EXPECT_EQ(plain.lineCount(width), lines);
    EXPECT_NEAR(wrapped->height(), plain.heightForWidth(width) + (lines - 1) * 2, 1);
}

} // namespace
} // namespace brimly
