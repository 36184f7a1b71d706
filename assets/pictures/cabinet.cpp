// The cabinet artwork of the main window, the button faces, the meter headings, the
// program icon and the pay table picture.
#include "art.h"
#include "pictures.h"
#include "symbols.h"
#include "spin/geometry.h"

#include <QLinearGradient>
#include <QRadialGradient>
#include <QtMath>

using namespace art;

namespace {

// twips of the window design to pixels of the background
double tw(double twips) { return twips / 15.0; }

// A three-stop brown gradient is overlaid with leather grain at alpha 26, one speck per 6 square
// pixels. Example: a 60 by 60 area gets 600 specks.
void leatherGround(QPainter &p, const QRectF &r, std::uint32_t seed)
{
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, QColor(104, 60, 32));
    g.setColorAt(0.5, QColor(86, 48, 26));
    g.setColorAt(1, QColor(62, 34, 18));
    p.fillRect(r, g);
    grain(p, r, seed, int(r.width() * r.height() / 6), 26);
}

// A cream meter box with a turquoise rim (the free-spin counter's plaque too).
void meterBox(QPainter &p, const QRectF &r, double radius = 6)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 90));
    p.drawRoundedRect(r.translated(1.5, 1.5), radius, radius);
    p.setPen(QPen(kTurquoiseDark, 3));
    const QLinearGradient g = verticalGradient(r, QColor(255, 250, 236), QColor(236, 218, 182));
    p.setBrush(g);
    p.drawRoundedRect(r, radius, radius);
    p.setPen(QPen(kTurquoise, 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(r.adjusted(-0.2, -0.2, 0.2, 0.2), radius, radius);
    p.setPen(QPen(QColor(150, 110, 60, 110), 1.0));
    p.drawRoundedRect(r.adjusted(3, 3, -3, -3), radius - 2, radius - 2);
    p.restore();
}

void reelFrame(QPainter &p, const QRectF &window)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    // The gold frame reaches 3 px beyond the window on every side. Its gradient runs left to
    // right, so the frame is bright in the middle and dark at the sides.
    const QRectF o = window.adjusted(-3, -3, 3, 3);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 120));
    p.drawRect(o.translated(1, 2));
    QLinearGradient g(o.topLeft(), o.topRight());
    g.setColorAt(0, QColor(150, 100, 30));
    g.setColorAt(0.5, QColor(250, 210, 110));
    g.setColorAt(1, QColor(130, 80, 20));
    p.setBrush(g);
    p.drawRect(o);
    p.setPen(QPen(QColor(40, 20, 6), 1.0));
    p.setBrush(QColor(20, 10, 6));
    // The window is filled near-black last and grown by half a pixel, so its 1 px stroke covers
    // the inner edge of the gold.
    p.drawRect(window.adjusted(-0.5, -0.5, 0.5, 0.5));
    p.restore();
}

void smallMedallion(QPainter &p, const QPointF &c, double r)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    // Six rings make the outer disc and rim white. The save and restore keep the rosette's
    // antialiasing from leaking to the caller.
    rosette(p, c, r, {kBeadWhite, kBeadRed, kBeadYellow, kTurquoise, kNavy, kCoral});
    p.restore();
}

// A beaded diamond: turquoise, coral or yellow with a white bead at its heart.
void beadedDiamond(QPainter &p, const QPointF &c, double rx, double ry, const QColor &fill)
{
    // The outer diamond gets a dark outline and the inner one, at half the size, is the fill
    // darkened by 45 percent. The centre bead's radius is 22 percent of the smaller half-axis. No
    // save is done, so the caller is left with bead's pen and brush.
    p.setPen(QPen(QColor(20, 10, 4), 1.0));
    p.setBrush(fill);
    p.drawPath(diamond(c, rx, ry));
    p.setPen(Qt::NoPen);
    p.setBrush(darker(fill, 0.45));
    p.drawPath(diamond(c, rx * 0.5, ry * 0.5));
    bead(p, c, qMin(rx, ry) * 0.22, kBeadWhite);
}

