// The gamble panel's background, the four aces, the face-down card and the suit icons.
#include "art.h"
#include "pictures.h"

#include <QLinearGradient>
#include <QRadialGradient>
#include <QtMath>

using namespace art;

namespace {

// Heart starts at 1, so card indices 1 to 4 cast straight to a suit, and icon indices 6 to 9 do so
// after subtracting 5.
enum Suit { Heart = 1, Club, Diamond, Spade };

const QColor kCardRed(196, 24, 36), kCardBlack(26, 22, 26);

// A suit shape filling a box of size s centred on c.
QPainterPath suitPath(Suit suit, const QPointF &c, double s)
{
    QPainterPath path;
    // h is half the box size, so the shapes reach about h from c on each side.
    const double h = s / 2;
    switch (suit) {
    case Heart:
        // The heart starts at its bottom point and is drawn as two cubic lobes that meet at the
        // notch, h * 0.5 above the centre.
        path.moveTo(c + QPointF(0, h * 0.95));
        path.cubicTo(c + QPointF(-h * 0.5, h * 0.45), c + QPointF(-h * 1.0, h * 0.1), c + QPointF(-h * 1.0, -h * 0.35));
        path.cubicTo(c + QPointF(-h * 1.0, -h * 0.85), c + QPointF(-h * 0.2, -h * 1.05), c + QPointF(0, -h * 0.5));
        path.cubicTo(c + QPointF(h * 0.2, -h * 1.05), c + QPointF(h * 1.0, -h * 0.85), c + QPointF(h * 1.0, -h * 0.35));
        path.cubicTo(c + QPointF(h * 1.0, h * 0.1), c + QPointF(h * 0.5, h * 0.45), c + QPointF(0, h * 0.95));
        break;
    case Diamond:
        // The diamond has four quadratic curves between its tips. The side tips are at 0.75h, so
        // it is narrower than it is tall, and the control points pulled inward make the sides
        // curve in.
        path.moveTo(c + QPointF(0, -h));
        path.quadTo(c + QPointF(h * 0.35, -h * 0.35), c + QPointF(h * 0.75, 0));
        path.quadTo(c + QPointF(h * 0.35, h * 0.35), c + QPointF(0, h));
        path.quadTo(c + QPointF(-h * 0.35, h * 0.35), c + QPointF(-h * 0.75, 0));
        path.quadTo(c + QPointF(-h * 0.35, -h * 0.35), c + QPointF(0, -h));
        break;
    case Spade: {
        // The spade runs from its top point down each lobe to the stem joints at ±0.08h, and its
        // flared stem ends in a base 0.84h wide at y = h.
        path.moveTo(c + QPointF(0, -h));
        path.cubicTo(c + QPointF(h * 0.3, -h * 0.55), c + QPointF(h * 1.0, -h * 0.25), c + QPointF(h * 1.0, h * 0.22));
        path.cubicTo(c + QPointF(h * 1.0, h * 0.62), c + QPointF(h * 0.45, h * 0.75), c + QPointF(h * 0.08, h * 0.42));
        path.quadTo(c + QPointF(h * 0.15, h * 0.85), c + QPointF(h * 0.42, h));
        path.lineTo(c + QPointF(-h * 0.42, h));
        path.quadTo(c + QPointF(-h * 0.15, h * 0.85), c + QPointF(-h * 0.08, h * 0.42));
        path.cubicTo(c + QPointF(-h * 0.45, h * 0.75), c + QPointF(-h * 1.0, h * 0.62), c + QPointF(-h * 1.0, h * 0.22));
        path.cubicTo(c + QPointF(-h * 1.0, -h * 0.25), c + QPointF(-h * 0.3, -h * 0.55), c + QPointF(0, -h));
        break;
    }
    case Club: {
        // three leaves, the stem and the knot between them, joined into one solid pip: the
        // parts overlap, and filled as separate subpaths the overlaps would come out as holes
        const double r = h * 0.46;
        // The leaves of radius 0.46h sit above the centre and to the lower left and lower right,
        // overlapping the knot.
        const QPointF leaves[3] = {c + QPointF(0, -h * 0.5), c + QPointF(-h * 0.5, h * 0.06),
                                   c + QPointF(h * 0.5, h * 0.06)};
        QPainterPath stem;
        stem.moveTo(c + QPointF(-h * 0.1, 0));
        stem.quadTo(c + QPointF(-h * 0.1, h * 0.8), c + QPointF(-h * 0.42, h));
        stem.lineTo(c + QPointF(h * 0.42, h));
        stem.quadTo(c + QPointF(h * 0.1, h * 0.8), c + QPointF(h * 0.1, 0));
        stem.closeSubpath();
        QPainterPath knot;
        knot.addEllipse(c, h * 0.26, h * 0.26);
        path = stem.united(knot);
        for (const QPointF &leaf : leaves) {
            QPainterPath e;
            e.addEllipse(leaf, r, r);
            path = path.united(e);
        }
        break;
    }
    }
    // Closes the last subpath of the shapes that were built point by point with moveTo.
    path.closeSubpath();
    return path;
}

// Hearts and diamonds are red; clubs and spades are black.
QColor suitColour(Suit s) { return (s == Heart || s == Diamond) ? kCardRed : kCardBlack; }

void drawSuit(QPainter &p, Suit suit, const QPointF &c, double s, bool shine = true)
{
    const QPainterPath path = suitPath(suit, c, s);
    const QColor col = suitColour(suit);
    // The gradient runs diagonally across the suit's box, from top-left to bottom-right, and
    // starts lighter only when shine is set.
    QLinearGradient g(c + QPointF(-s / 2, -s / 2), c + QPointF(s / 2, s / 2));
    g.setColorAt(0, shine ? lighter(col, 0.35) : col);
    g.setColorAt(0.5, col);
    g.setColorAt(1, darker(col, 0.35));
    // The outline is 2.5% of the size with a floor of 0.6: size 50 gives 1.25, and size 13 gives
    // 0.6.
    p.setPen(QPen(darker(col, 0.5), qMax(0.6, s * 0.025)));
    p.setBrush(g);
    p.drawPath(path);
}

QPainterPath cardShape(const QRectF &r) {
    QPainterPath path;
    // The half-pixel inset keeps the one-pixel outline inside the image; the corners use radius 7.
    path.addRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), 7, 7);
    return path;
}

