#include "gamble/cardgamble.h"
#include "app/game.h"
#include "app/money.h"
#include "platform/checked.h"
#include "platform/controls.h"
#include "platform/gametimer.h"
#include "platform/twips.h"

#include <QLabel>

namespace {

// Left of the five places of the history row, leftmost first; all at Top 3960.
constexpr int kHistoryLeft[6] = {0, 360, 960, 1560, 2160, 2760};
constexpr int kHistoryTop = 3960;

void setPictureFromList(QLabel *label, const QPixmap &pm)
{
    if (!pm.isNull())
        label->setPixmap(pm);
}

void setFaceFromList(PictureButton *button, const QPixmap &pm)
{
    if (!pm.isNull())
        button->setFace(pm);
}

} // namespace

// "Black/Red Win" and "Suit Win" for the amount at risk. A shown product that leaves the
// 32-bit range is not written: that label keeps its text.
void CardGamble::showPayLabels()
{
    GameState &s = g.s;
    Design &d = g.d;
    qint32 twice = 0, fourTimes = 0;
    if (productFits<qint32>(s.atrisk, 2, twice))
        d.lblblackred->setText(QStringLiteral("Black/Red Win = ") + QString::number(twice));
    if (productFits<qint32>(s.atrisk, 4, fourTimes))
        d.lblsuit->setText(QStringLiteral("Suit Win = ") + QString::number(fourTimes));
}

// Double up: stakes the last win (or the free-spin total just collected) on a card.
// The stake is already in the credits, so it is taken off them here.
void CardGamble::doublebutton_Click()
{
    GameState &s = g.s;
    Design &d = g.d;

    g.playsound(g.snd.clicksound);

    setPictureFromList(d.piccardholder, d.imagelistcards.picture(5)); // the joker
    for (int i = 1; i <= 4; ++i)
        setFaceFromList(d.suitbet[i], d.imagelistcards.picture(i + 5));

    for (int cell = 1; cell <= 15; ++cell)
        d.flasher[cell]->hide();

    // the line display, scatters, wild pulse and win counter stop; the path and the tags
    // stay as the line display's last tick left them
    d.Timer1->setEnabled(false);
    d.Timerscatters->setEnabled(false);
    d.Timer4->setEnabled(false);
    d.Timerwincounter->setEnabled(false);

    d.doublebutton->setEnabled(false);
    d.COINSIN->setEnabled(false);
    d.betred->setEnabled(true);
    d.betblack->setEnabled(true);
    d.cancelbet->setEnabled(true);

    d.pandouble->show();
    d.gamblewin->hide();
    d.gamblelose->hide();

    for (int i = 1; i <= 5; ++i)
        d.payline[i]->setEnabled(false);
    for (int i = 1; i <= 6; ++i)
        d.play[i]->setEnabled(false);

    s.atrisk = s.spinwin;
    if (s.takenwin > 0)
        s.atrisk = s.takenwin;
    s.takenwin = 0;

    g.showWinMeter(s.atrisk);
    d.risklab->setText(QStringLiteral("At Risk  ") + QString::number(s.atrisk));

    d.lblblackred->show();
    d.lblsuit->show();
    showPayLabels();

    subChecked(g.rec.bank, s.atrisk); // no credit test: zeroed credits go below 0
    g.refreshcreditmeters();

    g.setKeyPreview(false);
    g.doEvents();
}

// Take win: the amount at risk goes into the credits and the base game comes back.
void CardGamble::cancelbet_Click()
{
    GameState &s = g.s;
    Design &d = g.d;

    d.pandouble->hide();
    d.doublebutton->setEnabled(false);

    addChecked(g.rec.bank, s.atrisk);
    // The total won grows by what the gamble added to the last spin's win. After a
    // free-spin series the stake is the series total, which was booked spin by spin, so
    // collecting it counts the difference to the last spin's win once more. One statement
    // in 32-bit steps: when total + atrisk already leaves the range, total stays.
    const qint64 withStake = qint64(g.rec.total) + s.atrisk;
    if (fits<qint32>(withStake))
        assignChecked(g.rec.total, withStake - s.spinwin);

    g.playsound(g.snd.wave107);
    g.refreshcreditmeters();

    g.showWinMeter(s.atrisk);

    backToBaseGame();
}

