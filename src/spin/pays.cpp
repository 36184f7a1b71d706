/*
 * Holds the pure lookup rules of a spin: bets and line counts per button, matched counts per
 * tally, line pays, scatter multiples, free-spin awards, the multiplier draw, win-sound tiers and
 * reel animation steps. Most of these functions return 0 for inputs outside their tables instead
 * of failing. buttonForBet inverts betForButton by searching it. reelStep first snaps the stored
 * speed through animationSpeed.
 */
#include "spin/pays.h"

#include <cstdlib>

int betForButton(int index)
{
    static constexpr int bets[7] = {0, 1, 2, 3, 5, 10, 20};
    return index >= 1 && index <= 6 ? bets[index] : 0;
}

int buttonForBet(int betperline)
{
    // Example: a bet of 5 is play(4), and a bet of 4 matches no button, giving 0.
    for (int k = 1; k <= 6; ++k)
        if (betForButton(k) == betperline)
            return k;
    return 0;
}

int linesForButton(int index)
{
    static constexpr int lines[6] = {0, 1, 5, 10, 15, 25};
    return index >= 1 && index <= 5 ? lines[index] : 0;
}

const int kPayOrder[kSymbols] = {totem, chief, maiden, moccasins, webhoop, headdress, K, Q, skull, J};

// Only headdress pays for two reels; any other symbol with such a tally gets 0, the same as an
// unlisted tally.
int matchedCount(int symbol, int tally)
{
    switch (tally) {
    case 21: // reels 1, 2, 3
    case 41: // reels 1, 2, 3, 5
        return 3;
    case 31: // reels 1 to 4
        return 4;
    case 51: // all five
        return 5;
    case 15: // reels 1, 2 (and perhaps 4 and/or 5, never 3)
    case 25:
    case 35:
    case 45:
        return symbol == headdress ? 2 : 0;
    default:
        return 0;
    }
}

int linePay(int symbol, int count)
{
    // two, three, four, five
    static constexpr int table[kSymbols + 1][4] = {
        {0, 0, 0, 0},       // unused
        {0, 5, 20, 100},    // J
        {0, 15, 50, 175},   // K
        {2, 10, 20, 100},   // headdress
        {0, 100, 250, 800}, // webhoop
        {0, 20, 40, 125},   // totem
        {0, 10, 20, 100},   // Q
        {0, 50, 75, 150},   // skull
        {0, 300, 600, 1500},// chief
        {0, 20, 50, 150},   // moccasins
        {0, 100, 250, 800}, // maiden
    };
    // Example: linePay(8, 3) reads table[8][1], which is 300. Headdress is the only row with a
    // nonzero two-count entry.
    if (symbol < 1 || symbol > kSymbols || count < 2 || count > 5)
        return 0;
    return table[symbol][count - 2];
}

int scatterMultiple(int scattercount)
{
    switch (scattercount) {
    case 2: return 1;
    case 3: return 5;
    case 4: return 10;
    case 5: return 20;
    default: return 0;
    }
}

int freeSpinAward(int scattercount)
{
    switch (scattercount) {
    case 3: return 11;
    case 4: return 21;
    case 5: return 31;
    default: return 0;
    }
}

MultiplierDraw multiplierFor(int r)
{
    // Over 1..25 the bands give one value for 10x, four for 5x, nine for 3x and the remaining
    // eleven for 2x.
    if (r == 1)
        return {10, 23};
    if (r >= 2 && r <= 5)
        return {5, 31};
    if (r >= 6 && r <= 14)
        return {3, 27};
    return {2, 23};
}

int winSoundTier(qint32 spinwin)
{
    struct Band { qint32 upTo; int sound; };
    static constexpr Band bands[] = {
        {5, 101},   {10, 102},  {21, 103},  {30, 104},  {40, 103},  {50, 106},  {100, 107},
        {120, 108}, {150, 109}, {200, 110}, {300, 111}, {450, 112}, {600, 113}, {750, 114},
    };
    if (spinwin < 1)
        return 0;
    // Bands are tested in ascending order and the first one that covers the win is used: a win of
    // 60 falls in the 100 band and gets 107, and anything over 750 gets 115.
    for (const Band &b : bands)
        if (spinwin <= b.upTo)
            return b.sound;
    return 115;
}

int animationSpeed(int reelspeed)
{
    static constexpr int speeds[] = {1, 2, 4, 8, 10};
    // Only a strictly smaller distance replaces best, so a tie keeps the smaller value: 3 gives 2,
    // and 9 gives 8.
    int best = speeds[0];
    for (int s : speeds)
        if (std::abs(reelspeed - s) < std::abs(reelspeed - best))
            best = s;
    return best;
}

int reelStep(int reelspeed)
{
    // Example: a stored speed of 6 ties between 4 and 8, snaps to 4, and steps 600 per frame.
    switch (animationSpeed(reelspeed)) {
    case 1: return 1000;
    case 2: return 800;
    case 4: return 600;
    case 8: return 400;
    default: return 200;
    }
}
