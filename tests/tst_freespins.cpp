// The free-spin series: the multiplier draw and wild test, the feature arrow and its
// music, the automatic restart, the collection, and a whole series played through.
#include "spinrig.h"
#include "platform/controls.h"
#include "platform/gametimer.h"

#include <QtTest>

namespace {
const QList<int> kNoWin = {19, 21, 4, 20, 4};
const QList<int> kTrigger = {1, 9, 1, 1, 1};     // scatters on reels 1, 2, 3: 5 x 25 = 125
const QList<int> kSkullWild = {19, 1, 4, 20, 4}; // skull three on line 10 through reel 2's wild: 50
const QString kRemaining = QStringLiteral("     Freespins Remaining  ");

// The picture index 1..14 the arrow shows, 0 when none matches.
int arrowIndex(Rig &rig)
{
    const QImage shown = rig.d().arrowpicture->pixmap().toImage();
    for (int i = 1; i <= 14; ++i)
        if (rig.d().imglistarrow.picture(i).toImage() == shown)
            return i;
    return 0;
}
} // namespace

class TestFreeSpins : public QObject {
    Q_OBJECT
private slots:
    void multiplier_data();
    void multiplier();
    void arrowFramesAndMusic();
    void noMusicAfterTheFirstFreeSpin();
    void wholeSeries();
    void seriesAtBet20();
};

void TestFreeSpins::multiplier_data()
{
    QTest::addColumn<int>("r");
    QTest::addColumn<int>("lines");
    QTest::addColumn<int>("line");     // the line with a match count
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("wildReel"); // the reel whose wild stands on that line's cell; 0 = none
    QTest::addColumn<int>("mult");
    QTest::addColumn<int>("frame");
    QTest::newRow("x10, reel 2 in a three") << 1 << 25 << 1 << 3 << 2 << 10 << 23;
    QTest::newRow("x5 drawn, no wild") << 3 << 25 << 1 << 3 << 0 << 1 << 31;
    QTest::newRow("x3, reel 2 in a two") << 6 << 25 << 4 << 2 << 2 << 3 << 27;
    QTest::newRow("reel 3 in a two does not count") << 20 << 25 << 4 << 2 << 3 << 1 << 23;
    QTest::newRow("reel 3 in a three") << 14 << 25 << 9 << 3 << 3 << 3 << 27;
    QTest::newRow("reel 4 in a three does not count") << 15 << 25 << 9 << 3 << 4 << 1 << 23;
    QTest::newRow("reel 4 in a four") << 25 << 25 << 17 << 4 << 4 << 2 << 23;
    QTest::newRow("reel 4 in a five") << 5 << 25 << 25 << 5 << 4 << 5 << 31;
    QTest::newRow("a line with no count is not tested") << 1 << 25 << 3 << 0 << 2 << 1 << 23;
    QTest::newRow("one line: only payline 1") << 1 << 1 << 2 << 5 << 2 << 1 << 23;
    QTest::newRow("one line: payline 1") << 2 << 1 << 1 << 5 << 3 << 5 << 31;
}

void TestFreeSpins::multiplier()
{
    QFETCH(int, r);
    QFETCH(int, lines);
    QFETCH(int, line);
    QFETCH(int, count);
    QFETCH(int, wildReel);
    QFETCH(int, mult);
    QFETCH(int, frame);
    Rig rig;
    startWithCredit(rig);
    GameState &s = rig.s();
    s.linesplayed = qint16(lines);
    s.matchcount[line] = qint16(count);
    if (wildReel)
        s.wildcell[wildReel] = qint16(paylinecells(line, wildReel));
    // a wild of another reel on a cell of no counted line changes nothing
    if (wildReel != 2)
        s.wildcell[2] = qint16(paylinecells(line, 2) == 5 ? 6 : 5);
    rig.draws->script = {r};
    rig.w->freespins.freespinbusiness();
    QCOMPARE(rig.draws->asked, QList<int>{25});
    QCOMPARE(s.freespinmult, qint16(mult));
    QCOMPARE(s.multframe, qint16(frame));
}

void TestFreeSpins::arrowFramesAndMusic()
{
    Rig rig;
    startWithCredit(rig);
    GameState &s = rig.s();
    Design &d = rig.d();
    s.freespinsdone = 1;
    s.arrowframe = 12; // where the last series left it
    d.timerarrow->setEnabled(true);
    d.arrowpicture->show();
    QList<int> frames;
    QList<int> soundsAt;
    int ticks = 0;
    while (d.timerarrow->isEnabled() && ticks < 200) {
        const int before = rig.sound->played.size();
        d.timerarrow->tick();
        ++ticks;
        frames.append(arrowIndex(rig));
        if (rig.sound->played.size() > before)
            soundsAt.append(ticks);
    }
    QList<int> expected;
    for (int t = 1; t <= 75; ++t)
        expected.append(t <= 14 ? t : 8 + (t - 15) % 7);
    QCOMPARE(ticks, 75);
    QCOMPARE(frames, expected);
    QCOMPARE(soundsAt, (QList<int>{1, 14}));
    QCOMPARE(rig.soundNames(), (QStringList{"wave105", "wave117"}));
    QCOMPARE(rig.sound->played[0].loop, false);
    QCOMPARE(rig.sound->played[1].loop, true);
    QVERIFY(d.arrowpicture->isHidden());
    QCOMPARE(s.arrowcount, qint16(75));
    QCOMPARE(s.arrowframe, qint16(12));
}

