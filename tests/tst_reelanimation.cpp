// The reel animation and the hand-off: the strips' Tops frame by frame, the pauses, the
// stop and scatter sounds, the win sound and the crediting of a base-game win.
#include "spinrig.h"
#include "platform/controls.h"
#include "platform/gametimer.h"

#include <QtTest>

namespace {
const QList<int> kNoWin = {19, 21, 4, 20, 4};

// count frames of the strip at from, from + step, ... up to `to` (each shifted by `shift`)
void frames(QList<int> &tops, QList<int> &pauses, int from, int to, int step, int shift, int pause)
{
    for (int pos = from; pos <= to; pos += step) {
        tops.append(pos + shift);
        pauses.append(pause);
    }
}
void still(QList<int> &tops, QList<int> &pauses, int top, int count, int pause)
{
    for (int i = 0; i < count; ++i) {
        tops.append(top);
        pauses.append(pause);
    }
}
} // namespace

class TestAnimation : public QObject {
    Q_OBJECT
private slots:
    void reel3FrameByFrame_data();
    void reel3FrameByFrame();
    void reelsComeToRestAtAnySpeed_data();
    void reelsComeToRestAtAnySpeed();
    void stopAndScatterSounds_data();
    void stopAndScatterSounds();
    void heldReelIsSilent();
    void baseGameWinIsCredited();
    void noWinShowsNoWin();
};

// Reels at stops 19, 21, 4, 20, 4: reel 3 turns with the others through phases 1 and 2,
// stops 600 twips low in phase 3, slides up in phase 4 and stays for phase 5 and the
// final settle of reel 5.
void TestAnimation::reel3FrameByFrame_data()
{
    QTest::addColumn<int>("speed");
    QTest::addColumn<QList<int>>("tops");   // twips, after each pause
    QTest::addColumn<QList<int>>("pauses");
    for (int speed : {1, 10}) {
        const int step = speed == 1 ? 1000 : 200;
        QList<int> tops, pauses;
        frames(tops, pauses, -32400, -28500, step, 0, speed + 13);              // phase 1
        for (int pass = 0; pass < 2; ++pass)
            frames(tops, pauses, -31500 - 4050, -31500, step, 0, speed + 15);   // phase 2: reel 3 follows
        for (int pass = 0; pass < 2; ++pass)
            frames(tops, pauses, -6000 - 4050, -6000, step, 600, speed + 17);   // phase 3: its own
        int n4 = 0;
        for (int pass = 0; pass < 2; ++pass)
            for (int pos = -30000 - 4050; pos <= -30000; pos += step)
                ++n4;
        for (int i = 1; i <= n4; ++i) {                                          // phase 4: the slide up
            tops.append(-5400 - 60 * qMin(i, 10));
            pauses.append(speed + 18);
        }
        int n5 = 0;
        for (int pass = 0; pass < 2; ++pass)
            for (int pos = -6000 - 4050; pos <= -6000; pos += step)
                ++n5;
        still(tops, pauses, -6000, n5, speed + 19);
        still(tops, pauses, -6000, 13, speed + 9);
        QTest::newRow(qPrintable(QStringLiteral("speed %1").arg(speed))) << speed << tops << pauses;
    }
}

void TestAnimation::reel3FrameByFrame()
{
    QFETCH(int, speed);
    QFETCH(QList<int>, tops);
    QFETCH(QList<int>, pauses);
    Rig rig;
    startWithCredit(rig);
    rig.rec().reelspeed = qint16(speed);
    QList<int> ys;
    rig.pacing->onPause = [&](int) { ys.append(rig.d().reel[3]->y()); };
    pressBet(rig, 1, kNoWin + QList<int>{2});
    QList<int> expected;
    for (int t : tops)
        expected.append(px(t));
    QCOMPARE(ys, expected);
    QCOMPARE(rig.pacing->pauses, pauses);
    if (speed == 1) { // ten frames per phase at the fastest speed
        QCOMPARE(pauses.count(16), 10);
        QCOMPARE(pauses.count(20), 10);
    } else {
        QCOMPARE(pauses.count(25), 42);
        QCOMPARE(pauses.count(29), 42);
    }
}

void TestAnimation::reelsComeToRestAtAnySpeed_data()
{
    QTest::addColumn<int>("speed");
    QTest::addColumn<int>("finalPause");
    for (int speed : {1, 2, 4, 8, 10})
        QTest::newRow(qPrintable(QString::number(speed))) << speed << speed + 9;
    // speeds only a changed settings store can bring: the nearest defined speed
    QTest::newRow("0") << 0 << 10;
    QTest::newRow("3") << 3 << 11;
    QTest::newRow("7") << 7 << 17;
    QTest::newRow("-4") << -4 << 10;
    QTest::newRow("32767") << 32767 << 19;
}

