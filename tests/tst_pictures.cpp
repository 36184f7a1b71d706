// The game's pictures as the window designs load them: every picture at its design size,
// every picture list complete, the reel strips drawn from the strip table with one picture
// per symbol, and the frames of the animations as the animations need them.
#include "app/design.h"
#include "fakes/fakes.h"
#include "packs/resources.h"
#include "platform/artpictures.h"
#include "platform/controls.h"
#include "platform/picturelist.h"
#include "platform/twips.h"
#include "spin/geometry.h"

#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QLabel>
#include <QPixmap>
#include <QResource>
#include <QtTest>
#include <cmath>
#include <dlfcn.h>

namespace {

QImage art(const QString &name) { return artImage(name).convertToFormat(QImage::Format_ARGB32); }

QString listed(const char *list, int i)
{
    return QStringLiteral("%1_%2").arg(QLatin1String(list)).arg(i, 2, 10, QLatin1Char('0'));
}

// Mean absolute difference of two equally sized images, per channel (0..255).
double difference(const QImage &a, const QImage &b)
{
    if (a.size() != b.size())
        return 255;
    qint64 sum = 0;
    for (int y = 0; y < a.height(); ++y) {
        const QRgb *pa = reinterpret_cast<const QRgb *>(a.constScanLine(y));
        const QRgb *pb = reinterpret_cast<const QRgb *>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x)
            sum += qAbs(qRed(pa[x]) - qRed(pb[x])) + qAbs(qGreen(pa[x]) - qGreen(pb[x])) +
                   qAbs(qBlue(pa[x]) - qBlue(pb[x])) + qAbs(qAlpha(pa[x]) - qAlpha(pb[x]));
    }
    return double(sum) / (4.0 * a.width() * a.height());
}

QImage stripCell(int reel, int cell) { return art(QStringLiteral("reel%1").arg(reel)).copy(0, (cell - 1) * 100, 100, 100); }

int countPixels(const QImage &img, const std::function<bool(QRgb)> &pred)
{
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            n += pred(img.pixel(x, y)) ? 1 : 0;
    return n;
}

// Relative luminance and contrast ratio as the web's accessibility rules define them.
double relativeLuminance(QRgb c)
{
    auto lin = [](int v) {
        const double s = v / 255.0;
        return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * lin(qRed(c)) + 0.7152 * lin(qGreen(c)) + 0.0722 * lin(qBlue(c));
}
double contrast(QRgb a, QRgb b)
{
    const double la = relativeLuminance(a), lb = relativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

double grey(QRgb c) { return 0.299 * qRed(c) + 0.587 * qGreen(c) + 0.114 * qBlue(c); }

// Standard deviation of the grey level over a rect of an image.
double spread(const QImage &img, const QRect &r)
{
    double sum = 0, sq = 0;
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) {
            const double g = grey(img.pixel(x, y));
            sum += g;
            sq += g * g;
            ++n;
        }
    const double mean = sum / n;
    return std::sqrt(std::max(0.0, sq / n - mean * mean));
}

// Pixels of box that belong to no ink and cannot be reached from the box's edge without
// crossing ink (stepping to any of the eight neighbours, so that the anti-aliased crease
// where two curves meet does not count): the holes of a shape.
int holes(const QImage &img, const QRect &box, const std::function<bool(QRgb)> &ink)
{
    const int w = box.width(), h = box.height();
    QVector<char> seen(w * h, 0);
    QVector<QPoint> todo;
    auto push = [&](int x, int y) {
        if (x < 0 || y < 0 || x >= w || y >= h || seen[y * w + x] || ink(img.pixel(box.left() + x, box.top() + y)))
            return;
        seen[y * w + x] = 1;
        todo.append(QPoint(x, y));
    };
    for (int x = 0; x < w; ++x) {
        push(x, 0);
        push(x, h - 1);
    }
    for (int y = 0; y < h; ++y) {
        push(0, y);
        push(w - 1, y);
    }
    while (!todo.isEmpty()) {
        const QPoint q = todo.takeLast();
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                push(q.x() + dx, q.y() + dy);
    }
    int n = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            n += !seen[y * w + x] && !ink(img.pixel(box.left() + x, box.top() + y));
    return n;
}

} // namespace

