// The winning-payline display: which line is shown on each tick, its blink phase, the
// path, the tag and the boxes of the matched cells, and what the spin cycle's shared
// counters do to it.
#include "fakes/fakes.h"
#include "platform/controls.h"
#include "platform/gametimer.h"
#include "platform/twips.h"
#include "presentation/paylinepath.h"
#include "spin/geometry.h"

#include <QImage>
#include <QLabel>
#include <QtTest>

namespace {

// What one tick showed: the line of the shown tag/path and the blink phase.
struct Shown {
    int line;
    int phase;
};

// The state the spin start and the settlement leave for the display: every tag shown,
// the path hidden, all boxes hidden with the blank cell, the line counters left by the
// settlement's and the spin start's loops.
void afterWinningSpin(Rig &rig, const QList<int> &wins, int played, int matched = 3)
{
    GameState &s = rig.s();
    Design &d = rig.d();
    s.linesplayed = qint16(played);
    for (int k = 0; k <= kPaylines; ++k) {
        s.winline[k] = 0;
        s.matchcount[k] = 0;
    }
    for (int k : wins) {
        s.winline[k] = qint16(k);
        s.matchcount[k] = qint16(matched);
    }
    for (int r = 1; r <= kReels; ++r)
        s.wildcell[r] = 0;
    for (int k = 1; k <= 26; ++k)
        d.lin[k]->show();
    for (int i = 1; i <= 6; ++i)
        d.Lineflash[i]->hide();
    for (int c = 1; c <= 15; ++c) {
        d.flasher[c]->setPixmap(d.ImageList1.picture(21));
        d.flasher[c]->hide();
    }
    s.currentline = qint16(played + 1);
    s.flashstate = 26;
    s.flashcount = 3; // whatever an earlier display left
    d.Timer1->setEnabled(true);
}

// Runs one tick and reads the screen: the shown line is the one whose tag is hidden in
// phase 1 or whose counter the tick left; the phase is read from the tag.
Shown tick(Rig &rig)
{
    rig.w->presentation.Timer1_Timer();
    const int k = rig.s().currentline;
    return {k, rig.d().lin[k]->isVisible() ? 0 : 1};
}

QString render(const QList<Shown> &seq)
{
    QStringList parts;
    for (const Shown &x : seq)
        parts << QStringLiteral("%1:%2").arg(x.line).arg(x.phase);
    return parts.join(QLatin1Char(' '));
}

// Checks that the screen agrees with the line and phase: path geometry, colour and
// visibility for lines 1 to 20, the boxes of the matched cells (wild boxes always shown).
void checkScreen(Rig &rig, int k, int phase)
{
    Design &d = rig.d();
    GameState &s = rig.s();
    if (hasPath(k)) {
        for (int i = 1; i <= 6; ++i) {
            const PathSegment seg = paylinepath(k, i);
            const LineSegment *l = d.Lineflash[i];
            QCOMPARE(l->x1(), seg.x1);
            QCOMPARE(l->y1(), seg.y1);
            QCOMPARE(l->x2(), seg.x2);
            QCOMPARE(l->y2(), seg.y2);
            QCOMPARE(l->color(), paylinecolour(k));
            QCOMPARE(l->isVisible(), phase == 1);
        }
    }
    for (int r = 1; r <= s.matchcount[k]; ++r) {
        const int cell = paylinecells(k, r);
        const bool wild = s.wildcell[r] == cell;
        QCOMPARE(d.flasher[cell]->isVisible(), wild || phase == 1);
    }
}

} // namespace

class TestPaylineDisplay : public QObject {
    Q_OBJECT
private slots:
    void pathTableHasTwentyLines();
    void blinkPattern_data();
    void blinkPattern();
    void eachTickLetsEventsRunThenPauses();
    void lineWithoutPathBlinksTagAndBoxesOnly();
    void wildBoxStaysShown();
    void secondTagOfLine1NeverBlinks();
    void stopsWhenNoPlayedLineWon();
    void refusedBetPressRestartsAtLowestLine();
    void lineButtonPressForcesPhase0();
    void segmentsShowOnlyBetweenTheReels();
};

void TestPaylineDisplay::pathTableHasTwentyLines()
{
    for (int k = 1; k <= 20; ++k) {
        QVERIFY(paylinecolour(k).isValid());
        for (int i = 1; i <= 6; ++i) {
            const PathSegment seg = paylinepath(k, i);
            QVERIFY2(seg.x1 != seg.x2 || seg.y1 != seg.y2, qPrintable(QStringLiteral("line %1 segment %2").arg(k).arg(i)));
        }
    }
    QVERIFY(!paylinecolour(21).isValid());
    QVERIFY(!hasPath(21));
    QCOMPARE(paylinecolour(20), paylinecolour(4));
    QCOMPARE(paylinecolour(7), QColor(255, 0, 0));
}

