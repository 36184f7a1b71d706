/*
 * Implements the drawing kit declared in art.h: colour blending, a seeded xorshift random source,
 * font lookup and an install check, lettering drawn as glyph outlines, and the beadwork, feather,
 * frame and texture primitives the pictures are built from. Each routine draws through the
 * caller's QPainter. Most wrap their work in save and restore, but bead, starField and toUnitBox
 * leave the pen, brush or transform changed. grain and starField build a fresh Rng from their seed
 * on every call, so the same arguments give the same specks and stars. Nearly every gradient takes
 * its stops from lighter and darker, which both go through mix.
 */
#include "art.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QRadialGradient>
#include <QtMath>
#include <cstdio>

namespace art {

const QColor kTurquoise(38, 178, 170), kTurquoiseDark(14, 104, 104), kCoral(232, 96, 70), kCoralDark(160, 48, 34),
    kOchre(204, 132, 48), kGold(240, 190, 60), kBuckskin(222, 184, 130), kBuckskinDark(168, 122, 74),
    kLeather(120, 72, 38), kLeatherDark(66, 36, 18), kBone(242, 234, 212), kCream(252, 243, 222),
    kNavy(24, 36, 92), kNightBlue(18, 24, 60), kBeadWhite(246, 244, 236), kBeadBlack(30, 26, 28),
    kBeadRed(200, 36, 40), kBeadBlue(40, 84, 170), kBeadYellow(246, 200, 56), kBeadGreen(40, 140, 80),
    kSkinChief(170, 100, 64), kSkinMaiden(192, 124, 86), kHair(26, 22, 24);

QColor mix(const QColor &a, const QColor &b, double t)
{
    // Each channel moves the fraction t from x towards y and is rounded, then clamped to 0..255,
    // so a t outside 0..1 cannot overflow. Example: red 200 mixed with 0 at t 0.35 gives 200 - 70
    // = 130.
    auto m = [t](int x, int y) { return qBound(0, int(std::lround(x + (y - x) * t)), 255); };
    return QColor(m(a.red(), b.red()), m(a.green(), b.green()), m(a.blue(), b.blue()),
                  m(a.alpha(), b.alpha()));
}
// The target has c's own alpha, so lighter and darker change only the colour channels and keep the
// transparency.
QColor lighter(const QColor &c, double t) { return mix(c, QColor(255, 255, 255, c.alpha()), t); }
QColor darker(const QColor &c, double t) { return mix(c, QColor(0, 0, 0, c.alpha()), t); }

// An xorshift step with shifts 13, 17 and 5. A state of zero would stay zero, so sequences depend
// on the constructor never producing that state.
std::uint32_t Rng::next()
{
    m_state ^= m_state << 13;
    m_state ^= m_state >> 17;
    m_state ^= m_state << 5;
    return m_state;
}
// next() % 1000000 gives 0..999999, so the result lies in [lo, hi) in steps of a millionth of the
// span. Example: real(-0.5, 0.5) with a remainder of 250000 gives -0.25.
double Rng::real(double lo, double hi) { return lo + (hi - lo) * (next() % 1000000u) / 1000000.0; }
// Both ends are included, because the modulus is hi - lo + 1. Example: range(120, 230) picks one
// of 111 values.
int Rng::range(int lo, int hi) { return lo + int(next() % std::uint32_t(hi - lo + 1)); }

// Any face other than Serif and Sans falls to the default branch, so Comic needs no case of its
// own.
static QString family(Face face)
{
    switch (face) {
    case Face::Serif: return QStringLiteral("Liberation Serif");
    case Face::Sans: return QStringLiteral("Liberation Sans");
    default: return QStringLiteral("Comic Neue");
    }
}

QFont font(Face face, double pixelSize, bool bold, bool italic)
{
    QFont f(family(face));
    // Pixel sizes are rounded to whole pixels and kept at 1 or more, so 11.5 becomes 12 and 0.2
    // becomes 1.
    f.setPixelSize(qMax(1, int(std::lround(pixelSize))));
    f.setBold(bold);
    f.setItalic(italic);
    f.setHintingPreference(QFont::PreferNoHinting);
    // NoFontMerging keeps missing glyphs from being drawn from another family, so the check in
    // fontsAvailable stays meaningful for the glyphs that are drawn.
    f.setStyleStrategy(QFont::StyleStrategy(QFont::NoFontMerging | QFont::PreferOutline));
    return f;
}

bool fontsAvailable()
{
    bool ok = true;
    for (Face face : {Face::Serif, Face::Sans, Face::Comic}) {
        const QFont f = font(face, 20);
        // The family the font system actually resolved is compared with the one requested. All
        // three faces are checked without stopping early, so every missing family is reported.
        if (QFontInfo(f).family() != family(face)) {
            std::fprintf(stderr, "mkpictures: font family \"%s\" is not installed\n", qPrintable(family(face)));
            ok = false;
        }
    }
    return ok;
}

QPainterPath textPath(const QString &text, const QFont &f, const QRectF &box, Qt::Alignment align)
{
    QPainterPath path;
    // The text is laid at the origin on its baseline, and the bounds of its ink are measured
    // before the path is moved into place.
    path.addText(0, 0, f, text);
    const QRectF ink = path.boundingRect();
    // horizontal placement by the ink, vertical by the ink as well (capitals sit centred)
    double x = box.left() - ink.left();
    // Left alignment is the default. HCenter is tested first, so it wins over Right. Example: box
    // 0..100 with ink from 1 to 41 gives x = 50 - 21 = 29, and the ink then spans 30..70.
    if (align & Qt::AlignHCenter)
        x = box.center().x() - ink.center().x();
    else if (align & Qt::AlignRight)
        x = box.right() - ink.right();
    // Vertical placement is centred unless Top or Bottom is set. Because it follows the ink rather
    // than the font's ascent, capitals sit visually centred.
    double y = box.center().y() - ink.center().y();
    if (align & Qt::AlignTop)
        y = box.top() - ink.top();
    else if (align & Qt::AlignBottom)
        y = box.bottom() - ink.bottom();
    path.translate(x, y);
    return path;
}

void letter(QPainter &p, const QString &text, const QFont &f, const QRectF &box, const QBrush &fill,
            const QColor &outline, double outlineWidth, Qt::Alignment align, double shadow)
{
    // The shadow, the outline and the fill are painted in that order, each over the last.
    const QPainterPath path = textPath(text, f, box, align);
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    if (shadow > 0) {
        // The stroke is twice outlineWidth because half of it falls inside the glyphs and is
        // covered by the fill drawn last. What shows is a ring outlineWidth wide outside the
        // letters.
        p.setPen(QPen(QColor(0, 0, 0, 110), outlineWidth * 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(QColor(0, 0, 0, 110));
        p.drawPath(path.translated(shadow, shadow));
    }
    // With a width of 0 no outline is drawn, whatever outline colour is passed.
    if (outlineWidth > 0) {
        p.setPen(QPen(outline, outlineWidth * 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(outline);
        p.drawPath(path);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawPath(path);
    p.restore();
}

void plainText(QPainter &p, const QString &text, const QFont &f, const QRectF &box, const QColor &c,
               int flags)
{
    // Unlike letter, the layout here follows the font metrics and the flags of QPainter::drawText,
    // so word wrap and vertical alignment work as in a widget.
    p.save();
    p.setFont(f);
    p.setPen(c);
    p.drawText(box, flags, text);
    p.restore();
}

QLinearGradient verticalGradient(const QRectF &rect, const QColor &top, const QColor &bottom)
{
    // The stops are tied to rect's actual coordinates, so a shape filled with this brush elsewhere
    // on the page shows a different slice of the gradient.
    QLinearGradient g(rect.topLeft(), rect.bottomLeft());
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    return g;
}

QLinearGradient metalGradient(const QRectF &box, const QColor &base)
{
    QLinearGradient g(box.topLeft(), box.bottomLeft());
    // The close stops at 0.45 and 0.55 give a sharp bright-to-base step across the middle, which
    // reads as a metallic sheen.
    g.setColorAt(0.0, lighter(base, 0.65));
    g.setColorAt(0.45, lighter(base, 0.15));
    g.setColorAt(0.55, base);
    g.setColorAt(1.0, darker(base, 0.35));
    return g;
}

QPainterPath diamond(const QPointF &c, double rx, double ry)
{
    QPainterPath d;
    d.moveTo(c + QPointF(0, -ry));
    d.lineTo(c + QPointF(rx, 0));
    d.lineTo(c + QPointF(0, ry));
    d.lineTo(c + QPointF(-rx, 0));
    d.closeSubpath();
    return d;
}

void bead(QPainter &p, const QPointF &c, double r, const QColor &colour)
{
    // The gradient's centre is moved up and left by 0.35 r and its radius is 1.4 r, so the
    // highlight sits at the upper left and the rim falls into shadow.
    QRadialGradient g(c + QPointF(-r * 0.35, -r * 0.35), r * 1.4);
    g.setColorAt(0.0, lighter(colour, 0.6));
    g.setColorAt(0.5, colour);
    g.setColorAt(1.0, darker(colour, 0.45));
    // No save or restore is done here, so the caller is left with no pen and this gradient as the
    // brush.
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(c, r, r);
}

void beadBand(QPainter &p, const QRectF &band, double beadSize, const QVector<QColor> &pattern, bool vertical)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    const double len = vertical ? band.height() : band.width();
    // The count is rounded down and then the step is stretched so the beads fill the band exactly.
    // Example: a length of 10 with bead size 3 gives 3 beads of 3.33 each. A band shorter than one
    // bead still gets one bead.
    const int n = qMax(1, int(len / beadSize));
    const double step = len / n;
    for (int i = 0; i < n; ++i) {
        // The pattern repeats cyclically and must not be empty, since its size is the modulus.
        const QColor c = pattern[i % pattern.size()];
        QRectF r = vertical ? QRectF(band.left(), band.top() + i * step, band.width(), step)
                            : QRectF(band.left() + i * step, band.top(), step, band.height());
        // The shading runs across the band's short side: top to bottom on a horizontal band, left
        // to right on a vertical one.
        QLinearGradient g(vertical ? r.topLeft() : r.topLeft(), vertical ? r.topRight() : r.bottomLeft());
        g.setColorAt(0, lighter(c, 0.35));
        g.setColorAt(0.5, c);
        g.setColorAt(1, darker(c, 0.35));
        p.setPen(QPen(darker(c, 0.55), qMax(0.4, step * 0.08)));
        p.setBrush(g);
        // Each bead is inset by 6 percent of the step on every side, which leaves dark gaps
        // between beads, and its corners are rounded by 30 percent of the step.
        p.drawRoundedRect(r.adjusted(step * 0.06, step * 0.06, -step * 0.06, -step * 0.06), step * 0.3, step * 0.3);
    }
    p.restore();
}

void triangleBand(QPainter &p, const QRectF &band, const QColor &ground, const QColor &a, const QColor &b,
                  double step)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    // The clip cuts the last triangles, which run past the right edge. It intersects any clip the
    // caller has already set.
    p.setClipRect(band, Qt::IntersectClip);
    p.fillRect(band, ground);
    // One triangle is added beyond the rounded-up count so the right end is always covered.
    // Example: a width of 639 with step 8 gives ceil(79.9) + 1 = 81 triangles, the last starting
    // at x 640 and clipped away.
    const int n = int(std::ceil(band.width() / step)) + 1;
    for (int i = 0; i < n; ++i) {
        const double x = band.left() + i * step;
        QPainterPath t;
        // Even triangles stand on the bottom edge in colour a, odd ones hang from the top in
        // colour b, and each apex stops 15 percent short of the opposite edge.
        if (i % 2 == 0) {
            t.moveTo(x, band.bottom());
            t.lineTo(x + step / 2, band.top() + band.height() * 0.15);
            t.lineTo(x + step, band.bottom());
        } else {
            t.moveTo(x, band.top());
            t.lineTo(x + step / 2, band.bottom() - band.height() * 0.15);
            t.lineTo(x + step, band.top());
        }
        t.closeSubpath();
        p.setPen(Qt::NoPen);
        p.setBrush(i % 2 == 0 ? a : b);
        p.drawPath(t);
    }
    p.setPen(QPen(darker(ground, 0.5), qMax(0.5, band.height() * 0.08)));
    p.setBrush(Qt::NoBrush);
    p.drawLine(band.topLeft(), band.topRight());
    p.drawLine(band.bottomLeft(), band.bottomRight());
    p.restore();
}

void rosette(QPainter &p, const QPointF &c, double r, const QVector<QColor> &rings)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    // value(0, kBeadBlack) means an empty ring list still gets a dark rim pen, although the disc
    // brush then comes from a default colour.
    p.setPen(QPen(darker(rings.value(0, kBeadBlack), 0.5), r * 0.08));
    p.setBrush(rings.value(0));
    p.drawEllipse(c, r, r);
    const int n = rings.size();
    for (int k = 0; k < n; ++k) {
        // This is the radius of the middle of ring k's band, measured in from the rim. Example: r
        // 16 with 6 rings puts ring 0 at 16 - 1.33 = 14.67.
        const double rr = r * (1.0 - double(k) / n) - r / n / 2;
        const double br = qMax(0.35, r / n * 0.42);
        // This is how many beads of diameter 2.1 br fit around the ring. Example: rr 14.67 and br
        // 1.12 give int(92.15 / 2.35) = 39.
        const int beads = qMax(1, int(2 * M_PI * rr / (br * 2.1)));
        // The innermost ring's rr is 0.5 r/n against a br of 0.42 r/n, so this single enlarged
        // centre bead appears only when the 0.35 floor lifts br above rr.
        if (rr < br) {
            bead(p, c, br * 1.2, rings[k]);
            continue;
        }
        for (int i = 0; i < beads; ++i) {
            const double a = 2 * M_PI * i / beads;
            bead(p, c + QPointF(std::cos(a) * rr, std::sin(a) * rr), br, rings[k]);
        }
    }
    p.restore();
}

void feather(QPainter &p, const QPointF &base, double angleDeg, double length, double width, const QColor &body,
             const QColor &tip, const QColor &fluff, double tipShare)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.translate(base);
    // The vane is built along negative y from the origin, so angle 0 points up and positive angles
    // turn it clockwise in Qt's y-down space.
    p.rotate(angleDeg);
    const double L = length, w = width / 2;
    QPainterPath vane;
    vane.moveTo(-w * 0.35, 0);
    vane.cubicTo(-w * 1.1, -L * 0.3, -w * 1.05, -L * 0.82, 0, -L);
    vane.cubicTo(w * 1.05, -L * 0.82, w * 1.1, -L * 0.3, w * 0.35, 0);
    vane.closeSubpath();
    QLinearGradient g(QPointF(-w, 0), QPointF(w, 0));
    g.setColorAt(0, darker(body, 0.12));
    g.setColorAt(0.45, lighter(body, 0.3));
    g.setColorAt(1, darker(body, 0.2));
    p.setPen(QPen(darker(body, 0.55), qMax(0.3, width * 0.06)));
    p.setBrush(g);
    p.drawPath(vane);
    // the dark tip
    if (tipShare > 0) {
        p.save();
        // The clip runs from above the tip down to y = -L(1 - tipShare). Example: a tipShare of
        // 0.33 recolours the top 33 percent of the length.
        p.setClipRect(QRectF(-w * 2, -L * 1.1, w * 4, L * 1.1 - L * (1.0 - tipShare)));
        QLinearGradient tg(QPointF(-w, 0), QPointF(w, 0));
        tg.setColorAt(0, darker(tip, 0.2));
        tg.setColorAt(0.45, lighter(tip, 0.2));
        tg.setColorAt(1, darker(tip, 0.3));
        p.setPen(Qt::NoPen);
        p.setBrush(tg);
        p.drawPath(vane);
        p.restore();
    }
    // vane barbs
    p.setPen(QPen(QColor(0, 0, 0, 45), qMax(0.25, width * 0.04)));
    for (int i = 1; i < 6; ++i) {
        // Five barb pairs sit from 28 to 80 percent of the length. The right-hand barb starts 5
        // percent higher than the left, which staggers them.
        const double y = -L * (0.15 + 0.13 * i);
        p.drawLine(QPointF(0, y), QPointF(-w * 0.8, y + L * 0.06));
        p.drawLine(QPointF(0, y - L * 0.05), QPointF(w * 0.8, y + L * 0.01));
    }
    // quill
    p.setPen(QPen(lighter(body, 0.5), qMax(0.35, width * 0.08), Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(0, L * 0.05), QPointF(0, -L * 0.92));
    // fluff at the base
    if (fluff.isValid() && fluff.alpha() > 0) {
        // Runs only for a valid, non-transparent fluff colour, so passing QColor() leaves the base
        // bare.
        p.setPen(Qt::NoPen);
        p.setBrush(fluff);
        p.drawEllipse(QPointF(0, -L * 0.06), w * 0.7, L * 0.09);
        p.setBrush(lighter(fluff, 0.4));
        p.drawEllipse(QPointF(-w * 0.2, -L * 0.08), w * 0.3, L * 0.05);
    }
    p.restore();
}

void bevel(QPainter &p, const QRectF &rect, double width, const QColor &base, bool sunken)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    const QColor hi = lighter(base, 0.5), lo = darker(base, 0.5);
    // sunken swaps the light and dark sides, turning a raised frame into an inset one.
    const QColor tl = sunken ? lo : hi, br = sunken ? hi : lo;
    const QRectF o = rect, i = rect.adjusted(width, width, -width, -width);
    // The top path is the L-shaped band along the top and left edges, mitred at the top-right and
    // bottom-left corners. The bottom path fills the rest of the frame, and the middle of rect
    // stays untouched.
    QPainterPath top;
    top.moveTo(o.topLeft());
    top.lineTo(o.topRight());
    top.lineTo(i.topRight());
    top.lineTo(i.topLeft());
    top.lineTo(i.bottomLeft());
    top.lineTo(o.bottomLeft());
    top.closeSubpath();
    QPainterPath bottom;
    bottom.moveTo(o.bottomRight());
    bottom.lineTo(o.bottomLeft());
    bottom.lineTo(i.bottomLeft());
    bottom.lineTo(i.bottomRight());
    bottom.lineTo(i.topRight());
    bottom.lineTo(o.topRight());
    bottom.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(tl);
    p.drawPath(top);
    p.setBrush(br);
    p.drawPath(bottom);
    p.restore();
}

void plaque(QPainter &p, const QRectF &rect, double radius, const QColor &base, const QColor &rim)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    QLinearGradient g(rect.topLeft(), rect.bottomLeft());
    g.setColorAt(0.0, lighter(base, 0.45));
    g.setColorAt(0.48, lighter(base, 0.08));
    g.setColorAt(0.52, base);
    g.setColorAt(1.0, darker(base, 0.35));
    p.setPen(QPen(rim, 1.5));
    p.setBrush(g);
    // The 1.5 pen is centred on a rect inset by 0.75, so the stroke's outer edge lands exactly on
    // rect's edge.
    p.drawRoundedRect(rect.adjusted(0.75, 0.75, -0.75, -0.75), radius, radius);
    p.setPen(QPen(QColor(255, 255, 255, 90), 1.0));
    p.setBrush(Qt::NoBrush);
    // The inner highlight's radius is reduced by the 2.5 inset minus a little, and floored at 0 so
    // small radii stay valid.
    p.drawRoundedRect(rect.adjusted(2.5, 2.5, -2.5, -2.5), qMax(0.0, radius - 2), qMax(0.0, radius - 2));
    p.restore();
}

void grain(QPainter &p, const QRectF &rect, std::uint32_t seed, int count, int alpha)
{
    p.save();
    // Antialiasing is switched off so each speck lands on a single pixel instead of smearing over
    // four.
    p.setRenderHint(QPainter::Antialiasing, false);
    Rng rng(seed);
    for (int i = 0; i < count; ++i) {
        const double x = rng.real(rect.left(), rect.right());
        const double y = rng.real(rect.top(), rect.bottom());
        // The lowest bit of the next number picks a warm light or a black speck. Each speck takes
        // three draws (x, y, light), so changing the count changes nothing before it.
        const bool light = rng.next() & 1;
        p.setPen(light ? QColor(255, 240, 210, alpha) : QColor(0, 0, 0, alpha));
        p.drawPoint(QPointF(x, y));
    }
    p.restore();
}

void starField(QPainter &p, const QRectF &area, std::uint32_t seed, int count, int alphaLo, int alphaHi,
               double radius)
{
    // Each star draws alpha, then x, then y from the generator. Reordering these calls would move
    // every star.
    Rng rng(seed);
    // No save or restore is done here, so the caller is left with no pen and the last star's
    // brush.
    p.setPen(Qt::NoPen);
    for (int i = 0; i < count; ++i) {
        p.setBrush(QColor(255, 250, 220, rng.range(alphaLo, alphaHi)));
        p.drawEllipse(QPointF(rng.real(area.left(), area.right()), rng.real(area.top(), area.bottom())), radius,
                      radius);
    }
}

void toUnitBox(QPainter &p, const QRectF &rect)
{
    p.translate(rect.topLeft());
    // The translate and scale add to the painter's current transform, so callers save before this
    // call and restore after. Example: rect (10, 20, 50, 200) maps (100, 100) to (60, 220).
    p.scale(rect.width() / 100.0, rect.height() / 100.0);
}

} // namespace art
