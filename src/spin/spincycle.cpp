/*
 * Runs one spin of a five-reel game synchronously, from the bet button to the credited win.
 * play_Click checks the bank, locks the buttons and calls spinreel1, which clears the last spin's
 * per-line tallies and chains through spinreel2 to spinreel5. Each of these draws its reel's stop
 * and counts the symbols in view into the shared GameState. spinreel5 ends in spinbusiness, which
 * prices scatters and lines from those tallies, books the bet, and may discard the result and
 * restart the whole chain from spinreel1. Otherwise animatereels rolls the strips to their stops
 * and handoff starts the win timers, advances any free-spin series and credits the bank, after
 * which play_Click re-enables the buttons.
 */
#include "spin/spincycle.h"
#include "app/game.h"
#include "app/money.h"
#include "platform/checked.h"
#include "platform/controls.h"
#include "platform/gametimer.h"
#include "platform/twips.h"
#include "spin/freespins.h"
#include "spin/geometry.h"
#include "spin/pays.h"

#include <QLabel>

// ------------------------------------------------------------------ helpers
qint16 SpinCycle::totalbet() const
{
    qint16 bet = 0;
    // Bet per line times lines played; e.g. 5 per line on 20 lines gives 100.
    productFits<qint16>(g.s.betperline, g.s.linesplayed, bet);
    return bet;
}

qint16 &SpinCycle::heldFlag(int reel)
{
    // Any reel other than 2 or 3 maps to reel4held, so callers must keep reel within 2 to 4, as
    // isHeld and spinreel do.
    return reel == 2 ? g.s.reel2held : reel == 3 ? g.s.reel3held : g.s.reel4held;
}

qint16 &SpinCycle::wildFlag(int reel)
{
    // Same mapping as heldFlag: a reel outside 2 to 4 falls through to reel4wild, so every caller
    // checks the range first.
    return reel == 2 ? g.s.reel2wild : reel == 3 ? g.s.reel3wild : g.s.reel4wild;
}

// The range test comes first, so reels 1 and 5 never reach heldFlag's fall-through to reel 4.
bool SpinCycle::isHeld(int reel) { return reel >= 2 && reel <= 4 && heldFlag(reel) > 0; }

// A step's moves only place the strips; the step is drawn once, before its pause: no events
// run while the reels turn, so nothing else would draw it.
void SpinCycle::moveReel(int reel, qint32 top)
{
    // Only the vertical position changes; top is in twips and px converts it, with the strip kept
    // at x 0 of its container.
    g.d.reel[reel]->move(0, px(top));
}

void SpinCycle::showReels()
{
    // Paints the client's pending updates at once, since the event loop does not run between
    // animation steps.
    drawPendingNow(g.d.client);
}

void SpinCycle::reelPause(int ms)
{
    // Drawing before pausing keeps each step on screen for the whole pause; the other order would
    // leave the last moves undrawn while waiting.
    showReels();
    g.pause(ms);
}

// ------------------------------------------------------------------ line buttons
void SpinCycle::payline_Click(int Index)
{
    GameState &s = g.s;
    Design &d = g.d;
    // linesForButton turns the pressed button into a line count, which every loop below and the
    // settlement use as their upper bound.
    s.linesplayed = qint16(linesForButton(Index));
    // flashstate is shared state used here as a loop counter: all 25 markers get their coloured
    // picture first, then those beyond linesplayed are overwritten with the picture 25 further on.
    for (s.flashstate = 1; s.flashstate <= 25; ++s.flashstate)
        d.lin[s.flashstate]->setPixmap(d.linepics.picture(s.flashstate));
    d.lin[26]->setPixmap(d.linepics.picture(1)); // line 1's right-hand tag stays coloured
    s.flashstate = 0;
    // E.g. with 10 lines played, markers 11 to 25 get pictures 36 to 50.
    for (s.flashstate = qint16(s.linesplayed + 1); s.flashstate <= 25; ++s.flashstate)
        d.lin[s.flashstate]->setPixmap(d.linepics.picture(s.flashstate + 25)); // grey: not played
    // Hides every flasher left over from the last spin's win display.
    for (s.flashstate = 1; s.flashstate <= 15; ++s.flashstate)
        d.flasher[s.flashstate]->hide();
}

