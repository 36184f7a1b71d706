/*
 * Holds the fixed reel layout as constant tables and answers lookups on it. It gives the symbol at
 * a strip position or a strip picture cell, the cell number of a reel's row, the row each payline
 * crosses, and the paylines that pass through a row. Reels, positions, lines and cells are 1-based
 * in every function, while the tables and rows are 0-based, so each lookup subtracts 1. Only
 * symbolName checks its argument's range.
 */
#include "spin/geometry.h"

namespace {

constexpr int S = kScatter, W = kWild;

// Strip positions 1..24, reels 1..5.
constexpr int kStrips[kReels][kStripPositions] = {
    {S, J, K, headdress, skull, J, totem, headdress, Q, moccasins, headdress, S, J, moccasins, Q, maiden, J,
     webhoop, K, skull, K, chief, S, headdress},
    {headdress, W, K, Q, headdress, J, Q, moccasins, S, totem, webhoop, Q, J, maiden, K, headdress, skull, maiden,
     Q, J, chief, moccasins, headdress, totem},
    {S, headdress, Q, skull, webhoop, J, totem, skull, moccasins, webhoop, W, headdress, skull, J, Q, totem, chief,
     maiden, headdress, totem, J, K, webhoop, headdress},
    {totem, webhoop, moccasins, K, headdress, moccasins, S, totem, webhoop, Q, W, J, headdress, K, skull, headdress,
     J, chief, maiden, headdress, totem, Q, skull, webhoop},
    {headdress, skull, K, Q, webhoop, totem, J, chief, S, totem, headdress, moccasins, Q, webhoop, J, skull, totem,
     maiden, chief, moccasins, K, J, headdress, skull},
};

// Strip picture cell 1 and cells 26..29 of each reel.
constexpr int kCellOne[kReels] = {headdress, K, skull, S, K};
constexpr int kTail[kReels][4] = {
    {totem, Q, K, skull}, {W, K, Q, J}, {totem, Q, skull, K}, {W, K, totem, J}, {Q, chief, moccasins, Q}};

// Each column is one reel: reel 1 holds cells 1..3 from top to bottom, reel 2 holds 4..6 from
// bottom to top, so cellNumber(2, Top) is 6.
constexpr int kCells[3][kReels] = {{1, 6, 7, 12, 13}, {2, 5, 8, 11, 14}, {3, 4, 9, 10, 15}};

// The row each payline crosses on reels 1..5 (T top, M middle, B bottom).
constexpr char kPaylineRows[kPaylines][kReels + 1] = {
    "MMMMM", "TTTTT", "BBBBB", "TMBMT", "BMTMB", "TTMTT", "BBMBB", "MTTTM", "MBBBM", "MMTMM", "MMBMM", "TMMMT",
    "BMMMB", "TMTMT", "MTMTM", "BMBMB", "MBMBM", "TBTBT", "BTBTB", "MTBTM", "MBTBM", "MTMBM", "MBMTM", "TTTMB",
    "BBBMT"};

} // namespace

int reelweight(int reel)
{
    static constexpr int w[kReels] = {8, 7, 6, 10, 20};
    return w[reel - 1];
}

int stripSymbol(int reel, int position) { return kStrips[reel - 1][position - 1]; }

// Example: cell 25 shows position 24, which on reel 1 is headdress; cells 1 and 26..29 come from
// their own tables.
int stripCellSymbol(int reel, int cell)
{
    if (cell == 1)
        return kCellOne[reel - 1];
    if (cell >= 26)
        return kTail[reel - 1][cell - 26];
    return stripSymbol(reel, cell - 1);
}

int cellNumber(int reel, int row) { return kCells[row][reel - 1]; }

// Example: cell 5 lies on reel 2, where kCells puts it in the Middle row.
int cellRow(int cell)
{
    for (int row = Top; row <= Bottom; ++row)
        if (kCells[row][cellReel(cell) - 1] == cell)
            return row;
    return -1;
}

int paylineRow(int line, int reel)
{
    switch (kPaylineRows[line - 1][reel - 1]) {
    case 'T': return Top;
    case 'M': return Middle;
    default: return Bottom;
    }
}

QVector<int> rowLines(int reel, int row)
{
    QVector<int> lines;
    for (int line = 1; line <= kPaylines; ++line)
        if (paylineRow(line, reel) == row)
            lines.append(line);
    return lines;
}

const char *symbolName(int symbol)
{
    // Symbol codes index this array directly, so the order must match the symbol constants, with
    // scatter at 11 and wild at 12.
    static const char *names[] = {"",       "J",     "K",     "headdress", "webhoop", "totem",  "Q",
                                  "skull",  "chief", "moccasins", "maiden", "scatter", "wild"};
    return symbol >= 0 && symbol <= 12 ? names[symbol] : "";
}
