// The reel procedures: the reset at the spin start, the stops, the tallies, the scatter
// and wild records, the wild hold and the resting Tops.
#include "spinrig.h"
#include "platform/controls.h"
#include "platform/gametimer.h"

#include <QtTest>

namespace {
const QList<int> kNoWin = {19, 21, 4, 20, 4}; // no scatter, no wild, nothing pays

QList<int> lines(std::initializer_list<int> l) { return QList<int>(l); }
} // namespace

class TestSpinReels : public QObject {
    Q_OBJECT
private slots:
    void resetClearsTheLastResult();
    void resetLeavesItsCountersAt26();
    void reel2WildAtStop1();
    void kWithWildsOnReels2To4();
    void reel4AtStop22();
    void reel1ScatterAtStop1();
    void restingTopsAndStops();
    void wildHoldLastsOneSpin();
    void reel1AtStop22KeepsTheHold();
};

void TestSpinReels::resetClearsTheLastResult()
{
    Rig rig;
    startWithCredit(rig);
    Design &d = rig.d();
    rig.w->spin.payline_Click(3); // 10 lines
    for (int c = 1; c <= 15; ++c) {
        d.flasher[c]->show();
        d.flasher[c]->setPixmap(d.ImageList1.picture(3));
    }
    for (int k = 1; k <= 25; ++k)
        d.lin[k]->hide();
    for (int k = 1; k <= 6; ++k)
        d.Lineflash[k]->show();
    d.Timer1->setEnabled(true);
    d.timerwild->setEnabled(true);
    d.Timerrespin->setEnabled(true);
    d.pannomoney->show();
    rig.s().wildline[7] = 10;
    rig.s().tally[maiden][3] = 51; // no maiden in view after the spin

    pressBet(rig, 1, kNoWin + QList<int>{2});

    const qint64 empty = d.ImageList1.picture(21).cacheKey();
    for (int c = 1; c <= 15; ++c) {
        QVERIFY(d.flasher[c]->isHidden());
        QCOMPARE(d.flasher[c]->pixmap().cacheKey(), empty);
    }
    for (int k = 1; k <= 25; ++k)
        QVERIFY(!d.lin[k]->isHidden());
    // lines not played keep their grey tags
    QCOMPARE(d.lin[11]->pixmap().cacheKey(), d.linepics.picture(36).cacheKey());
    for (int k = 1; k <= 6; ++k)
        QVERIFY(!d.Lineflash[k]->isVisible());
    QVERIFY(!d.Timer1->isEnabled());
    QVERIFY(!d.timerwild->isEnabled());
    QVERIFY(!d.Timerrespin->isEnabled());
    QVERIFY(d.pannomoney->isHidden());
    QCOMPARE(rig.s().wildline[7], qint16(0));
    QCOMPARE(rig.s().tally[maiden][3], qint16(0));
    QCOMPARE(rig.d().LABWIN->text(), QStringLiteral("No Win"));
}

// The reset counts with the line display's members: the first events of a spin see
// both at 26, and a spin without a win leaves currentline at lines played + 1.
void TestSpinReels::resetLeavesItsCountersAt26()
{
    Rig rig;
    startWithCredit(rig);
    rig.w->spin.payline_Click(3);
    QList<QPair<int, int>> seen;
    rig.pacing->onDoEvents = [&] { seen.append({rig.s().currentline, rig.s().flashstate}); };
    pressBet(rig, 1, kNoWin + QList<int>{2});
    QVERIFY(seen.size() >= 3);
    for (int i = 0; i < 3; ++i)
        QCOMPARE(seen[i], qMakePair(26, 26));
    QCOMPARE(rig.s().currentline, qint16(11));
    QCOMPARE(rig.s().flashstate, qint16(26));
}

void TestSpinReels::reel2WildAtStop1()
{
    Rig rig;
    startWithCredit(rig);
    pressBet(rig, 1, {19, 1, 4, 20, 4, 1});
    GameState &s = rig.s();
    for (int line : lines({1, 4, 5, 10, 11, 12, 13, 14, 16})) {
        for (int sym = 1; sym <= 10; ++sym)
            QVERIFY(tallyHasReel(s.tally[sym][line], 2));
        QCOMPARE(s.wildline[line], qint16(7));
    }
    for (int line : lines({2, 6, 8, 15, 19, 20, 22, 24})) {
        QCOMPARE(s.wildline[line], qint16(0));
        for (int sym = 1; sym <= 10; ++sym)
            QCOMPARE(tallyHasReel(s.tally[sym][line], 2), sym == headdress);
    }
    for (int line : lines({3, 7, 9, 17, 18, 21, 23, 25}))
        for (int sym = 1; sym <= 10; ++sym)
            QCOMPARE(tallyHasReel(s.tally[sym][line], 2), sym == K);
    QCOMPARE(s.wildcell[2], qint16(5));
    QCOMPARE(s.reel2wild, qint16(1));
    QCOMPARE(s.reelstop[2], qint16(1));
}

void TestSpinReels::kWithWildsOnReels2To4()
{
    Rig rig;
    startWithCredit(rig);
    pressBet(rig, 1, {2, 1, 10, 10, 2, 1});
    GameState &s = rig.s();
    QCOMPARE(s.tally[K][1], qint16(51));
    for (int sym = 1; sym <= 10; ++sym)
        if (sym != K)
            QCOMPARE(s.tally[sym][1], qint16(23));
    QCOMPARE(s.wildline[1], qint16(10)); // reel 4's wild outweighs reels 2 and 3
    QCOMPARE(s.wildcell[2], qint16(5));
    QCOMPARE(s.wildcell[3], qint16(8));
    QCOMPARE(s.wildcell[4], qint16(11));
    QCOMPARE(s.matchcount[1], qint16(5));
}

