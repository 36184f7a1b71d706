#pragma once
// Helpers for the spin cycle's tests: a started window with credit, scripted spins, and
// the set of reels that a tally value names.
#include "fakes/fakes.h"
#include "platform/twips.h"
#include "spin/geometry.h"

#include <QLabel>

// A started main window with credits, the start-up sound forgotten.
inline void startWithCredit(Rig &rig, qint32 bank = 100000)
{
    rig.start();
    rig.rec().bank = bank;
    rig.sound->played.clear();
    rig.pacing->pauses.clear();
}

// Presses bet button `button` with the given draws (reel stops, then the settlement's).
inline void pressBet(Rig &rig, int button, const QList<int> &draws)
{
    rig.draws->script = draws;
    rig.draws->asked.clear();
    rig.w->spin.play_Click(button);
}

// The reels (bit reel - 1) whose weights sum to a tally value; -1 when no set does.
inline int reelsOf(int tally)
{
    for (int set = 0; set < 32; ++set) {
        int sum = 0;
        for (int reel = 1; reel <= 5; ++reel)
            if (set & (1 << (reel - 1)))
                sum += reelweight(reel);
        if (sum == tally)
            return set;
    }
    return -1;
}
inline bool tallyHasReel(int tally, int reel) { return reelsOf(tally) & (1 << (reel - 1)); }

inline QList<int> reelYs(Rig &rig)
{
    QList<int> ys;
    for (int k = 1; k <= 5; ++k)
        ys.append(rig.d().reel[k]->y());
    return ys;
}
