// The settlement: scatter and line pays read off the tallies, the bookings, and the win
// cancellation that undoes most wins and spins again.
#include "spinrig.h"
#include "platform/controls.h"
#include "spin/pays.h"

#include <QtTest>

namespace {
// These are the stops of the spin run again in the cancellation tests. After a cancelled win,
// these five draws set the new reel stops, so reel 1 comes to rest on stop 19.
const QList<int> kNoWin = {19, 21, 4, 20, 4};     // nothing pays, no scatter, no wild
const QList<int> kFiveK = {2, 1, 10, 10, 2};      // K five on line 1 with wilds on reels 2 to 4; 277 in all

// A window ready to settle by hand: tallies and scatters set by the test, the reels at rest.
struct Settle {
    Rig rig;
    // Each reel top is set to -1500 times 19. That is the same form the cancellation test checks
    // for a reel resting at a stop, so every reel starts at rest on stop 19.
    Settle(int bet, int lines)
    {
        startWithCredit(rig, 10000);
        rig.s().betperline = qint16(bet);
        rig.s().linesplayed = qint16(lines);
        for (int k = 1; k <= 5; ++k)
            rig.s().reeltop[k] = -1500 * 19;
    }
    // The default script {1} is the decision draw that lets a win stand. asked is cleared so a
    // test sees only this settlement's draws. spinbusiness settles with no bet pressed, so only
    // the tallies and scatters set by hand can pay.
    void settle(QList<int> draws = {1})
    {
        rig.draws->script = draws;
        rig.draws->asked.clear();
        rig.w->spin.spinbusiness();
    }
    GameState &s() { return rig.s(); }
};
} // namespace

class TestSettlement : public QObject {
    Q_OBJECT
private slots:
    void linePays_data();
    void linePays();
    void headdressTwo_data();
    void headdressTwo();
    void onlyPlayedLinesPay();
    void scatterPays_data();
    void scatterPays();
    void bookingsOfAStandingWin();
    void winStandsOrIsCancelled_data();
    void winStandsOrIsCancelled();
    void cancelledWinIsUndoneAndSpunAgain();
    void reelSpeedZeroBecomesOne();
};

// Each of the ten symbols gets four tallies that pay three, three, four and five of a kind, and
// two tallies that pay nothing. The tally values are used as given.
void TestSettlement::linePays_data()
{
    QTest::addColumn<int>("symbol");
    QTest::addColumn<int>("tally");
    QTest::addColumn<int>("count");
    for (int sym = 1; sym <= 10; ++sym) {
        const QByteArray n(symbolName(sym));
        QTest::newRow(n + " 21") << sym << 21 << 3;
        QTest::newRow(n + " 41") << sym << 41 << 3;
        QTest::newRow(n + " 31") << sym << 31 << 4;
        QTest::newRow(n + " 51") << sym << 51 << 5;
        QTest::newRow(n + " 44") << sym << 44 << 0; // reels 1, 3, 4, 5: reel 2 missing
        QTest::newRow(n + " 8") << sym << 8 << 0;
    }
}

// At a bet of 3 on one line, a paying tally gives 3 times linePay for its count, puts 1 in
// winline[1] and the count in matchcount[1]. A tally that pays nothing leaves these and countstep
// at 0.
void TestSettlement::linePays()
{
    QFETCH(int, symbol);
    QFETCH(int, tally);
    QFETCH(int, count);
    Settle t(3, 1);
    t.s().tally[symbol][1] = qint16(tally);
    t.settle();
    QCOMPARE(t.s().spinwin, qint32(count ? 3 * linePay(symbol, count) : 0));
    QCOMPARE(t.s().winline[1], qint16(count ? 1 : 0));
    QCOMPARE(t.s().matchcount[1], qint16(count));
    QCOMPARE(t.s().countstep, qint16(count ? 1 : 0));
}

// A headdress two pays only while the matchcount left on the line is below 3. After a cancelled
// two it pays 2. After a cancelled three or five it pays nothing and the old count stays. A three
// pays 10 and overwrites even a cancelled five.
void TestSettlement::headdressTwo_data()
{
    QTest::addColumn<int>("tally");
    QTest::addColumn<int>("matchBefore"); // left by a cancelled spin
    QTest::addColumn<int>("win");
    QTest::addColumn<int>("matchAfter");
    QTest::newRow("reels 1, 2") << 15 << 0 << 2 << 2;
    QTest::newRow("reels 1, 2, 4") << 25 << 0 << 2 << 2;
    QTest::newRow("reels 1, 2, 5") << 35 << 0 << 2 << 2;
    QTest::newRow("reels 1, 2, 4, 5") << 45 << 0 << 2 << 2;
    QTest::newRow("reels 1, 2, 3: three, not also two") << 21 << 0 << 10 << 3;
    QTest::newRow("two after a cancelled two") << 15 << 2 << 2 << 2;
    QTest::newRow("no two after a cancelled three") << 15 << 3 << 0 << 3;
    QTest::newRow("no two after a cancelled five") << 25 << 5 << 0 << 5;
    QTest::newRow("three after a cancelled five") << 21 << 5 << 10 << 3;
}