void cardBlank(QPainter &p, const QRectF &r)
{
    QLinearGradient g(r.topLeft(), r.bottomRight());
    g.setColorAt(0, QColor(255, 253, 246));
    g.setColorAt(1, QColor(238, 230, 212));
    p.setPen(QPen(QColor(90, 80, 70), 1.0));
    p.setBrush(g);
    p.drawPath(cardShape(r));
}

void paintAce(QImage &image, Suit suit)
{
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    const QRectF r(0, 0, image.width(), image.height());
    cardBlank(p, r);
    const QColor col = suitColour(suit);
    // a beaded ring around the great pip
    const QPointF c = r.center();
    p.setPen(QPen(lighter(col, 0.75), 1.0));
    p.setBrush(QColor(col.red(), col.green(), col.blue(), 18));
    p.drawEllipse(c, 40, 40);
    // The four colours cycle round 36 beads 10 degrees apart; since 36 is a multiple of 4, the
    // pattern closes evenly. The third colour is coral on red suits and blue on black ones.
    const QColor ring[4] = {kTurquoise, kBeadWhite, suit == Heart || suit == Diamond ? kCoral : kBeadBlue, kBeadWhite};
    for (int i = 0; i < 36; ++i) {
        const double a = qDegreesToRadians(i * 10.0);
        bead(p, c + QPointF(std::sin(a) * 40, -std::cos(a) * 40), 2.1, ring[i % 4]);
    }
    // small feathers hanging from the ring
    for (int side = -1; side <= 1; side += 2)
        feather(p, c + QPointF(side * 28, 29), 180 - side * 18, 22, 6, kBeadWhite, QColor(40, 30, 26), kBeadRed, 0.3);
    drawSuit(p, suit, c, 50);
    // corner indices
    for (int corner = 0; corner < 2; ++corner) {
        p.save();
        if (corner) {
            p.translate(r.width(), r.height());
            p.rotate(180);
        }
        letter(p, QStringLiteral("A"), font(Face::Serif, 20, true), QRectF(3, 4, 17, 18), QBrush(col), col, 0.0);
        // The small corner pip is drawn without the lighter shine.
        drawSuit(p, suit, QPointF(11.5, 31), 13, false);
        p.restore();
    }
    p.setPen(QPen(QColor(200, 180, 140), 0.8));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(r.adjusted(3.5, 3.5, -3.5, -3.5), 5, 5);
}