void CardGamble::betred_Click() { pick({1, 3}, 2, g.snd.wave108); }

void CardGamble::betblack_Click() { pick({2, 4}, 2, g.snd.wave103); }

void CardGamble::suitbet_Click(int Index)
{
    switch (Index) {
    case 1: pick({1}, 4, g.snd.wave112); break;
    case 2: pick({2}, 4, g.snd.wave111); break;
    case 3: pick({3}, 4, g.snd.wave111); break;
    case 4: pick({4}, 4, g.snd.wave107); break;
    default: break;
    }
}

// The history row: the first five cards fill it from the left; from then on the button
// holding the oldest card takes the new one and the row is moved round so that it reads
// oldest to newest from left to right.
void CardGamble::putInHistory(int cardimage)
{
    GameState &s = g.s;
    Design &d = g.d;
    const QPixmap icon = d.imagelistcards.picture(cardimage);

    if (s.historycount >= 1 && s.historycount <= 5) {
        PictureButton *b = d.historypic[s.historycount];
        setFaceFromList(b, icon);
        b->show();
        return;
    }
    if (s.historycount >= 6 && s.historycount <= 10) {
        const int newest = s.historycount - 5;
        for (int place = 1; place <= 5; ++place) {
            const int b = (newest + place - 1) % 5 + 1; // newest + 1 leftmost, newest last
            d.historypic[b]->move(px(kHistoryLeft[place]), px(kHistoryTop));
        }
        setFaceFromList(d.historypic[newest], icon);
    }
}

// WIN or LOSE slides down the panel from Top 10 to 4800, one twip at a time, with no
// pause between the steps; it comes to rest at Left 700, Top 4800.
void CardGamble::slide(QLabel *picture)
{
    for (int top = 10; top <= 4800; ++top) {
        picture->setVisible(true);
        picture->move(px(700), px(top));
    }
}

void CardGamble::pick(std::initializer_list<int> winning, int multiplier, const QByteArray &winSound)
{
    GameState &s = g.s;
    Design &d = g.d;

    g.playsound(g.snd.clicksound);
    d.gamblewin->hide();

    ++s.historycount;
    if (s.historycount > 10)
        s.historycount = 6;

    const int card = g.draw(4); // 1 heart, 2 club, 3 diamond, 4 spade
    const int cardimage = card + 5;

    putInHistory(cardimage);
    setPictureFromList(d.piccardholder, d.imagelistcards.picture(card)); // the ace

    g.doEvents(); // the card and the row are painted

    bool won = false;
    for (int v : winning)
        if (v == card)
            won = true;

    if (won) {
        g.playsound(winSound);
        mulChecked(s.atrisk, multiplier); // too large: the amount stays, the rest goes on
        d.betred->setEnabled(true);
        d.betblack->setEnabled(true);
        d.cancelbet->setEnabled(true);
        d.risklab->setText(QStringLiteral("At Risk  ") + QString::number(s.atrisk));
        showPayLabels();
        slide(d.gamblewin);
        return;
    }

    // lost: the stake is gone (the entry took it off the credits)
    d.doublebutton->setEnabled(false);
    g.playsound(g.snd.wave125);
    slide(d.gamblelose);
    d.lblblackred->hide();
    d.lblsuit->hide();
    d.risklab->setText(QStringLiteral("No Win  "));
    d.betred->setEnabled(false);
    d.betblack->setEnabled(false);
    d.cancelbet->setEnabled(false);

    g.doEvents(); // LOSE and the labels are painted
    g.pause(3000);

    d.pandouble->hide();
    g.refreshcreditmeters();
    d.LABWIN->setText(QStringLiteral("No Win"));
    d.lblwin->setText(QStringLiteral(" "));
    backToBaseGame();
}

// Both ends of a gamble give the base game back: line, bet and coin buttons enabled,
// the window repainted at once, the keyboard spin on.
void CardGamble::backToBaseGame()
{
    Design &d = g.d;
    for (int i = 1; i <= 5; ++i)
        d.payline[i]->setEnabled(true);
    for (int i = 1; i <= 6; ++i)
        d.play[i]->setEnabled(true);
    d.COINSIN->setEnabled(true);
    g.repaintMain();
    g.setKeyPreview(true);
}