void TestSettlement::headdressTwo()
{
    QFETCH(int, tally);
    QFETCH(int, matchBefore);
    QFETCH(int, win);
    QFETCH(int, matchAfter);
    Settle t(1, 1);
    t.s().matchcount[1] = qint16(matchBefore);
    t.s().tally[headdress][1] = qint16(tally);
    t.settle();
    QCOMPARE(t.s().spinwin, qint32(win));
    QCOMPARE(t.s().matchcount[1], qint16(matchAfter));
    QCOMPARE(t.s().winline[1], qint16(win ? 1 : 0));
}

void TestSettlement::onlyPlayedLinesPay()
{
    Settle t(2, 5);
    t.s().tally[chief][5] = 51;
    t.s().tally[chief][6] = 51;
    t.settle();
    QCOMPARE(t.s().spinwin, qint32(2 * 1500));
    QCOMPARE(t.s().winline[5], qint16(5));
    QCOMPARE(t.s().winline[6], qint16(0));
    QCOMPARE(t.s().matchcount[6], qint16(0));
    QCOMPARE(t.s().currentline, qint16(6)); // the pay loop's counter
}

// Scatter pays scale with the total bet, bet × lines. Two scatters pay 1 times it (5 × 25 = 125),
// three pay 5 times (2 × 10 = 20 gives 100), four pay 10 times (15 gives 150) and five pay 20
// times (500 gives 10000). One scatter pays nothing.
void TestSettlement::scatterPays_data()
{
    QTest::addColumn<int>("scatters");
    QTest::addColumn<int>("bet");
    QTest::addColumn<int>("lines");
    QTest::addColumn<int>("win");
    QTest::newRow("one") << 1 << 5 << 25 << 0;
    QTest::newRow("two, 1 line") << 2 << 5 << 1 << 5;
    QTest::newRow("two, 25 lines") << 2 << 5 << 25 << 125;
    QTest::newRow("three") << 3 << 2 << 10 << 100;
    QTest::newRow("four") << 4 << 1 << 15 << 150;
    QTest::newRow("five, largest") << 5 << 20 << 25 << 10000;
}

void TestSettlement::scatterPays()
{
    QFETCH(int, scatters);
    QFETCH(int, bet);
    QFETCH(int, lines);
    QFETCH(int, win);
    Settle t(bet, lines);
    t.s().scattercount = qint16(scatters);
    t.settle();
    QCOMPARE(t.s().spinwin, qint32(win));
}

void TestSettlement::bookingsOfAStandingWin()
{
    Settle t(2, 10);
    PlayerRecord &rec = t.rig.rec();
    rec.total = 100;
    rec.wager = 200;
    rec.games = 7;
    t.s().tally[skull][4] = 41;
    t.settle({1});
    QCOMPARE(t.s().spinwin, qint32(100));
    QCOMPARE(rec.total, qint32(200));
    QCOMPARE(rec.wager, qint32(220));
    QCOMPARE(rec.games, qint32(8));
    QCOMPARE(rec.bank, qint32(10000 - 20 + 100)); // the bet taken, the win credited
    // After a standing win the free-spin multiplier is 1 and the double button is enabled.
    QCOMPARE(t.s().freespinmult, qint16(1));
    QVERIFY(t.rig.d().doublebutton->isEnabled());
}

// The first draw comes from a range of 5. A 1 lets a win stand. A 2 to 5 cancels it unless three
// scatters show or a wild holds reel 2, 3 or 4; two scatters do not save it. A spin with no win
// asks the same single draw and stands whatever it is.
void TestSettlement::winStandsOrIsCancelled_data()
{
    QTest::addColumn<int>("scatters");
    QTest::addColumn<int>("held");   // reel held by a wild, 0 = none
    QTest::addColumn<int>("draw");
    QTest::addColumn<bool>("win");
    QTest::addColumn<bool>("stands");
    QTest::newRow("draw 1") << 0 << 0 << 1 << true << true;
    for (int r = 2; r <= 5; ++r)
        QTest::newRow(qPrintable(QStringLiteral("draw %1").arg(r))) << 0 << 0 << r << true << false;
    QTest::newRow("three scatters") << 3 << 0 << 4 << true << true;
    QTest::newRow("two scatters") << 2 << 0 << 4 << true << false;
    QTest::newRow("reel 2 held") << 0 << 2 << 3 << true << true;
    QTest::newRow("reel 3 held") << 0 << 3 << 3 << true << true;
    QTest::newRow("reel 4 held") << 0 << 4 << 5 << true << true;
    QTest::newRow("no win") << 0 << 0 << 5 << false << true;
}

