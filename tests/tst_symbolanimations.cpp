// The scatter animation, the base-game wild pulse and the free-spin wild with its
// multiplier badge: frame sequences, which boxes they touch, and when they stand still.
#include "fakes/fakes.h"
#include "platform/gametimer.h"

#include <QImage>
#include <QLabel>
#include <QtTest>

namespace {

// The index of the list picture a box shows, 0 when it is none of them.
int shownIndex(const QLabel *box, const PictureList &list)
{
    // The match is by cache key, so only a pixmap taken from this list counts; any other picture
    // yields 0.
    const qint64 key = box->pixmap().cacheKey();
    for (int i = 1; i <= list.count(); ++i)
        if (list.picture(i).cacheKey() == key)
            return i;
    return 0;
}

// Both ends are included, and the count runs down when from is larger: range(19, 1) gives 19 down
// to 1, 19 values.
QList<int> range(int from, int to)
{
    QList<int> out;
    const int step = from <= to ? 1 : -1;
    for (int i = from; i != to + step; i += step)
        out << i;
    return out;
}

void clearBoxes(Rig &rig)
{
    for (int c = 1; c <= 15; ++c) {
        // Every box starts on ImageList1's picture 21 and hidden, so a box no handler touched
        // still reads index 21.
        rig.d().flasher[c]->setPixmap(rig.d().ImageList1.picture(21));
        rig.d().flasher[c]->hide();
    }
}

} // namespace

class TestAnimations : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void scatterFrames();
    void scatterBoxShownAgainAfterBoxesHidden();
    void wildPulseFrames();
    void badgeFrames_data();
    void badgeFrames();
    void freeSpinWildStandsStill_data();
    void freeSpinWildStandsStill();
};

void TestAnimations::initTestCase()
{
    Rig rig;
    // The frame tests below rely on these counts: scatter frames run 1 to 20 of ImageList1, and
    // wild and badge frames index up to 24 in ImageList2.
    QCOMPARE(rig.d().ImageList1.count(), 21);
    QCOMPARE(rig.d().ImageList2.count(), 24);
    for (int i = 1; i <= 24; ++i)
        QVERIFY(rig.d().ImageList2.has(i));
}

void TestAnimations::scatterFrames()
{
    Rig rig;
    rig.start();
    clearBoxes(rig);
    rig.sound->played.clear(); // the start-up sound
    GameState &s = rig.s();
    // scattercell is indexed by reel and 0 means no scatter on that reel; cells 2 and 11 are the
    // ones expected to animate.
    s.scattercell[2] = 0;
    s.scattercell[1] = 2;
    s.scattercell[4] = 11;
    s.scattercell[5] = 7; // not a cell of reel 5: passed over

    // first cycle: 1 up to 20, down to 1; later cycles start at 2 and hold 20 a second tick
    const QList<int> firstCycle = range(1, 20) + range(19, 1);
    // range(2, 20) gives 19 values, plus the repeated 20 and 19 values going down: 39, the same
    // length as the first cycle's 20 + 19.
    const QList<int> laterCycle = range(2, 20) + QList<int>{20} + range(19, 1);
    QCOMPARE(firstCycle.size(), 39);
    QCOMPARE(laterCycle.size(), 39);
    // 39 + 39 + 5 = 83 ticks, ending five frames into the third cycle on frames 2 to 6.
    const QList<int> expected = firstCycle + laterCycle + laterCycle.mid(0, 5);

    QList<int> shown;
    for (int t = 0; t < expected.size(); ++t) {
        rig.w->presentation.Timerscatters_Timer();
        const int a = shownIndex(rig.d().flasher[2], rig.d().ImageList1);
        // Both scatter boxes show the same frame on every tick.
        QCOMPARE(shownIndex(rig.d().flasher[11], rig.d().ImageList1), a);
        shown << a;
    }
    QCOMPARE(shown, expected);
    for (int c = 1; c <= 15; ++c) {
        const bool scatter = c == 2 || c == 11;
        QCOMPARE(rig.d().flasher[c]->isVisible(), scatter);
        if (!scatter)
            QCOMPARE(shownIndex(rig.d().flasher[c], rig.d().ImageList1), 21);
    }
    // The tick handler never pauses, pumps events or plays a sound.
    QCOMPARE(rig.pacing->pauses.size(), 0);
    QCOMPARE(rig.pacing->events, 0);
    QCOMPARE(rig.soundNames(), QStringList());
}

void TestAnimations::scatterBoxShownAgainAfterBoxesHidden()
{
    Rig rig;
    rig.start();
    clearBoxes(rig);
    rig.s().scattercell[3] = 9;
    rig.w->presentation.Timerscatters_Timer();
    rig.w->presentation.Timerscatters_Timer();
    rig.d().flasher[9]->hide(); // a line button press hides all boxes
    // a refused bet press sets the counters to 0: the next tick starts a first cycle
    rig.s().scattertick = 0;
    rig.s().scatterframe = 0;
    rig.w->presentation.Timerscatters_Timer();
    QVERIFY(rig.d().flasher[9]->isVisible());
    QCOMPARE(shownIndex(rig.d().flasher[9], rig.d().ImageList1), 1);
}