// What the button bed shows while the buttons are hidden during a free-spin series (in
// the base game the buttons cover all of it). The free-spin counter, brown text from
// x 267, y 367, stands on a cream plaque; beside it a "Free Spins" title between feathers,
// and below it a beaded belt of diamonds and rosettes.
void seriesBed(QPainter &p, const QRectF &bed)
{
    // The layout is fixed in pixels: the plaque runs from x 261 to 628 and the title panel from x
    // 10 to 256, both 44 high and starting 6 below the bed's top.
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);

    // the counter's plaque: a cream board with a turquoise rim, like the meter boxes
    const QRectF board(261, bed.top() + 6, 628 - 261, 44);
    meterBox(p, board, 7);

    // left of the plaque: the title between two feathers, a rosette at each end
    const QRectF title(10, bed.top() + 6, 261 - 5 - 10, 44);
    p.setPen(QPen(QColor(14, 8, 4), 1.0));
    const QLinearGradient belt = verticalGradient(title, QColor(92, 52, 26), QColor(58, 32, 16));
    p.setBrush(belt);
    p.drawRoundedRect(title, 6, 6);
    bevel(p, title, 1.5, QColor(170, 120, 50), true);
    for (int side = 0; side < 2; ++side) {
        // The rosettes sit 20 px inside each end. Each feather's base is 10 px further in and
        // tilted 62 degrees towards the middle. Each rosette is drawn after its feather and covers
        // the quill's base.
        const QPointF c(side ? title.right() - 20 : title.left() + 20, title.center().y());
        feather(p, c + QPointF(side ? -10 : 10, 8), side ? -62 : 62, 30, 8, kBeadWhite, QColor(40, 30, 26),
                kBeadRed, 0.32);
        rosette(p, c, 14, {kBeadWhite, kBeadRed, kBeadYellow, kTurquoise, kNavy, kCoral});
    }
    // The 42 px inset keeps the lettering clear of the rosettes, which reach 34 px in from each
    // end.
    const QRectF words = title.adjusted(42, 4, -42, -4);
    letter(p, QStringLiteral("Free Spins"), font(Face::Serif, 27, true, true), words,
           QBrush(metalGradient(words.adjusted(0, 4, 0, -4), QColor(255, 206, 70))), QColor(40, 12, 2), 1.4,
           Qt::AlignCenter, 1.5);

    // below: a beaded belt of diamonds, rosettes at every fourth place
    const QRectF band(10, board.bottom() + 3, 628 - 10, 32);
    p.setPen(QPen(QColor(14, 8, 4), 1.0));
    const QLinearGradient bandGround = verticalGradient(band, QColor(40, 60, 96), QColor(22, 34, 60));
    p.setBrush(bandGround);
    p.drawRoundedRect(band, 5, 5);
    triangleBand(p, QRectF(band.left() + 3, band.top() + 2, band.width() - 6, 4), QColor(20, 28, 50), kBeadWhite,
                 kCoral, 8);
    triangleBand(p, QRectF(band.left() + 3, band.bottom() - 6, band.width() - 6, 4), QColor(20, 28, 50), kCoral,
                 kBeadWhite, 8);
    const QColor fills[3] = {kTurquoise, kCoral, kBeadYellow};
    const double step = 32;
    // Example: a band 618 wide gives int(602 / 32) = 18 places, centred so they run from x 47 to
    // 591.
    const int count = int((band.width() - 16) / step);
    const double x0 = band.center().x() - (count - 1) * step / 2;
    for (int i = 0; i < count; ++i) {
        const QPointF c(x0 + i * step, band.center().y());
        // Places 0, 4, 8, 12 and 16 become rosettes. The rest are diamonds whose colour cycles by
        // i % 3 rather than by their count among diamonds.
        if (i % 4 == 0)
            rosette(p, c, 9.5, {kBeadWhite, kTurquoise, kBeadRed, kBeadYellow, kNavy});
        else
            beadedDiamond(p, c, 11, 9, fills[i % 3]);
        // The three spacer beads go between neighbouring places only, so none are drawn after the
        // last place.
        if (i + 1 < count) {
            bead(p, c + QPointF(step / 2, -5), 1.6, kBeadWhite);
            bead(p, c + QPointF(step / 2, 0), 2.0, kBeadRed);
            bead(p, c + QPointF(step / 2, 5), 1.6, kBeadWhite);
        }
    }
    p.restore();
}

} // namespace

