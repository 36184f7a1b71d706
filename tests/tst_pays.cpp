// The pure rules of a spin: tally values, pay table, scatter multiples, win-sound tiers,
// the free-spin award and multiplier table, the reel step, the counter's step tables.
#include "presentation/countsteps.h"
#include "spin/pays.h"

#include <QtTest>

// Each slot checks one rule of a spin through its public function; each _data slot feeds its
// paired slot one row per case, so a failure names the symbol, tally, band or speed that broke.
class TestPays : public QObject {
    Q_OBJECT
private slots:
    void payingTallies_data();
    void payingTallies();
    void otherTalliesPayNothing();
    void payTable_data();
    void payTable();
    void payOrder();
    void scatterMultiples();
    void buttons();
    void winSoundTiers_data();
    void winSoundTiers();
    void freeSpinAwards();
    void multiplierTable();
    void reelStepBySpeed_data();
    void reelStepBySpeed();
    void countSteps_data();
    void countSteps();
};

void TestPays::payingTallies_data()
{
    QTest::addColumn<int>("symbol");
    QTest::addColumn<int>("tally");
    QTest::addColumn<int>("count");
    // Rows for every symbol 1 to 10: tallies 21 and 41 count three matched reels, 31 four and 51
    // five, while the two-reel tallies 15, 25, 35 and 45 give 2 only for headdress, the one symbol
    // whose pay table row pays two of a kind.
    for (int sym = 1; sym <= 10; ++sym) {
        const QByteArray n = QByteArray::number(sym);
        QTest::newRow("21 " + n) << sym << 21 << 3;
        QTest::newRow("41 " + n) << sym << 41 << 3; // reel 4 differs: three, not four
        QTest::newRow("31 " + n) << sym << 31 << 4;
        QTest::newRow("51 " + n) << sym << 51 << 5;
        for (int two : {15, 25, 35, 45})
            QTest::newRow(QByteArray::number(two) + " " + n) << sym << two << (sym == headdress ? 2 : 0);
    }
}

void TestPays::payingTallies()
{
    QFETCH(int, symbol);
    QFETCH(int, tally);
    QFETCH(int, count);
    QCOMPARE(matchedCount(symbol, tally), count);
}

void TestPays::otherTalliesPayNothing()
{
    // Every tally that pays for some symbol; every other value from 0 to 60 must give no match for
    // any of the ten symbols.
    const QSet<int> paying{15, 21, 25, 31, 35, 41, 45, 51};
    for (int sym = 1; sym <= 10; ++sym)
        for (int t = 0; t <= 60; ++t)
            if (!paying.contains(t))
                QVERIFY2(matchedCount(sym, t) == 0, qPrintable(QStringLiteral("%1 %2").arg(sym).arg(t)));
    // e.g. 8 (reel 1 alone), 14 (reels 1, 3), 18 (1, 4), 24 (1, 3, 4), 28 (1, 5), 44 (1, 3, 4, 5)
}

void TestPays::payTable_data()
{
    QTest::addColumn<int>("symbol");
    QTest::addColumn<QVector<int>>("pays"); // two, three, four, five
    QTest::newRow("totem") << int(totem) << QVector<int>{0, 20, 40, 125};
    QTest::newRow("chief") << int(chief) << QVector<int>{0, 300, 600, 1500};
    QTest::newRow("maiden") << int(maiden) << QVector<int>{0, 100, 250, 800};
    QTest::newRow("moccasins") << int(moccasins) << QVector<int>{0, 20, 50, 150};
    QTest::newRow("webhoop") << int(webhoop) << QVector<int>{0, 100, 250, 800};
    QTest::newRow("headdress") << int(headdress) << QVector<int>{2, 10, 20, 100};
    QTest::newRow("K") << int(K) << QVector<int>{0, 15, 50, 175};
    QTest::newRow("Q") << int(Q) << QVector<int>{0, 10, 20, 100};
    QTest::newRow("skull") << int(skull) << QVector<int>{0, 50, 75, 150};
    QTest::newRow("J") << int(J) << QVector<int>{0, 5, 20, 100};
}

