#pragma once
// The spin cycle: line and bet buttons, the keyboard spin, the five reel procedures and
// the settlement with its reel animation and hand-off. Synchronous: a spin runs nested
// inside play_Click, with blocking pauses and events let run at fixed points.
#include <QtGlobal>

struct Game;
class FreeSpinSeries;

class SpinCycle {
public:
    SpinCycle(Game &g, FreeSpinSeries &freespins) : g(g), fs(freespins) {}

    void payline_Click(int Index);
    void play_Click(int Index);
    // KeyAscii by reference: 0 drops the key, 32 hands the focused control a Space.
    void Form_KeyPress(qint16 &KeyAscii);

    void spinreel1();
    void spinreel2();
    void spinreel3();
    void spinreel4();
    void spinreel5();
    void spinbusiness();

    // A reel frame in two halves: moveReel puts a strip at its new Top (nothing is drawn yet),
    // showReels draws what the step's moves changed, in one paint of the window.
    void moveReel(int reel, qint32 top);
    void showReels();

private:
    void spinreel(int reel);   // one reel procedure (draw, rows, resting Top)
    void animatereels();       // second half of the settlement: the reels roll to rest
    void handoff();            // timers, award, win sound, crediting

    qint16 totalbet() const;
    qint16 &heldFlag(int reel);   // reel2held..reel4held (reels 2 to 4 only)
    qint16 &wildFlag(int reel);   // reel2wild..reel4wild (reels 2 to 4 only)
    bool isHeld(int reel);        // reels 1 and 5 are never held
    void reelPause(int ms);       // the step's reels shown, then its pause

    Game &g;
    FreeSpinSeries &fs;
};
