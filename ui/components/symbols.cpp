// SPDX-License-Identifier: GPL-3.0-or-later
#include "symbols.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QHash>
#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QStandardPaths>
#include <QWidget>

#include <array>
#include <cmath>

namespace brimly {

namespace {

// Glyphs chosen for their shape, the closest the icon set has to each symbol. Those that point
// to one side mirror right to left; the brand mark's arrows are a logo and keep their shape.
constexpr std::array<SymbolGlyph, 26> symbols{{
    {"photo", "photo", 0xe410},
    {"photo.badge.arrow.down.fill", "add_photo_alternate", 0xe43e},
    {"photo.on.rectangle", "photo_library", 0xe413},
    {"arrow.down.right.and.arrow.up.left", "close_fullscreen", 0xf1cf},
    {"arrow.up.left.and.arrow.down.right", "open_in_full", 0xf1ce, true},
    {"arrow.down.to.line.compact", "vertical_align_bottom", 0xe258},
    {"arrow.down.document", "sim_card_download", 0xf068},
    {"arrow.up.right.square", "open_in_new", 0xe89e, true},
    {"slider.horizontal.3", "tune", 0xe429},
    {"location.slash", "location_off", 0xe0c7},
    {"lock.shield", "lock_outline", 0xe899},
    {"checkmark.shield.fill", "verified_user", 0xe8e8},
    {"checkmark.circle.fill", "check_circle", 0xe86c},
    {"checkmark", "check", 0xe5ca},
    {"exclamationmark.circle.fill", "error", 0xe000},
    {"info.circle", "info_outline", 0xe88f},
    {"square.stack.3d.up", "layers", 0xe53b},
    {"chevron.down", "expand_more", 0xe5cf},
    {"plus", "add", 0xe145},
    {"xmark", "close", 0xe5cd},
    {"multiply", "close", 0xe5cd},
    {"crop", "crop", 0xe3be},
    {"trash", "delete_outline", 0xe92e},
    {"printer", "print", 0xe8ad},
    {"square.and.arrow.up", "file_upload", 0xe2c6},
    {"square.and.arrow.down", "file_download", 0xe2c4},
}};

// Glyph outlines are taken at this pixel size and scaled to the size asked for.
constexpr qreal referenceSize = 240.0;

// Relative to the generic data directories, which symbolFontFamily() searches through
// QStandardPaths::locate().
constexpr const char* fontFile =
    "fonts/truetype/material-design-icons-iconfont/MaterialIcons-Regular.ttf";
// Tried by symbolFontFamily() only after the font file has yielded no family.
constexpr const char* fontFamily = "Material Icons";

QFont referenceFont(const QString& family) {
    QFont font(family);
    font.setPixelSize(int(referenceSize));
    // Hinting would fit the outline to the pixel grid of the reference size, and that distortion
    // would then be scaled into every other size.
    font.setHintingPreference(QFont::PreferNoHinting);
    // Without merging, a code point the family lacks is not borrowed from another font, where it
    // could be an unrelated shape.
    font.setStyleStrategy(QFont::NoFontMerging);
    return font;
}

// The glyph outline at the reference size, its em square spanning (0, -size)…(size, 0).
// Empty when the symbol or the font is missing. Cached per code point.
const QPainterPath& glyphPath(const SymbolGlyph& glyph) {
    static QHash<char32_t, QPainterPath> cache;
    static const QPainterPath empty;
    auto it = cache.find(glyph.codepoint);
    if (it != cache.end())
        return *it;
    QPainterPath path;
    const QString family = symbolFontFamily();
    if (!family.isEmpty()) {
        const QFont font = referenceFont(family);
        // Checked first because text drawn for an absent code point could give a placeholder box,
        // which would count as a non-empty path and make hasSymbol() true.
        if (QFontMetricsF(font).inFontUcs4(glyph.codepoint)) {
            const QString text = QString::fromUcs4(&glyph.codepoint, 1);
            // The baseline starts at the origin, so the outline rises into negative y;
            // paintSymbol() relies on this when it centres the em square.
            path.addText(0, 0, font, text);
        }
    }
    // A failed lookup is not cached, so it is tried again on the next call, and callers get the
    // shared empty path.
    if (path.isEmpty())
        return empty;
    // The reference points into the hash, where a later insertion may move entries. Finish using
    // it before asking for another glyph.
    return *cache.insert(glyph.codepoint, path);
}

// Extra stroke thickness, as a fraction of the em, that approximates heavier weights.
qreal emboldening(QFont::Weight weight) {
    // Each bound is inclusive, and a weight between two named ones takes the next step up.
    // DemiBold gives 0.022: at the reference size that is a pen 5.28 wide, which for a 24 pixel
    // symbol scales to about 0.53, half of it falling outside the outline.
    if (weight <= QFont::Normal)
        return 0.0;
    if (weight <= QFont::Medium)
        return 0.012;
    if (weight <= QFont::DemiBold)
        return 0.022;
    if (weight <= QFont::Bold)
        return 0.034;
    if (weight <= QFont::ExtraBold)
        return 0.045;
    return 0.055;
}

// Lets a QIcon draw its symbol as a vector at each requested size instead of scaling a stored
// bitmap. The drawing size comes from the rectangle passed to paint(); pointSize_ only limits what
// actualSize() reports.
class SymbolIconEngine final : public QIconEngine {
  public:
    SymbolIconEngine(const SymbolGlyph& glyph, qreal pointSize, QFont::Weight weight,
                     const QColor& color)
        : glyph_(glyph), pointSize_(pointSize), weight_(weight), color_(color) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override {
        // The shorter side becomes the em size, so the glyph fits a rectangle that is not square:
        // 32 × 20 draws it at 20, centred.
        const qreal side = std::min(rect.width(), rect.height());
        QColor color = color_;
        if (mode == QIcon::Disabled)
            color = QColor::fromRgbF(color.redF(), color.greenF(), color.blueF(),
                                     color.alphaF() * 0.45f);
        paintSymbol(*painter, rect, glyph_.name, side, weight_, color);
    }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
        // Reports at most the natural size, each dimension on its own: a 16 point icon asked for
        // 48 × 48 answers 16 × 16, and asked for 12 × 48 answers 12 × 16.
        const int natural = int(std::ceil(pointSize_));
        return QSize(std::min(size.width(), natural), std::min(size.height(), natural));
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return scaledPixmap(size, mode, state, 1.0);
    }

    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override {
        // `size` is taken as device-independent: 16 × 16 at scale 2 allocates 32 × 32 pixels, and
        // the ratio set next lets paint() keep working in a 16 × 16 rectangle.
        QPixmap pixmap(size * scale);
        pixmap.setDevicePixelRatio(scale);
        // A new pixmap has undefined contents, and the glyph covers only part of it.
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        paint(&painter, QRect(QPoint(0, 0), size), mode, state);
        return pixmap;
    }

