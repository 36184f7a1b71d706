/*
 * Turns a catalogue name into drawing calls on an image that already has the catalogue size.
 * drawPicture first tries the list form, letters or digits followed by an underscore and two
 * digits, and sends the index to that list's painter. Any other name goes to a painter chosen by
 * name, and anything unrecognised falls through to the button-face painter. Reel strips, scatter
 * frames and the low wild frames are all built from symbolCell, so a symbol drawn at rest matches
 * its animation frames. The painters draw over whatever the image already holds and never resize
 * it.
 */
#include "draw.h"
#include "art.h"
#include "pictures.h"
#include "symbols.h"
#include "spin/geometry.h"

#include <QLinearGradient>
#include <QRadialGradient>
#include <QtMath>
#include <QPainter>
#include <QRegularExpression>

using namespace art;

// ---------------------------------------------------------------- reel strips
// One reel cell, drawn on its own so that every cell of a symbol is the same picture
// wherever it lies on a strip, and the scatter and wild at rest match their animations.
static QImage symbolCell(int symbol, int variant)
{
    // The cell is always 100 by 100, whatever the target, so callers place cells at multiples of
    // 100.
    QImage cell(100, 100, QImage::Format_ARGB32_Premultiplied);
    cell.fill(Qt::transparent);
    QPainter p(&cell);
    drawSymbol(symbol, p, QRectF(0, 0, 100, 100), variant, true);
    return cell;
}

void paintReelStrip(QImage &image, int reel)
{
    QPainter p(&image);
    // Cells are numbered from 1, and cell k is drawn with its top at (k - 1) * 100: cell 1 at 0,
    // cell 3 at 200.
    for (int cell = 1; cell <= kStripCells; ++cell)
        p.drawImage(0, (cell - 1) * 100, symbolCell(stripCellSymbol(reel, cell), 0));
}

// ---------------------------------------------------------------- line tags
QColor lineColour(int line)
{
    static const QColor colours[26] = {
        QColor(),           QColor(0, 255, 255),   QColor(0, 255, 0),     QColor(255, 192, 192),
        QColor(192, 0, 192), QColor(0, 0, 255),    QColor(192, 64, 0),    QColor(255, 0, 0),
        QColor(192, 192, 255), QColor(0, 0, 192),  QColor(255, 224, 192), QColor(255, 0, 255),
        QColor(0, 128, 128), QColor(192, 192, 0),  QColor(255, 192, 255), QColor(128, 64, 64),
        QColor(128, 0, 0),   QColor(0, 192, 192),  QColor(255, 128, 0),   QColor(255, 255, 0),
        QColor(192, 0, 192), QColor(128, 255, 0),  QColor(0, 128, 255),   QColor(255, 0, 128),
        QColor(128, 0, 255), QColor(0, 128, 0)};
    return colours[qBound(1, line, 25)];
}

// Weighted brightness on the 0 to 255 scale, used to choose dark or light lettering for the
// number.
static double luminance(const QColor &c) { return 0.299 * c.red() + 0.587 * c.green() + 0.114 * c.blue(); }

void paintLineTag(QImage &image, int index)
{
    const int line = index > 25 ? index - 25 : index;
    const bool grey = index > 25;
    const QColor base = grey ? QColor(150, 148, 146) : lineColour(line);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    const double w = image.width(), h = image.height();
    // a lozenge pointed at both ends, like a beaded hair tie
    QPainterPath tag;
    // The points sit half a pixel or 0.8 inside the edges, so the one-pixel outline stays within
    // the image.
    tag.moveTo(0.5, h / 2);
    tag.lineTo(6, 0.8);
    tag.lineTo(w - 6, 0.8);
    tag.lineTo(w - 0.5, h / 2);
    tag.lineTo(w - 6, h - 0.8);
    tag.lineTo(6, h - 0.8);
    tag.closeSubpath();
    QLinearGradient g(QPointF(0, 0), QPointF(0, h));
    g.setColorAt(0, lighter(base, 0.55));
    g.setColorAt(0.45, base);
    g.setColorAt(1, darker(base, 0.35));
    p.setPen(QPen(grey ? QColor(90, 88, 86) : QColor(30, 18, 10), 1.0));
    p.setBrush(g);
    p.drawPath(tag);
    // bead dots at the points
    const QColor dot = grey ? QColor(210, 208, 204) : kBeadWhite;
    bead(p, QPointF(4.2, h / 2), 1.3, dot);
    bead(p, QPointF(w - 4.2, h / 2), 1.3, dot);
    // the number
    const QString text = QString::number(line);
    // Two-digit numbers get size 13 so they fit the box, which is w - 12 wide, or 18 pixels for
    // the 30-pixel catalogue tags.
    const QFont f = font(Face::Sans, line >= 10 ? 13 : 14, true);
    const QRectF box(6, 2, w - 12, h - 4);
    if (grey) {
        letter(p, text, f, box, QBrush(QColor(236, 236, 232)), QColor(96, 94, 92), 1.2);
    } else if (luminance(base) > 140) {
        letter(p, text, f, box, QBrush(QColor(20, 14, 10)), lighter(base, 0.7), 1.0);
    } else {
        letter(p, text, f, box, QBrush(QColor(255, 255, 255)), QColor(10, 6, 4), 1.3);
    }
}

