/*
 * Runs the free-spin series on the shared Game, whose state lives in g.s and whose widgets live in
 * g.d. freespinbusiness draws the spin's multiplier and keeps it only if a wild helped a played
 * line. timerarrow_Timer animates the feature arrow tick by tick and starts the series music.
 * Timerrespin_Timer starts the next free spin by setting the play button that matches the current
 * bet. takewin_Click ends the series: it credits the accumulated total to the bank and restores
 * the base-game controls.
 */
#include "spin/freespins.h"
#include "app/game.h"
#include "app/money.h"
#include "platform/checked.h"
#include "platform/controls.h"
#include "platform/gametimer.h"
#include "spin/geometry.h"
#include "spin/pays.h"

#include <QLabel>

// The multiplier of a free spin: drawn, but paid only when a wild stands among the
// matched cells of a played line.
void FreeSpinSeries::freespinbusiness()
{
    GameState &s = g.s;
    // multiplierFor reads r 1 as 10x, 2..5 as 5x, 6..14 as 3x, and any other value as 2x.
    const MultiplierDraw m = multiplierFor(g.draw(25));
    s.freespinmult = qint16(m.mult);
    s.multframe = qint16(m.frame);

    bool wild = false;
    // Only played lines count. The kPaylines cap keeps matchcount and paylinecells within the
    // defined lines.
    for (int line = 1; line <= s.linesplayed && line <= kPaylines; ++line) {
        const bool on2 = s.wildcell[2] == paylinecells(line, 2);
        const bool on3 = s.wildcell[3] == paylinecells(line, 3);
        const bool on4 = s.wildcell[4] == paylinecells(line, 4);
        // A wild on a reel counts only if the match reaches that reel: a three-symbol match tests
        // reels 2 and 3, not 4. Reel 5 is never tested, so counts 4 and 5 check the same reels.
        switch (s.matchcount[line]) {
        case 2: wild = wild || on2; break;
        case 3: wild = wild || on2 || on3; break;
        case 4:
        case 5: wild = wild || on2 || on3 || on4; break;
        default: break;
        }
    }
    if (!wild)
        s.freespinmult = 1;
}

void FreeSpinSeries::arrowsound()
{
    g.playsound(g.snd.wave105);
    g.doEvents();
}

// The arrow flies in (pictures 1 to 6), sticks at the left edge and flickers (8 to 14).
void FreeSpinSeries::timerarrow_Timer()
{
    GameState &s = g.s;
    Design &d = g.d;
    // At the 75th tick the timer stops and the picture is hidden, but this tick still sets a frame
    // below.
    addChecked(s.arrowcount, 1);
    if (s.arrowcount == 1)
        arrowsound();
    if (s.arrowcount >= 75) {
        d.timerarrow->setEnabled(false);
        d.arrowpicture->hide();
    }
    addChecked(s.arrowframe, 1);
    // During the first four ticks the frames wrap within 1..7. After that they climb to 14 and
    // reset to 7, so the following ticks loop through 8..14.
    if (s.arrowcount < 5) {
        if (s.arrowframe > 7)
            s.arrowframe = 1;
        d.arrowpicture->setPixmap(d.imglistarrow.picture(s.arrowframe));
    } else {
        d.arrowpicture->setPixmap(d.imglistarrow.picture(s.arrowframe));
        if (s.arrowframe >= 14)
            s.arrowframe = 7;
        // This plays once, on the 14th tick of the first free spin only.
        if (s.arrowcount == 14 && s.freespinsdone == 1)
            g.playsound(g.snd.wave117, 15); // the series music, until the next sound cuts it
    }
}

void FreeSpinSeries::Timerrespin_Timer()
{
    g.doEvents();
    g.d.Lblcurrentwin->setText(QString());
    // buttonForBet gives 0 for a bet no play button stands for, and then no spin is started.
    const int k = buttonForBet(g.s.betperline);
    if (k > 0)
        g.d.play[k]->setValue(1); // the next free spin, run to its settlement
    g.setKeyPreview(false);
}

void FreeSpinSeries::takewin_Click()
{
    GameState &s = g.s;
    Design &d = g.d;
    g.playsound(g.snd.clicksound);
    g.playsound(g.snd.wave110);
    s.keycount = 0;
    s.freespinsdone = 0;
    s.freespinsawarded = 0;
    s.countvalue = 0;
    s.countstep = 0;
    s.arrowcount = 0;
    g.showWinMeter(s.freespintotal);
    // The total is shown and credited before it is copied to takenwin and zeroed; doing these in
    // another order would credit 0.
    addChecked(g.rec.bank, s.freespintotal);
    g.refreshcreditmeters();
    s.takenwin = s.freespintotal;
    s.freespintotal = 0;
    d.spinsleft->hide();
    for (int k = 1; k <= 6; ++k) {
        d.play[k]->setEnabled(true);
        d.play[k]->show();
    }
    for (int k = 1; k <= 5; ++k) {
        d.payline[k]->show();
        d.payline[k]->setEnabled(true);
    }
    d.COINSIN->show();
    d.doublebutton->show();
    d.doublebutton->setEnabled(true);
    d.takewin->hide();
    g.setKeyPreview(true);
    // Focus returns to the play button of the bet in force, and playindex follows it.
    const int k = buttonForBet(s.betperline);
    if (k > 0) {
        s.playindex = qint16(k);
        d.play[s.playindex]->setFocus();
    }
}