void TestPaylineDisplay::blinkPattern_data()
{
    QTest::addColumn<QList<int>>("wins");
    QTest::addColumn<int>("played");
    QTest::addColumn<QString>("expected");

    QTest::newRow("lines 3 and 7") << QList<int>{3, 7} << 25
                                   << "3:0 3:1 3:0 3:1 3:0 7:1 7:0 7:1 7:0 7:0 3:1 3:0 3:1 3:0 3:0 7:1 7:0";
    QTest::newRow("single line repeats") << QList<int>{5} << 25 << "5:0 5:1 5:0 5:1 5:0 5:1 5:0 5:1 5:0 5:0 5:1 5:0";
    QTest::newRow("line above the played ones left out")
        << QList<int>{3, 12} << 10 << "3:0 3:1 3:0 3:1 3:0 3:1 3:0 3:1 3:0 3:0 3:1";
    QTest::newRow("one line played") << QList<int>{1} << 1 << "1:0 1:1 1:0 1:1 1:0 1:1 1:0";
}

void TestPaylineDisplay::blinkPattern()
{
    QFETCH(QList<int>, wins);
    QFETCH(int, played);
    QFETCH(QString, expected);
    Rig rig;
    rig.start();
    afterWinningSpin(rig, wins, played);

    QList<Shown> seq;
    const int ticks = expected.split(QLatin1Char(' ')).size();
    for (int t = 0; t < ticks; ++t) {
        const Shown x = tick(rig);
        seq << x;
        checkScreen(rig, x.line, x.phase);
        QVERIFY(rig.s().flashcount >= 1 && rig.s().flashcount <= 5);
        QVERIFY(rig.d().Timer1->isEnabled());
    }
    QCOMPARE(render(seq), expected);
    // the line just left has its tag back
    for (int k : wins)
        if (k != seq.last().line && k <= played)
            QVERIFY(rig.d().lin[k]->isVisible());
}

void TestPaylineDisplay::eachTickLetsEventsRunThenPauses()
{
    Rig rig;
    rig.start();
    afterWinningSpin(rig, {2}, 25);
    rig.sound->played.clear(); // the start-up sound
    QStringList log;
    rig.pacing->onPause = [&](int ms) { log << QStringLiteral("pause %1").arg(ms); };
    bool drawnBeforeEvents = false;
    rig.pacing->onDoEvents = [&] {
        log << QStringLiteral("events");
        drawnBeforeEvents = rig.d().Lineflash[1]->x1() == paylinepath(2, 1).x1;
    };
    tick(rig);
    tick(rig);
    QCOMPARE(log, (QStringList{"events", "pause 150", "events", "pause 150"}));
    QVERIFY(drawnBeforeEvents);
    QCOMPARE(rig.soundNames(), QStringList());
}

void TestPaylineDisplay::lineWithoutPathBlinksTagAndBoxesOnly()
{
    Rig rig;
    rig.start();
    afterWinningSpin(rig, {2, 22}, 25);
    for (int t = 0; t < 5; ++t)
        tick(rig);
    // line 2 ended in phase 0: its path hidden, its geometry left in the segments
    QList<Shown> seq;
    for (int t = 0; t < 5; ++t) {
        const Shown x = tick(rig);
        seq << x;
        for (int i = 1; i <= 6; ++i) {
            QVERIFY(!rig.d().Lineflash[i]->isVisible());
            QCOMPARE(rig.d().Lineflash[i]->x1(), paylinepath(2, i).x1);
            QCOMPARE(rig.d().Lineflash[i]->color(), paylinecolour(2));
        }
        checkScreen(rig, 22, x.phase);
    }
    QCOMPARE(render(seq), QStringLiteral("22:1 22:0 22:1 22:0 22:0"));
}

void TestPaylineDisplay::wildBoxStaysShown()
{
    Rig rig;
    rig.start();
    // a second winning line that crosses reel 2 in another cell
    const int wildCell = paylinecells(3, 2);
    int other = 4;
    while (paylinecells(other, 2) == wildCell)
        ++other;
    afterWinningSpin(rig, {3, other}, 25, 5);
    GameState &s = rig.s();
    s.wildcell[2] = qint16(wildCell);
    QLabel *wildBox = rig.d().flasher[wildCell];
    QLabel *reel5Box = rig.d().flasher[paylinecells(3, 5)];

    QList<bool> reel5;
    for (int t = 0; t < 12; ++t) { // five ticks of line 3, then the other line and back
        const Shown x = tick(rig);
        QVERIFY2(wildBox->isVisible(), qPrintable(QStringLiteral("tick %1").arg(t + 1)));
        if (x.line == 3)
            reel5 << reel5Box->isVisible();
    }
    QCOMPARE(reel5, (QList<bool>{false, true, false, true, false, true, false}));
}

void TestPaylineDisplay::secondTagOfLine1NeverBlinks()
{
    Rig rig;
    rig.start();
    afterWinningSpin(rig, {1}, 25);
    QList<bool> first;
    for (int t = 0; t < 7; ++t) {
        tick(rig);
        first << rig.d().lin[1]->isVisible();
        QVERIFY(rig.d().lin[26]->isVisible());
    }
    QCOMPARE(first, (QList<bool>{true, false, true, false, true, false, true}));
}