class TestPictures : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { initGameResources(); }
    void designSizes_data();
    void designSizes();
    void pictureListsAreComplete_data();
    void pictureListsAreComplete();
    void stripCellsShowTheirSymbols();
    void everySymbolHasItsOwnPicture();
    void scatterFramesRepeatTheirFirstFive();
    void emptyCellIsGreyStripes();
    void wildFramesChangeTheirGround();
    void badgesLetTheWildShowThrough_data();
    void badgesLetTheWildShowThrough();
    void spinsleftReadsOnItsPlaque_data();
    void spinsleftReadsOnItsPlaque();
    void seriesBedCarriesAnOrnament();
    void suitPipsAreSolid_data();
    void suitPipsAreSolid();
    void facesAreNotFlat_data();
    void facesAreNotFlat();
    void refusalPanelReadsAtAGlance();
    void picturesAreUsedInPlace_data();
    void picturesAreUsedInPlace();
    void missingPictureIsNull();
    void mainWindowDrawsFromThePackedPictures();
    void packsAreHeldOnce_data();
    void packsAreHeldOnce();
};

void TestPictures::designSizes_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");
    auto row = [](const QString &n, QSize s) { QTest::newRow(qPrintable(n)) << n << s; };
    row(QStringLiteral("background"), QSize(645, 476));
    row(QStringLiteral("icon"), QSize(32, 32));
    for (int r = 1; r <= 5; ++r)
        row(QStringLiteral("reel%1").arg(r), QSize(100, 2900));
    for (int i = 1; i <= 5; ++i)
        row(QStringLiteral("payline%1").arg(i), QSize(89, 40));
    for (int i = 1; i <= 6; ++i)
        row(QStringLiteral("play%1").arg(i), QSize(89, 40));
    row(QStringLiteral("COINSIN"), QSize(89, 40));
    row(QStringLiteral("doublebutton"), QSize(93, 80));
    row(QStringLiteral("takewin"), QSize(141, 40));
    row(QStringLiteral("LABLASTBET"), QSize(110, 25));
    row(QStringLiteral("LABTHISWIN"), QSize(161, 25));
    row(QStringLiteral("pandouble"), QSize(254, 350));
    row(QStringLiteral("betred"), QSize(68, 30));
    row(QStringLiteral("cancelbet"), QSize(104, 30));
    row(QStringLiteral("betblack"), QSize(68, 30));
    row(QStringLiteral("gamblewin"), QSize(150, 30));
    row(QStringLiteral("gamblelose"), QSize(150, 30));
    row(QStringLiteral("paytable"), QSize(500, 378));
    row(QStringLiteral("pannomoney"), QSize(329, 41));
    row(QStringLiteral("btnunloadpays"), QSize(165, 21));
    row(QStringLiteral("cmdtarnel"), QSize(181, 22));
}

void TestPictures::designSizes()
{
    QFETCH(QString, name);
    QFETCH(QSize, size);
    const QImage img = art(name);
    QVERIFY2(!img.isNull(), qPrintable(name));
    QCOMPARE(img.size(), size);
    // a real picture, not an empty sheet
    QVERIFY(countPixels(img, [&img](QRgb c) { return c != img.pixel(0, 0); }) > img.width() * img.height() / 10);
}

void TestPictures::pictureListsAreComplete_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<int>("count");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("smallFrom");  // index from which the list holds the small icons (0: none)
    QTest::newRow("linepics") << "linepics" << 50 << QSize(30, 20) << 0;
    QTest::newRow("ImageList1") << "ImageList1" << 21 << QSize(100, 100) << 0;
    QTest::newRow("ImageList2") << "ImageList2" << 24 << QSize(100, 100) << 0;
    QTest::newRow("imagelistcards") << "imagelistcards" << 9 << QSize(100, 153) << 6;
    QTest::newRow("imglistarrow") << "imglistarrow" << 14 << QSize(645, 40) << 0;
}

