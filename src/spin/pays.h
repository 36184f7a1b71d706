#pragma once
// The pure rules of a spin: which bet and line count each button stands for, what a tally
// value pays, the scatter multiples, the win-sound tier, the free-spin award and multiplier
// draw, and the reel animation's step per frame. No widgets here.
#include "app/gamestate.h"

// Bet buttons play(1..6) and line buttons payline(1..5).
int betForButton(int index);      // 1, 2, 3, 5, 10, 20; 0 for an index outside 1..6
int buttonForBet(int betperline); // play(k) of a bet per line; 0 = no button for that bet
int linesForButton(int index);    // 1, 5, 10, 15, 25; 0 for an index outside 1..5

// The ten symbols in the order the line pays test them.
extern const int kPayOrder[kSymbols];

// The symbols counted from reel 1 that a tally value pays for: 3, 4 or 5, or 2 for the
// headdress (15, 25, 35, 45: reels 1 and 2 without reel 3); 0 = pays nothing.
int matchedCount(int symbol, int tally);
// Credits per credit bet on the line for count symbols (2..5); 0 when the table has no entry.
int linePay(int symbol, int count);

// Multiple of the total bet for the scatters in view (2: 1x, 3: 5x, 4: 10x, 5: 20x).
int scatterMultiple(int scattercount);

// Free spins added for the scatters in view: 3 -> 11, 4 -> 21, 5 -> 31; 0 below 3.
int freeSpinAward(int scattercount);

// The multiplier draw r = 1..25 of a free spin: the multiplier and the badge's start frame.
struct MultiplierDraw {
    int mult;
    int frame;
};
MultiplierDraw multiplierFor(int r);

// The win sound of a base-game win: resource number 101..115 of the sound bank, 0 = none.
int winSoundTier(qint32 spinwin);

// The reel animation: the speed it runs at (a stored speed outside 1, 2, 4, 8, 10 runs
// at the nearest of them, the faster one on a tie) and the strip's step per frame.
int animationSpeed(int reelspeed);
int reelStep(int reelspeed);
