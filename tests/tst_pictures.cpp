// The game's pictures as the window designs load them: every picture at its design size,
// every picture list complete, the reel strips drawn from the strip table with one picture
// per symbol, and the frames of the animations as the animations need them.
#include "app/resources.h"
#include "fakes/fakes.h"
#include "platform/artpictures.h"
#include "platform/controls.h"
#include "platform/picturelist.h"
#include "spin/geometry.h"

#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QResource>
#include <QtTest>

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
    void picturesAreUsedInPlace_data();
    void picturesAreUsedInPlace();
    void missingPictureIsNull();
    void mainWindowDrawsFromThePackedPictures();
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

QTEST_MAIN(TestPictures)
#include "tst_pictures.moc"