void paintCardBack(QImage &image)
{
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    const QRectF r(0, 0, image.width(), image.height());
    cardBlank(p, r);
    const QRectF field = r.adjusted(6, 6, -6, -6);
    QPainterPath fieldPath;
    fieldPath.addRoundedRect(field, 4, 4);
    p.save();
    // The clip keeps the lattice inside the rounded field, 6 pixels in from the card edge.
    p.setClipPath(fieldPath);
    QLinearGradient g(field.topLeft(), field.bottomRight());
    g.setColorAt(0, QColor(180, 40, 36));
    g.setColorAt(1, QColor(110, 20, 20));
    p.fillRect(field, g);
    // a lattice of beaded diamonds
    const double step = 14;
    // Rows and columns start at -1, one step outside the field, so the lattice covers the edges.
    // Rows are 12.6 pixels apart, and odd rows shift half a step.
    for (int row = -1; row < 13; ++row)
        for (int col = -1; col < 9; ++col) {
            // In C++, -1 % 2 is -1, which is true, so row -1 is shifted like the other odd rows.
            const QPointF c(field.left() + col * step + (row % 2 ? step / 2 : 0), field.top() + row * step * 0.9);
            const QPainterPath d = diamond(c, 5, 6);
            p.setPen(QPen(QColor(60, 10, 10), 0.6));
            // Diamonds where (row + col) % 3 is 0 are turquoise, which gives diagonal bands.
            // Negative sums such as -2 leave a nonzero remainder and are gold.
            p.setBrush((row + col) % 3 == 0 ? kTurquoise : QColor(230, 170, 60));
            p.drawPath(d);
            p.setPen(Qt::NoPen);
            p.setBrush(kBeadWhite);
            p.drawEllipse(c, 1.2, 1.2);
        }
    // The clip is dropped before the field outline is drawn, so the stroke is not cut in half.
    p.restore();
    p.setPen(QPen(QColor(60, 10, 10), 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawPath(fieldPath);
    // the morning-star medallion in the middle
    const QPointF c = r.center();
    p.setPen(QPen(QColor(40, 20, 10), 1.0));
    p.setBrush(kNavy);
    p.drawEllipse(c, 30, 30);
    // Thirty beads 12 degrees apart on radius 27.5 alternate turquoise and white.
    for (int i = 0; i < 30; ++i) {
        const double a = qDegreesToRadians(i * 12.0);
        bead(p, c + QPointF(std::sin(a) * 27.5, -std::cos(a) * 27.5), 2.0, i % 2 ? kBeadWhite : kTurquoise);
    }
    // Eight kite-shaped points, 45 degrees apart, each reach out to 23 from the centre between
    // base points at ±15 degrees and radius 10. They alternate coral and yellow.
    for (int i = 0; i < 8; ++i) {
        const double a0 = qDegreesToRadians(i * 45.0);
        const double a1 = qDegreesToRadians(i * 45.0 - 15), a2 = qDegreesToRadians(i * 45.0 + 15);
        QPainterPath d;
        d.moveTo(c);
        d.lineTo(c + QPointF(std::sin(a1) * 10, -std::cos(a1) * 10));
        d.lineTo(c + QPointF(std::sin(a0) * 23, -std::cos(a0) * 23));
        d.lineTo(c + QPointF(std::sin(a2) * 10, -std::cos(a2) * 10));
        d.closeSubpath();
        p.setPen(QPen(QColor(30, 10, 10), 0.6));
        p.setBrush(i % 2 ? kBeadYellow : kCoral);
        p.drawPath(d);
    }
    bead(p, c, 4.5, kTurquoise);
}

void paintSuitIcon(QImage &image, Suit suit)
{
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    const QRectF r(0, 0, image.width(), image.height());
    // The highlight is offset up and to the left, and a radius of 36 covers the whole 50-pixel
    // icon.
    QRadialGradient g(r.center() + QPointF(-6, -8), 36);
    g.setColorAt(0, QColor(255, 254, 248));
    g.setColorAt(1, QColor(226, 214, 186));
    p.setPen(QPen(QColor(90, 70, 40), 1.2));
    p.setBrush(g);
    p.drawRoundedRect(r.adjusted(1, 1, -1, -1), 8, 8);
    // The dotted inner frame is coral for red suits and dark turquoise for black ones.
    p.setPen(QPen(suit == Heart || suit == Diamond ? kCoral : kTurquoiseDark, 1.4, Qt::DotLine));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(r.adjusted(3.5, 3.5, -3.5, -3.5), 6, 6);
    drawSuit(p, suit, r.center(), 34);
}

} // namespace

void paintCard(QImage &image, int index)
{
    // Indices 1 to 4 draw aces in suit order, 5 draws the card back, and any higher index draws
    // the suit icon for index - 5: 6 is Heart and 9 is Spade.
    if (index <= 4)
        paintAce(image, Suit(index));
    else if (index == 5)
        paintCardBack(image);
    else
        paintSuitIcon(image, Suit(index - 5));
}

// ---------------------------------------------------------------- the gamble panel
void paintGamblePanel(QImage &image)
{
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    const QRectF all(0, 0, image.width(), image.height());
    // dark blue ground (0, 0, 192) with a soft light in the middle
    QRadialGradient g(QPointF(127, 150), 230);
    g.setColorAt(0, QColor(30, 30, 220));
    g.setColorAt(0.6, QColor(0, 0, 192));
    g.setColorAt(1, QColor(0, 0, 120));
    p.fillRect(all, g);
    // faint stepped-diamond pattern
    p.setPen(QPen(QColor(255, 255, 255, 18), 1.0));
    for (int i = -20; i < 30; ++i) {
        p.drawLine(QPointF(i * 18, 0), QPointF(i * 18 + 350, 350));
        p.drawLine(QPointF(i * 18 + 350, 0), QPointF(i * 18, 350));
    }
    // beaded border
    const QVector<QColor> border = {kTurquoise, kBeadWhite, kCoral, kBeadWhite, kBeadYellow, kBeadWhite};
    // The bands are 4 pixels thick. The side bands start 4 below the top and are 8 shorter, so
    // they fit between the top and bottom bands without overlapping them.
    beadBand(p, QRectF(0, 0, all.width(), 4), 4, border);
    beadBand(p, QRectF(0, all.height() - 4, all.width(), 4), 4, border);
    beadBand(p, QRectF(0, 4, 4, all.height() - 8), 4, border, true);
    beadBand(p, QRectF(all.width() - 4, 4, 4, all.height() - 8), 4, border, true);

    // the dark strip behind the amount at risk
    p.setPen(QPen(QColor(120, 160, 255, 120), 1.0));
    p.setBrush(QColor(0, 0, 70, 170));
    p.drawRoundedRect(QRectF(28, 5, 198, 28), 6, 6);
    // the card holder: a gold frame with a glow
    // the table holding the card and the four suit buttons, gold trimmed
    const QRectF card(72, 72, 104, 157);
    const QRectF table(9, 65, 236, 171);
    p.setPen(QPen(QColor(250, 210, 100), 2.0));
    const QLinearGradient tg = verticalGradient(table, QColor(0, 0, 96), QColor(0, 0, 60));
    p.setBrush(tg);
    p.drawRoundedRect(table, 10, 10);
    QRadialGradient glow(card.center(), 90);
    glow.setColorAt(0, QColor(255, 220, 120, 110));
    glow.setColorAt(1, QColor(255, 220, 120, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(card.center(), 70, 95);
    // the suit buttons' sockets and the quadruple pay between them
    const QRectF sockets[4] = {QRectF(16, 72, 54, 54), QRectF(179, 72, 54, 54), QRectF(16, 176, 54, 54),
                               QRectF(179, 176, 54, 54)};
    for (const QRectF &s : sockets) {
        p.setPen(QPen(QColor(250, 210, 100, 200), 1.0));
        p.setBrush(QColor(0, 0, 40));
        // Each socket is drawn 2 pixels larger on every side than its 54-pixel square.
        p.drawRoundedRect(s.adjusted(-2, -2, 2, 2), 6, 6);
    }
    for (int side = 0; side < 2; ++side) {
        // The labels sit in the gap between the upper sockets, which end at 126, and the lower
        // ones, which start at 176, one label under each column.
        const double x = side ? 179 : 16;
        plainText(p, QStringLiteral("SUIT"), font(Face::Sans, 11, true), QRectF(x, 134, 54, 14), QColor(255, 226, 120));
        letter(p, QStringLiteral("x4"), font(Face::Serif, 20, true), QRectF(x, 149, 54, 20),
               QBrush(metalGradient(QRectF(x, 151, 54, 16), QColor(255, 200, 60))), QColor(30, 10, 0), 1.0);
    }
    // the history tray
    p.setPen(QPen(QColor(250, 210, 100), 1.2));
    p.setBrush(QColor(0, 0, 70, 200));
    p.drawRoundedRect(QRectF(19, 262, 216, 54), 6, 6);
    // feathers at the lower corners
    feather(p, QPointF(10, 345), 20, 40, 9, kBeadWhite, QColor(40, 30, 26), kBeadRed, 0.3);
    feather(p, QPointF(244, 345), -20, 40, 9, kBeadWhite, QColor(40, 30, 26), kBeadRed, 0.3);
}