// ------------------------------------------------------------------ bet buttons
void SpinCycle::play_Click(int Index)
{
    GameState &s = g.s;
    Design &d = g.d;
    // During a free-spin series the reset and the bank check are skipped, so a series spin starts
    // whatever the bank holds.
    if (s.freespinsawarded <= 0) {
        g.playsound(g.snd.clicksound);
        // Clears the last spin's animation frames, risk amount and win counters before the new bet
        // is set.
        s.scatterframe = 0;
        s.multframetop = 0;
        s.wildframe = 0;
        s.wildpulse = 0;
        s.multframe = 0;
        s.currentline = 0;
        s.wildtick = 0;
        s.scattertick = 0;
        s.takenwin = 0;
        s.atrisk = 0;
        s.freespintotal = 0;
        s.countvalue = 0;
        s.betperline = qint16(betForButton(Index));
        // A bet larger than the bank shows the no-money panel and leaves only coin-in enabled; the
        // new bet per line stays set although no spin starts.
        if (totalbet() > g.rec.bank) {
            g.playsound(g.snd.wave125);
            d.pannomoney->show();
            d.COINSIN->setEnabled(true);
            return;
        }
        d.pannomoney->hide();
    }

    // Bet, line and coin buttons stay disabled for the whole spin, because events run at fixed
    // points inside it and a click could otherwise start a spin nested in this one.
    d.COINSIN->setEnabled(false);
    for (int k = 1; k <= 6; ++k)
        d.play[k]->setEnabled(false);
    for (int k = 1; k <= 5; ++k)
        d.payline[k]->setEnabled(false);
    d.Timer1->setEnabled(false);
    d.Timerscatters->setEnabled(false);
    d.Timer4->setEnabled(false);

    // Only base-game spins show the gamble button, reset the win labels and put the total bet in
    // the last-bet meter.
    if (s.freespinsawarded < 1) {
        d.doublebutton->show();
        d.LABWIN->setText(QStringLiteral("Good Luck"));
        d.lblwin->setText(QStringLiteral(" "));
        d.lbllast->setText(QString::number(totalbet()));
        g.refreshcreditmeters();
        d.Timerwincounter->setEnabled(false);
    }

    // matchcount is cleared over every payline because spinbusiness compares a line's new count
    // against it.
    for (s.currentline = 1; s.currentline <= 5; ++s.currentline)
        s.scattercell[s.currentline] = 0;
    for (int line = 1; line <= kPaylines; ++line)
        s.matchcount[line] = 0;

    spinreel1(); // draw, settle and animate: the whole spin

    // keycount is the keyboard guard from Form_KeyPress; clearing it once the spin has finished
    // lets the next Space start a spin.
    s.keycount = 0;
    g.doEvents();
    for (int k = 1; k <= 6; ++k)
        d.play[k]->setEnabled(true);
    for (int k = 1; k <= 5; ++k)
        d.payline[k]->setEnabled(true);
    d.COINSIN->setEnabled(true);
}

// ------------------------------------------------------------------ keyboard spin
void SpinCycle::Form_KeyPress(qint16 &KeyAscii)
{
    GameState &s = g.s;
    // Keys do nothing to the reels while a free-spin series runs.
    if (s.freespinsawarded > 0)
        return;
    // Any key with too small a bank shows the no-money panel and repaints the main window at once.
    if (totalbet() > g.rec.bank) {
        g.playsound(g.snd.wave125);
        g.d.pannomoney->show();
        g.repaintMain();
        return;
    }
    // keycount counts keys since the last reset: the first passes, and later ones return here
    // until play_Click or the branches below set it back to 0.
    addChecked(s.keycount, 1);
    if (s.keycount > 1)
        return; // a spin from the keyboard is still running (or the guard is stuck)
    // Space presses the play button that matches the bet per line. When buttonForBet gives 0, no
    // button is pressed and keycount stays at 1.
    if (KeyAscii == 32) {
        const int k = buttonForBet(s.betperline);
        if (k > 0) {
            g.d.play[k]->setValue(1);
            s.keycount = 0;
        }
    } else {
        KeyAscii = 32; // the focused control gets a Space instead
        s.keycount = 0;
    }
}

