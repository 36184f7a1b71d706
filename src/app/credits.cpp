#include "app/credits.h"
#include "app/game.h"
#include "app/money.h"
#include "platform/checked.h"

#include <QLabel>

void Game::refreshcreditmeters()
{
    d.PANELBANK->setText(QString::number(rec.bank));
    d.Lblcredit->setText(dollarText(rec.bank));
}

void Credits::COINSIN_Click() {}
void Credits::mnuquickcredit_Click() {}
void Credits::mnuzerocredit_Click() {}
