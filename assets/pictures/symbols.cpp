/*
 * Paints each reel symbol with QPainter into a given rectangle. drawSymbol clips to the rectangle,
 * lays the cream cell ground where the symbol doesn't cover its whole square, calls toUnitBox, and
 * passes the symbol to one painter; every painter then draws in coordinates from 0 to 100. Several
 * helpers (circleFrame, portraitBackdrop) return with the painter saved and clipped, so the
 * painter that calls them must end with the matching restore, directly or through circleFrameRim.
 * The scatter takes a frame 0..14 that darkens the sky and grows the fire. The wild takes a
 * variant that picks a coloured, rayed ground or none. Scattered details use Rng seeded with fixed
 * numbers or with the frame number.
 */
#include "symbols.h"
#include "art.h"
#include "spin/geometry.h"

#include <QLinearGradient>
#include <QRadialGradient>
#include <QtMath>

using namespace art;

namespace {

// Converts a compass bearing to a point at distance r from c, with y growing downwards. For
// example, polar((50,50), 10, 90) gives (60,50) and polar((50,50), 10, 180) gives (50,60).
QPointF polar(const QPointF &c, double r, double angleDeg)  // 0 = up, clockwise
{
    const double a = qDegreesToRadians(angleDeg);
    return c + QPointF(std::sin(a) * r, -std::cos(a) * r);
}

// ---------------------------------------------------------------- letters J, Q, K
void drawLetterSymbol(QPainter &p, const QString &ch, const QColor &base, const QColor &accent)
{
    // a beadwork strip runs behind the letter
    p.save();
    // The opacity lies inside save/restore so that only the triangle strip is faded and the letter
    // stays fully opaque.
    p.setOpacity(0.9);
    triangleBand(p, QRectF(4, 60, 92, 13), darker(base, 0.55), accent, kBeadWhite, 11.5);
    p.restore();
    // The two thin bead rows edge the 13-high strip at y 57 and y 73, so the strip sits between
    // them.
    beadBand(p, QRectF(4, 57, 92, 3), 3, {kBeadWhite, kBeadBlack});
    beadBand(p, QRectF(4, 73, 92, 3), 3, {kBeadWhite, kBeadBlack});
    // a small feather tied at each end of the strip
    for (int side = -1; side <= 1; side += 2) {
        // side is -1 or +1, which puts the knots at x 7 and x 93, the two ends of the 92-wide
        // strip.
        const QPointF knot(50 + side * 43, 76);
        // The feathers point down and lean 12° outwards to each side. The bead drawn after the
        // feather covers the knot.
        feather(p, knot + QPointF(0, 1.5), 180 - side * 12, 20, 6.5, kBeadWhite, QColor(40, 30, 26), QColor(), 0.3);
        bead(p, knot + QPointF(0, 1.5), 1.8, accent);
    }

    const QFont f = font(Face::Serif, 92, true);
    const QRectF box(12, 8, 76, 86);
    // The letter gets two passes over the same font and box; the second, with the gradient brush,
    // lies on top of the first.
    letter(p, ch, f, box, QBrush(QColor(0, 0, 0, 0)), QColor(40, 22, 10), 4.2, Qt::AlignCenter, 2.5);
    QLinearGradient g = metalGradient(box, base);
    letter(p, ch, f, box, QBrush(g), lighter(base, 0.75), 1.3);
    // inner shine down the left side of each stroke
    p.save();
    // Clipping to the letter's own outline keeps the shine and the diamond lines inside the
    // strokes. The restore below removes both the clip and the thin pen.
    p.setClipPath(textPath(ch, f, box));
    QLinearGradient shine(QPointF(0, 8), QPointF(100, 92));
    shine.setColorAt(0.0, QColor(255, 255, 255, 120));
    shine.setColorAt(0.35, QColor(255, 255, 255, 0));
    p.fillRect(QRectF(0, 0, 100, 100), shine);
    // a fine diamond pattern on the letter face
    p.setPen(QPen(QColor(255, 255, 255, 55), 0.8));
    // The lines cross the whole 100 box diagonally every 9 units. Starting at i = -10 (x = -90)
    // makes sure the lower-left corner is covered as well.
    for (int i = -10; i < 12; ++i) {
        p.drawLine(QPointF(i * 9, 0), QPointF(i * 9 + 100, 100));
        p.drawLine(QPointF(i * 9 + 100, 0), QPointF(i * 9, 100));
    }
    p.restore();
}

// ---------------------------------------------------------------- headdress (war bonnet)
void drawBonnetFan(QPainter &p, const QPointF &centre, double radius, double length, double spread, int count,
                   double width)
{
    // outer feathers first so the centre ones lie on top
    QVector<int> order;
    // The feather indices are sorted by distance from the middle, largest first. With count 15 the
    // middle is 7, so 0 and 14 are drawn first and 7 last, on top.
    for (int i = 0; i < count; ++i)
        order.append(i);
    std::sort(order.begin(), order.end(), [count](int a, int b) {
        return std::abs(a - (count - 1) / 2.0) > std::abs(b - (count - 1) / 2.0);
    });
    for (int i : order) {
        // t runs from 0 to 1 across the fan; the count == 1 case avoids a division by zero and
        // puts a lone feather straight up.
        const double t = count == 1 ? 0.5 : double(i) / (count - 1);
        const double ang = -spread + 2 * spread * t;
        // The outermost feathers are 12% shorter than the middle one. With length 50, t = 0 gives
        // |t-0.5|*2 = 1, so len = 44, while t = 0.5 gives 50.
        const double len = length * (1.0 - 0.12 * std::abs(t - 0.5) * 2);
        const QPointF base = polar(centre, radius, ang);
        feather(p, base, ang, len, width, kBeadWhite, QColor(34, 26, 24), kBeadRed, 0.3);
        // a red tuft of horsehair at the tip
        const QPointF tip = polar(centre, radius + len, ang);
        p.setPen(QPen(kBeadRed, width * 0.12, Qt::SolidLine, Qt::RoundCap));
        // The tuft leaves the tip bent 25° clockwise from the feather's own bearing, at half the
        // feather's width.
        p.drawLine(tip, polar(tip, width * 0.5, ang + 25));
    }
}

void drawHeaddress(QPainter &p)
{
    const QPointF c(50, 80);
    // the red felt cap inside the bonnet
    QRadialGradient cap(c, 30);
    cap.setColorAt(0, QColor(170, 30, 30));
    cap.setColorAt(1, QColor(90, 12, 16));
    p.setPen(Qt::NoPen);
    p.setBrush(cap);
    p.drawEllipse(c, 27, 24);

    // The fan spans 76° each side of straight up from the cap centre. Its 15 feathers start 19 out
    // from (50,80) and reach up to 50 beyond that.
    drawBonnetFan(p, c, 19, 50, 76, 15, 10.5);

    // the beaded browband, an arch across the front
    QPainterPath band;
    // The band is two parallel cubics 10 apart, from (15,86) to (85,86) on top and back along a
    // curve 10 lower. This makes an arch whose middle rises about 15 above its ends.
    band.moveTo(15, 86);
    band.cubicTo(22, 64, 78, 64, 85, 86);
    band.lineTo(85, 96);
    band.cubicTo(78, 74, 22, 74, 15, 96);
    band.closeSubpath();
    p.setBrush(kBeadWhite);
    p.setPen(QPen(QColor(40, 20, 10), 1.2));
    p.drawPath(band);
    p.save();
    p.setClipPath(band);
    // stepped pattern along the arch
    for (int i = 0; i < 14; ++i) {
        // Fourteen diamonds are spaced evenly along x from 15 to 85. y follows a sine arch, so t =
        // 0 gives y = 91 and t = 0.5 gives 86 - 18 + 5 = 73. The clip trims any part that crosses
        // the band's edges.
        const double t = i / 13.0;
        const double x = 15 + 70 * t;
        const double y = 86 - 18 * std::sin(M_PI * t) + 5;
        // The colours repeat every three diamonds: turquoise, red, blue.
        const QColor col = (i % 3 == 0) ? kTurquoise : (i % 3 == 1 ? kBeadRed : kBeadBlue);
        p.setPen(Qt::NoPen);
        p.setBrush(col);
        QPainterPath d;
        d.moveTo(x, y - 5);
        d.lineTo(x + 2.6, y);
        d.lineTo(x, y + 5);
        d.lineTo(x - 2.6, y);
        d.closeSubpath();
        p.drawPath(d);
    }
    p.restore();

    // trailers: ermine drops and beaded strings below the rosettes
    for (int side = -1; side <= 1; side += 2) {
        const double x = 50 + side * 37;
        for (int k = 0; k < 2; ++k) {
            // This gives two drops per side at 1 unit inward and 3 units outward from x = 50 ± 37.
            // The left pair lands at x 14 and 10, the right pair at x 86 and 90.
            const double xx = x + side * (k * 4 - 1);
            QLinearGradient eg(QPointF(xx - 2, 0), QPointF(xx + 2, 0));
            eg.setColorAt(0, QColor(220, 216, 206));
            eg.setColorAt(0.5, QColor(255, 255, 252));
            eg.setColorAt(1, QColor(200, 196, 186));
            p.setPen(QPen(QColor(120, 110, 100), 0.5));
            p.setBrush(eg);
            p.drawRoundedRect(QRectF(xx - 1.8, 88, 3.6, 11), 1.8, 1.8);
            p.setBrush(kBeadBlack);
            p.drawEllipse(QRectF(xx - 1.2, 97.5, 2.4, 2.5));
        }
    }
    // The rosettes come last so they cover the band's ends and the tops of the trailers.
    rosette(p, QPointF(16, 88), 8, {kTurquoise, kBeadWhite, kBeadRed, kBeadYellow});
    rosette(p, QPointF(84, 88), 8, {kTurquoise, kBeadWhite, kBeadRed, kBeadYellow});
}

// These are declared here because drawWebhoop uses both before their definitions further down.
void portraitBackdrop(QPainter &p, const QColor &inner, const QColor &outer);
void scaleAbout(QPainter &p, const QPointF &c, double s);

// ---------------------------------------------------------------- webhoop
// The dreamcatcher pays with the maiden, so it is drawn as large: a dusk disc filling the
// cell, the hoop across most of it, the feathers hanging to the foot.
void drawWebhoop(QPainter &p)
{
    // portraitBackdrop leaves the painter saved and clipped. The restore at the end of this
    // function closes that save, and it also undoes the scaleAbout below.
    portraitBackdrop(p, QColor(196, 160, 236), QColor(70, 36, 120));
    // Everything after this is drawn 1.2 times larger about (50,38), so the hoop's radius 28
    // covers about 33.6 units of the cell.
    scaleAbout(p, QPointF(50, 38), 1.2);
    const QPointF c(50, 37);
    const double R = 28;
    // a soft turquoise glow behind the hoop
    QRadialGradient glow(c, R + 8);
    glow.setColorAt(0, QColor(120, 220, 210, 150));
    glow.setColorAt(0.75, QColor(60, 170, 170, 90));
    glow.setColorAt(1, QColor(60, 170, 170, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(c, R + 8, R + 8);

    // hanging strings with beads and feathers
    struct Drop { double ang, len, flen; QColor fb, ft; };
    // Each Drop gives a bearing from straight down, the string length, the feather length, and the
    // feather's base and tip colours. The two outer drops mirror each other.
    const Drop drops[3] = {{-38, 8, 30, QColor(236, 224, 200), QColor(110, 66, 34)},
                           {0, 6, 34, kBeadWhite, QColor(40, 30, 28)},
                           {38, 8, 30, QColor(236, 224, 200), QColor(110, 66, 34)}};
    for (const Drop &d : drops) {
        // A bearing of 180 + ang measures from straight down, so the strings hang from the lower
        // part of the hoop.
        const QPointF top = polar(c, R, 180 + d.ang);
        // The string slants back towards the middle. ang -38 moves the lower end 3.04 to the
        // right, and ang 0 hangs straight down.
        const QPointF bot = top + QPointF(d.ang * -0.08, d.len);
        p.setPen(QPen(kLeather, 1.0));
        p.drawLine(top, bot);
        bead(p, bot + QPointF(0, 1), 2.2, kTurquoise);
        bead(p, bot + QPointF(0, 5), 2.0, kBeadRed);
        feather(p, bot + QPointF(0, 6), 180 + d.ang * 0.15, d.flen, 9, d.fb, d.ft, QColor(), 0.28);
    }

    // the web: a spiral pulled in from eight anchors, on a dark ground inside the hoop
    p.setRenderHint(QPainter::Antialiasing, true);
    QRadialGradient inside(c, R);
    inside.setColorAt(0, QColor(30, 110, 116));
    inside.setColorAt(1, QColor(12, 60, 70));
    p.setPen(Qt::NoPen);
    p.setBrush(inside);
    p.drawEllipse(c, R, R);
    QVector<QPointF> pts;
    const int n = 8;
    // There are eight anchors, 45° apart on a circle 2 inside the hoop, starting from straight up.
    for (int i = 0; i < n; ++i)
        pts.append(polar(c, R - 2, i * 360.0 / n));
    p.setPen(QPen(QColor(250, 240, 214), 1.0));
    p.setBrush(Qt::NoBrush);
    QPolygonF poly = pts;
    // Each ring joins every pair of neighbours to a new point. That point is their midpoint,
    // pulled 14% closer to the centre. Each ring therefore turns 22.5° and shrinks. From radius 26
    // the first ring lands at 26·cos 22.5°·0.86 ≈ 20.7.
    for (int ring = 0; ring < 6; ++ring) {
        QPolygonF next;
        for (int i = 0; i < n; ++i) {
            const QPointF a = poly[i], b = poly[(i + 1) % n];
            const QPointF mid = (a + b) / 2;
            const QPointF pulled = c + (mid - c) * 0.86;
            next.append(pulled);
            p.drawLine(a, pulled);
            p.drawLine(pulled, b);
        }
        poly = next;
    }
    // dew beads on the web
    bead(p, c, 3.3, kTurquoise);
    // poly now holds the innermost ring. Indices 1 and 5 lie four steps apart of eight, so these
    // two beads sit opposite each other.
    bead(p, poly[1], 1.5, kBeadRed);
    bead(p, poly[5], 1.5, kBeadRed);

    // the hoop, wrapped in leather
    p.setBrush(Qt::NoBrush);
    // The dark wide stroke is drawn first and the lighter narrower one over it, which leaves a
    // dark edge 1.15 wide on each side of the wrap.
    p.setPen(QPen(QColor(72, 40, 18), 6.5));
    p.drawEllipse(c, R, R);
    QPen wrap(QColor(180, 120, 64), 4.2);
    p.setPen(wrap);
    p.drawEllipse(c, R, R);
    p.setPen(QPen(QColor(90, 50, 22), 1.0));
    // Forty short strokes at 9° steps go all the way round the hoop. Each crosses it from inside
    // to outside, slanted 5°, like wrapping.
    for (int i = 0; i < 40; ++i) {
        const double a = i * 9.0;
        p.drawLine(polar(c, R - 2.3, a), polar(c, R + 2.3, a + 5));
    }
    // side feathers tied at the hoop
    for (int side = -1; side <= 1; side += 2) {
        // side·90 puts these beads on the hoop at the far left and far right, one unit outside its
        // radius.
        const QPointF at = polar(c, R + 1, side * 90.0);
        bead(p, at, 2.4, kCoral);
    }
    p.restore();
}

// ---------------------------------------------------------------- circular frames
// A wooden ring set with beads, round the totem and the skull. Leaves the painter saved and
// clipped to the round picture inside; circleFrameRim ends it.
void circleFrame(QPainter &p, const QColor &ring)
{
    const QPointF c(50, 50);
    // the outer wooden ring
    QRadialGradient rg(c, 48);
    // The gradient stops start at 0.86 of radius 48. The stops cover only the ring from about 41
    // outward, and the inside takes the first stop's colour.
    rg.setColorAt(0.86, darker(ring, 0.2));
    rg.setColorAt(0.92, lighter(ring, 0.35));
    rg.setColorAt(1.0, darker(ring, 0.5));
    p.setPen(QPen(QColor(40, 22, 10), 1.2));
    p.setBrush(rg);
    p.drawEllipse(c, 48, 48);
    // a ring of beads
    const QColor beads[4] = {kTurquoise, kBeadWhite, kCoral, kBeadWhite};
    // The 36 beads sit 10° apart on radius 44.2, and the four colours repeat nine times, so the
    // pattern closes without a seam.
    for (int i = 0; i < 36; ++i)
        bead(p, polar(c, 44.2, i * 10.0), 1.9, beads[i % 4]);
    QPainterPath clip;
    // The clip radius 41 is smaller than the bead ring, so the picture painted inside never covers
    // the beads.
    clip.addEllipse(c, 41, 41);
    // This save is left open on purpose. circleFrameRim's restore closes it, together with any
    // transform the caller sets in between.
    p.save();
    p.setClipPath(clip);
}

// Lifts the clip of circleFrame and draws the inner rim over the picture's edge.
void circleFrameRim(QPainter &p)
{
    // This restore also drops any scaleAbout made after circleFrame, so the rim is drawn at the
    // frame's own size.
    p.restore();
    p.setPen(QPen(QColor(40, 22, 10), 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(50, 50), 41, 41);
}

// Scales what follows by s about the point c.
void scaleAbout(QPainter &p, const QPointF &c, double s)
{
    // Moving c to the origin, scaling, and moving back leaves c fixed while other points move away
    // from it or towards it by s. For example, with c = (50,62) and s = 0.86, (12,19) maps to
    // (17.3,25.0).
    p.translate(c);
    p.scale(s, s);
    p.translate(-c);
}

// ---------------------------------------------------------------- totem
void drawTotem(QPainter &p)
{
    // circleFrame leaves the painter clipped to the disc of radius 41; the sky below is filled
    // over the whole box and the clip trims it.
    circleFrame(p, QColor(150, 92, 46));
    QLinearGradient sky(QPointF(0, 8), QPointF(0, 92));
    sky.setColorAt(0, QColor(70, 170, 200));
    sky.setColorAt(0.7, QColor(180, 225, 220));
    sky.setColorAt(1, QColor(240, 200, 140));
    p.fillRect(QRectF(0, 0, 100, 100), sky);

    // the wings, spread wide
    for (int side = -1; side <= 1; side += 2) {
        p.save();
        // The wing is defined once on the right. For the left copy, x is mirrored to 100 - x, so
        // the right wing at x 58..97 also appears at x 3..42.
        if (side < 0) {
            p.translate(100, 0);
            p.scale(-1, 1);
        }
        QPainterPath wing;
        wing.moveTo(58, 28);
        wing.cubicTo(72, 16, 88, 16, 97, 20);
        wing.lineTo(94, 26);
        wing.lineTo(97, 30);
        wing.lineTo(92, 34);
        wing.lineTo(94, 39);
        wing.lineTo(86, 41);
        wing.lineTo(86, 46);
        wing.lineTo(76, 45);
        wing.cubicTo(68, 44, 62, 44, 58, 46);
        wing.closeSubpath();
        p.setPen(QPen(QColor(24, 16, 12), 1.6));
        p.setBrush(QColor(196, 40, 34));
        p.drawPath(wing);
        // formline feathers
        p.setBrush(QColor(24, 16, 12));
        p.setPen(Qt::NoPen);
        for (int k = 0; k < 4; ++k) {
            // The four feather blocks step right by 8 and down by 1.5, and each is one unit
            // shorter than the last. The turquoise inset is the block shrunk by 1.3 on three sides
            // and by 4 at the bottom.
            QRectF f(63 + k * 8, 28 + k * 1.5, 6, 12 - k);
            p.drawRoundedRect(f, 2.5, 2.5);
            p.setBrush(kTurquoise);
            p.drawRoundedRect(f.adjusted(1.3, 1.3, -1.3, -4), 1.5, 1.5);
            p.setBrush(QColor(24, 16, 12));
        }
        p.setBrush(QColor(250, 240, 220));
        p.drawEllipse(QPointF(66, 24.5), 3, 2);
        p.restore();
    }

    // the pole
    QLinearGradient wood(QPointF(34, 0), QPointF(66, 0));
    wood.setColorAt(0, QColor(110, 62, 30));
    wood.setColorAt(0.35, QColor(196, 130, 74));
    wood.setColorAt(1, QColor(96, 52, 24));
    p.setPen(QPen(QColor(40, 22, 10), 1.4));
    p.setBrush(wood);
    p.drawRect(QRectF(35, 38, 30, 70));

    // the thunderbird's head
    QPainterPath head;
    head.moveTo(37, 40);
    head.cubicTo(35, 24, 42, 12, 50, 12);
    head.cubicTo(58, 12, 65, 24, 63, 40);
    head.closeSubpath();
    p.setBrush(wood);
    p.drawPath(head);
    // hooked beak
    QPainterPath beak;
    beak.moveTo(44, 27);
    beak.cubicTo(46, 36, 54, 36, 56, 27);
    beak.cubicTo(56, 36, 52, 42, 49, 44);
    beak.cubicTo(47, 40, 45, 34, 44, 27);
    beak.closeSubpath();
    p.setBrush(QColor(240, 200, 60));
    p.drawPath(beak);
    // eyes
    for (int side = -1; side <= 1; side += 2) {
        p.setBrush(QColor(24, 16, 12));
        p.drawEllipse(QPointF(50 + side * 6.5, 22), 4.2, 3.2);
        p.setBrush(kBeadWhite);
        // The pen is turned off for the eye's white and pupil and restored to the outline pen at
        // the end of each pass, so the second eye and the crest are outlined.
        p.setPen(Qt::NoPen);
        p.drawEllipse(QPointF(50 + side * 6.5, 22), 2.4, 1.8);
        p.setBrush(QColor(24, 16, 12));
        p.drawEllipse(QPointF(50 + side * 6.5, 22), 1.1, 1.1);
        p.setPen(QPen(QColor(40, 22, 10), 1.4));
    }
    // turquoise crest
    p.setBrush(kTurquoise);
    p.drawRoundedRect(QRectF(44, 13, 12, 4), 2, 2);

    // the carved face below
    auto face = [&p](double top, const QColor &brow, const QColor &mouth) {
        p.setPen(QPen(QColor(24, 16, 12), 1.2));
        p.setBrush(brow);
        p.drawRoundedRect(QRectF(37, top, 26, 4), 2, 2);
        for (int side = -1; side <= 1; side += 2) {
            QPainterPath eye;
            const double x = 50 + side * 6.5, y = top + 9;
            eye.addEllipse(QPointF(x, y), 5, 3.4);
            p.setBrush(QColor(24, 16, 12));
            p.drawPath(eye);
            p.setBrush(kBeadWhite);
            p.setPen(Qt::NoPen);
            p.drawEllipse(QPointF(x, y), 3.0, 1.9);
            p.setBrush(QColor(24, 16, 12));
            p.drawEllipse(QPointF(x, y), 1.3, 1.3);
            p.setPen(QPen(QColor(24, 16, 12), 1.2));
        }
        // nose
        p.setBrush(darker(QColor(196, 130, 74), 0.15));
        QPainterPath nose;
        nose.moveTo(48, top + 10);
        nose.lineTo(46, top + 17);
        nose.lineTo(54, top + 17);
        nose.lineTo(52, top + 10);
        nose.closeSubpath();
        p.drawPath(nose);
        // mouth with teeth
        p.setBrush(mouth);
        p.drawRoundedRect(QRectF(41, top + 19, 18, 6), 3, 3);
        p.setPen(QPen(kBeadWhite, 0.9));
        for (int k = 0; k < 4; ++k)
            p.drawLine(QPointF(45 + k * 3.3, top + 20), QPointF(45 + k * 3.3, top + 24));
    };
    face(47, kTurquoise, QColor(200, 40, 34));
    p.setPen(QPen(QColor(40, 22, 10), 1.0));
    // The line at y 74 separates the first face, whose mouth ends at 72, from the second face,
    // whose brow starts at 76.
    p.drawLine(QPointF(35, 74), QPointF(65, 74));
    face(76, QColor(24, 16, 12), QColor(200, 40, 34));
    // circleFrameRim closes the save that circleFrame left open and draws the rim over the edge of
    // the picture.
    circleFrameRim(p);
}

// ---------------------------------------------------------------- buffalo skull
void drawSkull(QPainter &p)
{
    circleFrame(p, QColor(60, 130, 130));
    QRadialGradient earth(QPointF(50, 60), 50);
    earth.setColorAt(0, QColor(236, 130, 60));
    earth.setColorAt(0.6, QColor(170, 60, 34));
    earth.setColorAt(1, QColor(80, 24, 20));
    p.fillRect(QRectF(0, 0, 100, 100), earth);
    // a sun disc behind
    p.setPen(Qt::NoPen);
    // The disc is half transparent, so the earth gradient shows through it.
    p.setBrush(QColor(250, 200, 90, 120));
    p.drawEllipse(QPointF(50, 40), 30, 30);

    // the skull sits a little smaller and lower so the horns stay inside the frame
    scaleAbout(p, QPointF(50, 62), 0.86);
    // horns, sweeping out and up
    for (int side = -1; side <= 1; side += 2) {
        p.save();
        // The horn is defined on the left. For side > 0 it is mirrored to x → 100 - x, which gives
        // the right horn.
        if (side > 0) {
            p.translate(100, 0);
            p.scale(-1, 1);
        }
        QPainterPath horn;
        horn.moveTo(34, 31);
        horn.cubicTo(22, 34, 12, 32, 12, 19);
        horn.cubicTo(17, 26, 24, 24, 33, 21);
        horn.closeSubpath();
        QLinearGradient hg(QPointF(12, 19), QPointF(34, 28));
        hg.setColorAt(0, QColor(30, 26, 24));
        hg.setColorAt(0.6, QColor(90, 80, 70));
        hg.setColorAt(1, QColor(190, 176, 150));
        p.setPen(QPen(QColor(24, 18, 14), 1.1));
        p.setBrush(hg);
        p.drawPath(horn);
        p.restore();
    }

    // the skull
    QPainterPath skull;
    skull.moveTo(32, 22);
    skull.cubicTo(40, 16, 60, 16, 68, 22);
    skull.cubicTo(74, 28, 76, 36, 75, 44);
    skull.cubicTo(73, 50, 66, 54, 63, 60);
    skull.cubicTo(61, 70, 62, 80, 59, 88);
    skull.cubicTo(56, 92, 44, 92, 41, 88);
    skull.cubicTo(38, 80, 39, 70, 37, 60);
    skull.cubicTo(34, 54, 27, 50, 25, 44);
    skull.cubicTo(24, 36, 26, 28, 32, 22);
    skull.closeSubpath();
    QLinearGradient bone(QPointF(26, 0), QPointF(76, 0));
    bone.setColorAt(0, QColor(200, 188, 160));
    bone.setColorAt(0.4, QColor(250, 244, 228));
    bone.setColorAt(1, QColor(186, 172, 144));
    p.setPen(QPen(QColor(70, 50, 36), 1.3));
    p.setBrush(bone);
    p.drawPath(skull);
    // eye sockets
    for (int side = -1; side <= 1; side += 2) {
        QPainterPath eye;
        const double x = 50 + side * 15;
        // Multiplying every x offset by side mirrors the socket. Both sockets open towards the
        // middle and point their outer ends the same way on each side.
        eye.moveTo(x - 6 * side, 40);
        eye.cubicTo(x - 3 * side, 35, x + 6 * side, 37, x + 6 * side, 43);
        eye.cubicTo(x + 3 * side, 49, x - 4 * side, 48, x - 6 * side, 40);
        eye.closeSubpath();
        p.setBrush(QColor(40, 26, 22));
        p.setPen(Qt::NoPen);
        p.drawPath(eye);
    }
    // nasal ridge and openings
    p.setPen(QPen(QColor(150, 132, 104), 1.0));
    p.drawLine(QPointF(50, 26), QPointF(50, 74));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(50, 32, 26));
    QPainterPath nose;
    nose.moveTo(50, 76);
    nose.cubicTo(45, 78, 44, 86, 47, 88);
    nose.lineTo(53, 88);
    nose.cubicTo(56, 86, 55, 78, 50, 76);
    p.drawPath(nose);
    // painted marks: a red stripe and turquoise dots on the brow
    p.setBrush(kBeadRed);
    p.drawRoundedRect(QRectF(47.5, 22, 5, 14), 2, 2);
    for (int side = -1; side <= 1; side += 2)
        for (int k = 0; k < 3; ++k)
            bead(p, QPointF(50 + side * (8 + k * 4), 28 - k * 0.5), 1.5, kTurquoise);
    // The rim comes after the skull, so it covers the horn tips where they reach the clip's edge.
    circleFrameRim(p);
}

// ---------------------------------------------------------------- portraits
// The sunlit disc behind a portrait. Leaves the painter saved and clipped to the disc and
// the shoulders below it.
void portraitBackdrop(QPainter &p, const QColor &inner, const QColor &outer)
{
    // The gradient is centred a little above the disc's centre, at y 46 against 50, so the bright
    // part sits higher.
    QRadialGradient g(QPointF(50, 46), 46);
    g.setColorAt(0, inner);
    g.setColorAt(1, outer);
    p.setPen(QPen(darker(outer, 0.4), 1.2));
    p.setBrush(g);
    p.drawEllipse(QPointF(50, 50), 46, 46);
    QPainterPath clip;
    clip.addEllipse(QPointF(50, 50), 46, 46);
    QPainterPath below;
    // The strip from y 70 to the bottom is added to the clip so the shoulders can spread past the
    // disc to the full width of the cell.
    below.addRect(QRectF(0, 70, 100, 30));
    // This save is left open on purpose. The caller must restore it, and that restore also undoes
    // any transform the caller added after this call.
    p.save();
    p.setClipPath(clip.united(below));
}

// The garment over a portrait's shoulders, mirrored about the middle: the hem starts at
// hemX on the bottom edge, the shoulder curves in past y shoulderY to the neckline at
// (neckX, neckY). Shaded from top at the neckline to bottom at the foot; returns the outline.
QPainterPath drawShoulders(QPainter &p, double hemX, double shoulderY, double neckX, double neckY,
                           const QColor &top, const QColor &bottom, const QColor &line)
{
    QPainterPath cloth;
    // The hem starts at y 101, just below the box, so the cloth leaves no gap at the bottom edge.
    cloth.moveTo(hemX, 101);
    cloth.cubicTo(hemX + 2, 84, 28, shoulderY, neckX, neckY);
    // The right half repeats the left curve mirrored to 100 - x. With hemX 12 and neckX 40, the
    // hem spans 12..88 and the neckline 40..60.
    cloth.lineTo(100 - neckX, neckY);
    cloth.cubicTo(72, shoulderY, 100 - hemX - 2, 84, 100 - hemX, 101);
    cloth.closeSubpath();
    QLinearGradient g(QPointF(0, neckY), QPointF(0, 100));
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    p.setPen(QPen(line, 1.0));
    p.setBrush(g);
    p.drawPath(cloth);
    return cloth;
}

void drawFaceFeatures(QPainter &p, const QPointF &c, const QColor &skin, bool woman)
{
    // The nose line and the man's cheek lines use this darker skin tone rather than a fixed
    // colour, so they suit each skin.
    const QColor line = darker(skin, 0.62);
    // brows
    p.setPen(QPen(QColor(30, 20, 16), woman ? 1.1 : 1.6, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    for (int side = -1; side <= 1; side += 2) {
        QPainterPath brow;
        brow.moveTo(c + QPointF(side * 2.2, -5.5));
        // The woman's brow peaks higher (-8 against -7) and ends a little higher (-6 against
        // -6.5), with a thinner pen.
        brow.quadTo(c + QPointF(side * 6, woman ? -8 : -7), c + QPointF(side * 10, woman ? -6 : -6.5));
        p.drawPath(brow);
    }
    // eyes
    for (int side = -1; side <= 1; side += 2) {
        const QPointF e = c + QPointF(side * 5.8, -2.6);
        QPainterPath eye;
        eye.moveTo(e + QPointF(-3, 0));
        eye.quadTo(e + QPointF(0, -2.2), e + QPointF(3, 0));
        eye.quadTo(e + QPointF(0, 1.6), e + QPointF(-3, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(248, 240, 228));
        p.drawPath(eye);
        p.setBrush(QColor(40, 24, 16));
        // The pupil is set 0.2 above the eye's middle, and the white glint sits up and to the
        // right of it.
        p.drawEllipse(e + QPointF(0, -0.2), 1.4, 1.4);
        p.setBrush(QColor(255, 255, 255, 200));
        p.drawEllipse(e + QPointF(0.5, -0.7), 0.45, 0.45);
        p.setPen(QPen(QColor(30, 18, 14), woman ? 0.9 : 0.7));
        p.setBrush(Qt::NoBrush);
        QPainterPath lid;
        lid.moveTo(e + QPointF(-3.2, 0.2));
        lid.quadTo(e + QPointF(0, -2.5), e + QPointF(3.2, 0.2));
        p.drawPath(lid);
    }
    // nose
    p.setPen(QPen(line, 0.9, Qt::SolidLine, Qt::RoundCap));
    QPainterPath nose;
    nose.moveTo(c + QPointF(-0.8, -1));
    // The nose is one open line from the bridge down to the left nostril and round to the right.
    // With no brush set, nothing is filled.
    nose.quadTo(c + QPointF(-2.2, 5.5), c + QPointF(-2.6, 6.5));
    nose.quadTo(c + QPointF(0, 8.2), c + QPointF(2.6, 6.8));
    p.drawPath(nose);
    // mouth
    if (woman) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(176, 64, 60));
        QPainterPath lips;
        lips.moveTo(c + QPointF(-3.6, 11));
        lips.quadTo(c + QPointF(0, 9.4), c + QPointF(3.6, 11));
        lips.quadTo(c + QPointF(0, 13.6), c + QPointF(-3.6, 11));
        p.drawPath(lips);
        // cheeks
        p.setBrush(QColor(220, 110, 90, 60));
        p.drawEllipse(c + QPointF(-7.5, 5), 3, 2);
        p.drawEllipse(c + QPointF(7.5, 5), 3, 2);
    } else {
        p.setPen(QPen(darker(skin, 0.55), 1.1, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(c + QPointF(-3.8, 11), c + QPointF(3.8, 11));
        p.setPen(QPen(darker(skin, 0.3), 0.6));
        p.drawLine(c + QPointF(-6.5, 5), c + QPointF(-5, 10));
        p.drawLine(c + QPointF(6.5, 5), c + QPointF(5, 10));
    }
}

QPainterPath faceOval(const QPointF &c, double w, double h, double chin)
{
    QPainterPath face;
    face.moveTo(c + QPointF(0, -h));
    // The outline is four cubics from the top point, clockwise. w is the half-width and h the
    // half-height. chin sets how far the bottom control points reach: 0.5 gives a broader jaw than
    // 0.35.
    face.cubicTo(c + QPointF(w * 1.05, -h), c + QPointF(w * 1.05, h * 0.1), c + QPointF(w * 0.8, h * 0.45));
    face.cubicTo(c + QPointF(w * 0.55, h * 0.85), c + QPointF(w * chin, h), c + QPointF(0, h));
    face.cubicTo(c + QPointF(-w * chin, h), c + QPointF(-w * 0.55, h * 0.85), c + QPointF(-w * 0.8, h * 0.45));
    face.cubicTo(c + QPointF(-w * 1.05, h * 0.1), c + QPointF(-w * 1.05, -h), c + QPointF(0, -h));
    face.closeSubpath();
    return face;
}

// Fields are set by brace lists in drawChief and drawMaiden, in this order. Most are doubles, so
// reordering them would move values silently without a compile error.
struct FaceLook {
    QPointF centre;
    double width, height, chin;  // the oval, as faceOval takes them
    QColor skin;
    // light and shade are the amounts passed to lighter and darker for the gradient's inner and
    // outer stops.
    double glow, light, shade;   // the skin's round gradient: radius, highlight, shadow
    double edge;                 // width of the outline
    double featureDrop;          // the features sit this far below the centre
    bool woman;
};

// A portrait's face: the oval in its skin shading, edged a shade darker, and the features.
void drawFace(QPainter &p, const FaceLook &f)
{
    QPainterPath face = faceOval(f.centre, f.width, f.height, f.chin);
    // The highlight centre sits 3 up and 3 left of the face centre. The skin colour itself sits at
    // 0.7 of the radius.
    QRadialGradient skin(f.centre + QPointF(-3, -3), f.glow);
    skin.setColorAt(0, lighter(f.skin, f.light));
    skin.setColorAt(0.7, f.skin);
    skin.setColorAt(1, darker(f.skin, f.shade));
    p.setPen(QPen(darker(f.skin, 0.5), f.edge));
    p.setBrush(skin);
    p.drawPath(face);
    // featureDrop moves the whole set of features down from the oval's centre. The chief uses 1
    // and the maiden 1.5.
    drawFaceFeatures(p, f.centre + QPointF(0, f.featureDrop), f.skin, f.woman);
}

// The band across a portrait's brow: an arch from x left to 100 - left whose upper edge
// meets the sides at y top and rises 7 in the middle, depth deep. Returns its outline.
QPainterPath drawBrowband(QPainter &p, double left, double top, double depth, double edge, const QColor &fill)
{
    QPainterPath band;
    band.moveTo(left, top);
    // The quadratic's control point lies 7 above the ends. A quadratic reaches half its control's
    // offset at the middle, so the top edge rises 3.5 there.
    band.quadTo(50, top - 7, 100 - left, top);
    band.lineTo(100 - left, top + depth);
    band.quadTo(50, top + depth - 7, left, top + depth);
    band.closeSubpath();
    p.setPen(QPen(QColor(30, 16, 8), edge));
    p.setBrush(fill);
    p.drawPath(band);
    // The outline is returned so callers can clip a pattern to the band, as drawChief does.
    return band;
}

void drawChief(QPainter &p)
{
    // This is the first of the two saves that the two restores near the end of this function
    // close.
    portraitBackdrop(p, QColor(255, 196, 110), QColor(196, 70, 40));
    // the bonnet's halo of feathers
    drawBonnetFan(p, QPointF(50, 48), 17, 30, 105, 17, 8.5);
    // hair and braids
    QPainterPath hair;
    hair.moveTo(50, 30);
    hair.cubicTo(62, 30, 67, 40, 67, 52);
    hair.cubicTo(67, 62, 64, 68, 58, 70);
    hair.lineTo(42, 70);
    hair.cubicTo(36, 68, 33, 62, 33, 52);
    hair.cubicTo(33, 40, 38, 30, 50, 30);
    hair.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(kHair);
    p.drawPath(hair);
    // shoulders: buckskin shirt
    drawShoulders(p, 12, 78, 40, 76, QColor(196, 140, 84), QColor(120, 74, 38), kLeatherDark);
    // beaded shoulder strips with fringe
    for (int side = -1; side <= 1; side += 2) {
        p.save();
        // The bead strips sit at (20,88) and (80,88), tilted 52° towards the shoulders. The fringe
        // is drawn in the same rotated frame and hangs along the strip.
        p.translate(50 + side * 30, 88);
        p.rotate(side * 52);
        beadBand(p, QRectF(-12, -2, 24, 4), 3, {kTurquoise, kBeadWhite, kBeadRed, kBeadWhite});
        p.setPen(QPen(QColor(110, 66, 32), 0.7));
        for (int k = 0; k < 8; ++k)
            p.drawLine(QPointF(-11 + k * 3, 2), QPointF(-11 + k * 3, 6));
        p.restore();
    }
    // neck
    p.setPen(Qt::NoPen);
    p.setBrush(darker(kSkinChief, 0.2));
    p.drawRect(QRectF(44, 62, 12, 16));
    // hairpipe breastplate
    for (int row = 0; row < 5; ++row) {
        // There are five rows from y 80 to 96. On each row the left tube spans x 35..47.5 and the
        // right 52.5..65, and the bead drawn after them fills the gap at x 50. The bead colours
        // alternate red and turquoise from row to row.
        const double y = 80 + row * 4;
        for (int side = -1; side <= 1; side += 2) {
            QLinearGradient tube(QPointF(0, y - 1.4), QPointF(0, y + 1.4));
            tube.setColorAt(0, QColor(255, 252, 240));
            tube.setColorAt(1, QColor(190, 178, 150));
            p.setBrush(tube);
            p.setPen(QPen(QColor(100, 80, 60), 0.4));
            p.drawRoundedRect(QRectF(50 + (side < 0 ? -15 : 2.5), y - 1.4, 12.5, 2.8), 1.4, 1.4);
        }
        bead(p, QPointF(50, y), 1.4, row % 2 ? kTurquoise : kBeadRed);
    }
    // braids wrapped in red cloth on the chest
    for (int side = -1; side <= 1; side += 2) {
        const double x = 50 + side * 19;
        p.setPen(Qt::NoPen);
        p.setBrush(kHair);
        p.drawRoundedRect(QRectF(x - 2.6, 56, 5.2, 40), 2.6, 2.6);
        p.setBrush(kBeadRed);
        p.drawRoundedRect(QRectF(x - 3, 70, 6, 16), 2, 2);
        p.setPen(QPen(kBeadYellow, 0.8));
        p.drawLine(QPointF(x - 3, 74), QPointF(x + 3, 74));
        p.drawLine(QPointF(x - 3, 82), QPointF(x + 3, 82));
    }
    // the head, drawn a little larger than life so the face reads on a small cell
    p.save();
    // The head is enlarged 1.13 about the cell centre. The restore before the final arc ends this
    // scale.
    scaleAbout(p, QPointF(50, 50), 1.13);
    // the face: centre, oval, skin, its shading, edge, feature drop, woman
    drawFace(p, {QPointF(50, 51), 12.5, 16, 0.5, kSkinChief, 20, 0.15, 0.3, 0.8, 1, false});
    // the beaded browband with rosettes at the temples
    const QPainterPath band = drawBrowband(p, 36, 41, 4, 0.8, kBeadWhite);
    p.save();
    p.setClipPath(band);
    // Eight stripes 3.4 apart alternate red and blue. The clip to the band's outline trims their
    // 10-high rectangles to the arch.
    for (int k = 0; k < 8; ++k) {
        p.setPen(Qt::NoPen);
        p.setBrush(k % 2 ? kBeadBlue : kBeadRed);
        p.drawRect(QRectF(37.5 + k * 3.4, 36, 1.8, 10));
    }
    p.restore();
    rosette(p, QPointF(36, 45), 4.2, {kTurquoise, kBeadYellow, kBeadRed});
    rosette(p, QPointF(64, 45), 4.2, {kTurquoise, kBeadYellow, kBeadRed});
    // ermine drops beside the face
    for (int side = -1; side <= 1; side += 2) {
        p.setPen(QPen(QColor(130, 120, 110), 0.4));
        p.setBrush(QColor(250, 248, 240));
        p.drawRoundedRect(QRectF(50 + side * 14 - 1.5, 49, 3, 12), 1.5, 1.5);
        p.setBrush(kBeadBlack);
        p.drawEllipse(QRectF(50 + side * 14 - 1, 59, 2, 2.4));
    }
    // The first restore ends the head's scale and the second ends portraitBackdrop's clip, so the
    // arc is drawn over the full box.
    p.restore();
    p.restore();
    p.setPen(QPen(QColor(60, 20, 10), 1.2));
    p.setBrush(Qt::NoBrush);
    // drawArc takes angles in sixteenths of a degree. This draws 0° to 180°, the upper half of the
    // circle of radius 46 that edges the backdrop disc.
    p.drawArc(QRectF(4, 4, 92, 92), 16 * 0, 16 * 180);
}

void drawMaiden(QPainter &p)
{
    portraitBackdrop(p, QColor(170, 236, 226), QColor(30, 130, 140));
    // the single eagle feather at the back of the head
    feather(p, QPointF(60, 30), 28, 30, 7, kBeadWhite, QColor(40, 30, 26), kBeadRed, 0.35);
    // long hair falling behind the shoulders
    QPainterPath hair;
    hair.moveTo(50, 18);
    hair.cubicTo(66, 18, 68, 32, 67, 48);
    hair.cubicTo(67, 62, 70, 74, 72, 84);
    hair.lineTo(28, 84);
    hair.cubicTo(30, 74, 33, 62, 33, 48);
    hair.cubicTo(32, 32, 34, 18, 50, 18);
    hair.closeSubpath();
    QLinearGradient hg(QPointF(30, 0), QPointF(70, 0));
    hg.setColorAt(0, QColor(20, 16, 20));
    hg.setColorAt(0.5, QColor(56, 44, 52));
    hg.setColorAt(1, QColor(20, 16, 20));
    p.setPen(Qt::NoPen);
    p.setBrush(hg);
    p.drawPath(hair);
    // the beaded cape yoke of the dress
    const QPainterPath yoke =
        drawShoulders(p, 10, 76, 42, 74, QColor(40, 70, 150), QColor(22, 40, 96), QColor(14, 20, 50));
    p.save();
    p.setClipPath(yoke);
    for (int row = 0; row < 3; ++row) {
        const double y = 82 + row * 6;
        const QColor cols[3] = {kBeadWhite, kCoral, kTurquoise};
        // Thirty beads 3.1 apart span x 6 to about 96. Each sags by 0.12 per unit from the middle,
        // so x 6 sits 5.3 lower than x 50. (row + k/3) % 3 gives runs of three beads of a colour,
        // and each row shifts the runs by one colour.
        for (int k = 0; k < 30; ++k) {
            const double x = 6 + k * 3.1;
            bead(p, QPointF(x, y + std::abs(x - 50) * 0.12), 1.2, cols[(row + k / 3) % 3]);
        }
    }
    p.restore();
    // neck
    p.setBrush(darker(kSkinMaiden, 0.18));
    p.drawRect(QRectF(45, 60, 10, 16));
    // necklace
    for (int k = -4; k <= 4; ++k)
        bead(p, QPointF(50 + k * 2.2, 73 + k * k * 0.12), 1.1, k % 2 ? kTurquoise : kCoral);
    // the head, a little larger than life
    p.save();
    // The head is enlarged 1.12 about (50,44), the point near the face centre. The first restore
    // at the end ends this scale, and the second ends portraitBackdrop's clip.
    scaleAbout(p, QPointF(50, 44), 1.12);
    // the face: centre, oval, skin, its shading, edge, feature drop, woman
    drawFace(p, {QPointF(50, 45), 11.5, 15, 0.35, kSkinMaiden, 19, 0.2, 0.25, 0.7, 1.5, true});
    // hair parted in the middle over the forehead
    QPainterPath fringe;
    fringe.moveTo(38, 44);
    fringe.cubicTo(37, 30, 44, 28, 50, 30);
    fringe.cubicTo(56, 28, 63, 30, 62, 44);
    fringe.cubicTo(60, 36, 56, 34, 50, 33);
    fringe.cubicTo(44, 34, 40, 36, 38, 44);
    fringe.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(28, 22, 26));
    p.drawPath(fringe);
    // braids in front, tied with turquoise cloth
    for (int side = -1; side <= 1; side += 2) {
        const double x = 50 + side * 15;
        p.setBrush(QColor(34, 26, 30));
        QPainterPath braid;
        // Each x offset is multiplied by side, so the braid's width grows outward on both sides of
        // the face. The plait strokes follow the same mirroring.
        braid.moveTo(x - 2.5 * side, 44);
        braid.quadTo(x + 2 * side, 60, x, 92);
        braid.lineTo(x + 4.5 * side, 92);
        braid.quadTo(x + 6 * side, 60, x + 2.5 * side, 44);
        braid.closeSubpath();
        p.drawPath(braid);
        p.setPen(QPen(QColor(70, 56, 62), 0.6));
        for (int k = 0; k < 7; ++k)
            p.drawLine(QPointF(x + 0.3 * side, 50 + k * 4), QPointF(x + 3.5 * side, 52 + k * 4));
        p.setPen(Qt::NoPen);
        p.setBrush(kTurquoise);
        // The tie's left edge is shifted differently for each side, so the 5-wide tie sits over a
        // braid that leans outward.
        p.drawRoundedRect(QRectF(x + (side < 0 ? -2.2 : -0.3), 78, 5, 8), 1.5, 1.5);
        // earrings
        bead(p, QPointF(50 + side * 11.8, 49), 1.0, kBeadWhite);
        bead(p, QPointF(50 + side * 11.8, 52), 1.5, kTurquoise);
    }
    // the beaded headband
    drawBrowband(p, 37, 37, 3.5, 0.7, kCoral);
    for (int k = 0; k < 7; ++k) {
        const double x = 39.5 + k * 3.5;
        // The beads follow the band's arch. At x 50 the sine is 1, so y = 34.3, 3.3 above the
        // ends. That is close to the 3.5 rise of a quadratic whose control point lies 7 above.
        const double y = 37.6 - 3.3 * std::sin(M_PI * (x - 37) / 26.0);
        bead(p, QPointF(x, y + 1.2), 1.0, k % 2 ? kBeadWhite : kTurquoise);
    }
    p.restore();
    p.restore();
}

// ---------------------------------------------------------------- moccasins
// One moccasin seen from above, toe up: a soft leather sole-and-upper with a fully beaded
// vamp, the ankle opening with its tongue, and the cuff flaps with fringe and ties.
void drawMoccasin(QPainter &p, const QPointF &at, double angle, double scale, bool left)
{
    // Translate, rotate, then scale. The shoe is defined about its own origin with the toe at y
    // -34, so angle turns it about its centre and scale enlarges it around the same point.
    p.save();
    p.translate(at);
    p.rotate(angle);
    p.scale(scale, scale);
    // cuff flaps folded outward around the ankle, fringed
    for (int side = -1; side <= 1; side += 2) {
        // The flaps are drawn first so the shoe drawn next covers their inner edges. Multiplying
        // by side mirrors the left flap to the right.
        QPainterPath flap;
        flap.moveTo(side * 8, 6);
        flap.cubicTo(side * 16, 8, side * 18, 18, side * 16, 27);
        flap.lineTo(side * 9, 27);
        flap.closeSubpath();
        p.setPen(QPen(kLeatherDark, 0.8));
        p.setBrush(darker(kBuckskin, 0.22));
        p.drawPath(flap);
        p.setPen(QPen(darker(kBuckskin, 0.45), 0.7));
        for (int k = 0; k < 6; ++k) {
            const double y = 11 + k * 3;
            // Six fringe strands run from y 11 to 26. Their start x pulls in slightly towards the
            // ends: k 0 and 5 start 0.625 further in than the middle strands.
            const double x = side * (16.2 - std::abs(k - 2.5) * 0.25);
            p.drawLine(QPointF(x, y), QPointF(x + side * 3.2, y + 1.2));
        }
    }
    // the moccasin
    QPainterPath shoe;
    shoe.moveTo(0, -34);
    shoe.cubicTo(10, -34, 14, -20, 13.5, -6);
    shoe.cubicTo(13, 10, 12, 26, 8, 32);
    shoe.quadTo(0, 37, -8, 32);
    shoe.cubicTo(-12, 26, -13, 10, -13.5, -6);
    shoe.cubicTo(-14, -20, -10, -34, 0, -34);
    shoe.closeSubpath();
    QLinearGradient lg(QPointF(-14, 0), QPointF(14, 0));
    // left swaps which edge of the leather is darker, so the pair is not shaded the same.
    lg.setColorAt(0, left ? darker(kBuckskin, 0.3) : darker(kBuckskin, 0.15));
    lg.setColorAt(0.45, lighter(kBuckskin, 0.25));
    lg.setColorAt(1, left ? darker(kBuckskin, 0.15) : darker(kBuckskin, 0.32));
    p.setPen(QPen(kLeatherDark, 1.1));
    p.setBrush(lg);
    p.drawPath(shoe);
    // puckered seam round the toe
    p.setPen(QPen(darker(kBuckskin, 0.4), 0.6));
    for (int k = 0; k < 9; ++k) {
        // Nine ticks at 20° steps from -80° to +80° fan round the toe about (0,-18). Each runs
        // from an ellipse of radius 12.5 by 14.5 inward to 10.5 by 12.5.
        const double a = qDegreesToRadians(-80.0 + k * 20);
        const QPointF c(0, -18);
        p.drawLine(c + QPointF(std::sin(a) * 12.5, -std::cos(a) * 14.5), c + QPointF(std::sin(a) * 10.5, -std::cos(a) * 12.5));
    }
    // the ankle opening and the tongue
    QRadialGradient opening(QPointF(0, 20), 11);
    opening.setColorAt(0, QColor(150, 98, 58));
    opening.setColorAt(1, QColor(96, 56, 28));
    p.setPen(QPen(kLeatherDark, 0.7));
    p.setBrush(opening);
    p.drawEllipse(QPointF(0, 18), 6.5, 10.5);
    QPainterPath tongue;
    tongue.moveTo(-8, 1);
    tongue.lineTo(8, 1);
    tongue.cubicTo(8, 8, 5, 12, 0, 13);
    tongue.cubicTo(-5, 12, -8, 8, -8, 1);
    tongue.closeSubpath();
    p.setPen(QPen(kLeatherDark, 0.7));
    p.setBrush(kBuckskin);
    p.drawPath(tongue);
    // the fully beaded vamp
    QPainterPath vamp;
    vamp.moveTo(-10, 2);
    vamp.lineTo(-10, -18);
    vamp.cubicTo(-10, -31, 10, -31, 10, -18);
    vamp.lineTo(10, 2);
    vamp.quadTo(0, 4.5, -10, 2);
    vamp.closeSubpath();
    p.setPen(QPen(QColor(30, 20, 40), 0.8));
    p.setBrush(kBeadWhite);
    p.drawPath(vamp);
    p.save();
    // The clip keeps the blue field, the motifs and the bead-row lines inside the white vamp. The
    // white outside the inner field shows as a border.
    p.setClipPath(vamp);
    QPainterPath inner;
    inner.moveTo(-7.2, 0.5);
    inner.lineTo(-7.2, -17);
    inner.cubicTo(-7.2, -27, 7.2, -27, 7.2, -17);
    inner.lineTo(7.2, 0.5);
    inner.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(kBeadBlue);
    p.drawPath(inner);
    // a stepped cross and two triangles in red, yellow and turquoise
    auto filledDiamond = [&p](const QPointF &c, double rx, double ry, const QColor &col) {
        p.setBrush(col);
        p.drawPath(diamond(c, rx, ry));
    };
    // Three diamonds are drawn, each smaller and on top of the last, about the same point. The
    // result is red, then yellow, then green at the centre.
    filledDiamond(QPointF(0, -14), 5.5, 8, kBeadRed);
    filledDiamond(QPointF(0, -14), 3, 4.5, kBeadYellow);
    filledDiamond(QPointF(0, -14), 1.2, 1.8, kBeadGreen);
    for (int side = -1; side <= 1; side += 2) {
        QPainterPath t;
        t.moveTo(side * 7.2, -4);
        t.lineTo(side * 2.5, 0.8);
        t.lineTo(side * 7.2, 0.8);
        t.closeSubpath();
        p.setBrush(kTurquoise);
        p.drawPath(t);
    }
    // the bead rows
    p.setPen(QPen(QColor(0, 0, 0, 40), 0.35));
    for (int k = 0; k < 16; ++k)
        p.drawLine(QPointF(-10, 2 - k * 2), QPointF(10, 2 - k * 2));
    p.restore();
    // ties at the front, hanging outside the opening, with coral beads
    p.setPen(QPen(kLeatherDark, 0.9));
    p.drawLine(QPointF(-7, 3), QPointF(-11, 12));
    p.drawLine(QPointF(7, 3), QPointF(10.5, 13));
    bead(p, QPointF(-11, 13), 1.4, kCoral);
    bead(p, QPointF(10.5, 14), 1.4, kCoral);
    // This restore balances the save at the start, so the next moccasin starts from the caller's
    // untouched transform.
    p.restore();
}

// The moccasins pay above the letters: a beadwork-blue disc gives them the weight of the
// portraits, and the pair fills it.
void drawMoccasins(QPainter &p)
{
    portraitBackdrop(p, QColor(140, 190, 240), QColor(26, 50, 130));
    // a soft shadow under the pair
    QRadialGradient shadow(QPointF(50, 90), 40);
    shadow.setColorAt(0, QColor(90, 50, 20, 90));
    shadow.setColorAt(1, QColor(90, 50, 20, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(shadow);
    p.drawEllipse(QPointF(50, 88), 44, 10);
    // The two shoes mirror each other's tilt (-9° and 9°) and use the same 1.26 scale. The right
    // one sits 2 higher.
    drawMoccasin(p, QPointF(31, 52), -9, 1.26, true);
    drawMoccasin(p, QPointF(69, 50), 9, 1.26, false);
    // This closes the save that portraitBackdrop left open.
    p.restore();
}

// ---------------------------------------------------------------- scatter: the camp at dusk
void drawTeepee(QPainter &p, const QPointF &apex, double h, double w, const QColor &canvas, const QColor &band,
                const QColor &glow, double light)
{
    // apex is the cone's tip. The base corners lie h below it and w/2 to each side.
    const QPointF bl = apex + QPointF(-w / 2, h), br = apex + QPointF(w / 2, h);
    // poles above the smoke flaps
    p.setPen(QPen(QColor(60, 38, 22), qMax(0.6, w * 0.03), Qt::SolidLine, Qt::RoundCap));
    p.drawLine(apex, apex + QPointF(-w * 0.14, -h * 0.22));
    p.drawLine(apex, apex + QPointF(w * 0.12, -h * 0.24));
    p.drawLine(apex, apex + QPointF(-w * 0.02, -h * 0.26));
    QPainterPath cone;
    cone.moveTo(apex);
    cone.lineTo(br);
    // The base bows down to 1.04·h at the middle, so the foot curves like a round lodge seen from
    // the front.
    cone.quadTo(apex.x(), apex.y() + h * 1.04, bl.x(), bl.y());
    cone.closeSubpath();
    QLinearGradient g(bl, br);
    g.setColorAt(0, darker(canvas, 0.35));
    // light brightens the sunlit middle of the canvas from 0.1 to 0.3 as the dusk deepens, as if
    // lit by the fire.
    g.setColorAt(0.5, lighter(canvas, 0.1 + light * 0.2));
    g.setColorAt(1, darker(canvas, 0.45));
    p.setPen(QPen(darker(canvas, 0.6), 0.8));
    p.setBrush(g);
    p.drawPath(cone);
    p.save();
    p.setClipPath(cone);
    // painted band near the foot and a sun near the top
    p.setPen(Qt::NoPen);
    p.setBrush(band);
    // The band lies at 72..82% of the height, the dots at 88%, and the sun at 33%. The clip trims
    // them all to the cone.
    p.drawRect(QRectF(bl.x(), apex.y() + h * 0.72, w, h * 0.1));
    p.setBrush(kBeadYellow);
    for (int k = 0; k < 6; ++k)
        p.drawEllipse(QPointF(bl.x() + w * (0.1 + k * 0.16), apex.y() + h * 0.88), w * 0.025, w * 0.025);
    p.setBrush(darker(band, 0.1));
    p.drawEllipse(apex + QPointF(0, h * 0.33), w * 0.07, w * 0.07);
    p.restore();
    // glowing door
    QPainterPath door;
    door.moveTo(apex + QPointF(-w * 0.1, h));
    // The door is a curved arch 20% of the width across, rising to 62% of the height. It is left
    // open at the bottom and closed along the base.
    door.quadTo(apex + QPointF(0, h * 0.62), apex + QPointF(w * 0.1, h));
    door.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawPath(door);
}

void drawFlames(QPainter &p, const QPointF &base, double size, std::uint32_t seed)
{
    // The seed fixes every random offset, so the same seed always gives the same flames.
    Rng rng(seed);
    QRadialGradient glow(base + QPointF(0, -size * 0.3), size * 1.6);
    glow.setColorAt(0, QColor(255, 200, 80, 150));
    glow.setColorAt(1, QColor(255, 120, 20, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(base + QPointF(0, -size * 0.3), size * 1.6, size * 1.2);
    const QColor layers[3] = {QColor(220, 50, 20), QColor(255, 140, 20), QColor(255, 230, 120)};
    for (int layer = 0; layer < 3; ++layer) {
        // Each layer is 28% smaller than the one below: size, 0.72 size, then 0.44 size. Red is
        // drawn first and yellow last, on top.
        const double s = size * (1.0 - layer * 0.28);
        for (int k = 0; k < 3; ++k) {
            // Three tongues per layer sit at -0.32, 0 and +0.32 of s, each shifted randomly by up
            // to 8% of s. The middle one is the tallest, at 1.25 against 0.85.
            const double dx = (k - 1) * s * 0.32 + rng.real(-0.08, 0.08) * s;
            const double hgt = s * (k == 1 ? 1.25 : 0.85) * rng.real(0.8, 1.15);
            const double lean = rng.real(-0.25, 0.25) * s;
            QPainterPath f;
            const QPointF b = base + QPointF(dx, 0);
            f.moveTo(b + QPointF(-s * 0.3, 0));
            f.cubicTo(b + QPointF(-s * 0.4, -hgt * 0.5), b + QPointF(lean - s * 0.05, -hgt * 0.7),
                      b + QPointF(lean, -hgt));
            f.cubicTo(b + QPointF(lean + s * 0.05, -hgt * 0.6), b + QPointF(s * 0.4, -hgt * 0.4),
                      b + QPointF(s * 0.3, 0));
            f.closeSubpath();
            p.setBrush(layers[layer]);
            p.drawPath(f);
        }
    }
}

// This holds the colours and levels for one scatter frame. stars is the alpha factor for the
// stars, and light runs 0..1 as the dusk deepens.
struct ScatterLook {
    QColor frame, frameAccent, skyTop, skyMid, horizon;
    double stars, light;
};

ScatterLook scatterLook(int frame)
{
    // frames 0..14: the dusk deepens and the fire brightens, the frame colour cycles
    static const QColor frames[5] = {kTurquoise, kCoral, kGold, QColor(150, 80, 190), QColor(60, 140, 220)};
    static const QColor accents[5] = {kCoral, kTurquoise, kBeadRed, kBeadYellow, kBeadWhite};
    // t goes from 0 at frame 0 to 1 at frame 14. For example, frame 7 gives t = 0.5, halfway
    // between the early and late sky colours, and stars = 0.65.
    const double t = frame / 14.0;
    ScatterLook l;
    // The frame colour and its accent cycle with frame % 5, separately from t. Frames 0, 5 and 10
    // share turquoise with coral.
    l.frame = frames[frame % 5];
    l.frameAccent = accents[frame % 5];
    l.skyTop = mix(QColor(40, 60, 140), QColor(12, 14, 48), t);
    l.skyMid = mix(QColor(190, 90, 140), QColor(80, 40, 110), t);
    l.horizon = mix(QColor(255, 170, 80), QColor(230, 90, 60), t);
    l.stars = 0.3 + 0.7 * t;
    l.light = t;
    return l;
}

void drawScatter(QPainter &p, int frame)
{
    // The frame is clamped to 0..14, so t in scatterLook stays within 0..1. A value of 20 draws
    // frame 14.
    frame = qBound(0, frame, 14);
    const ScatterLook look = scatterLook(frame);
    // the square frame: a beaded border
    p.setPen(Qt::NoPen);
    p.setBrush(darker(look.frame, 0.55));
    p.drawRect(QRectF(0, 0, 100, 100));
    QLinearGradient fg(QPointF(0, 0), QPointF(100, 100));
    fg.setColorAt(0, lighter(look.frame, 0.4));
    fg.setColorAt(0.5, look.frame);
    fg.setColorAt(1, darker(look.frame, 0.4));
    p.setBrush(fg);
    p.drawRect(QRectF(1, 1, 98, 98));
    // There are sixteen beads per edge at 3, 9, …, 93 on each of the four sides. Even positions
    // are white and odd ones take the accent. Corners get beads from both the top row and the side
    // column.
    for (int i = 0; i < 16; ++i) {
        const QColor c = (i % 2) ? look.frameAccent : kBeadWhite;
        const double s = 3.0 + i * 6.0;
        bead(p, QPointF(s, 3.4), 1.6, c);
        bead(p, QPointF(s, 96.6), 1.6, c);
        bead(p, QPointF(3.4, s), 1.6, c);
        bead(p, QPointF(96.6, s), 1.6, c);
    }
    const QRectF scene(7, 7, 86, 86);
    p.setPen(QPen(darker(look.frame, 0.6), 1.4));
    p.setBrush(Qt::NoBrush);
    p.drawRect(scene.adjusted(-0.7, -0.7, 0.7, 0.7));
    p.save();
    // The scene is clipped to the inner square, so the sky, mesas, lodges and flames never cover
    // the beaded border.
    p.setClipRect(scene);
    // sky
    QLinearGradient sky(QPointF(0, 7), QPointF(0, 66));
    sky.setColorAt(0, look.skyTop);
    sky.setColorAt(0.6, look.skyMid);
    sky.setColorAt(1, look.horizon);
    p.fillRect(scene, sky);
    // stars and the evening star
    Rng rng(77);
    for (int i = 0; i < 22; ++i) {
        const QPointF s(rng.real(9, 91), rng.real(9, 40));
        const int a = int(255 * look.stars * rng.real(0.4, 1.0));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 250, 220, a));
        p.drawEllipse(s, 0.55, 0.55);
    }
    p.setBrush(QColor(255, 250, 230, 230));
    p.drawEllipse(QPointF(80, 17), 4.2, 4.2);
    // A disc in the sky colour, drawn over the bright one and offset up and right, cuts the
    // evening star down to a crescent.
    p.setBrush(mix(look.skyTop, look.skyMid, 0.3));
    p.drawEllipse(QPointF(82.2, 15.6), 3.8, 3.8);
    // far mesas
    QPainterPath mesa;
    mesa.moveTo(7, 62);
    mesa.lineTo(14, 54);
    mesa.lineTo(30, 54);
    mesa.lineTo(35, 60);
    mesa.lineTo(62, 60);
    mesa.lineTo(68, 50);
    mesa.lineTo(84, 50);
    mesa.lineTo(92, 62);
    mesa.lineTo(93, 70);
    mesa.lineTo(7, 70);
    mesa.closeSubpath();
    p.setBrush(mix(QColor(110, 60, 120), QColor(50, 30, 70), look.light));
    p.drawPath(mesa);
    // the ground
    QLinearGradient ground(QPointF(0, 64), QPointF(0, 93));
    ground.setColorAt(0, mix(QColor(120, 70, 50), QColor(70, 40, 34), look.light));
    ground.setColorAt(1, QColor(40, 22, 16));
    p.fillRect(QRectF(7, 64, 86, 29), ground);
    // the fire's light on the ground
    QRadialGradient pool(QPointF(62, 86), 30);
    // The pool's centre alpha rises from 90 to 170 as light goes from 0 to 1.
    pool.setColorAt(0, QColor(255, 160, 60, int(90 + 80 * look.light)));
    pool.setColorAt(1, QColor(255, 120, 40, 0));
    p.setBrush(pool);
    p.drawEllipse(QPointF(62, 86), 34, 16);
    // the camp: three lodges
    const QColor glow(255, 190, 90);
    // The lodges are drawn from the smallest to the largest. The largest, drawn last, stands in
    // front on the left.
    drawTeepee(p, QPointF(16, 52), 16, 16, QColor(210, 190, 160), kBeadRed, glow, look.light);
    drawTeepee(p, QPointF(72, 44), 29, 28, QColor(226, 206, 170), kTurquoise, glow, look.light);
    drawTeepee(p, QPointF(36, 28), 52, 46, QColor(236, 216, 178), kBeadRed, glow, look.light);
    // the campfire: stones, logs, flames and sparks
    p.setPen(QPen(QColor(50, 30, 20), 0.5));
    for (int k = 0; k < 6; ++k) {
        p.setBrush(QColor(110, 100, 96));
        p.drawEllipse(QPointF(55 + k * 3.4, 89.5 + (k % 2) * 0.6), 2.0, 1.4);
    }
    p.setPen(QPen(QColor(70, 40, 20), 2.4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(56, 89), QPointF(70, 84));
    p.drawLine(QPointF(56, 84), QPointF(70, 89));
    // The flame size grows with the dusk and flickers with sin(frame·1.7). Frame 0 gives 7.5. The
    // seed 100 + frame makes each frame's flames different but repeatable.
    drawFlames(p, QPointF(63, 87), 7.5 + 4.5 * look.light + 1.2 * std::sin(frame * 1.7), 100 + std::uint32_t(frame));
    // The sparks' seed depends on the frame, so they move between frames and rise above the fire
    // between y 60 and 76.
    Rng sparks(300 + std::uint32_t(frame));
    p.setPen(Qt::NoPen);
    for (int k = 0; k < 6; ++k) {
        p.setBrush(QColor(255, 220, 120, 220));
        p.drawEllipse(QPointF(63 + sparks.real(-8, 8), sparks.real(60, 76)), 0.6, 0.6);
    }
    p.restore();
}

// ---------------------------------------------------------------- wild: the beaded medallion
QColor wildGround(int variant)
{
    // Entry 0 is never read by drawWild, because variant 0 skips the coloured ground.
    static const QColor grounds[9] = {QColor(),          QColor(30, 150, 150), QColor(200, 70, 50),
                                      QColor(220, 160, 40), QColor(120, 60, 160), QColor(40, 90, 180),
                                      QColor(60, 150, 70),  QColor(190, 50, 110), QColor(230, 110, 30)};
    // The variant is clamped to 0..8, so a variant above 8 reuses the last colour.
    return grounds[qBound(0, variant, 8)];
}

void drawMedallion(QPainter &p)
{
    const QPointF c(50, 50);
    // leather backing with a fringe of beads
    p.setPen(QPen(QColor(40, 22, 10), 1.2));
    p.setBrush(kLeather);
    p.drawEllipse(c, 46, 46);
    const QColor outer[6] = {kBeadWhite, kBeadRed, kBeadWhite, kTurquoise, kBeadWhite, kBeadBlack};
    // Forty-eight beads 7.5° apart cover the full circle. The six colours repeat exactly eight
    // times, so the ring has no seam.
    for (int i = 0; i < 48; ++i)
        bead(p, polar(c, 43, i * 7.5), 2.35, outer[i % 6]);
    // navy band with yellow points
    p.setPen(Qt::NoPen);
    p.setBrush(kNavy);
    p.drawEllipse(c, 39.5, 39.5);
    // Sixteen triangles 22.5° apart point inward from radius 39 to 30, each 14° wide at the base,
    // alternating coral and yellow.
    for (int i = 0; i < 16; ++i) {
        QPainterPath t;
        t.moveTo(polar(c, 39, i * 22.5 - 7));
        t.lineTo(polar(c, 30, i * 22.5));
        t.lineTo(polar(c, 39, i * 22.5 + 7));
        t.closeSubpath();
        p.setBrush(i % 2 ? kBeadYellow : kCoral);
        p.drawPath(t);
    }
    // white ring of beads
    for (int i = 0; i < 36; ++i)
        bead(p, polar(c, 29, i * 10), 1.9, i % 3 == 0 ? kTurquoise : kBeadWhite);
    // turquoise field with the eight-pointed morning star
    QRadialGradient field(c, 27);
    field.setColorAt(0, lighter(kTurquoise, 0.35));
    field.setColorAt(1, kTurquoiseDark);
    p.setBrush(field);
    p.drawEllipse(c, 26.5, 26.5);
    for (int i = 0; i < 8; ++i) {
        QPainterPath diamond;
        diamond.moveTo(c);
        // Each star point is a kite from the centre out to radius 25, widest at radius 12 (±14°).
        // The inner kite, from radius 5 to 19 (±7°), sits inside it in a contrasting colour.
        diamond.lineTo(polar(c, 12, i * 45 - 14));
        diamond.lineTo(polar(c, 25, i * 45));
        diamond.lineTo(polar(c, 12, i * 45 + 14));
        diamond.closeSubpath();
        p.setBrush(i % 2 ? kBeadRed : kBeadWhite);
        p.setPen(QPen(QColor(30, 20, 20), 0.7));
        p.drawPath(diamond);
        QPainterPath inner;
        inner.moveTo(polar(c, 5, i * 45));
        inner.lineTo(polar(c, 12, i * 45 - 7));
        inner.lineTo(polar(c, 19, i * 45));
        inner.lineTo(polar(c, 12, i * 45 + 7));
        inner.closeSubpath();
        p.setPen(Qt::NoPen);
        p.setBrush(i % 2 ? kBeadYellow : kBeadBlue);
        p.drawPath(inner);
    }
    bead(p, c, 5.5, kCoral);
    bead(p, c, 2.6, kBeadYellow);
    // bead texture over the rings
    p.setPen(QPen(QColor(0, 0, 0, 30), 0.4));
    p.setBrush(Qt::NoBrush);
    // The faint circles are 2.2 apart, from radius 3 to 38.2, seventeen in all. They cover the
    // field and the bands up to the bead fringe.
    for (double r = 3; r < 39; r += 2.2)
        p.drawEllipse(c, r, r);
    // the word across the lower rim
    QLinearGradient gold = metalGradient(QRectF(24, 70, 52, 18), kGold);
    p.setPen(QPen(QColor(40, 22, 10), 1.0));
    p.setBrush(kCoralDark);
    p.drawRoundedRect(QRectF(22, 69, 56, 17), 4, 4);
    letter(p, QStringLiteral("WILD"), font(Face::Serif, 16, true), QRectF(22, 69, 56, 17), QBrush(gold),
           QColor(40, 16, 8), 0.9);
}

void drawWild(QPainter &p, int variant)
{
    // Variant 0 leaves the cell as the caller left it, which is the cream ground when drawSymbol
    // is asked for one. Higher variants paint their own full square.
    if (variant > 0) {
        const QColor g = wildGround(variant);
        // The radius 72 reaches past the corners, which lie about 70.7 from the centre, so the
        // whole square is shaded.
        QRadialGradient rg(QPointF(50, 50), 72);
        rg.setColorAt(0, lighter(g, 0.5));
        rg.setColorAt(0.7, g);
        rg.setColorAt(1, darker(g, 0.4));
        p.fillRect(QRectF(0, 0, 100, 100), rg);
        // rays from the medallion
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, 45));
        for (int i = 0; i < 12; ++i) {
            QPainterPath ray;
            ray.moveTo(50, 50);
            // Twelve rays 30° apart, each 12° wide, turn 4° further with each variant. Variant 1
            // centres them at 4°, 34°, and so on, and variant 8 at 32°.
            ray.lineTo(polar(QPointF(50, 50), 80, i * 30 + variant * 4 - 6));
            ray.lineTo(polar(QPointF(50, 50), 80, i * 30 + variant * 4 + 6));
            ray.closeSubpath();
            p.drawPath(ray);
        }
    }
    drawMedallion(p);
}

} // namespace

void drawCellGround(QPainter &p, const QRectF &rect)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    // The ground is drawn in the same 0..100 coordinates as the symbol painters.
    toUnitBox(p, rect);
    QRadialGradient g(QPointF(50, 45), 70);
    g.setColorAt(0, QColor(255, 250, 236));
    g.setColorAt(0.65, QColor(244, 226, 190));
    g.setColorAt(1, QColor(214, 180, 132));
    p.fillRect(QRectF(0, 0, 100, 100), g);
    p.setPen(QPen(QColor(150, 104, 60, 150), 1.0));
    // The lines sit at y 0.5, 1.5 and 99.5, so 1-wide strokes fall fully inside the cell rather
    // than straddling its edge.
    p.drawLine(QPointF(0, 0.5), QPointF(100, 0.5));
    p.setPen(QPen(QColor(255, 255, 255, 160), 1.0));
    p.drawLine(QPointF(0, 1.5), QPointF(100, 1.5));
    p.setPen(QPen(QColor(120, 80, 40, 120), 1.0));
    p.drawLine(QPointF(0, 99.5), QPointF(100, 99.5));
    p.restore();
}

void drawSymbol(int symbol, QPainter &p, const QRectF &rect, int variant, bool withGround)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
    // IntersectClip keeps any clip the caller already set and narrows it to this cell.
    p.setClipRect(rect, Qt::IntersectClip);
    // The scatter and the wild with variant > 0 fill the whole square themselves, so the cream
    // ground would be hidden and is skipped.
    if (withGround && !(symbol == kWild && variant > 0) && symbol != kScatter)
        drawCellGround(p, rect);
    // toUnitBox runs after drawCellGround, which sets up its own box inside save/restore. The
    // symbol painters below work in coordinates from 0 to 100.
    toUnitBox(p, rect);
    switch (symbol) {
    case J: drawLetterSymbol(p, QStringLiteral("J"), kTurquoise, kCoral); break;
    case Q: drawLetterSymbol(p, QStringLiteral("Q"), kCoral, kTurquoise); break;
    case K: drawLetterSymbol(p, QStringLiteral("K"), QColor(236, 170, 40), kBeadBlue); break;
    case headdress: drawHeaddress(p); break;
    case webhoop: drawWebhoop(p); break;
    case totem: drawTotem(p); break;
    case skull: drawSkull(p); break;
    case chief: drawChief(p); break;
    case moccasins: drawMoccasins(p); break;
    case maiden: drawMaiden(p); break;
    case kScatter: drawScatter(p, variant); break;
    case kWild: drawWild(p, variant); break;
    // Any other symbol value draws nothing beyond the ground.
    default: break;
    }
    // This restore undoes the render hints, the clip and the box transform. It also closes any
    // save a painter helper left for its caller to close.
    p.restore();
}
