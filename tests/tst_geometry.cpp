// The reel geometry against the game's own tables: the strips, the cells of the rows,
// the lines through each row and the cells each payline crosses.
#include "spin/geometry.h"

#include <QtTest>

namespace {
// Short aliases keep each table row to one symbol per reel.
constexpr int S = kScatter, W = kWild, H = headdress, Wh = webhoop, T = totem, Sk = skull, C = chief,
              Mo = moccasins, Ma = maiden;

// strip position 1..24 (rows) of reels 1..5 (columns)
constexpr int kStripTable[24][5] = {
    {S, H, S, T, H},      {J, W, H, Wh, Sk},   {K, K, Q, Mo, K},    {H, Q, Sk, K, Q},     {Sk, H, Wh, H, Wh},
    {J, J, J, Mo, T},     {T, Q, T, S, J},     {H, Mo, Sk, T, C},   {Q, S, Mo, Wh, S},    {Mo, T, Wh, Q, T},
    {H, Wh, W, W, H},     {S, Q, H, J, Mo},    {J, J, Sk, H, Q},    {Mo, Ma, J, K, Wh},   {Q, K, Q, Sk, J},
    {Ma, H, T, H, Sk},    {J, Sk, C, J, T},    {Wh, Ma, Ma, C, Ma}, {K, Q, H, Ma, C},     {Sk, J, T, H, Mo},
    {K, C, J, T, K},      {C, Mo, K, Q, J},    {S, H, Wh, Sk, H},   {H, T, H, Wh, Sk},
};

// Indexed [row][reel - 1]. The numbers run down reel 1 (1..3), up reel 2 (4..6), down reel 3 and
// so on, so cell 5 is always a middle cell.
constexpr int kCellTable[3][5] = {{1, 6, 7, 12, 13}, {2, 5, 8, 11, 14}, {3, 4, 9, 10, 15}};

// For each reel and row, the paylines passing through that cell, in ascending order, as rowLines
// returns them.
const QVector<int> kRowLines[5][3] = {
    {{2, 4, 6, 12, 14, 18, 24}, {1, 8, 9, 10, 11, 15, 17, 20, 21, 22, 23}, {3, 5, 7, 13, 16, 19, 25}},
    {{2, 6, 8, 15, 19, 20, 22, 24}, {1, 4, 5, 10, 11, 12, 13, 14, 16}, {3, 7, 9, 17, 18, 21, 23, 25}},
    {{2, 5, 8, 10, 14, 18, 21, 24}, {1, 6, 7, 12, 13, 15, 17, 22, 23}, {3, 4, 9, 11, 16, 19, 20, 25}},
    {{2, 6, 8, 15, 19, 20, 23}, {1, 4, 5, 10, 11, 12, 13, 14, 16, 24, 25}, {3, 7, 9, 17, 18, 21, 22}},
    {{2, 4, 6, 12, 14, 18, 25}, {1, 8, 9, 10, 11, 15, 17, 20, 21, 22, 23}, {3, 5, 7, 13, 16, 19, 24}},
};

constexpr int kPaylineCells[25][5] = {
    {2, 5, 8, 11, 14},  {1, 6, 7, 12, 13},  {3, 4, 9, 10, 15},  {1, 5, 9, 11, 13},  {3, 5, 7, 11, 15},
    {1, 6, 8, 12, 13},  {3, 4, 8, 10, 15},  {2, 6, 7, 12, 14},  {2, 4, 9, 10, 14},  {2, 5, 7, 11, 14},
    {2, 5, 9, 11, 14},  {1, 5, 8, 11, 13},  {3, 5, 8, 11, 15},  {1, 5, 7, 11, 13},  {2, 6, 8, 12, 14},
    {3, 5, 9, 11, 15},  {2, 4, 8, 10, 14},  {1, 4, 7, 10, 13},  {3, 6, 9, 12, 15},  {2, 6, 9, 12, 14},
    {2, 4, 7, 10, 14},  {2, 6, 8, 10, 14},  {2, 4, 8, 12, 14},  {1, 6, 7, 11, 15},  {3, 4, 9, 11, 13},
};

// strip picture cell 1 and cells 26..29
constexpr int kCellOne[5] = {H, K, Sk, S, K};
// Picture cells 26..29 of each reel. Cell 1 comes from kCellOne, and cells 2..25 repeat strip
// positions 1..24 one cell later.
constexpr int kTail[5][4] = {{T, Q, K, Sk}, {W, K, Q, J}, {T, Q, Sk, K}, {W, K, T, J}, {Q, C, Mo, Q}};
using StopCells = QMap<int, int>; // stop -> cell
} // namespace

class TestGeometry : public QObject {
    Q_OBJECT
private slots:
    void stripsAreTheTable();
    void stripPictureCells();
    void cellNumbersAreTheTable();
    void rowListsAreTheTable();
    void paylinecellsAreTheTable();
    void eachReelsRowsHoldEveryLineOnce();
    void scatterAndWildStops_data();
    void scatterAndWildStops();
    void everySetOfReelsHasItsOwnWeight();
};

void TestGeometry::stripsAreTheTable()
{
    for (int reel = 1; reel <= 5; ++reel)
        for (int p = 1; p <= 24; ++p)
            QVERIFY2(stripSymbol(reel, p) == kStripTable[p - 1][reel - 1],
                     qPrintable(QStringLiteral("reel %1 position %2").arg(reel).arg(p)));
}

