#include "presentation/winpresentation.h"
#include "app/game.h"
#include "platform/controls.h"
#include "platform/gametimer.h"
#include "presentation/paylinepath.h"
#include "spin/geometry.h"

#include <QLabel>

namespace {

// True when `cell` is one of the three cells of `reel` (reel 1: 1..3, reel 2: 4..6, ...).
bool cellOnReel(int cell, int reel)
{
    return cell >= 3 * reel - 2 && cell <= 3 * reel;
}

// Gives a box a picture taken from a list; a picture that cannot be taken leaves the
// box with the one it holds.
void setBoxPicture(QLabel *box, const QPixmap &pm)
{
    if (box && !pm.isNull())
        box->setPixmap(pm);
}

// One tick of an up-and-down pulse: the frame climbs while the tick is below `half`, then
// falls; the tick starts again after `cycle` ticks; the frame never passes `top`.
void pulse(qint16 &tick, qint16 &frame, int cycle, int half, int top)
{
    if (tick >= cycle)
        tick = 0;
    if (tick >= half)
        --frame;
    else
        ++frame;
    if (frame > top)
        frame = qint16(top);
    ++tick;
}

} // namespace

// The winning-payline display. Shows the winning lines among the played ones, five ticks
// each, in line order and round again. Blinks the line's path (lines 1 to 20), its tag
// and the boxes of its matched cells; the wild's box is shown steadily.
// currentline and flashstate are also loop counters of the spin start and the line
// buttons: what they leave behind decides where the next tick starts.
void WinPresentation::Timer1_Timer()
{
    GameState &s = g.s;
    Design &d = g.d;

    auto winlineAt = [&s](int line) -> int {
        return (line >= 0 && line <= kPaylines) ? s.winline[line] : 0;
    };

    // no winning line among the played ones: the display stops, the screen stays as it is
    int winning = 0;
    for (int k = 1; k <= s.linesplayed; ++k)
        if (winlineAt(k) > 0)
            ++winning;
    if (winning == 0) {
        d.Timer1->setEnabled(false);
        return;
    }

    ++s.flashcount;
    ++s.flashstate;

    // the line to show: five ticks on each winning line, then the next one up
    for (;;) {
        if (s.currentline > s.linesplayed) {
            s.currentline = 1;
            s.flashcount = 1;
        }
        if (winlineAt(s.currentline) == 0) {
            ++s.currentline;
            s.flashcount = 1;
            continue;
        }
        if (s.flashcount > 5) {
            ++s.currentline;
            s.flashcount = 1;
            continue;
        }
        break;
    }

    // blink phase 0 or 1; the fifth tick of a line always ends in phase 0
    if (s.flashstate > 1)
        s.flashstate = 0;
    if (s.flashcount == 5)
        s.flashstate = 0;
    const bool phase1 = s.flashstate != 0;

    const int k = winlineAt(s.currentline);

    // the path: geometry on every tick, then colour and visibility segment by segment
    if (hasPath(k)) {
        for (int i = 1; i <= kPathSegments; ++i) {
            const PathSegment seg = paylinepath(k, i);
            LineSegment *l = d.Lineflash[i];
            l->setX1(seg.x1);
            l->setX2(seg.x2);
            l->setY1(seg.y1);
            l->setY2(seg.y2);
        }
        const QColor colour = paylinecolour(k);
        for (int i = 1; i <= kPathSegments; ++i) {
            d.Lineflash[i]->setColor(colour);
            d.Lineflash[i]->setVisible(phase1);
        }
    }

    // the tag blinks against the path
    if (k >= 1 && k <= kPaylines)
        d.lin[k]->setVisible(s.flashstate != 1);

    // boxes of the matched cells: a wild's box stays shown, the others blink with the path
    const int matched = (k >= 1 && k <= kPaylines) ? s.matchcount[k] : 0;
    if (matched >= 2 && matched <= 5) {
        for (int r = 1; r <= matched; ++r) {
            const int cell = paylinecells(k, r);
            QLabel *box = d.flasher[cell];
            if (s.wildcell[r] == cell)
                box->show();
            else
                box->setVisible(phase1);
        }
    }

    g.doEvents();
    g.pause(150);
}

// Each scatter in view pulses through the twenty scatter frames, up and down again.
void WinPresentation::Timerscatters_Timer()
{
    GameState &s = g.s;
    Design &d = g.d;

    pulse(s.scattertick, s.scatterframe, 39, 20, 20);

    for (int r = 1; r <= kReels; ++r) {
        const int cell = s.scattercell[r];
        if (!cellOnReel(cell, r))
            continue;
        setBoxPicture(d.flasher[cell], d.ImageList1.picture(s.scatterframe));
        d.flasher[cell]->show();
    }
}

// The base-game wild pulse: the wild boxes cycle through the eight wild frames, up and
// down. Only the picture changes; whether the box is seen is the line display's affair.
void WinPresentation::Timer4_Timer()
{
    GameState &s = g.s;
    Design &d = g.d;

    pulse(s.wildtick, s.wildpulse, 15, 8, 8);

    for (int r = 2; r <= 4; ++r) {
        const int cell = s.wildcell[r];
        if (cellOnReel(cell, r))
            setBoxPicture(d.flasher[cell], d.ImageList2.picture(s.wildpulse));
    }
}

// The free-spin wild: the wild frames run round 1..8 with the badge of the spin's
// multiplier drawn over them (the badge's white lets the wild show through).
void WinPresentation::timerwild_Timer()
{
    GameState &s = g.s;
    Design &d = g.d;

    if (s.spinwin < 1)
        return;

    // the badge's last frame; multiplier 1 (every base-game spin, a free spin whose lines
    // held no wild) has no badge and the animation stands still
    switch (s.freespinmult) {
    case 2: s.multframetop = 12; break;
    case 3: s.multframetop = 16; break;
    case 5: s.multframetop = 20; break;
    case 10: s.multframetop = 24; break;
    default: return;
    }

    ++s.multframe;
    if (s.multframe > s.multframetop)
        s.multframe = s.multframetop - 3;
    ++s.wildframe;
    if (s.wildframe > 8)
        s.wildframe = 1;

    for (int r = 2; r <= 4; ++r) {
        const int cell = s.wildcell[r];
        if (!cellOnReel(cell, r))
            continue;
        setBoxPicture(d.flasher[cell], d.ImageList2.picture(s.wildframe));
        setBoxPicture(d.flasher[cell], d.ImageList2.overlay(s.wildframe, s.multframe));
    }
}
