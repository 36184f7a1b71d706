/*
 * Credit handlers and the meter writers: the coin button and Quick Credit add to the bank in the
 * player record and the same amount to amountinvested, and Zero Credit takes the bank off
 * amountinvested and clears it. Each handler then rewrites the credit meters. Quick Credit and
 * Zero Credit do nothing once free spins have been awarded.
 */
#include "app/credits.h"
#include "app/game.h"
#include "app/money.h"
#include "platform/checked.h"
#include "platform/controls.h"

#include <QLabel>

void Game::showWinMeter(qint64 credits)
{
    d.LABWIN->setText(QString::number(credits));
    // Dollars are credits divided by 100, so 250 credits read "$ 2.5".
    d.lblwin->setText(dollarText(credits));
}

void Game::refreshcreditmeters()
{
    d.PANELBANK->setText(QString::number(rec.bank));
    d.Lblcredit->setText(dollarText(rec.bank));
}

// The coin button: 20 credits, no limit. Hidden during a free-spin series, so no guard.
void Credits::COINSIN_Click()
{
    g.d.pannomoney->hide();
    addChecked(g.rec.bank, 20);
    addChecked(g.rec.amountinvested, 20);
    g.refreshcreditmeters();
    g.repaintMain();
    g.setKeyPreview(true);
}

void Credits::mnuquickcredit_Click()
{
    if (g.s.freespinsawarded >= 1)
        return;
    g.playsound(g.snd.clicksound);
    const bool added = addChecked(g.rec.bank, 5000);
    // The limit is checked after the add: 46000 becomes 51000 and is taken back, while 45000
    // becomes 50000 and stays.
    if (g.rec.bank > 50000) {
        g.svc.messages->show(QStringLiteral("Rirer_Quolvane"),
                             QStringLiteral("Sorry... You've reached the limit, ") + QLatin1Char('\r') +
                                 QStringLiteral("Please lose some more first") + QLatin1Char('\r') +
                                 QStringLiteral("(Shouldn't take long !!!)"),
                             64);
        // take back only what was given: a credit too large to take 5000 more keeps its value
        if (added)
            subChecked(g.rec.bank, 5000);
    } else {
        g.d.pannomoney->hide();
        addChecked(g.rec.amountinvested, 5000);
        g.refreshcreditmeters();
        g.setKeyPreview(true);
    }
}

void Credits::mnuzerocredit_Click()
{
    if (g.s.freespinsawarded >= 1)
        return;
    g.playsound(g.snd.clicksound);
    subChecked(g.rec.amountinvested, qint64(g.rec.bank));
    g.rec.bank = 0;
    g.refreshcreditmeters();
}