void TestPays::payTable()
{
    QFETCH(int, symbol);
    QFETCH(QVector<int>, pays);
    // Counts 2 to 5 index the row through pays[c - 2]; e.g. chief with c = 4 reads pays[2] = 600.
    for (int c = 2; c <= 5; ++c)
        QCOMPARE(linePay(symbol, c), pays[c - 2]);
}

void TestPays::payOrder()
{
    // kPayOrder must hold the ten symbols in exactly this order, position by position.
    const int expected[10] = {totem, chief, maiden, moccasins, webhoop, headdress, K, Q, skull, J};
    for (int i = 0; i < 10; ++i)
        QCOMPARE(kPayOrder[i], expected[i]);
}

void TestPays::scatterMultiples()
{
    // Indexed by the number of scatters: fewer than two pay nothing, two pay 1 and five pay 20.
    const int expected[6] = {0, 0, 1, 5, 10, 20};
    for (int n = 0; n <= 5; ++n)
        QCOMPARE(scatterMultiple(n), expected[n]);
}

void TestPays::buttons()
{
    // Index 0 is unused so that bets[k] lines up with button k; the mapping is checked both ways
    // for buttons 1 to 6.
    const int bets[7] = {0, 1, 2, 3, 5, 10, 20};
    for (int k = 1; k <= 6; ++k) {
        QCOMPARE(betForButton(k), bets[k]);
        QCOMPARE(buttonForBet(bets[k]), k);
    }
    // Bets no button offers, zero and negatives included, map to button 0.
    for (int bet : {0, 4, 6, 15, 21, -1})
        QCOMPARE(buttonForBet(bet), 0);
    const int lines[6] = {0, 1, 5, 10, 15, 25};
    for (int k = 1; k <= 5; ++k)
        QCOMPARE(linesForButton(k), lines[k]);
}

void TestPays::winSoundTiers_data()
{
    QTest::addColumn<int>("win");
    QTest::addColumn<int>("sound");
    // Pairs of win and expected sound id at both ends of each band, so every boundary is checked
    // on both sides; the ids are not in win order (30 gives 104, 31 gives 103), wins above 1000
    // stay at 115, and wins of 0 or less give 0.
    const QVector<QPair<int, int>> bands = {{1, 101},   {5, 101},   {6, 102},   {10, 102},  {11, 103},  {21, 103},
                                            {22, 104},  {30, 104},  {31, 103},  {40, 103},  {41, 106},  {50, 106},
                                            {51, 107},  {100, 107}, {101, 108}, {120, 108}, {121, 109}, {150, 109},
                                            {151, 110}, {200, 110}, {201, 111}, {300, 111}, {301, 112}, {450, 112},
                                            {451, 113}, {600, 113}, {601, 114}, {750, 114}, {751, 115}, {1000, 115},
                                            {150000, 115}, {0, 0}, {-5, 0}};
    for (const auto &b : bands)
        QTest::newRow(QByteArray::number(b.first)) << b.first << b.second;
}

void TestPays::winSoundTiers()
{
    QFETCH(int, win);
    QFETCH(int, sound);
    QCOMPARE(winSoundTier(win), sound);
}

void TestPays::freeSpinAwards()
{
    // Three scatters award 11 free spins, four 21, five 31; fewer award none.
    const int expected[6] = {0, 0, 0, 11, 21, 31};
    for (int n = 0; n <= 5; ++n)
        QCOMPARE(freeSpinAward(n), expected[n]);
}