    // A member-wise copy is enough: the fields are values, and the views inside glyph_ refer to
    // string literals in the static table. The caller owns the result.
    QIconEngine* clone() const override { return new SymbolIconEngine(*this); }
    QString key() const override { return QStringLiteral("brimly.symbol"); }

  private:
    SymbolGlyph glyph_;
    qreal pointSize_;
    QFont::Weight weight_;
    QColor color_;
};

} // namespace

std::span<const SymbolGlyph> symbolTable() {
    return symbols;
}

const SymbolGlyph* findSymbol(std::string_view name) {
    // Entries are compared in table order and the match must be exact, including case. The pointer
    // returned refers to static storage, so it stays valid while the program runs.
    for (const SymbolGlyph& glyph : symbols) {
        if (glyph.name == name)
            return &glyph;
    }
    return nullptr;
}

QString symbolFontFamily() {
    // The initialiser runs once and its result is kept, even an empty one, so a font installed
    // while the program runs is not noticed until the next start.
    static const QString family = [] {
        const QString file = QStandardPaths::locate(QStandardPaths::GenericDataLocation,
                                                    QString::fromLatin1(fontFile));
        if (!file.isEmpty()) {
            const int id = QFontDatabase::addApplicationFont(file);
            // A font that fails to load has the id -1, for which the list of families is empty, so
            // control falls through to the lookup by name.
            const QStringList families = QFontDatabase::applicationFontFamilies(id);
            if (!families.isEmpty())
                return families.first();
        }
        // Installed elsewhere but known to the font configuration.
        if (QFontDatabase::hasFamily(QString::fromLatin1(fontFamily)))
            return QString::fromLatin1(fontFamily);
        return QString();
    }();
    return family;
}