// ---------------------------------------------------------------- scatter frames and the empty cell
void paintScatterFrame(QImage &image, int index)
{
    QPainter p(&image);
    // Index 21 of this list is the empty reel cell, not a scatter frame.
    if (index == 21) {
        // the empty cell: light grey vertical stripes
        for (int x = 0; x < image.width(); ++x) {
            // The stripes repeat every 10 columns: x % 10 from 0 to 4 gives greys 222 to 226, and
            // from 5 to 9 gives greys 208 down to 204.
            const int k = x % 10;
            const int v = k < 5 ? 222 + k : 204 + (9 - k);
            p.setPen(QColor(v, v, v));
            p.drawLine(x, 0, x, image.height() - 1);
        }
        return;
    }
    // Indices 1 to 15 give scatter frames 0 to 14, and 16 to 20 give frames 0 to 4 again; for
    // example, index 18 draws frame 2.
    const int frame = index <= 15 ? index - 1 : index - 16;  // 16..20 repeat 1..5
    p.drawImage(0, 0, symbolCell(kScatter, frame));
}

// ---------------------------------------------------------------- wild frames and multiplier badges
namespace {

void paintSparkle(QPainter &p, const QPointF &c, double r, const QColor &colour)
{
    // A four-pointed star whose tips are r from c, with each side a quadratic curve pulled toward
    // the centre so it bows inward.
    QPainterPath s;
    s.moveTo(c + QPointF(0, -r));
    s.quadTo(c, c + QPointF(r, 0));
    s.quadTo(c, c + QPointF(0, r));
    s.quadTo(c, c + QPointF(-r, 0));
    s.quadTo(c, c + QPointF(0, -r));
    s.closeSubpath();
    p.setPen(QPen(QColor(120, 70, 0), 0.8));
    p.setBrush(colour);
    p.drawPath(s);
}

// The badge is drawn on a clear layer, then laid on pure white with hard edges: no pixel
// of the badge is white and no half-white fringe is left, so the wild shows through
// cleanly wherever the badge is white.
void paintBadge(QImage &image, int multiplier, int frame)
{
    QImage layer(image.size(), QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    {
        QPainter p(&layer);
        p.setRenderHint(QPainter::Antialiasing, true);
        const QPointF c(72, 28);
        const double r = 25;
        // a gold coin with a beaded rim
        QRadialGradient coin(c + QPointF(-7, -8), r * 1.5);
        coin.setColorAt(0, QColor(255, 236, 140));
        coin.setColorAt(0.5, QColor(236, 170, 40));
        coin.setColorAt(1, QColor(150, 86, 10));
        p.setPen(QPen(QColor(70, 34, 6), 2.0));
        p.setBrush(coin);
        p.drawEllipse(c, r, r);
        // Twenty beads 18 degrees apart, alternating turquoise and red, sit 3.5 inside the rim.
        for (int i = 0; i < 20; ++i) {
            const double a = qDegreesToRadians(i * 18.0);
            bead(p, c + QPointF(std::sin(a) * (r - 3.5), -std::cos(a) * (r - 3.5)), 1.7,
                 i % 2 ? kBeadRed : kTurquoise);
        }
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(150, 30, 24));
        p.drawEllipse(c, r - 6.5, r - 6.5);
        const QString text = QStringLiteral("x%1").arg(multiplier);
        const QFont f = font(Face::Sans, multiplier >= 10 ? 21 : 26, true);
        letter(p, text, f, QRectF(c.x() - 17, c.y() - 15, 34, 30), QBrush(metalGradient(QRectF(c.x(), c.y() - 12, 1, 24), QColor(255, 214, 80))),
               QColor(40, 10, 4), 1.4);
        // sparkles travel round the coin and across the picture, frame by frame
        for (int k = 0; k < 3; ++k) {
            // The three sparkles stay 120 degrees apart, and each frame turns them 30 degrees, so
            // frames 0 to 3 turn them through 90 degrees in all.
            const double a = qDegreesToRadians(frame * 30.0 + k * 120.0);
            const QPointF s = c + QPointF(std::sin(a) * (r + 4), -std::cos(a) * (r + 4));
            paintSparkle(p, s, 5.5 - k * 0.8, QColor(255, 250, 170));
        }
        const QPointF trail[4] = {QPointF(20, 82), QPointF(36, 70), QPointF(16, 52), QPointF(44, 88)};
        // The trail spot cycles with frame % 4. The second sparkle is two steps ahead in the
        // cycle, shifted 60 right and 4 down.
        paintSparkle(p, trail[frame % 4], 6, QColor(255, 246, 150));
        paintSparkle(p, trail[(frame + 2) % 4] + QPointF(60, 4), 4.5, QColor(255, 240, 130));
    }
    for (int y = 0; y < image.height(); ++y) {
        const QRgb *src = reinterpret_cast<const QRgb *>(layer.constScanLine(y));
        QRgb *dst = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // A hard threshold: any layer pixel below alpha 110 becomes pure white in the target,
            // whatever its colour.
            const int a = qAlpha(src[x]);
            if (a < 110) {
                dst[x] = qRgb(255, 255, 255);
                continue;
            }
            // Undoes the premultiplication by scaling each channel by 255 / alpha, capped at 255;
            // for example, red 64 at alpha 128 gives 127.
            int r = qMin(255, qRed(src[x]) * 255 / a), g = qMin(255, qGreen(src[x]) * 255 / a),
                b = qMin(255, qBlue(src[x]) * 255 / a);
            // An opaque pure-white badge pixel is nudged to blue 250, so only the cleared
            // background is pure white.
            if (r == 255 && g == 255 && b == 255)
                b = 250;
            dst[x] = qRgb(r, g, b);
        }
    }
}

} // namespace