void TestAnimations::wildPulseFrames()
{
    Rig rig;
    rig.start();
    clearBoxes(rig);
    GameState &s = rig.s();
    s.wildcell[2] = 0;
    s.wildcell[3] = 8;
    s.wildcell[4] = 5; // not a cell of reel 4: passed over
    rig.d().flasher[8]->show(); // the line display showed it; the pulse never changes that

    // 8 up and 7 down make 15 ticks; a later cycle is 7 + 1 + 7, also 15, so 45 ticks cover three
    // cycles.
    const QList<int> firstCycle = range(1, 8) + range(7, 1);
    const QList<int> laterCycle = range(2, 8) + QList<int>{8} + range(7, 1);
    QCOMPARE(firstCycle.size(), 15);
    const QList<int> expected = firstCycle + laterCycle + laterCycle;

    QList<int> shown;
    for (int t = 0; t < expected.size(); ++t) {
        rig.w->presentation.Timer4_Timer();
        shown << shownIndex(rig.d().flasher[8], rig.d().ImageList2);
    }
    QCOMPARE(shown, expected);
    QVERIFY(rig.d().flasher[8]->isVisible());
    // Box 5 still shows the picture clearBoxes gave it.
    QCOMPARE(shownIndex(rig.d().flasher[5], rig.d().ImageList1), 21);

    // a hidden wild box is animated but stays hidden
    rig.d().flasher[8]->hide();
    rig.w->presentation.Timer4_Timer();
    QVERIFY(!rig.d().flasher[8]->isVisible());
}

void TestAnimations::badgeFrames_data()
{
    QTest::addColumn<int>("mult");
    QTest::addColumn<int>("start");
    QTest::addColumn<QList<int>>("badges");

    // start seeds multframe; each multiplier cycles four badge pictures, and x10 from start 23
    // begins at 24 and wraps to 21.
    QTest::newRow("x2") << 2 << 23 << QList<int>{9, 10, 11, 12, 9, 10, 11, 12, 9};
    QTest::newRow("x3") << 3 << 27 << QList<int>{13, 14, 15, 16, 13, 14, 15, 16, 13};
    QTest::newRow("x5") << 5 << 31 << QList<int>{17, 18, 19, 20, 17, 18, 19, 20, 17};
    QTest::newRow("x10") << 10 << 23 << QList<int>{24, 21, 22, 23, 24, 21, 22, 23, 24};
}

void TestAnimations::badgeFrames()
{
    QFETCH(int, mult);
    QFETCH(int, start);
    QFETCH(QList<int>, badges);
    Rig rig;
    rig.start();
    clearBoxes(rig);
    GameState &s = rig.s();
    const PictureList &list = rig.d().ImageList2;
    s.spinwin = 60;
    s.freespinmult = qint16(mult);
    s.multframe = qint16(start);
    s.wildframe = 6; // carried on from the series' earlier spins
    s.wildcell[4] = 12;

    int wild = 6;
    for (int t = 0; t < badges.size(); ++t) {
        rig.w->presentation.timerwild_Timer();
        // The wild frame carried at 6 advances by wild % 8 + 1, so the ticks show 7, 8, 1, 2 and
        // so on.
        wild = wild % 8 + 1;
        // Both images are converted to the same format so that only the pixels are compared.
        const QImage box = rig.d().flasher[12]->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
        const QImage want = list.overlay(wild, badges[t]).toImage().convertToFormat(QImage::Format_RGB32);
        QVERIFY2(box == want, qPrintable(QStringLiteral("tick %1: wild %2 badge %3").arg(t + 1).arg(wild).arg(badges[t])));
    }
    QVERIFY(!rig.d().flasher[12]->isVisible()); // pictures only

    // the badge's white lets the wild frame show through, its lettering covers it
    const QImage badge = list.picture(badges.last()).toImage().convertToFormat(QImage::Format_RGB32);
    const QImage under = list.picture(wild).toImage().convertToFormat(QImage::Format_RGB32);
    const QImage box = rig.d().flasher[12]->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
    // Both counts must be nonzero so that the loop checks white and lettered pixels alike.
    int white = 0, lettered = 0;
    for (int y = 0; y < badge.height(); ++y)
        for (int x = 0; x < badge.width(); ++x) {
            if (badge.pixel(x, y) == qRgb(255, 255, 255)) {
                QCOMPARE(box.pixel(x, y), under.pixel(x, y));
                ++white;
            } else {
                QCOMPARE(box.pixel(x, y), badge.pixel(x, y));
                ++lettered;
            }
        }
    QVERIFY(white > 0 && lettered > 0);
}

void TestAnimations::freeSpinWildStandsStill_data()
{
    QTest::addColumn<int>("spinwin");
    QTest::addColumn<int>("mult");

    // In each row timerwild should not advance: five ticks leave multframe, multframetop and
    // wildframe as set and box 5 on picture 21.
    QTest::newRow("base-game spin with a win") << 40 << 1;
    QTest::newRow("free spin without a win") << 0 << 5;
    QTest::newRow("winning free spin, no wild on its lines") << 25 << 1;
}

void TestAnimations::freeSpinWildStandsStill()
{
    QFETCH(int, spinwin);
    QFETCH(int, mult);
    Rig rig;
    rig.start();
    clearBoxes(rig);
    GameState &s = rig.s();
    s.spinwin = spinwin;
    s.freespinmult = qint16(mult);
    s.multframe = 31;
    s.multframetop = 0;
    s.wildframe = 0;
    s.wildcell[2] = 5;
    for (int t = 0; t < 5; ++t)
        rig.w->presentation.timerwild_Timer();
    QCOMPARE(s.multframe, qint16(31));
    QCOMPARE(s.multframetop, qint16(0));
    QCOMPARE(s.wildframe, qint16(0));
    QCOMPARE(shownIndex(rig.d().flasher[5], rig.d().ImageList1), 21);
}

QTEST_MAIN(TestAnimations)
#include "tst_symbolanimations.moc"