// ---------------------------------------------------------------- background
void paintBackground(QImage &image)
{
    // The background is painted in layers from back to front: leather, top band, meters, reel
    // bank, columns, posts, button bed and trim. Later layers overlap earlier ones where they
    // meet.
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    const QRectF all(0, 0, image.width(), image.height());
    // The grain uses a fixed seed of 11, so every rebuild lays the same specks.
    leatherGround(p, all, 11);

    // top band behind the meters, trimmed with beadwork
    QLinearGradient top(QPointF(0, 0), QPointF(0, 50));
    top.setColorAt(0, QColor(60, 30, 16));
    top.setColorAt(1, QColor(96, 54, 28));
    p.fillRect(QRectF(0, 0, all.width(), 50), top);
    triangleBand(p, QRectF(0, 44.5, all.width(), 5), QColor(30, 16, 8), kTurquoise, kCoral, 10);

    // meter boxes: credits, win, last bet
    meterBox(p, QRectF(47, 2, 176, 41));
    meterBox(p, QRectF(232, 2, 160, 41));
    meterBox(p, QRectF(398, 2, 168, 41));
    const QFont cap = font(Face::Sans, 10, true);
    // Only the first two meter boxes get a caption here. The third box is left blank.
    plainText(p, QStringLiteral("CREDIT"), cap, QRectF(54, 5, 74, 13), QColor(120, 60, 20),
              Qt::AlignLeft | Qt::AlignVCenter);
    plainText(p, QStringLiteral("WIN"), cap, QRectF(239, 5, 38, 13), QColor(120, 60, 20),
              Qt::AlignLeft | Qt::AlignVCenter);

    // corner medallions with feathers
    for (int side = 0; side < 2; ++side) {
        // The medallions sit at x 23 and 606. On each side the left-hand values are mirrored, so
        // the feathers fan outwards from the corners.
        const QPointF c(side ? 606 : 23, 22);
        feather(p, c + QPointF(side ? 6 : -6, 8), side ? 62 : -62, 26, 8, kBeadWhite, QColor(40, 30, 26),
                kBeadRed, 0.32);
        feather(p, c + QPointF(side ? 2 : -2, 6), side ? 28 : -28, 28, 8, kBeadWhite, QColor(40, 30, 26),
                kBeadRed, 0.32);
        smallMedallion(p, c, 16);
    }
    // the right corner names the game
    letter(p, QStringLiteral("Quolvane"), font(Face::Serif, 11, true, true), QRectF(571, 30, 70, 13),
           QBrush(QColor(255, 220, 120)), QColor(40, 16, 4), 1.0);

    // the reel bank: a dark inset panel holding the five reel windows
    const QRectF bank(42, 50, 562, 308);
    p.setPen(Qt::NoPen);
    const QLinearGradient bg = verticalGradient(bank, QColor(62, 50, 44), QColor(50, 40, 36));
    p.setBrush(bg);
    p.drawRect(bank);
    // The bevel is grown 3 px around the bank and sunken, so the bank reads as set into the
    // leather.
    bevel(p, bank.adjusted(-3, -3, 3, 3), 3, QColor(150, 96, 40), true);
    static const int reelLeft[5] = {800, 2430, 4090, 5750, 7390};
    for (int r = 0; r < 5; ++r)
        reelFrame(p, QRectF(std::lround(tw(reelLeft[r])), std::lround(tw(800)), 100, 300));

    // the line-tag columns
    for (int side = 0; side < 2; ++side) {
        // Both columns start 3 px outside their twip positions and are 6 px taller than the twip
        // span, which leaves room for the 2 px bevel. Example: the left column starts at x 5, y
        // 45.
        const QRectF col(side ? tw(9070) - 3 : tw(120) - 3, tw(720) - 3, 36, tw(4992 + 360 - 720) + 6);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(40, 24, 16));
        p.drawRoundedRect(col, 4, 4);
        bevel(p, col, 2, QColor(160, 110, 50), true);
    }
    // wrapped posts beside the columns
    for (int side = 0; side < 2; ++side) {
        const double x = side ? 641 : 1;
        // Vertical bead bands 3 px wide run down both outer edges beside the reel bank, from y 52
        // to 356.
        beadBand(p, QRectF(x, 52, 3, 304), 3, {kTurquoise, kBeadWhite, kCoral, kBeadWhite}, true);
    }

    // the button bed behind the two rows and the double-up button
    const QRectF bed(3, tw(5400) - 5, 639, 96);
    p.setPen(QPen(QColor(20, 10, 4), 1.0));
    const QLinearGradient bb = verticalGradient(bed, QColor(46, 26, 14), QColor(28, 16, 8));
    p.setBrush(bb);
    p.drawRoundedRect(bed, 5, 5);
    bevel(p, bed, 2.5, QColor(170, 120, 50));
    triangleBand(p, QRectF(3, tw(5400) - 9, 639, 4), QColor(30, 16, 8), kCoral, kTurquoise, 8);
    // The series content is drawn into the bed last so it sits above the bed's bevel and trim.
    seriesBed(p, bed);
    // a lower trim below the window's bottom edge
    triangleBand(p, QRectF(0, 452, all.width(), 10), QColor(30, 16, 8), kTurquoise, kCoral, 14);
}