// ------------------------------------------------------------------ reel procedures
void SpinCycle::spinreel1()
{
    GameState &s = g.s;
    Design &d = g.d;
    // Every win-display timer stops before the doEvents calls below let events run.
    d.doublebutton->setEnabled(false);
    d.pannomoney->hide();
    d.Timer1->setEnabled(false);
    d.Timerscatters->setEnabled(false);
    d.Timer4->setEnabled(false);
    d.timerwild->setEnabled(false);
    for (s.currentline = 1; s.currentline <= 5; ++s.currentline) {
        s.scattercell[s.currentline] = 0;
        s.wildcell[s.currentline] = 0;
    }
    s.scattercount = 0;
    static constexpr int clearOrder[kSymbols] = {headdress, K, Q, skull, webhoop, totem, J, chief, moccasins, maiden};
    // Each symbol in clearOrder has its tally zeroed on all 25 lines, together with the line's
    // wild weight.
    for (s.currentline = 1; s.currentline <= 25; ++s.currentline) {
        for (int symbol : clearOrder)
            s.tally[symbol][s.currentline] = 0;
        s.wildline[s.currentline] = 0;
    }
    d.Timerrespin->setEnabled(false);
    // All 25 line markers are shown again and the six line flashes hidden, undoing the last win
    // display.
    for (s.flashstate = 1; s.flashstate <= 25; ++s.flashstate)
        d.lin[s.flashstate]->show();
    for (int k = 1; k <= 6; ++k)
        d.Lineflash[k]->hide();
    g.doEvents();
    const QPixmap empty = d.ImageList1.picture(21);
    for (int cell = 1; cell <= 15; ++cell) {
        d.flasher[cell]->hide();
        d.flasher[cell]->setPixmap(empty);
    }
    g.doEvents();
    g.doEvents();
    // Reel 1 is drawn here and the chain continues through spinreel2 to spinreel5 and into
    // spinbusiness, so nothing returns until the spin is settled.
    spinreel(1);
    spinreel2();
}

void SpinCycle::spinreel2()
{
    spinreel(2);
    spinreel3();
}

void SpinCycle::spinreel3()
{
    spinreel(3);
    spinreel4();
}

void SpinCycle::spinreel4()
{
    spinreel(4);
    spinreel5();
}

void SpinCycle::spinreel5()
{
    spinreel(5);
    // The last reel procedure starts the settlement, so every reel has been counted before any pay
    // is worked out.
    spinbusiness();
}

void SpinCycle::spinreel(int reel)
{
    GameState &s = g.s;
    // reelweight gives what this reel adds to a line's tally for a matching symbol; spinbusiness
    // later turns a tally back into a count with matchedCount.
    const int w = reelweight(reel);
    // A wild left in view last spin holds reels 2 to 4 for one more spin: no draw for them.
    if (reel >= 2 && reel <= 4 && wildFlag(reel) > 0)
        heldFlag(reel) = 1;
    else
        s.reelstop[reel] = qint16(g.draw(kStops));

    // For a held reel this is still last spin's stop, so the same symbols are counted again.
    const int stop = s.reelstop[reel];
    for (int row = Top; row <= Bottom; ++row) {
        const int position = stop + row;
        if (position < 1 || position > kStripPositions)
            continue; // no stop drawn yet: nothing in view to count
        const int symbol = stripSymbol(reel, position);
        const int cell = cellNumber(reel, row);
        const QVector<int> lines = rowLines(reel, row);
        // Scatters count wherever they lie; a reel keeps only the last of its scatter rows in
        // scattercell.
        if (symbol == kScatter) {
            ++s.scattercount;
            s.scattercell[reel] = qint16(cell);
        } else if (symbol == kWild) {
            for (int line : lines) {
                for (int sym = 1; sym <= kSymbols; ++sym)
                    s.tally[sym][line] = qint16(s.tally[sym][line] + w);
                s.wildline[line] = qint16(w);
            }
            s.wildcell[reel] = qint16(cell);
            wildFlag(reel) = 1;
        } else {
            // Reel 1 sets the tally to 8 instead of adding; the other reels add their weight to
            // it.
            for (int line : lines)
                s.tally[symbol][line] = reel == 1 ? qint16(8) : qint16(s.tally[symbol][line] + w);
        }
    }
    // The resting Top puts the stop at the window's top, e.g. stop 12 gives -12 × kCellTwips;
    // animatereels rolls each strip to this value.
    s.reeltop[reel] = -kCellTwips * stop;
}