void TestAnimation::reelsComeToRestAtAnySpeed()
{
    QFETCH(int, speed);
    QFETCH(int, finalPause);
    const QList<QList<int>> spins = {{1, 2, 3, 4, 5}, {22, 22, 22, 22, 22}, {11, 9, 1, 13, 7}, {10, 17, 20, 1, 22}};
    Rig rig;
    startWithCredit(rig);
    for (const QList<int> &stops : spins) {
        rig.rec().reelspeed = qint16(speed);
        rig.pacing->pauses.clear();
        // no wild stays in view, so every reel is drawn
        rig.s().reel2wild = rig.s().reel3wild = rig.s().reel4wild = 0;
        pressBet(rig, 1, stops + QList<int>{1});
        for (int k = 1; k <= 5; ++k)
            QCOMPARE(rig.d().reel[k]->y(), px(-1500 * stops[k - 1]));
        QCOMPARE(rig.pacing->pauses.last(), finalPause);
        QVERIFY(rig.pacing->pauses.size() < 400);
    }
}

void TestAnimation::stopAndScatterSounds_data()
{
    QTest::addColumn<QList<int>>("stops");
    QTest::addColumn<QStringList>("sounds"); // after the click
    const QString s = QStringLiteral("wave116");
    QTest::newRow("no scatter") << kNoWin << QStringList{s, s, s, s, s};
    QTest::newRow("reel 1") << QList<int>{1, 21, 4, 20, 4} << QStringList{s, "wave119", s, s, s, s};
    QTest::newRow("reel 2") << QList<int>{19, 8, 4, 20, 4} << QStringList{s, s, "wave120", s, s, s};
    QTest::newRow("reel 3") << QList<int>{19, 21, 1, 20, 4} << QStringList{s, s, s, "wave121", s, s};
    QTest::newRow("reel 4 alone") << QList<int>{19, 21, 4, 6, 4} << QStringList{s, s, s, s, s};
    // two scatters pay the total bet (25 credits): win sound wave104
    QTest::newRow("reels 4 and 5") << QList<int>{19, 21, 4, 6, 8}
                                   << QStringList{s, s, s, s, "wave122", s, "wave123", "wave104"};
}

void TestAnimation::stopAndScatterSounds()
{
    QFETCH(QList<int>, stops);
    QFETCH(QStringList, sounds);
    Rig rig;
    startWithCredit(rig);
    pressBet(rig, 1, stops + QList<int>{1});
    QCOMPARE(rig.soundNames(), QStringList{"clicksound"} + sounds);
}

// A reel held by its wild neither moves nor sounds.
void TestAnimation::heldReelIsSilent()
{
    Rig rig;
    startWithCredit(rig);
    pressBet(rig, 1, {19, 1, 4, 20, 4, 1}); // reel 2's wild; skull three on line 10 (50: wave106)
    rig.sound->played.clear();
    QSet<int> reel2Ys;
    rig.pacing->onPause = [&](int) { reel2Ys.insert(rig.d().reel[2]->y()); };
    pressBet(rig, 1, {19, 4, 20, 4, 3});
    QCOMPARE(reel2Ys, QSet<int>{px(-1500)});
    QCOMPARE(rig.soundNames(), (QStringList{"clicksound", "wave116", "wave116", "wave116", "wave116", "wave106"}));
}

void TestAnimation::baseGameWinIsCredited()
{
    Rig rig;
    startWithCredit(rig, 1000);
    rig.w->spin.payline_Click(3); // 10 lines
    pressBet(rig, 2, {19, 1, 4, 20, 4, 1}); // skull three on line 10: 2 x 50
    GameState &s = rig.s();
    Design &d = rig.d();
    QCOMPARE(s.spinwin, qint32(100));
    QCOMPARE(rig.rec().bank, qint32(1000 - 20 + 100));
    QCOMPARE(d.PANELBANK->text(), QStringLiteral("980")); // the counter shows the win later
    QCOMPARE(d.LABWIN->text(), QStringLiteral("Good Luck"));
    QCOMPARE(d.lbllast->text(), QStringLiteral("20"));
    QVERIFY(d.Timerwincounter->isEnabled());
    QVERIFY(d.Timer1->isEnabled());
    QVERIFY(d.Timer4->isEnabled());   // a winning line with reel 2's wild
    QVERIFY(d.timerwild->isEnabled());
    QVERIFY(!d.Timerscatters->isEnabled());
    QVERIFY(d.doublebutton->isEnabled() && !d.doublebutton->isHidden());
    QCOMPARE(s.countstep, qint16(1));
    QCOMPARE(s.currentline, qint16(11));
    QCOMPARE(rig.soundNames().last(), QStringLiteral("wave107"));
    for (int k = 1; k <= 6; ++k)
        QVERIFY(d.play[k]->isEnabled());
}

void TestAnimation::noWinShowsNoWin()
{
    Rig rig;
    startWithCredit(rig, 1000);
    rig.s().countstep = 7;
    pressBet(rig, 1, kNoWin + QList<int>{1});
    QCOMPARE(rig.d().LABWIN->text(), QStringLiteral("No Win"));
    QCOMPARE(rig.d().lblwin->text(), QString());
    QCOMPARE(rig.s().countstep, qint16(0));
    QVERIFY(!rig.d().Timerwincounter->isEnabled());
    QVERIFY(!rig.d().doublebutton->isEnabled());
    QCOMPARE(rig.rec().bank, qint32(975));
    QCOMPARE(rig.s().currentline, qint16(26));
}

QTEST_MAIN(TestAnimation)
#include "tst_reelanimation.moc"