void TestSettlement::winStandsOrIsCancelled()
{
    QFETCH(int, scatters);
    QFETCH(int, held);
    QFETCH(int, draw);
    QFETCH(bool, win);
    QFETCH(bool, stands);
    Settle t(1, 25);
    t.s().scattercount = qint16(scatters);
    if (held == 2) t.s().reel2held = 1;
    if (held == 3) t.s().reel3held = 1;
    if (held == 4) t.s().reel4held = 1;
    if (win)
        t.s().tally[Q][2] = 21;
    // The script gives the decision draw, then five stops for the spin run again, then a 1 so that
    // spin's own decision stands.
    t.settle(QList<int>{draw} + kNoWin + QList<int>{1});
    if (stands) {
        QCOMPARE(t.rig.draws->asked, QList<int>{5});
        QVERIFY(t.s().spinwin > 0 || !win);
    } else {
        // On a cancel, five reel draws from 22 follow the first decision, and then a second
        // decision draw comes from 5. spinwin ends at 0 because kNoWin pays nothing.
        QCOMPARE(t.rig.draws->asked, (QList<int>{5, 22, 22, 22, 22, 22, 5}));
        QCOMPARE(t.s().spinwin, qint32(0));
        QCOMPARE(t.s().reelstop[1], qint16(19));
    }
}

// A cancelled win leaves no trace in the record, holds no wild, and the player sees only
// the new spin: one animation, one set of stop sounds.
void TestSettlement::cancelledWinIsUndoneAndSpunAgain()
{
    Rig rig;
    startWithCredit(rig, 1000);
    PlayerRecord &rec = rig.rec();
    rec.total = 50;
    rec.wager = 60;
    rec.games = 3;
    // The bet is 1 on 25 lines, so the bank falls by 25. kFiveK is the first spin, the 2 cancels
    // it, kNoWin is the spin run again and the 4 is its decision, which stands because nothing
    // won.
    pressBet(rig, 1, kFiveK + QList<int>{2} + kNoWin + QList<int>{4});
    GameState &s = rig.s();
    QCOMPARE(rig.draws->asked, (QList<int>{22, 22, 22, 22, 22, 5, 22, 22, 22, 22, 22, 5}));
    QCOMPARE(s.spinwin, qint32(0));
    QCOMPARE(rec.bank, qint32(1000 - 25));
    // The cancelled win never reaches total, while wager and games count the bet only once.
    QCOMPARE(rec.total, qint32(50));
    QCOMPARE(rec.wager, qint32(60 + 25));
    QCOMPARE(rec.games, qint32(4));
    // The wild flags and wildcell are cleared, so the new spin keeps no wild from the cancelled
    // one.
    QCOMPARE(s.reel2wild, qint16(0));
    QCOMPARE(s.reel3wild, qint16(0));
    QCOMPARE(s.reel4wild, qint16(0));
    QCOMPARE(s.wildcell[2], qint16(0));
    // matchcount keeps the cancelled spin's counts; winline is the new spin's
    QCOMPARE(s.matchcount[1], qint16(5));
    QCOMPARE(s.matchcount[12], qint16(4));
    // winline[1] is 0 because the new spin pays nothing, even though matchcount still shows the
    // old five.
    QCOMPARE(s.winline[1], qint16(0));
    // animated once, at the new stops
    QCOMPARE(rig.pacing->pauses.count(1 + 9), 13);
    // One click for the bet and one wave116 for each reel stop. A second set of stops would mean
    // the cancelled spin had also been animated.
    QCOMPARE(rig.soundNames(), (QStringList{"clicksound", "wave116", "wave116", "wave116", "wave116", "wave116"}));
    for (int k = 1; k <= 5; ++k)
        QCOMPARE(rig.d().reel[k]->y(), px(-1500 * kNoWin[k - 1]));
    QCOMPARE(rig.d().LABWIN->text(), QStringLiteral("No Win"));
    QCOMPARE(rig.d().PANELBANK->text(), QStringLiteral("975"));
}

void TestSettlement::reelSpeedZeroBecomesOne()
{
    Settle t(1, 1);
    t.rig.rec().reelspeed = 0;
    t.settle();
    QCOMPARE(t.rig.rec().reelspeed, qint16(1));
    // The zero speed is raised to 1 before pacing, so the last pause is 1 + 9, the same length
    // counted in the cancellation test.
    QCOMPARE(t.rig.pacing->pauses.last(), 1 + 9);
}

QTEST_MAIN(TestSettlement)
#include "tst_settlement.moc"