void TestPays::multiplierTable()
{
    for (int r = 1; r <= 25; ++r) {
        const MultiplierDraw m = multiplierFor(r);
        // Expected multiplier and frame for r from 1 to 25: r = 1 gives 10 with frame 23, 2 to 5
        // give 5 with frame 31, 6 to 14 give 3 with frame 27, 15 to 25 give 2 with frame 23; e.g.
        // r = 14 gives 3 and 27.
        const int mult = r == 1 ? 10 : r <= 5 ? 5 : r <= 14 ? 3 : 2;
        const int frame = r == 1 ? 23 : r <= 5 ? 31 : r <= 14 ? 27 : 23;
        QCOMPARE(m.mult, mult);
        QCOMPARE(m.frame, frame);
    }
}

void TestPays::reelStepBySpeed_data()
{
    QTest::addColumn<int>("speed");
    QTest::addColumn<int>("runsAt");
    QTest::addColumn<int>("step");
    // Each row is the stored speed, the defined speed it runs at and its step; the defined speeds
    // are 1, 2, 4, 8 and 10, the step falling by 200 from one to the next.
    QTest::newRow("1") << 1 << 1 << 1000;
    QTest::newRow("2") << 2 << 2 << 800;
    QTest::newRow("4") << 4 << 4 << 600;
    QTest::newRow("8") << 8 << 8 << 400;
    QTest::newRow("10") << 10 << 10 << 200;
    // speeds only a changed settings store can bring run at the nearest defined speed
    QTest::newRow("0") << 0 << 1 << 1000;
    QTest::newRow("-7") << -7 << 1 << 1000;
    // A speed halfway between two defined ones runs at the slower: 3 runs at 2 and 9 at 8, while 7
    // runs at 8 as the nearer.
    QTest::newRow("3") << 3 << 2 << 800;
    QTest::newRow("5") << 5 << 4 << 600;
    QTest::newRow("7") << 7 << 8 << 400;
    QTest::newRow("9") << 9 << 8 << 400;
    QTest::newRow("11") << 11 << 10 << 200;
    QTest::newRow("32767") << 32767 << 10 << 200;
}

void TestPays::reelStepBySpeed()
{
    QFETCH(int, speed);
    QFETCH(int, runsAt);
    QFETCH(int, step);
    // Both functions take the raw stored speed, so reelStep must do the same mapping to a defined
    // speed as animationSpeed.
    QCOMPARE(animationSpeed(speed), runsAt);
    QCOMPARE(reelStep(speed), step);
}

void TestPays::countSteps_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<int>("base");
    QTest::addColumn<int>("series");
    // Each row is an inclusive range with the base and series steps expected across it; the ranges
    // touch end to start from -100 to 2000000, so e.g. 20 must give base 8 and 21 base 10.
    const int rows[][4] = {{-100, 0, 0, 0},      {1, 5, 1, 1},       {6, 10, 2, 2},     {11, 15, 4, 2},
                           {16, 20, 8, 2},       {21, 50, 10, 3},    {51, 100, 10, 4},  {101, 120, 12, 4},
                           {121, 150, 14, 4},    {151, 200, 16, 8},  {201, 300, 20, 5}, {301, 450, 25, 5},
                           {451, 600, 30, 10},   {601, 700, 35, 15}, {701, 1000, 50, 20}, {1001, 1500, 150, 30},
                           {1501, 2000000, 500, 100}};
    for (const auto &r : rows)
        QTest::newRow(qPrintable(QStringLiteral("%1..%2").arg(r[0]).arg(r[1]))) << r[0] << r[1] << r[2] << r[3];
}

void TestPays::countSteps()
{
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(int, base);
    QFETCH(int, series);
    // Only the two ends of each range are checked, which with touching ranges puts a check on each
    // side of every change of step.
    for (int v : {from, to}) {
        QCOMPARE(int(baseCountStep(v)), base);
        QCOMPARE(int(seriesCountStep(v)), series);
    }
}

// QTEST_MAIN supplies main, which runs every private slot; the moc include is needed because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestPays)
#include "tst_pays.moc"