void paintWildFrame(QImage &image, int index)
{
    // Indices up to 8 are wild animation frames, and the index is passed as the cell variant.
    if (index <= 8) {
        QPainter p(&image);
        p.drawImage(0, 0, symbolCell(kWild, index));
        return;
    }
    // Indices 9 to 24 are badges, with four frames for each multiplier: index 14 gives (14 - 9) /
    // 4 = 1, so x3, at frame 1. Index 24 gives x10 at frame 3.
    static const int multipliers[4] = {2, 3, 5, 10};
    paintBadge(image, multipliers[(index - 9) / 4], (index - 9) % 4);
}

// ---------------------------------------------------------------- by name
void drawPicture(const QString &name, QImage &image)
{
    // The pattern needs exactly two digits after the underscore, so "reel3", "payline1" and
    // "LABLASTBET" take the by-name branch below.
    static const QRegularExpression listed(QStringLiteral("^([A-Za-z0-9]+)_(\\d\\d)$"));
    const QRegularExpressionMatch m = listed.match(name);
    if (m.hasMatch()) {
        const QString list = m.captured(1);
        const int i = m.captured(2).toInt();
        if (list == QLatin1String("linepics"))
            paintLineTag(image, i);
        else if (list == QLatin1String("ImageList1"))
            paintScatterFrame(image, i);
        else if (list == QLatin1String("ImageList2"))
            paintWildFrame(image, i);
        else if (list == QLatin1String("imagelistcards"))
            paintCard(image, i);
        else if (list == QLatin1String("imglistarrow"))
            paintArrowFrame(image, i);
        // A name that matches the list pattern but has an unknown prefix draws nothing and still
        // returns here.
        return;
    }
    // The "reel" prefix is tested first, and the rest of the name is read as the reel number:
    // "reel3" gives reel 3.
    if (name.startsWith(QLatin1String("reel")))
        paintReelStrip(image, name.mid(4).toInt());
    else if (name == QLatin1String("background"))
        paintBackground(image);
    else if (name == QLatin1String("icon"))
        paintIcon(image);
    else if (name == QLatin1String("LABLASTBET") || name == QLatin1String("LABTHISWIN"))
        paintHeading(image, name);
    else if (name == QLatin1String("pandouble"))
        paintGamblePanel(image);
    else if (name == QLatin1String("paytable"))
        paintPayTable(image);
    else
        paintButtonFace(image, name);
}