// ------------------------------------------------------------------ settlement
void SpinCycle::spinbusiness()
{
    GameState &s = g.s;
    PlayerRecord &rec = g.rec;
    // A zero reel speed is raised to 1 before animationSpeed reads it.
    if (rec.reelspeed == 0)
        rec.reelspeed = 1;
    // Outside a series the series total and multiplier are reset, so only free spins are
    // multiplied.
    if (s.freespinsawarded < 1) {
        s.freespintotal = 0;
        s.freespinmult = 1;
    }
    s.spinwin = 0;
    s.atrisk = 0;
    for (int line = 1; line <= kPaylines; ++line)
        s.winline[line] = 0;

    // scatters pay a multiple of the total bet wherever they lie
    const int multiple = scatterMultiple(s.scattercount);
    // scatterMultiple gives 0 below a paying count. The pay is bet per line × multiple × lines
    // played, e.g. 2 × 5 × 20 = 200, worked out in 64 bits before the qint16 fit test.
    if (multiple > 0) {
        qint16 pay = 0;
        if (productFits<qint16>(qint64(s.betperline) * multiple, s.linesplayed, pay))
            addChecked(s.spinwin, pay);
    }

    // line pays, read off the tallies
    for (s.currentline = 1; s.currentline <= s.linesplayed; ++s.currentline) {
        const int line = s.currentline;
        // Every symbol in kPayOrder is tried on each played line, so one line can collect several
        // pays; winline and matchcount keep the last one that paid.
        for (int symbol : kPayOrder) {
            const int count = matchedCount(symbol, s.tally[symbol][line]);
            if (count == 0)
                continue;
            if (count == 2 && s.matchcount[line] > 2)
                continue; // the headdress two does not pay where the line counted more
            qint16 pay = 0;
            // A line pays bet per line times the table value; a product too large for qint16 adds
            // nothing.
            if (productFits<qint16>(s.betperline, linePay(symbol, count), pay))
                addChecked(s.spinwin, pay);
            s.winline[line] = qint16(line);
            s.matchcount[line] = qint16(count);
        }
    }

    // A paying spin sets countstep, which handoff clears again when winSoundTier gives 0.
    if (s.spinwin > 0)
        s.countstep = 1;

    // Series logic runs on the last spin of a series or on any spin after the first, and its
    // multiplier then scales this spin's win.
    if (s.freespinsdone == s.freespinsawarded - 1 || s.freespinsdone > 0) {
        fs.freespinbusiness();
        mulChecked(s.spinwin, s.freespinmult);
    }

    // The bet is booked and the win counted in the totals; the bank loses the bet here but gains
    // the win only in handoff.
    const qint16 bet = totalbet();
    addChecked(rec.total, s.spinwin);
    addChecked(rec.wager, bet);
    addChecked(rec.games, 1);
    subChecked(rec.bank, bet);

    // Most wins are taken back: only three scatters, a held reel or a one-in-five draw keep one.
    const int r = g.draw(5);
    bool stands = s.scattercount >= 3 || r == 1;
    if (!stands)
        stands = s.reel2held > 0 || s.reel3held > 0 || s.reel4held > 0;
    // A discarded win reverses every booking above and clears the wild marks, so the redraw holds
    // no reel. The new spin nests inside this call, and this repeats until a result stands or a
    // spin wins nothing.
    if (!stands && s.spinwin > 0) {
        subChecked(rec.wager, bet);
        subChecked(rec.total, s.spinwin);
        addChecked(rec.bank, bet);
        subChecked(rec.games, 1);
        s.spinwin = 0;
        s.scattercount = 0;
        s.freespinmult = 1;
        s.reel2wild = 0;
        s.reel3wild = 0;
        s.reel4wild = 0;
        spinreel1(); // a complete new spin, settled and animated on its own
        return;
    }

    // During a series the credit meters are not refreshed here.
    if (s.freespinsawarded < 1)
        g.refreshcreditmeters();
    g.doEvents();

    // The reels roll only for a result that stands, so a discarded draw is never shown.
    animatereels();
    handoff();
}