void TestPictures::pictureListsAreComplete()
{
    QFETCH(QString, list);
    QFETCH(int, count);
    QFETCH(QSize, size);
    QFETCH(int, smallFrom);
    const PictureList pl(list, count);
    for (int i = 1; i <= count; ++i) {
        QVERIFY2(pl.has(i), qPrintable(QStringLiteral("%1 %2").arg(list).arg(i)));
        const QSize expected = (smallFrom && i >= smallFrom) ? QSize(50, 50) : size;
        QCOMPARE(pl.picture(i).size(), expected);
    }
    QVERIFY(art(listed(list.toLatin1().constData(), count + 1)).isNull());
    // neighbouring images of a list are different pictures (16..20 of ImageList1 excepted)
    for (int i = 1; i < count; ++i) {
        if (list == QLatin1String("ImageList1") && i >= 15 && i < 20)
            continue;
        const QImage a = art(listed(list.toLatin1().constData(), i)), b = art(listed(list.toLatin1().constData(), i + 1));
        QVERIFY2(a != b, qPrintable(QStringLiteral("%1 %2 and %3 are the same").arg(list).arg(i).arg(i + 1)));
    }
}

void TestPictures::stripCellsShowTheirSymbols()
{
    // the first cell showing each symbol is its reference; every other cell of every
    // strip with that symbol shows exactly the same picture
    QImage reference[13];
    for (int reel = 1; reel <= kReels; ++reel)
        for (int cell = 1; cell <= kStripCells; ++cell) {
            const int s = stripCellSymbol(reel, cell);
            const QImage img = stripCell(reel, cell);
            if (reference[s].isNull())
                reference[s] = img;
            else
                QVERIFY2(img == reference[s], qPrintable(QStringLiteral("reel %1 cell %2 (%3)")
                                                             .arg(reel).arg(cell).arg(QLatin1String(symbolName(s)))));
        }
    for (int s = 1; s <= 12; ++s)
        QVERIFY2(!reference[s].isNull(), symbolName(s));
}

void TestPictures::everySymbolHasItsOwnPicture()
{
    QImage pic[13];
    for (int reel = 1; reel <= kReels; ++reel)
        for (int cell = 1; cell <= kStripCells; ++cell)
            if (pic[stripCellSymbol(reel, cell)].isNull())
                pic[stripCellSymbol(reel, cell)] = stripCell(reel, cell);
    for (int a = 1; a <= 12; ++a)
        for (int b = a + 1; b <= 12; ++b)
            QVERIFY2(difference(pic[a], pic[b]) > 12.0,
                     qPrintable(QStringLiteral("%1 and %2 look alike").arg(QLatin1String(symbolName(a)), QLatin1String(symbolName(b)))));
    // the strip's scatter and wild are the animation's pictures at rest
    QCOMPARE(pic[kScatter], art(QStringLiteral("ImageList1_01")));
}

void TestPictures::scatterFramesRepeatTheirFirstFive()
{
    for (int i = 16; i <= 20; ++i)
        QCOMPARE(art(listed("ImageList1", i)), art(listed("ImageList1", i - 15)));
    // the fifteen frames of the cycle are all different
    for (int a = 1; a <= 15; ++a)
        for (int b = a + 1; b <= 15; ++b)
            QVERIFY2(art(listed("ImageList1", a)) != art(listed("ImageList1", b)), qPrintable(QStringLiteral("%1 %2").arg(a).arg(b)));
}

void TestPictures::emptyCellIsGreyStripes()
{
    const QImage empty = art(QStringLiteral("ImageList1_21"));
    QCOMPARE(countPixels(empty, [](QRgb c) { return qRed(c) == qGreen(c) && qGreen(c) == qBlue(c) && qRed(c) >= 180 && qAlpha(c) == 255; }),
             100 * 100);
    // vertical stripes: every column is one colour, neighbouring columns vary
    QSet<QRgb> columnColours;
    for (int x = 0; x < 100; ++x) {
        for (int y = 1; y < 100; ++y)
            QCOMPARE(empty.pixel(x, y), empty.pixel(x, 0));
        columnColours.insert(empty.pixel(x, 0));
    }
    QVERIFY(columnColours.size() >= 2);
}

void TestPictures::wildFramesChangeTheirGround()
{
    // the corners show the ground behind the medallion: eight different grounds
    QSet<QRgb> corners;
    for (int i = 1; i <= 8; ++i)
        corners.insert(art(listed("ImageList2", i)).pixel(2, 2));
    QCOMPARE(corners.size(), 8);
}