void TestFreeSpins::noMusicAfterTheFirstFreeSpin()
{
    Rig rig;
    startWithCredit(rig);
    rig.s().freespinsdone = 2;
    for (int t = 0; t < 20; ++t)
        rig.d().timerarrow->tick();
    QCOMPARE(rig.soundNames(), QStringList{"wave105"});
}

namespace {
struct Series {
    Rig rig;
    QStringList spinsleft;
    Series()
    {
        startWithCredit(rig, 1000);
        rig.rec().winroll = 1;
    }
    // the count of the last spin runs out, then the restart presses the bet button
    void freeSpin(const QList<int> &draws)
    {
        Design &d = rig.d();
        QVERIFY(d.Timerwincounter->isEnabled());
        for (int i = 0; i < 500 && d.Timerwincounter->isEnabled(); ++i)
            d.Timerwincounter->tick();
        QVERIFY(d.Timerrespin->isEnabled());
        rig.draws->script = draws;
        rig.draws->asked.clear();
        d.Timerrespin->tick();
        QVERIFY(rig.draws->script.isEmpty());
        QVERIFY(!rig.w->g.keyPreview);
        spinsleft.append(d.spinsleft->text());
    }
};
} // namespace

void TestFreeSpins::wholeSeries()
{
    Series t;
    Rig &rig = t.rig;
    GameState &s = rig.s();
    Design &d = rig.d();
    PlayerRecord &rec = rig.rec();

    // the trigger: three scatters, its win always stands
    pressBet(rig, 1, kTrigger + QList<int>{4});
    QCOMPARE(s.spinwin, qint32(125));
    QCOMPARE(s.freespinsawarded, qint16(11));
    QCOMPARE(s.freespinsdone, qint16(1));
    QCOMPARE(d.spinsleft->text(), kRemaining + "10");
    QCOMPARE(s.freespintotal, qint32(125));
    QCOMPARE(d.LABWIN->text(), QStringLiteral("125"));
    QCOMPARE(rec.bank, qint32(1000));           // bet refunded, win not credited
    QCOMPARE(d.PANELBANK->text(), QStringLiteral("975"));
    QCOMPARE(rec.games, qint32(0));
    QCOMPARE(rec.total, qint32(125));
    QCOMPARE(s.currentline, qint16(26));
    QVERIFY(!rig.w->g.keyPreview);
    QVERIFY(d.timerarrow->isEnabled() && !d.arrowpicture->isHidden());
    QVERIFY(d.Timerscatters->isEnabled());
    for (int k = 1; k <= 6; ++k)
        QVERIFY(d.play[k]->isHidden());
    for (int k = 1; k <= 5; ++k)
        QVERIFY(d.payline[k]->isHidden());
    QVERIFY(d.COINSIN->isHidden() && d.doublebutton->isHidden());
    QVERIFY(d.lbllast->isHidden() && d.LABLASTBET->isHidden());
    QVERIFY(!d.LABTHISWIN->isHidden() && !d.Lblcurrentwin->isHidden());
    QCOMPARE(rig.soundNames(), (QStringList{"clicksound", "wave116", "wave119", "wave116", "wave120", "wave116",
                                            "wave121", "wave116", "wave116"})); // no win sound
    // the arrow runs out during the first count; its music starts at tick 14
    for (int i = 0; i < 75; ++i)
        d.timerarrow->tick();
    QCOMPARE(rig.soundNames().mid(9), (QStringList{"wave105", "wave117"}));
    rig.sound->played.clear();

    // the keyboard does nothing during the series
    qint16 key = 32;
    rig.w->spin.Form_KeyPress(key);
    QVERIFY(rig.draws->asked.size() == 6);

    qint32 wins = 125;
    // 2: a win through reel 2's wild, multiplied by 10 (draw 1)
    t.freeSpin(kSkullWild + QList<int>{1, 1});
    QCOMPARE(s.freespinmult, qint16(10));
    QCOMPARE(s.spinwin, qint32(500));
    QVERIFY(d.Timerwincounter->isEnabled());
    QVERIFY(!d.Timerrespin->isEnabled());
    wins += 500;
    // 3: reel 2 held: the same win, x2 (draw 20), it stands whatever the draw
    t.freeSpin(QList<int>{19, 4, 20, 4} + QList<int>{20, 5});
    QCOMPARE(rig.draws->asked, (QList<int>{22, 22, 22, 22, 25, 5}));
    QCOMPARE(s.spinwin, qint32(100));
    wins += 100;
    // 4: a cancelled win, then a new spin with a new multiplier draw
    t.freeSpin(QList<int>{2, 1, 10, 10, 2} + QList<int>{1, 2} + kNoWin + QList<int>{7, 2});
    QCOMPARE(rig.draws->asked, (QList<int>{22, 22, 22, 22, 22, 25, 5, 22, 22, 22, 22, 22, 25, 5}));
    QCOMPARE(s.spinwin, qint32(0));
    // 5: three scatters again: 11 more spins, the arrow does not start again
    t.freeSpin(kTrigger + QList<int>{1, 2});
    QCOMPARE(s.freespinsawarded, qint16(22));
    QCOMPARE(s.spinwin, qint32(125)); // no wild on a counted line: x1
    QVERIFY(!d.timerarrow->isEnabled());
    QVERIFY(d.arrowpicture->isHidden());
    wins += 125;
    // the rest without a win
    while (s.freespinsdone < s.freespinsawarded)
        t.freeSpin(kNoWin + QList<int>{25, 3});

    QStringList expected{kRemaining + "9", kRemaining + "8", kRemaining + "7", kRemaining + "17"};
    for (int left = 16; left >= 1; --left)
        expected.append(kRemaining + QString::number(left));
    expected.append(QStringLiteral("Freespins Completed          "));
    QCOMPARE(t.spinsleft, expected);
    QVERIFY(rig.sound->played.isEmpty()); // free spins play no sound

    // completed: one game, one bet; the wins wait for the collection
    QCOMPARE(s.freespinsdone, qint16(22));
    QVERIFY(!d.Timerwincounter->isEnabled());
    QVERIFY(!d.takewin->isHidden() && d.takewin->isEnabled());
    QVERIFY(!d.lbllast->isHidden() && !d.LABLASTBET->isHidden());
    QVERIFY(d.LABTHISWIN->isHidden() && d.Lblcurrentwin->isHidden());
    QCOMPARE(s.freespintotal, wins);
    QCOMPARE(d.LABWIN->text(), QString::number(wins));
    QCOMPARE(rec.games, qint32(1));
    QCOMPARE(rec.wager, qint32(25));
    QCOMPARE(rec.total, wins);
    QCOMPARE(rec.bank, qint32(975));
    QCOMPARE(d.PANELBANK->text(), QStringLiteral("975"));
    QVERIFY(!d.doublebutton->isEnabled());

    // the collection
    d.takewin->click();
    QCOMPARE(rig.soundNames(), (QStringList{"clicksound", "wave110"}));
    QCOMPARE(rec.bank, qint32(975) + wins);
    QCOMPARE(d.PANELBANK->text(), QString::number(975 + wins));
    QCOMPARE(d.LABWIN->text(), QString::number(wins));
    QCOMPARE(s.takenwin, wins);
    QCOMPARE(s.freespintotal, qint32(0));
    QCOMPARE(s.freespinsawarded, qint16(0));
    QCOMPARE(s.freespinsdone, qint16(0));
    QCOMPARE(s.arrowcount, qint16(0));
    QCOMPARE(rec.total, wins); // already booked spin by spin
    QVERIFY(d.spinsleft->isHidden() && d.takewin->isHidden());
    for (int k = 1; k <= 6; ++k)
        QVERIFY(!d.play[k]->isHidden() && d.play[k]->isEnabled());
    for (int k = 1; k <= 5; ++k)
        QVERIFY(!d.payline[k]->isHidden() && d.payline[k]->isEnabled());
    QVERIFY(!d.COINSIN->isHidden());
    QVERIFY(!d.doublebutton->isHidden() && d.doublebutton->isEnabled());
    QVERIFY(rig.w->g.keyPreview);
    QCOMPARE(s.playindex, qint16(1));
}