// ---------------------------------------------------------------- icon
void paintIcon(QImage &image)
{
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    const QRectF r(0, 0, image.width(), image.height());
    // The radial gradient's radius is 0.7 of the width, so the corners still reach the dark end.
    QRadialGradient g(r.center(), r.width() * 0.7);
    g.setColorAt(0, lighter(kTurquoise, 0.3));
    g.setColorAt(1, kTurquoiseDark);
    p.setPen(QPen(QColor(20, 40, 40), 1.0));
    p.setBrush(g);
    // The half-pixel inset puts the 1 px outline on pixel centres so it stays crisp.
    p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
    // The symbol's rect keeps the icon's height but is moved down 2 px.
    drawSymbol(headdress, p, r.adjusted(1, 2, -1, 2), 0, false);
}

// ---------------------------------------------------------------- button faces
namespace {

// base fills the plaque, rim colours its edge and the ground around it, text is the base colour of
// the lettering's gradient, and outline rings the letters.
struct Face3 { QColor base, rim, text, outline; };

void buttonFace(QImage &image, const QStringList &lines, const Face3 &f, double textSize, bool beads)
{
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    const QRectF r(0, 0, image.width(), image.height());
    // The whole image is filled with the darkened rim first, so the corners outside the rounded
    // plaque are never left transparent.
    p.fillRect(r, darker(f.rim, 0.3));
    plaque(p, r.adjusted(1, 1, -1, -1), 5, f.base, f.rim);
    if (beads) {
        beadBand(p, QRectF(6, r.height() - 6.5, r.width() - 12, 3), 3, {kBeadWhite, kBeadRed, kBeadWhite, kBeadBlack});
        beadBand(p, QRectF(6, 3.5, r.width() - 12, 3), 3, {kBeadWhite, kBeadBlack, kBeadWhite, kBeadRed});
    }
    // Lines share the height minus 6 px equally, so lines must not be empty. Example: the three
    // lines of the double-up face, the last one empty, leave the lower third free for the cards.
    const double lh = (r.height() - 6) / lines.size();
    for (int i = 0; i < lines.size(); ++i) {
        const QRectF box(4, 3 + i * lh, r.width() - 8, lh);
        letter(p, lines[i], font(Face::Sans, textSize, true), box, QBrush(metalGradient(box.adjusted(0, 4, 0, -4), f.text)),
               f.outline, 1.4, Qt::AlignCenter, 1.2);
    }
}

// The face of the "Not enough credit !" panel: a deep red plaque with a gold rim and a
// beaded rosette at each end. The panel letters its own caption over the middle.
void refusalPlaque(QImage &image)
{
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    const QRectF r(0, 0, image.width(), image.height());
    // A dark ground fills the whole image first, so the plaque's rounded corners have a backdrop.
    p.fillRect(r, QColor(40, 10, 6));
    plaque(p, r.adjusted(1, 1, -1, -1), 7, QColor(170, 30, 26), QColor(250, 200, 90));
    // a gold inner line and dotted stitching along the rims
    p.setPen(QPen(QColor(250, 206, 100, 200), 1.0));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(r.adjusted(4.5, 4.5, -4.5, -4.5), 4, 4);
    p.setPen(QPen(QColor(255, 236, 180, 150), 1.0, Qt::DotLine));
    p.drawLine(QPointF(34, 7.5), QPointF(r.width() - 34, 7.5));
    p.drawLine(QPointF(34, r.height() - 7.5), QPointF(r.width() - 34, r.height() - 7.5));
    for (int side = 0; side < 2; ++side) {
        // The rosettes are centred 19 px from each end. The dotted stitching stops 34 px from each
        // end, which keeps it clear of them.
        const QPointF c(side ? r.width() - 19 : 19, r.height() / 2);
        rosette(p, c, 12.5, {kBeadWhite, kTurquoise, kBeadYellow, kBeadRed, kNavy, kBeadWhite});
    }
}

} // namespace