bool hasSymbol(std::string_view name) {
    const SymbolGlyph* glyph = findSymbol(name);
    // Builds the outline through glyphPath(), so a successful check also fills the cache for the
    // painting that follows.
    return glyph != nullptr && !glyphPath(*glyph).isEmpty();
}

void paintSymbol(QPainter& painter, const QRectF& box, std::string_view name, qreal pointSize,
                 QFont::Weight weight, const QColor& color) {
    const SymbolGlyph* glyph = findSymbol(name);
    if (glyph == nullptr || pointSize <= 0)
        return;
    const QPainterPath& path = glyphPath(*glyph);
    if (path.isEmpty())
        return;

    const qreal scale = pointSize / referenceSize;
    // QPaintDevice is not a QObject, hence dynamic_cast. It gives null for a pixmap or an image,
    // and the application's direction decides then.
    const auto* widget = dynamic_cast<const QWidget*>(painter.device());
    const bool mirrored = glyph->pointsSideways &&
                          (widget ? widget->isRightToLeft() : QGuiApplication::isRightToLeft());
    QTransform transform;
    // The steps apply to a point in reverse order: the em square's centre moves to the origin, is
    // scaled there, then goes to the centre of the box. With a 24 × 24 box at (0, 0) and size 24,
    // the corner (0, -240) becomes (-120, -120), then (-12, -12), then (0, 0). Scaling about the
    // centre is also what keeps a mirrored glyph in place.
    transform.translate(box.center().x(), box.center().y());
    transform.scale(mirrored ? -scale : scale, scale);
    transform.translate(-referenceSize / 2, referenceSize / 2);

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    // Combines with the painter's current transform instead of replacing it, so an offset or scale
    // set by the caller still holds.
    painter.setTransform(transform, true);
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    painter.drawPath(path);
    if (const qreal extra = emboldening(weight); extra > 0) {
        // Thicken by stroking the outline: each stroke of the glyph grows by the pen width.
        QPen pen(color, extra * referenceSize, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        // The pen width is in outline units and shrinks with the transform, so the thickening
        // stays in proportion to the symbol.
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(path);
    }
    painter.restore();
}

QPixmap symbolPixmap(std::string_view name, qreal pointSize, QFont::Weight weight,
                     const QColor& color, qreal devicePixelRatio) {
    // At least one pixel, so a size of zero or less still asks for a real pixmap, which
    // paintSymbol() then leaves transparent.
    const int side = std::max(1, int(std::ceil(pointSize)));
    QPixmap pixmap(QSize(side, side) * devicePixelRatio);
    pixmap.setDevicePixelRatio(devicePixelRatio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    paintSymbol(painter, QRectF(0, 0, side, side), name, pointSize, weight, color);
    return pixmap;
}

QIcon symbolIcon(std::string_view name, qreal pointSize, QFont::Weight weight,
                 const QColor& color) {
    // Must come before the lookup below, which dereferences findSymbol() without a null check.
    if (!hasSymbol(name))
        return QIcon();
    // The QIcon takes ownership of the engine.
    return QIcon(new SymbolIconEngine(*findSymbol(name), pointSize, weight, color));
}

} // namespace brimly
