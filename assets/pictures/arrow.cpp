// The free-spin arrow: a flaming arrow flies in from the right (frames 1..6) and sticks in
// a post at the left edge, where its flames flicker (frames 7..14). The strip is shown in
// a picture box 28 px high, so the arrow keeps to the upper 28 rows.
#include "art.h"
#include "pictures.h"

#include <QLinearGradient>
#include <QRadialGradient>
#include <QtMath>

using namespace art;

namespace {

constexpr double kAxis = 14;  // the arrow's line

void flameTongue(QPainter &p, const QPointF &root, const QPointF &tip, double width, const QColor &c)
{
    const QPointF d = tip - root;
    const QPointF n(-d.y(), d.x());
    const double len = std::hypot(d.x(), d.y());
    const QPointF nn = len > 0 ? n / len : QPointF(0, 1);
    QPainterPath f;
    f.moveTo(root + nn * width);
    f.cubicTo(root + d * 0.4 + nn * width * 1.1, root + d * 0.75 + nn * width * 0.3, tip);
    f.cubicTo(root + d * 0.75 - nn * width * 0.3, root + d * 0.4 - nn * width * 1.1, root - nn * width);
    f.closeSubpath();
    p.setBrush(c);
    p.drawPath(f);
}

// Flames around the burning bundle at 'at'. dir: the way the flames stream (unit vector).
void flames(QPainter &p, const QPointF &at, const QPointF &dir, double reach, std::uint32_t seed)
{
    Rng rng(seed);
    QRadialGradient glow(at + dir * reach * 0.3, reach * 0.9);
    glow.setColorAt(0, QColor(255, 200, 80, 170));
    glow.setColorAt(1, QColor(255, 100, 20, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(at + dir * reach * 0.3, reach * 0.9, reach * 0.55);
    const QColor layers[3] = {QColor(210, 40, 16, 230), QColor(255, 140, 20, 240), QColor(255, 236, 130)};
    for (int layer = 0; layer < 3; ++layer) {
        const double scale = 1.0 - layer * 0.3;
        for (int k = 0; k < 4; ++k) {
            const double spread = rng.real(-0.5, 0.5);
            const QPointF side(-dir.y(), dir.x());
            const QPointF root = at + side * spread * 3.0;
            const double len = reach * scale * rng.real(0.55, 1.0);
            const QPointF tip = root + dir * len + side * spread * len * 0.35 + QPointF(0, -rng.real(0, 3));
            flameTongue(p, root, tip, 3.4 * scale + rng.real(0, 1.0), layers[layer]);
        }
    }
}

void drawArrow(QPainter &p, double tipX, double angleDeg, bool flying, std::uint32_t seed)
{
    p.save();
    p.translate(tipX, kAxis);
    p.rotate(angleDeg);
    // flames first when flying (they trail behind), the arrow over them
    if (flying)
        flames(p, QPointF(28, 0), QPointF(1, 0), 70, seed);
    // shaft
    QLinearGradient shaft(QPointF(0, -1.6), QPointF(0, 1.6));
    shaft.setColorAt(0, QColor(210, 160, 100));
    shaft.setColorAt(1, QColor(110, 70, 34));
    p.setPen(QPen(QColor(50, 28, 12), 0.6));
    p.setBrush(shaft);
    p.drawRect(QRectF(18, -1.6, 158, 3.2));
    // fletching: two feathers up and down, red and white
    for (int side = -1; side <= 1; side += 2) {
        QPainterPath f;
        f.moveTo(150, side * 1.5);
        f.cubicTo(158, side * 7, 168, side * 8.5, 178, side * 8.5);
        f.lineTo(172, side * 1.5);
        f.closeSubpath();
        p.setPen(QPen(QColor(60, 20, 10), 0.6));
        p.setBrush(side < 0 ? kBeadRed : kBeadWhite);
        p.drawPath(f);
        p.setPen(QPen(QColor(30, 20, 20), 1.2));
        p.drawLine(QPointF(170, side * 5), QPointF(177, side * 8));
    }
    p.setPen(QPen(kTurquoise, 2.0));
    p.drawLine(QPointF(145, -1.8), QPointF(145, 1.8));
    p.drawLine(QPointF(148, -1.8), QPointF(148, 1.8));
    // the stone point
    QPainterPath head;
    head.moveTo(0, 0);
    head.lineTo(16, -6);
    head.lineTo(14, 0);
    head.lineTo(16, 6);
    head.closeSubpath();
    QLinearGradient stone(QPointF(0, -6), QPointF(0, 6));
    stone.setColorAt(0, QColor(200, 200, 210));
    stone.setColorAt(0.5, QColor(120, 120, 134));
    stone.setColorAt(1, QColor(60, 60, 70));
    p.setPen(QPen(QColor(30, 30, 36), 0.7));
    p.setBrush(stone);
    p.drawPath(head);
    // sinew binding and the burning bundle
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(120, 80, 40));
    p.drawRect(QRectF(15, -2.4, 6, 4.8));
    QRadialGradient bundle(QPointF(28, 0), 9);
    bundle.setColorAt(0, QColor(255, 210, 100));
    bundle.setColorAt(0.5, QColor(200, 80, 20));
    bundle.setColorAt(1, QColor(70, 30, 10));
    p.setBrush(bundle);
    p.drawEllipse(QPointF(28, 0), 8, 4.2);
    p.restore();
}

} // namespace

void paintArrowFrame(QImage &image, int index)
{
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    const QRectF all(0, 0, image.width(), image.height());
    // a dusk band trimmed with beadwork
    QLinearGradient sky(QPointF(0, 0), QPointF(0, 28));
    sky.setColorAt(0, QColor(36, 22, 70));
    sky.setColorAt(0.7, QColor(120, 50, 70));
    sky.setColorAt(1, QColor(190, 90, 50));
    p.fillRect(all, QColor(40, 20, 10));
    p.fillRect(QRectF(0, 0, all.width(), 28), sky);
    starField(p, QRectF(0, 3, 645, 13), 9, 40, 80, 200, 0.6);
    triangleBand(p, QRectF(0, 25, all.width(), 3), QColor(30, 16, 8), kTurquoise, kCoral, 8);
    triangleBand(p, QRectF(0, 0, all.width(), 2.5), QColor(30, 16, 8), kCoral, kTurquoise, 8);
    beadBand(p, QRectF(0, 33, all.width(), 3), 3, {kTurquoise, kBeadWhite, kCoral, kBeadWhite});

    // the post at the left edge, into which the arrow strikes (drawn over the arrow's point)
    auto post = [&p]() {
        QLinearGradient wood(QPointF(0, 0), QPointF(12, 0));
        wood.setColorAt(0, QColor(70, 40, 20));
        wood.setColorAt(0.5, QColor(150, 100, 56));
        wood.setColorAt(1, QColor(80, 46, 22));
        p.setPen(QPen(QColor(30, 16, 8), 0.8));
        p.setBrush(wood);
        p.drawRect(QRectF(0, 2, 11, 24));
        p.setPen(QPen(kBeadRed, 2));
        p.drawLine(QPointF(0, 6), QPointF(11, 6));
        p.setPen(QPen(kTurquoise, 2));
        p.drawLine(QPointF(0, 22), QPointF(11, 22));
    };
    post();

    if (index <= 6) {
        static const double tips[6] = {548, 446, 344, 242, 140, 44};
        const double tip = tips[index - 1];
        // speed streaks behind the arrow
        for (int k = 0; k < 4; ++k) {
            QLinearGradient streak(QPointF(tip + 180, 0), QPointF(tip + 320, 0));
            streak.setColorAt(0, QColor(255, 220, 160, 90));
            streak.setColorAt(1, QColor(255, 220, 160, 0));
            p.setPen(QPen(QBrush(streak), 1.0));
            const double y = kAxis - 6 + k * 4;
            p.drawLine(QPointF(tip + 175, y), QPointF(tip + 320, y));
        }
        drawArrow(p, tip, 0, true, 40 + std::uint32_t(index));
    } else {
        // stuck: the shaft quivers at first, then rests; the flames rise and flicker
        static const double quiver[8] = {2.2, -1.6, 1.0, -0.6, 0.3, 0, 0, 0};
        const double ang = quiver[index - 7];
        drawArrow(p, 4, ang, false, 0);
        post();
        // the point went in: splinters round the hole
        p.setPen(QPen(QColor(40, 20, 8), 0.8));
        p.drawLine(QPointF(11, kAxis - 1), QPointF(13, kAxis - 3.5));
        p.drawLine(QPointF(11, kAxis + 1), QPointF(13, kAxis + 3.5));
        const QPointF bundle(4 + 28, kAxis + std::sin(qDegreesToRadians(ang)) * 28);
        const std::uint32_t seed = 70 + std::uint32_t(index);
        flames(p, bundle + QPointF(-3, 1), QPointF(0.2, -1), 16, seed);
        flames(p, bundle + QPointF(3, 1), QPointF(0.5, -0.9), 14, seed + 20);
        flames(p, bundle + QPointF(0, 1), QPointF(-0.1, -1), 12 + (index % 3) * 2, seed + 40);
        // embers drifting up
        Rng embers(seed);
        p.setPen(Qt::NoPen);
        for (int k = 0; k < 5; ++k) {
            p.setBrush(QColor(255, 210, 110, embers.range(120, 230)));
            p.drawEllipse(QPointF(bundle.x() + embers.real(-6, 18), embers.real(1, 8)), 0.8, 0.8);
        }
    }
}