void paintButtonFace(QImage &image, const QString &name)
{
    const Face3 turquoise{QColor(30, 150, 150), QColor(10, 60, 60), QColor(255, 250, 230), QColor(10, 40, 40)};
    const Face3 coral{QColor(200, 72, 48), QColor(90, 24, 14), QColor(255, 240, 200), QColor(60, 14, 6)};
    const Face3 gold{QColor(226, 168, 40), QColor(110, 64, 8), QColor(255, 255, 235), QColor(90, 40, 4)};
    const Face3 indigo{QColor(70, 50, 150), QColor(26, 16, 60), QColor(255, 226, 110), QColor(30, 10, 40)};
    const Face3 green{QColor(50, 140, 60), QColor(16, 56, 20), QColor(255, 240, 170), QColor(10, 36, 10)};
    const Face3 red{QColor(206, 30, 36), QColor(90, 8, 10), QColor(255, 255, 240), QColor(70, 0, 0)};
    const Face3 black{QColor(50, 46, 48), QColor(10, 8, 8), QColor(255, 255, 255), QColor(0, 0, 0)};
    const Face3 win{QColor(30, 120, 60), QColor(250, 210, 90), QColor(255, 226, 90), QColor(50, 20, 0)};
    const Face3 lose{QColor(150, 30, 30), QColor(60, 10, 10), QColor(240, 236, 230), QColor(40, 0, 0)};

    static const char *paylineWords[5] = {"Play 1", "Play 5", "Play 10", "Play 15", "Play 25"};
    static const char *playWords[6] = {"Bet 1", "Bet 2", "Bet 3", "Bet 5", "Bet 10", "Bet 20"};
    // The number after the prefix picks the word, counted from 1. Example: "payline3" gives "Play
    // 10". Numbers outside the table's range are not allowed. Names that match no branch leave the
    // image untouched.
    if (name.startsWith(QLatin1String("payline"))) {
        buttonFace(image, {QString::fromLatin1(paylineWords[name.mid(7).toInt() - 1])}, turquoise, 19, true);
    } else if (name.startsWith(QLatin1String("play"))) {
        buttonFace(image, {QString::fromLatin1(playWords[name.mid(4).toInt() - 1])}, coral, 19, true);
    } else if (name == QLatin1String("COINSIN")) {
        buttonFace(image, {QStringLiteral("COINS")}, gold, 19, true);
    } else if (name == QLatin1String("doublebutton")) {
        buttonFace(image, {QStringLiteral("Double"), QStringLiteral("Up"), QString()}, indigo, 20, false);
        // buttonFace's painter has already ended, so a second painter can open on the same image
        // to add the cards and beads on top.
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing, true);
        // two small cards fanned below the words
        for (int k = 0; k < 2; ++k) {
            p.save();
            // Each card's rect ends at its origin, so the rotation pivots on the bottom centre and
            // fans the tops apart: heart on the left, spade on the right.
            p.translate(46.5 + (k ? 7 : -7), 72);
            p.rotate(k ? 14 : -14);
            const QRectF card(-8, -21, 16, 21);
            p.setPen(QPen(QColor(40, 30, 40), 0.8));
            p.setBrush(QColor(252, 248, 236));
            p.drawRoundedRect(card, 2, 2);
            // An outline width of 0 skips the outline, so the invalid QColor() is never used.
            letter(p, k ? QStringLiteral("\u2660") : QStringLiteral("\u2665"), font(Face::Sans, 13, true),
                   card.adjusted(2, 2, -2, -2), QBrush(k ? QColor(20, 20, 24) : QColor(200, 24, 36)), QColor(), 0.0);
            p.restore();
        }
        beadBand(p, QRectF(6, 4, image.width() - 12, 3.5), 3.5, {kTurquoise, kBeadWhite, kCoral, kBeadWhite});
        beadBand(p, QRectF(6, image.height() - 7.5, image.width() - 12, 3.5), 3.5,
                 {kTurquoise, kBeadWhite, kCoral, kBeadWhite});
    } else if (name == QLatin1String("takewin")) {
        buttonFace(image, {QStringLiteral("Take Win")}, green, 19, true);
    } else if (name == QLatin1String("betred")) {
        buttonFace(image, {QStringLiteral("RED")}, red, 15, false);
    } else if (name == QLatin1String("betblack")) {
        buttonFace(image, {QStringLiteral("BLACK")}, black, 14, false);
    } else if (name == QLatin1String("cancelbet")) {
        buttonFace(image, {QStringLiteral("TAKE WIN")}, green, 15, false);
    } else if (name == QLatin1String("gamblewin")) {
        buttonFace(image, {QStringLiteral("WIN")}, win, 22, false);
    } else if (name == QLatin1String("gamblelose")) {
        buttonFace(image, {QStringLiteral("LOSE")}, lose, 22, false);
    } else if (name == QLatin1String("btnunloadpays")) {
        buttonFace(image, {QStringLiteral("Close Paytable")}, coral, 13, false);
    } else if (name == QLatin1String("cmdtarnel")) {
        buttonFace(image, {QStringLiteral("Tarnel-Rirer")}, turquoise, 13, false);
    } else if (name == QLatin1String("pannomoney")) {
        refusalPlaque(image);
    }
}