void TestPictures::badgesLetTheWildShowThrough_data()
{
    QTest::addColumn<int>("first");
    QTest::newRow("x2") << 9;
    QTest::newRow("x3") << 13;
    QTest::newRow("x5") << 17;
    QTest::newRow("x10") << 21;
}

void TestPictures::badgesLetTheWildShowThrough()
{
    QFETCH(int, first);
    const PictureList list(QStringLiteral("ImageList2"), 24, Qt::white);
    for (int f = first; f < first + 4; ++f) {
        const QImage badge = art(listed("ImageList2", f));
        const int white = countPixels(badge, [](QRgb c) { return (c & 0xffffffu) == 0xffffffu && qAlpha(c) == 255; });
        const int opaque = countPixels(badge, [](QRgb c) { return qAlpha(c) == 255; });
        QCOMPARE(opaque, 100 * 100);
        QVERIFY2(white > 100 * 100 / 3, qPrintable(QString::number(f)));   // most of the wild shows
        QVERIFY2(white < 100 * 100 * 9 / 10, qPrintable(QString::number(f))); // and the badge is there
        // no almost-white fringe that would ring the badge over the wild
        const int nearWhite = countPixels(badge, [](QRgb c) {
            return (c & 0xffffffu) != 0xffffffu && qRed(c) > 240 && qGreen(c) > 240 && qBlue(c) > 240;
        });
        QVERIFY2(nearWhite < 20, qPrintable(QString::number(f)));
        // laid over a wild frame, the wild shows wherever the badge is white
        for (int w = 1; w <= 8; w += 7) {
            const QImage over = list.overlay(w, f).toImage().convertToFormat(QImage::Format_ARGB32);
            const QImage wild = art(listed("ImageList2", w));
            int same = 0, checked = 0;
            for (int y = 0; y < 100; ++y)
                for (int x = 0; x < 100; ++x)
                    if ((badge.pixel(x, y) & 0xffffffu) == 0xffffffu) {
                        ++checked;
                        same += over.pixel(x, y) == wild.pixel(x, y);
                    } else {
                        QCOMPARE(over.pixel(x, y), badge.pixel(x, y));
                    }
            QCOMPARE(same, checked);
        }
    }
    // the sparkles move: the four frames differ
    for (int f = first; f < first + 3; ++f)
        QVERIFY(art(listed("ImageList2", f)) != art(listed("ImageList2", f + 1)));
}

// The free-spin counter is brown on the button bed; behind every pixel of its text the
// background must give it a contrast of at least 4.5:1.
void TestPictures::spinsleftReadsOnItsPlaque_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("takewinShown");
    QTest::newRow("10 to come") << QStringLiteral("     Freespins Remaining  10") << false;
    QTest::newRow("30 to come") << QStringLiteral("     Freespins Remaining  30") << false;
    QTest::newRow("88 to come") << QStringLiteral("     Freespins Remaining  88") << false;
    QTest::newRow("completed") << QStringLiteral("Freespins Completed          ") << true;
}

void TestPictures::spinsleftReadsOnItsPlaque()
{
    QFETCH(QString, text);
    QFETCH(bool, takewinShown);
    Rig rig;
    const Design &d = rig.g().d;
    QLabel *label = d.spinsleft;
    // the label's ink, drawn as the label draws it
    QImage ink(label->size(), QImage::Format_ARGB32_Premultiplied);
    ink.fill(Qt::transparent);
    {
        QPainter p(&ink);
        p.setFont(label->font());
        p.setPen(QColor(128, 64, 0));
        p.drawText(ink.rect(), int(label->alignment()), text);
    }
    const QImage bg = art(QStringLiteral("background"));
    const QRgb brown = qRgb(128, 64, 0);
    const QRect covered = takewinShown ? d.takewin->geometry() : QRect();
    double worst = 100;
    QPoint at;
    int inked = 0;
    for (int y = 0; y < ink.height(); ++y)
        for (int x = 0; x < ink.width(); ++x) {
            if (qAlpha(ink.pixel(x, y)) == 0)
                continue;
            const QPoint q = label->pos() + QPoint(x, y);
            if (covered.contains(q))
                continue;
            QVERIFY2(q.x() < bg.width() && q.y() < bg.height(), "the text runs off the window");
            ++inked;
            const double c = contrast(brown, bg.pixel(q));
            if (c < worst) {
                worst = c;
                at = q;
            }
        }
    QVERIFY(inked > 500);
    qInfo("lowest contrast behind the text %.2f:1 at %d,%d", worst, at.x(), at.y());
    QVERIFY2(worst >= 4.5, qPrintable(QStringLiteral("contrast %1:1 at %2,%3").arg(worst, 0, 'f', 2).arg(at.x()).arg(at.y())));
}

