#pragma once
// The reel geometry: the five strips, the cell numbers of the visible rows, and the 25
// paylines. Each payline is kept once, as the row it crosses on each reel; the cells
// it crosses (paylinecells) and the lines through each row are derived from that.
#include "app/gamestate.h"
#include <QVector>

// Strip symbols: the ten line symbols keep their codes 1..10.
constexpr int kScatter = 11;
constexpr int kWild = 12;
constexpr int kStripPositions = 24;
constexpr int kStops = 22;
constexpr int kStripCells = 29;   // the strip picture: cell p + 1 shows position p
constexpr int kCellTwips = 1500;

enum Row : int { Top = 0, Middle = 1, Bottom = 2 };

// reelweight1..reelweight5: 8, 7, 6, 10, 20 (every set of reels has its own sum)
int reelweight(int reel);

// The symbol at strip position 1..24 of a reel.
int stripSymbol(int reel, int position);
// The symbol in strip picture cell 1..29 (cells 1 and 26..29 are only seen in motion).
int stripCellSymbol(int reel, int cell);

// Cell number 1..15 of a reel's row (snake order: reels 2 and 4 count bottom to top).
int cellNumber(int reel, int row);
// The row of cell 1..15 on its reel, and its reel.
int cellRow(int cell);
inline int cellReel(int cell) { return (cell - 1) / 3 + 1; }

// The row payline 1..25 crosses on a reel.
int paylineRow(int line, int reel);
// paylinecells: the cell payline 1..25 crosses on reel 1..5.
inline int paylinecells(int line, int reel) { return cellNumber(reel, paylineRow(line, reel)); }
// The paylines through a reel's row (toplines, midlines, botlines), ascending.
QVector<int> rowLines(int reel, int row);

// Symbol names for pictures and messages.
const char *symbolName(int symbol);