// ---------------------------------------------------------------- meter headings
void paintHeading(QImage &image, const QString &name)
{
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    const QRectF r(0, 0, image.width(), image.height());
    // Only the name "LABLASTBET" gets the red ribbon and "Last Bet". Every other name gets the
    // blue ribbon and "This Win".
    const bool last = name == QLatin1String("LABLASTBET");
    const QColor base = last ? QColor(150, 40, 30) : QColor(30, 70, 160);
    // a ribbon with notched ends
    QPainterPath ribbon;
    // Both ends of the ribbon have a V-notch cut 7 px inward at mid-height.
    ribbon.moveTo(0, 1);
    ribbon.lineTo(r.width(), 1);
    ribbon.lineTo(r.width() - 7, r.height() / 2);
    ribbon.lineTo(r.width(), r.height() - 1);
    ribbon.lineTo(0, r.height() - 1);
    ribbon.lineTo(7, r.height() / 2);
    ribbon.closeSubpath();
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, lighter(base, 0.35));
    g.setColorAt(0.5, base);
    g.setColorAt(1, darker(base, 0.4));
    p.setPen(QPen(darker(base, 0.6), 1.0));
    p.setBrush(g);
    p.drawPath(ribbon);
    p.setPen(QPen(QColor(255, 220, 120, 160), 0.8, Qt::DotLine));
    p.drawLine(QPointF(9, 3.5), QPointF(r.width() - 9, 3.5));
    p.drawLine(QPointF(9, r.height() - 3.5), QPointF(r.width() - 9, r.height() - 3.5));
    letter(p, last ? QStringLiteral("Last Bet") : QStringLiteral("This Win"), font(Face::Serif, 17, true, true),
           r.adjusted(8, 3, -8, -3), QBrush(metalGradient(r.adjusted(0, 5, 0, -5), QColor(255, 210, 80))),
           QColor(40, 10, 0), 1.0);
}

