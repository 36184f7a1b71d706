#pragma once
// The members of the main window that the handlers share: the spin result, the
// free-spin state, the presentation counters and the gamble values. Plain data, with
// the widths the game gives them. Arrays are indexed from 1 as the game counts
// (entry 0 unused unless said).
#include <QtGlobal>

// Symbol codes of the ten line symbols, in the order of their tallies.
enum Symbol : int { J = 1, K, headdress, webhoop, totem, Q, skull, chief, moccasins, maiden };
constexpr int kSymbols = 10;
constexpr int kPaylines = 25;
constexpr int kReels = 5;

struct GameState {
    // --- bet and lines
    qint16 betperline = 0;   // 1, 2, 3, 5, 10, 20; 0 until the first bet press
    qint16 linesplayed = 0;  // 1, 5, 10, 15, 25
    qint16 keycount = 0;     // the keyboard-spin guard

    // --- reel outcome
    qint16 reelstop[kReels + 1] = {};  // reel1stop..reel5stop: 1..22, 0 before the first draw
    qint32 reeltop[kReels + 1] = {};   // reeltop1..reeltop5: resting Top of each strip, twips
    qint16 tally[kSymbols + 1][kPaylines + 1] = {}; // tallyj..tallymaiden, [symbol][payline]
    qint16 scattercount = 0;
    qint16 scattercell[kReels + 1] = {};
    qint16 wildcell[kReels + 1] = {};
    qint16 wildline[kPaylines + 1] = {};
    qint16 reel2wild = 0, reel3wild = 0, reel4wild = 0;
    qint16 reel2held = 0, reel3held = 0, reel4held = 0;

    // --- settlement
    qint32 spinwin = 0;
    qint16 winline[kPaylines + 1] = {};    // entry 0 is always 0
    qint16 matchcount[kPaylines + 1] = {};

    // --- free-spin series
    qint16 freespinsawarded = 0;
    qint16 freespinsdone = 0;
    qint16 freespinmult = 0;
    qint16 multframe = 0;
    qint32 freespintotal = 0;
    qint32 takenwin = 0;
    qint16 arrowcount = 0;
    qint16 arrowframe = 0;  // kept between ticks of timerarrow
    qint16 playindex = 0;   // kept between clicks of takewin

    // --- presentation counters
    qint16 currentline = 0;
    qint16 flashcount = 0;
    qint16 flashstate = 0;
    qint16 scattertick = 0, scatterframe = 0;
    qint16 wildtick = 0, wildpulse = 0, wildframe = 0;
    qint16 multframetop = 0;
    qint32 countvalue = 0;
    qint16 countstep = 0;

    // --- card gamble
    qint32 atrisk = 0;
    qint16 historycount = 0;
};