// Bet 20 and no free spin wins: every press is play(6), each count ends at its first
// tick, and the collection gives the trigger's win.
void TestFreeSpins::seriesAtBet20()
{
    Series t;
    Rig &rig = t.rig;
    rig.w->spin.payline_Click(1); // one line: the trigger's scatters pay 5 x 20
    QList<int> pressed;
    for (int k = 1; k <= 6; ++k)
        QObject::connect(rig.d().play[k], &QAbstractButton::clicked, [&pressed, k] { pressed.append(k); });
    rig.d().spinsleft->hide(); // as the collection of an earlier series left it
    pressBet(rig, 6, kTrigger + QList<int>{1});
    QCOMPARE(rig.s().spinwin, qint32(100));
    QVERIFY(!rig.d().spinsleft->isHidden());
    QCOMPARE(rig.d().spinsleft->text(), kRemaining + "10");
    while (rig.s().freespinsdone < rig.s().freespinsawarded)
        t.freeSpin(kNoWin + QList<int>{9, 4});
    QCOMPARE(pressed, QList<int>(10, 6));
    QCOMPARE(rig.rec().bank, qint32(1000 - 20));
    rig.w->freespins.takewin_Click();
    QCOMPARE(rig.s().takenwin, qint32(100));
    QCOMPARE(rig.rec().bank, qint32(1080));
    QCOMPARE(rig.s().playindex, qint16(6));
}

QTEST_MAIN(TestFreeSpins)
#include "tst_freespins.moc"