// ---------------------------------------------------------------- pay table
namespace {

void payBox(QPainter &p, const QRectF &r, int symbol, const QStringList &pays)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    const QLinearGradient g = verticalGradient(r, QColor(70, 40, 24, 235), QColor(40, 22, 12, 235));
    p.setPen(QPen(kTurquoise, 1.2));
    p.setBrush(g);
    p.drawRoundedRect(r, 5, 5);
    // heading strip
    const QRectF head(r.left() + 3, r.top() + 2.5, r.width() - 6, 12);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(150, 40, 30));
    p.drawRoundedRect(head, 3, 3);
    plainText(p, QStringLiteral("1XCredit"), font(Face::Sans, 10, true), head, QColor(255, 226, 140));
    // the symbol
    const double s = qMin(r.height() - 20, r.width() * 0.5);
    const QRectF sym(r.left() + 3, r.top() + 16 + (r.height() - 19 - s) / 2, s, s);
    drawSymbol(symbol, p, sym, 0, symbol <= kSymbols);
    p.setPen(QPen(QColor(30, 16, 8), 1.0));
    p.setBrush(Qt::NoBrush);
    p.drawRect(sym);
    // the pays
    const QFont f = font(Face::Sans, 11.5, true);
    const double top = r.top() + 16, h = r.height() - 19;
    // The line height is capped at 15 and the block is centred. Example: 3 pays in 63 px use 15
    // each and start 9 px down; the 4 pays for the headdress start 1.5 px down.
    const double lh = qMin(15.0, h / pays.size());
    const double y0 = top + (h - lh * pays.size()) / 2;
    for (int i = 0; i < pays.size(); ++i)
        plainText(p, pays[i], f, QRectF(sym.right() + 4, y0 + i * lh, r.right() - sym.right() - 6, lh),
                  QColor(255, 240, 200), Qt::AlignLeft | Qt::AlignVCenter);
    p.restore();
}

} // namespace