// ------------------------------------------------------------------ reel animation
void SpinCycle::animatereels()
{
    GameState &s = g.s;
    const bool basegame = s.freespinsawarded < 1;
    // animationSpeed gives the base pause in milliseconds for each step, and reelStep the twips a
    // strip moves per step.
    const int speed = animationSpeed(g.rec.reelspeed);
    const int step = reelStep(speed);
    // Extra milliseconds per step, indexed by the reel that is stopping; index 0 is unused.
    static constexpr int phasePause[6] = {0, 13, 15, 17, 18, 19};

    // Phase 1: everything turns; reel 1 ends 600 twips below its stop (it slides up later).
    for (qint32 pos = -32400; pos <= s.reeltop[1]; pos += step) {
        moveReel(1, pos + 600);
        // Held reels are never moved, so they keep last spin's symbols in place; their wild mark
        // is cleared on every step.
        for (int k = 2; k <= 4; ++k) {
            if (isHeld(k))
                wildFlag(k) = 0; // the hold lasts one spin only
            else
                moveReel(k, pos);
        }
        moveReel(5, pos);
        reelPause(speed + phasePause[1]);
    }
    qint32 settled = s.reeltop[1] + 600; // where the previous reel waits to slide up from
    if (basegame)
        g.playsound(g.snd.wave116);
    if (s.scattercell[1] > 0 && basegame)
        g.playsound(g.snd.wave119);

    // Phases 2 to 5: reel k turns twice more and stops while reel k - 1 slides up 600 twips.
    static const QByteArray SoundBank::*const scatterSound[6] = {
        nullptr, nullptr, &SoundBank::wave120, &SoundBank::wave121, &SoundBank::wave122, &SoundBank::wave123};
    // offset is how far reel k - 1 has slid, 60 twips per step up to 600, i.e. ten steps. It is
    // reset only after both passes of reel k.
    qint32 offset = 0;
    for (int k = 2; k <= 5; ++k) {
        for (int pass = 1; pass <= 2; ++pass) {
            // Each pass runs pos from 4050 twips above reel k's resting Top up to it. Reel k is
            // drawn 600 below pos and the reels after it at pos.
            for (qint32 pos = s.reeltop[k] - 4050; pos <= s.reeltop[k]; pos += step) {
                if (offset < 600) {
                    offset += 60;
                    if (!isHeld(k - 1))
                        moveReel(k - 1, settled - offset);
                }
                if (!isHeld(k))
                    moveReel(k, pos + 600);
                for (int j = k + 1; j <= 5; ++j)
                    if (!isHeld(j))
                        moveReel(j, pos);
                reelPause(speed + phasePause[k]);
            }
        }
        // Reel k now waits 600 twips below its stop for the next phase to slide it up.
        settled = s.reeltop[k] + 600;
        offset = 0;
        if (basegame && !isHeld(k))
            g.playsound(g.snd.wave116);
        // Reels 2 and 3 sound their scatter whenever one lands; reels 4 and 5 do so only when the
        // spin holds at least two scatters.
        if (s.scattercell[k] > 0 && basegame && (k <= 3 || s.scattercount >= 2))
            g.playsound(g.snd.*scatterSound[k]);
    }

    // Reel 5 slides up to its stop.
    for (int off = 0; off <= 600; off += 50) {
        moveReel(5, settled - off);
        reelPause(speed + 9);
    }
}