// While a series runs the buttons are hidden: the bed beside the plaque is not left bare.
void TestPictures::seriesBedCarriesAnOrnament()
{
    const QImage bg = art(QStringLiteral("background"));
    // left of the counter, and the strip below it, between the bed's rims
    for (const QRect &r : {QRect(14, 364, 240, 30), QRect(14, 406, 610, 32)})
        QVERIFY2(spread(bg, r) > 18.0, qPrintable(QStringLiteral("%1,%2 %3x%4: spread %5")
                                                     .arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height())
                                                     .arg(spread(bg, r))));
}

// Every suit pip is one solid shape: no ground shows through inside it.
void TestPictures::suitPipsAreSolid_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QRect>("box");  // the pip and a little ground round it
    QTest::addColumn<bool>("red");
    const char *suits[4] = {"heart", "club", "diamond", "spade"};
    for (int s = 1; s <= 4; ++s) {
        const bool red = s == 1 || s == 3;
        QTest::addRow("ace of %ss", suits[s - 1]) << s << QRect(22, 48, 57, 57) << red;
        QTest::addRow("ace of %ss, corner", suits[s - 1]) << s << QRect(4, 23, 16, 16) << red;
        QTest::addRow("ace of %ss, other corner", suits[s - 1]) << s << QRect(81, 114, 16, 16) << red;
        QTest::addRow("%s icon", suits[s - 1]) << s + 5 << QRect(6, 6, 38, 38) << red;
    }
}

void TestPictures::suitPipsAreSolid()
{
    QFETCH(int, index);
    QFETCH(QRect, box);
    QFETCH(bool, red);
    const QImage img = art(listed("imagelistcards", index));
    const auto ink = [red](QRgb c) {
        return red ? qRed(c) - qGreen(c) > 70 : grey(c) < 150;
    };
    const int inkPixels = countPixels(img.copy(box), ink);
    QVERIFY2(inkPixels > box.width() * box.height() / 6, qPrintable(QString::number(inkPixels)));
    const int h = holes(img, box, ink);
    QVERIFY2(h == 0, qPrintable(QStringLiteral("%1 ground pixels inside the pip").arg(h)));
}

// The faces of the refusal panel and the pay table's button are bevelled plaques, not
// flat slabs: lit towards the top, shaded towards the foot, and a ground that varies.
void TestPictures::facesAreNotFlat_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("pannomoney") << QStringLiteral("pannomoney");
    QTest::newRow("btnunloadpays") << QStringLiteral("btnunloadpays");
    QTest::newRow("cmdtarnel") << QStringLiteral("cmdtarnel");
    QTest::newRow("takewin") << QStringLiteral("takewin");
}

void TestPictures::facesAreNotFlat()
{
    QFETCH(QString, name);
    const QImage img = art(name);
    QVERIFY2(!img.isNull(), qPrintable(name));
    const int w = img.width(), h = img.height();
    QCOMPARE(countPixels(img, [](QRgb c) { return qAlpha(c) == 255; }), w * h);
    double top = 0, bottom = 0;
    for (int x = w / 4; x < 3 * w / 4; ++x) {
        top += grey(img.pixel(x, h / 5));
        bottom += grey(img.pixel(x, h - 1 - h / 5));
    }
    QVERIFY2(top > bottom + 20 * (w / 2), qPrintable(QStringLiteral("upper rim %1, lower rim %2").arg(top / (w / 2)).arg(bottom / (w / 2))));
    QVERIFY2(spread(img, img.rect()) > 25.0, qPrintable(QString::number(spread(img, img.rect()))));
    // not white: the face belongs to the cabinet, not to the desktop
    const int white = countPixels(img, [](QRgb c) { return grey(c) > 235; });
    QVERIFY2(white < w * h / 4, qPrintable(QString::number(white)));
}