void TestGeometry::stripPictureCells()
{
    for (int reel = 1; reel <= 5; ++reel) {
        // Picture cell c for c in 2..25 shows strip position c - 1, so the picture is the strip
        // with one extra cell above and four below.
        QCOMPARE(stripCellSymbol(reel, 1), kCellOne[reel - 1]);
        for (int c = 2; c <= 25; ++c)
            QCOMPARE(stripCellSymbol(reel, c), kStripTable[c - 2][reel - 1]);
        for (int c = 26; c <= 29; ++c)
            QCOMPARE(stripCellSymbol(reel, c), kTail[reel - 1][c - 26]);
    }
}

void TestGeometry::cellNumbersAreTheTable()
{
    // row is used directly as the index into kCellTable's three rows. Each cell must also map back
    // to the same reel and row.
    for (int reel = 1; reel <= 5; ++reel)
        for (int row = Top; row <= Bottom; ++row) {
            const int cell = kCellTable[row][reel - 1];
            QCOMPARE(cellNumber(reel, row), cell);
            QCOMPARE(cellReel(cell), reel);
            QCOMPARE(cellRow(cell), row);
        }
}

void TestGeometry::rowListsAreTheTable()
{
    for (int reel = 1; reel <= 5; ++reel)
        for (int row = Top; row <= Bottom; ++row)
            QCOMPARE(rowLines(reel, row), kRowLines[reel - 1][row]);
}

void TestGeometry::paylinecellsAreTheTable()
{
    for (int line = 1; line <= 25; ++line)
        for (int reel = 1; reel <= 5; ++reel)
            QCOMPARE(paylinecells(line, reel), kPaylineCells[line - 1][reel - 1]);
}

void TestGeometry::eachReelsRowsHoldEveryLineOnce()
{
    for (int reel = 1; reel <= 5; ++reel) {
        QVector<int> all = rowLines(reel, Top) + rowLines(reel, Middle) + rowLines(reel, Bottom);
        std::sort(all.begin(), all.end());
        QVector<int> expected;
        for (int l = 1; l <= 25; ++l)
            expected.append(l);
        QCOMPARE(all, expected);
    }
}

// The stops that bring a scatter or the wild into view, and the cell where it shows.
void TestGeometry::scatterAndWildStops_data()
{
    QTest::addColumn<int>("reel");
    QTest::addColumn<StopCells>("scatters"); // stop -> cell
    QTest::addColumn<StopCells>("wilds");
    QTest::newRow("reel 1") << 1 << StopCells{{1, 1}, {10, 3}, {11, 2}, {12, 1}, {21, 3}, {22, 2}}
                            << StopCells{};
    QTest::newRow("reel 2") << 2 << StopCells{{7, 4}, {8, 5}, {9, 6}} << StopCells{{1, 5}, {2, 6}};
    QTest::newRow("reel 3") << 3 << StopCells{{1, 7}} << StopCells{{9, 9}, {10, 8}, {11, 7}};
    QTest::newRow("reel 4") << 4 << StopCells{{5, 10}, {6, 11}, {7, 12}}
                            << StopCells{{9, 10}, {10, 11}, {11, 12}};
    QTest::newRow("reel 5") << 5 << StopCells{{7, 15}, {8, 14}, {9, 13}} << StopCells{};
}

void TestGeometry::scatterAndWildStops()
{
    QFETCH(int, reel);
    QFETCH(StopCells, scatters);
    QFETCH(StopCells, wilds);
    QMap<int, int> seenScatters, seenWilds;
    // Stop s shows positions s..s+2, and stop 22 reaches position 24. On reel 1, stop 10 puts
    // position 12's scatter in the bottom row, which is cell 3.
    for (int stop = 1; stop <= 22; ++stop)
        for (int row = Top; row <= Bottom; ++row) {
            const int sym = stripSymbol(reel, stop + row);
            if (sym == kScatter) {
                // Only scatters are checked for being alone in view; a second wild at one stop
                // would just overwrite the map entry.
                QVERIFY(!seenScatters.contains(stop)); // never two scatters at once
                seenScatters[stop] = cellNumber(reel, row);
            }
            if (sym == kWild)
                seenWilds[stop] = cellNumber(reel, row);
        }
    QCOMPARE(seenScatters, scatters);
    QCOMPARE(seenWilds, wilds);
}

void TestGeometry::everySetOfReelsHasItsOwnWeight()
{
    // All 32 subsets of the five reels, each taken as a bit mask, must give different weight sums.
    // This means a sum identifies which reels took part, and the five weights add up to 51.
    QSet<int> sums;
    for (int set = 0; set < 32; ++set) {
        int sum = 0;
        for (int reel = 1; reel <= 5; ++reel)
            if (set & (1 << (reel - 1)))
                sum += reelweight(reel);
        sums.insert(sum);
    }
    QCOMPARE(sums.size(), 32);
    QCOMPARE(reelweight(1) + reelweight(2) + reelweight(3) + reelweight(4) + reelweight(5), 51);
}

QTEST_MAIN(TestGeometry)
#include "tst_geometry.moc"