void TestSpinReels::reel4AtStop22()
{
    Rig rig;
    startWithCredit(rig);
    pressBet(rig, 1, {19, 21, 4, 22, 4, 1});
    GameState &s = rig.s();
    for (int line = 1; line <= 25; ++line) {
        const bool bottom = lines({3, 7, 9, 17, 18, 21, 22}).contains(line);
        const bool top = lines({2, 6, 8, 15, 19, 20, 23}).contains(line);
        QCOMPARE(tallyHasReel(s.tally[webhoop][line], 4), bottom);
        QCOMPARE(tallyHasReel(s.tally[Q][line], 4), top);
        QCOMPARE(tallyHasReel(s.tally[skull][line], 4), !top && !bottom); // 24 and 25 cross the middle
    }
    QCOMPARE(s.reeltop[4], -33000);
}

void TestSpinReels::reel1ScatterAtStop1()
{
    Rig rig;
    startWithCredit(rig);
    pressBet(rig, 1, {1, 21, 4, 20, 4, 1});
    GameState &s = rig.s();
    QCOMPARE(s.scattercount, qint16(1));
    QCOMPARE(s.scattercell[1], qint16(1));
    for (int k = 2; k <= 5; ++k)
        QCOMPARE(s.scattercell[k], qint16(0));
    for (int line : lines({2, 4, 6, 12, 14, 18, 24}))
        for (int sym = 1; sym <= 10; ++sym)
            QVERIFY(!tallyHasReel(s.tally[sym][line], 1));
    // the other lines count reel 1's symbol: J in the middle, K at the bottom
    QCOMPARE(s.tally[J][1] & 8, 8);
    QCOMPARE(s.tally[K][3] & 8, 8);
}

void TestSpinReels::restingTopsAndStops()
{
    Rig rig;
    startWithCredit(rig);
    pressBet(rig, 1, {22, 3, 17, 5, 9, 1});
    const int stops[6] = {0, 22, 3, 17, 5, 9};
    for (int k = 1; k <= 5; ++k) {
        QCOMPARE(rig.s().reelstop[k], qint16(stops[k]));
        QCOMPARE(rig.s().reeltop[k], -1500 * stops[k]);
    }
    QCOMPARE(rig.draws->asked, (QList<int>{22, 22, 22, 22, 22, 5}));
}

// A wild in view holds its reel for exactly one more spin, which neither draws nor
// moves that reel and counts the wild again.
void TestSpinReels::wildHoldLastsOneSpin()
{
    Rig rig;
    startWithCredit(rig);
    GameState &s = rig.s();
    pressBet(rig, 1, {19, 21, 10, 20, 4, 2}); // reel 3's wild in the middle, no win
    QCOMPARE(s.reel3wild, qint16(1));
    qint16 before[11][26];
    std::memcpy(before, s.tally, sizeof before);

    QList<int> heldDuring;
    QSet<int> reel3Ys;
    rig.pacing->onPause = [&](int) {
        heldDuring.append(s.reel3held);
        reel3Ys.insert(rig.d().reel[3]->y());
    };
    pressBet(rig, 1, {19, 21, 20, 4, 2}); // reel 3 is not drawn
    QCOMPARE(rig.draws->asked, (QList<int>{22, 22, 22, 22, 5}));
    QCOMPARE(s.reelstop[3], qint16(10));
    QVERIFY(!heldDuring.isEmpty());
    QVERIFY(std::all_of(heldDuring.begin(), heldDuring.end(), [](int h) { return h == 1; }));
    QCOMPARE(reel3Ys, QSet<int>{px(-15000)});
    for (int line = 1; line <= 25; ++line)
        for (int sym = 1; sym <= 10; ++sym)
            QCOMPARE(tallyHasReel(s.tally[sym][line], 3), tallyHasReel(before[sym][line], 3));
    QCOMPARE(s.wildcell[3], qint16(8));
    QCOMPARE(s.reel3held, qint16(0));
    QCOMPARE(s.reel3wild, qint16(0)); // cleared while the reels turned

    rig.pacing->onPause = nullptr;
    pressBet(rig, 1, {19, 21, 4, 20, 4, 2}); // the third spin draws reel 3 again
    QCOMPARE(rig.draws->asked, (QList<int>{22, 22, 22, 22, 22, 5}));
    QCOMPARE(s.reelstop[3], qint16(4));
}

// Reel 1 resting at stop 22 shows no frame of the first phase: the held reel keeps
// its wild flag, so it is held once more.
void TestSpinReels::reel1AtStop22KeepsTheHold()
{
    Rig rig;
    startWithCredit(rig);
    GameState &s = rig.s();
    pressBet(rig, 1, {19, 21, 10, 20, 4, 2});
    rig.pacing->pauses.clear();
    pressBet(rig, 1, {22, 21, 20, 4, 1}); // a win (held reel: it stands)
    QCOMPARE(rig.pacing->pauses.first(), 1 + 15); // the first frame is reel 2's
    QVERIFY(!rig.pacing->pauses.contains(1 + 13));
    QCOMPARE(s.reel3wild, qint16(1));
    QCOMPARE(s.reel3held, qint16(0));
    QCOMPARE(rig.d().reel[1]->y(), px(-33000));
    pressBet(rig, 1, {19, 21, 20, 4, 1});
    QCOMPARE(rig.draws->asked, (QList<int>{22, 22, 22, 22, 5}));
    QCOMPARE(s.reelstop[3], qint16(10));
}

QTEST_MAIN(TestSpinReels)
#include "tst_spinreels.moc"