// "Not enough credit !" as the player sees it: the panel's face, with its text large and
// bold enough to read at a glance.
void TestPictures::refusalPanelReadsAtAGlance()
{
    Rig rig;
    Panel3D *panel = rig.g().d.pannomoney;
    QCOMPARE(panel->text(), QStringLiteral("Not enough credit !"));
    QVERIFY(!panel->face().isNull());
    QVERIFY(panel->font().bold());
    QVERIFY2(QFontMetrics(panel->font()).capHeight() >= 14, qPrintable(QString::number(QFontMetrics(panel->font()).capHeight())));
    const QImage shown = panel->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(shown.size(), QSize(px(4935), px(615)));
    QVERIFY(spread(shown, shown.rect()) > 25.0);
    const int white = countPixels(shown, [](QRgb c) { return grey(c) > 235; });
    QVERIFY2(white < shown.width() * shown.height() / 4, qPrintable(QString::number(white)));
}

void TestPictures::picturesAreUsedInPlace_data()
{
    QTest::addColumn<QString>("name");
    for (const char *name : {"background", "reel1", "reel5", "paytable", "pandouble", "icon", "play1", "ImageList1_01",
                             "ImageList2_24", "imagelistcards_05", "imglistarrow_14", "linepics_50"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

// Loading a picture neither decodes nor converts nor copies it: the pixmap the windows get
// draws straight from the packed pixels, which are already in the pixmap's own format.
void TestPictures::picturesAreUsedInPlace()
{
    QFETCH(QString, name);
    const QResource packed(QStringLiteral(":/art/%1.pix").arg(name));
    QVERIFY(packed.isValid());
    QCOMPARE(packed.compressionAlgorithm(), QResource::NoCompression);
    const uchar *pixels = packed.data() + 16;
    const QPixmap pm = artPixmap(name);
    QVERIFY(!pm.isNull());
    const QImage shown = pm.toImage();
    QCOMPARE(static_cast<const void *>(shown.constBits()), static_cast<const void *>(pixels));
    // opaque pictures are RGB32, the others premultiplied ARGB32
    bool opaque = true;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            opaque = opaque && qAlpha(shown.pixel(x, y)) == 255;
    QCOMPARE(shown.format(), opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
}

void TestPictures::missingPictureIsNull()
{
    QVERIFY(artImage(QStringLiteral("no_such_picture")).isNull());
    QVERIFY(artPixmap(QStringLiteral("no_such_picture")).isNull());
}

// The main window's design takes its pictures in place too: background, strips, buttons and lists.
void TestPictures::mainWindowDrawsFromThePackedPictures()
{
    Rig rig;
    rig.start();
    auto packed = [](const char *name) {
        return static_cast<const void *>(QResource(QStringLiteral(":/art/%1.pix").arg(QLatin1String(name))).data() + 16);
    };
    auto bits = [](const QPixmap &pm) { return static_cast<const void *>(pm.toImage().constBits()); };
    for (int r = 1; r <= 5; ++r)
        QCOMPARE(bits(rig.d().reel[r]->pixmap()), packed(qPrintable(QStringLiteral("reel%1").arg(r))));
    QCOMPARE(bits(rig.d().play[1]->face()), packed("play1"));
    QCOMPARE(bits(rig.d().lin[7]->pixmap()), packed("linepics_07"));
    QCOMPARE(bits(rig.d().ImageList2.picture(24)), packed("ImageList2_24"));
}

// The pictures and sounds lie in the one shared packs library, not in each program that shows
// or plays them.
void TestPictures::packsAreHeldOnce_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("a picture") << QStringLiteral(":/art/reel1.pix");
    QTest::newRow("a sound") << QStringLiteral(":/wave/RESOURCE_ID_101");
}

void TestPictures::packsAreHeldOnce()
{
    QFETCH(QString, path);
    const QResource packed(path);
    QVERIFY(packed.isValid() && packed.data());
    Dl_info holder{};
    QVERIFY(dladdr(packed.data(), &holder) != 0 && holder.dli_fname);
    QCOMPARE(QFileInfo(QString::fromLocal8Bit(holder.dli_fname)).fileName(), QStringLiteral("libpacks.so"));
}

QTEST_MAIN(TestPictures)
#include "tst_pictures.moc"