void TestPaylineDisplay::stopsWhenNoPlayedLineWon()
{
    Rig rig;
    rig.start();
    afterWinningSpin(rig, {7, 12}, 25);
    tick(rig);
    tick(rig); // line 7 in phase 1: path shown, tag hidden
    QVERIFY(rig.d().Lineflash[1]->isVisible());

    // a line button lowers the lines played below every winning line and hides the boxes
    rig.s().linesplayed = 5;
    for (int c = 1; c <= 15; ++c)
        rig.d().flasher[c]->hide();
    rig.s().flashstate = 16;
    const GameState before = rig.s();
    const int pauses = rig.pacing->pauses.size();
    const int events = rig.pacing->events;

    rig.w->presentation.Timer1_Timer();

    QVERIFY(!rig.d().Timer1->isEnabled());
    QCOMPARE(rig.pacing->pauses.size(), pauses);
    QCOMPARE(rig.pacing->events, events);
    QCOMPARE(rig.s().currentline, before.currentline);
    QCOMPARE(rig.s().flashcount, before.flashcount);
    QCOMPARE(rig.s().flashstate, qint16(16));
    QVERIFY(rig.d().Lineflash[1]->isVisible()); // the screen stays as the last tick drew it
    QVERIFY(!rig.d().lin[7]->isVisible());
}

void TestPaylineDisplay::refusedBetPressRestartsAtLowestLine()
{
    Rig rig;
    rig.start();
    afterWinningSpin(rig, {3, 7}, 25);
    for (int t = 0; t < 7; ++t)
        tick(rig); // line 3 five ticks, line 7 ticks 1 (phase 1) and 2 (phase 0)
    QCOMPARE(rig.s().currentline, qint16(7));

    rig.s().currentline = 0; // a bet press refused for lack of credit
    QList<Shown> seq;
    for (int t = 0; t < 6; ++t)
        seq << tick(rig);
    // line 3 from its first tick; the phase goes on alternating from line 7's phase 0
    QCOMPARE(render(seq), QStringLiteral("3:1 3:0 3:1 3:0 3:0 7:1"));
    QVERIFY(rig.d().Timer1->isEnabled());
}

void TestPaylineDisplay::lineButtonPressForcesPhase0()
{
    Rig rig;
    rig.start();
    afterWinningSpin(rig, {3, 7}, 25);
    for (int t = 0; t < 8; ++t)
        tick(rig); // line 7, third tick: phase 1
    const int cell = paylinecells(7, 1);
    QVERIFY(rig.d().flasher[cell]->isVisible());

    // a line button press: 10 lines, all boxes hidden, flashstate left at 16
    rig.s().linesplayed = 10;
    for (int c = 1; c <= 15; ++c)
        rig.d().flasher[c]->hide();
    rig.s().flashstate = 16;

    QList<Shown> seq;
    for (int t = 0; t < 4; ++t) {
        const Shown x = tick(rig);
        seq << x;
        checkScreen(rig, x.line, x.phase);
    }
    // line 7 goes on with its count: ticks 4 and 5, both phase 0; then line 3
    QCOMPARE(render(seq), QStringLiteral("7:0 7:0 3:1 3:0"));
}

void TestPaylineDisplay::segmentsShowOnlyBetweenTheReels()
{
    Rig rig;
    rig.start();
    afterWinningSpin(rig, {1}, 25);
    tick(rig);
    const Shown x = tick(rig);
    QCOMPARE(x.phase, 1);
    const QColor cyan = paylinecolour(1);

    // segment 2 crosses the gap between reel windows 1 and 2 (2300 to 2430)
    const QPoint gap(px(2365), px(3090));
    // segment 1 runs from 600 into reel window 1 (which starts at 800)
    const QPoint stub(px(680), px(3090));
    const QPoint insideReel1(px(830), px(3090));
    // segment 3 crosses the gap between reels 2 and 3, where the gamble panel lies
    const QPoint underPanel(px(4010), px(3090));

    QImage shot = rig.d().client->grab().toImage();
    QCOMPARE(shot.pixelColor(gap), cyan);
    QCOMPARE(shot.pixelColor(stub), cyan);
    QCOMPARE(shot.pixelColor(underPanel), cyan);
    QVERIFY(shot.pixelColor(insideReel1) != cyan);

    rig.d().pandouble->show();
    shot = rig.d().client->grab().toImage();
    QVERIFY(shot.pixelColor(underPanel) != cyan);
    QCOMPARE(shot.pixelColor(gap), cyan);

    // phase 0 hides the path
    rig.d().pandouble->hide();
    tick(rig);
    shot = rig.d().client->grab().toImage();
    QVERIFY(shot.pixelColor(gap) != cyan);
}

QTEST_MAIN(TestPaylineDisplay)
#include "tst_paylinedisplay.moc"