// ------------------------------------------------------------------ hand-off
void SpinCycle::handoff()
{
    GameState &s = g.s;
    Design &d = g.d;
    PlayerRecord &rec = g.rec;

    // A hold lasts one spin: the held flags clear here, while the wild flags set this spin decide
    // next spin's holds.
    s.reel2held = 0;
    s.reel3held = 0;
    s.reel4held = 0;
    // Two scatters start the scatter display; three or more also award free spins below.
    if (s.scattercount >= 2)
        d.Timerscatters->setEnabled(true);

    if (s.scattercount >= 3) {
        // free spins awarded, or a running series extended
        if (s.arrowcount == 0) {
            d.timerarrow->setEnabled(true);
            d.arrowpicture->show();
        }
        g.doEvents();
        // freeSpinAward is added to any spins still left, so a running series is extended rather
        // than restarted.
        addChecked(s.freespinsawarded, freeSpinAward(s.scattercount));
        d.LABLASTBET->hide();
        d.lbllast->hide();
        d.LABTHISWIN->show();
        d.Lblcurrentwin->show();
        // Key preview is switched off and every bet, line, coin and gamble control is hidden for
        // the series.
        g.setKeyPreview(false);
        for (int k = 1; k <= 6; ++k)
            d.play[k]->hide();
        for (int k = 1; k <= 5; ++k)
            d.payline[k]->hide();
        d.COINSIN->hide();
        d.doublebutton->hide();
        g.doEvents();
        // Here all 25 lines are checked, not only those played.
        for (s.currentline = 1; s.currentline <= 25; ++s.currentline) {
            const int line = s.currentline;
            if (s.wildline[line] > 0 && s.freespinsdone == 0)
                d.Timer4->setEnabled(true);
            if ((s.wildline[line] > 0 && s.freespinsdone > 0) || s.freespinsdone == s.freespinsawarded - 1)
                d.timerwild->setEnabled(true);
            if (s.matchcount[line] >= 2)
                d.Timer1->setEnabled(true);
        }
    } else {
        if (s.spinwin >= 1) {
            for (s.currentline = 1; s.currentline <= s.linesplayed; ++s.currentline) {
                const int line = s.currentline;
                if (s.wildline[line] > 0 && s.freespinsdone == 0)
                    d.Timer4->setEnabled(true);
                if (s.wildline[line] > 0)
                    d.timerwild->setEnabled(true);
                if (s.matchcount[line] >= 2)
                    d.Timer1->setEnabled(true);
            }
        }
        // Tier 0 clears countstep; any other tier plays its holder's sound when one exists.
        if (s.freespinsawarded <= 1) {
            const int tier = winSoundTier(s.spinwin);
            if (tier == 0)
                s.countstep = 0;
            else if (QByteArray *h = g.snd.holder(tier))
                g.playsound(*h);
            g.doEvents();
        }
    }

    const qint16 bet = totalbet();
    if (s.freespinsdone < s.freespinsawarded) {
        // a series runs: the spin is counted and its win goes to the series total
        addChecked(s.freespinsdone, 1);
        d.spinsleft->show();
        d.spinsleft->setText(QStringLiteral("     Freespins Remaining  ") +
                             QString::number(s.freespinsawarded - s.freespinsdone));
        addChecked(s.freespintotal, s.spinwin);
        g.showWinMeter(s.freespintotal);
        if (s.freespinsdone == s.freespinsawarded) {
            d.spinsleft->setText(QStringLiteral("Freespins Completed          "));
            d.takewin->setEnabled(true);
            d.takewin->show();
            d.LABLASTBET->show();
            d.lbllast->show();
            d.LABTHISWIN->hide();
            d.Lblcurrentwin->hide();
            return; // the last spin's bet stays taken: the series costs one bet
        }
        // Every other series spin gets its bet back, cancelling its bookings in spinbusiness:
        // wager, games and bank return to their values before it.
        d.Timerwincounter->setEnabled(true);
        subChecked(rec.wager, bet);
        subChecked(rec.games, 1);
        addChecked(rec.bank, bet);
        return;
    }

    // Outside a series the win goes straight to the bank after spinbusiness took the bet; e.g. a
    // bet of 50 and a win of 120 leave the bank 70 up.
    addChecked(rec.bank, s.spinwin);
    if (s.spinwin < 1) {
        d.LABWIN->setText(QStringLiteral("No Win"));
        d.lblwin->setText(QString());
    } else {
        d.Timerwincounter->setEnabled(true);
    }
    // Gambling is offered only after a base-game win.
    if (s.spinwin > 0 && s.freespinsawarded < 1)
        d.doublebutton->setEnabled(true);
}