void paintPayTable(QImage &image)
{
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    const QRectF all(0, 0, image.width(), image.height());
    // night sky over the plains
    QLinearGradient sky(all.topLeft(), all.bottomLeft());
    sky.setColorAt(0, QColor(20, 22, 60));
    sky.setColorAt(0.55, QColor(90, 40, 70));
    sky.setColorAt(1, QColor(170, 80, 40));
    p.fillRect(all, sky);
    // Stars are scattered over the upper 160 px only, where the sky is darkest.
    starField(p, QRectF(0, 0, 500, 160), 5, 80, 60, 200, 0.7);
    // a beadwork border
    triangleBand(p, QRectF(0, 0, all.width(), 5), QColor(30, 16, 8), kTurquoise, kCoral, 10);
    triangleBand(p, QRectF(0, all.height() - 4, all.width(), 4), QColor(30, 16, 8), kTurquoise, kCoral, 10);

    // title
    const QRectF title(0, 6, 500, 28);
    letter(p, QStringLiteral("Go Quolvane Pays"), font(Face::Serif, 26, true, true), title,
           QBrush(metalGradient(title.adjusted(0, 4, 0, -4), QColor(250, 196, 60))), QColor(40, 12, 2), 1.6,
           Qt::AlignCenter, 1.5);
    for (int side = 0; side < 2; ++side)
        feather(p, QPointF(side ? 400 : 100, 32), side ? 70 : -70, 40, 9, kBeadWhite, QColor(40, 30, 26), kBeadRed, 0.3);

    // the wild and its rules
    const QRectF wildBox(5, 38, 300, 76);
    p.setPen(QPen(kTurquoise, 1.2));
    p.setBrush(QColor(40, 22, 12, 220));
    p.drawRoundedRect(wildBox, 5, 5);
    drawSymbol(kWild, p, QRectF(9, 42, 68, 68), 0, false);
    const QFont small = font(Face::Sans, 11, true);
    plainText(p, QStringLiteral("Wild Card substitutes for all other symbols except scatters"), small,
              QRectF(82, 42, 219, 30), QColor(255, 230, 150), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap);
    plainText(p,
              QStringLiteral("Any Wild card Appearing on a Reel will be held over for the next spin (including during free Spins)"),
              font(Face::Sans, 10.5, true), QRectF(82, 72, 219, 40), QColor(255, 250, 235),
              Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap);

    // the free-spin awards, top right
    const QRectF freeBox(311, 38, 184, 76);
    p.setPen(QPen(kTurquoise, 1.2));
    p.setBrush(QColor(40, 22, 12, 220));
    p.drawRoundedRect(freeBox, 5, 5);
    const QFont freeFont = font(Face::Sans, 11.5, true);
    static const char *awards[3] = {"3 Scatters trigger 10 free spins", "4 Scatters trigger 20 free spins",
                                    "5 Scatters trigger 30 free spins"};
    for (int i = 0; i < 3; ++i)
        plainText(p, QString::fromLatin1(awards[i]), freeFont, QRectF(314, 43 + i * 23, 178, 20),
                  i == 2 ? QColor(255, 210, 90) : QColor(255, 240, 200));

    // the ten line symbols, three rows of four, the scatter in the last two places
    struct Pay { int symbol; const char *lines; };
    const Pay pays[10] = {
        {chief, "3 = 300|4 = 600|5 = 1500"},   {maiden, "3 = 100|4 = 250|5 = 800"},
        {webhoop, "3 = 100|4 = 250|5 = 800"},  {skull, "3 = 50|4 = 75|5 = 150"},
        {totem, "3 = 20|4 = 40|5 = 125"},      {moccasins, "3 = 20|4 = 50|5 = 150"},
        {K, "3 = 15|4 = 50|5 = 175"},          {Q, "3 = 10|4 = 20|5 = 100"},
        {J, "3 = 5|4 = 20|5 = 100"},           {headdress, "2 = 2|3 = 10|4 = 20|5 = 100"}};
    // Four columns of 121.25 with 3.5 gaps span x 5 to 500.5. Rows start at y 118, 203.5 and 289.
    const double x0 = 5, y0 = 118, w = 121.25, h = 82, gap = 3.5;
    for (int i = 0; i < 10; ++i) {
        // Places 8 and 9 fall in columns 0 and 1 of the third row, which leaves columns 2 and 3
        // for the scatter box.
        const int row = i / 4, col = i % 4;
        const QRectF r(x0 + col * (w + gap), y0 + row * (h + gap), w, h);
        payBox(p, r, pays[i].symbol, QString::fromLatin1(pays[i].lines).split(QLatin1Char('|')));
    }
    // scatters, bottom right, above the socket of the window's "Close Paytable" button
    // (2475 x 315 twips at 4500, 5295: x 300 to 465, y 353 to 374)
    const QRectF sc(x0 + 2 * (w + gap), y0 + 2 * (h + gap), 2 * w + gap, 58);
    p.setPen(QPen(kTurquoise, 1.2));
    p.setBrush(QColor(40, 22, 12, 235));
    p.drawRoundedRect(sc, 5, 5);
    const QRectF socket(sc.left(), 350, sc.width(), all.height() - 4 - 350);
    p.setPen(QPen(kTurquoise, 1.2));
    const QLinearGradient sg = verticalGradient(socket, QColor(14, 8, 4, 240), QColor(40, 22, 12, 240));
    p.setBrush(sg);
    p.drawRoundedRect(socket, 4, 4);
    // The two bead bands run left and right of the button's span, from 6 px inside the socket to 6
    // px short of x 300 and x 465, so the button covers neither.
    beadBand(p, QRectF(socket.left() + 6, socket.center().y() - 2, 300 - socket.left() - 12, 4), 4,
             {kTurquoise, kBeadWhite, kCoral, kBeadWhite});
    beadBand(p, QRectF(465 + 6, socket.center().y() - 2, socket.right() - 465 - 12, 4), 4,
             {kCoral, kBeadWhite, kTurquoise, kBeadWhite});
    const double icon = 52;
    drawSymbol(kScatter, p, QRectF(sc.left() + 4, sc.top() + 4, icon, icon), 10, false);
    const double tx = sc.left() + icon + 8;
    letter(p, QStringLiteral("SCATTERS"), font(Face::Serif, 17, true), QRectF(tx, sc.top() + 3, sc.right() - tx - 6, 17),
           QBrush(metalGradient(QRectF(tx, sc.top() + 5, 10, 14), QColor(250, 196, 60))), QColor(40, 12, 2), 1.0);
    static const char *scatterPays[4] = {"2 = 1 X Coins", "3 = 5 X Coins", "4 = 10 X Coins", "5 = 20 X Coins"};
    const QFont sf = font(Face::Sans, 11.5, true);
    // The four scatter pays fill two columns, each 91 px wide: i / 2 picks the column and i % 2
    // the row, so 2 and 3 sit on the left and 4 and 5 on the right.
    const double column = (sc.right() - tx - 4) / 2;
    for (int i = 0; i < 4; ++i)
        plainText(p, QString::fromLatin1(scatterPays[i]), sf,
                  QRectF(tx + (i / 2) * column, sc.top() + 24 + (i % 2) * 15, column, 15),
                  QColor(255, 240, 200), Qt::AlignLeft | Qt::AlignVCenter);
}
