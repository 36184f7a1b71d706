#include "presentation/wincounter.h"
#include "app/game.h"
#include "app/money.h"
#include "platform/checked.h"
#include "platform/controls.h"
#include "platform/gametimer.h"
#include "presentation/countsteps.h"

#include <QLabel>

// One tick of the roll-up: the value shown lags one step behind the table, and the tick
// that reaches the win shows the win itself.
void WinCounter::Timerwincounter_Timer()
{
    GameState &s = g.s;
    Design &d = g.d;
    g.doEvents();

    if (s.freespinsawarded < 1) {
        if (g.rec.winroll == 0)
            s.countvalue = s.spinwin;
        addChecked(s.countvalue, s.countstep);
        s.countstep = baseCountStep(s.countvalue);
        if (s.countvalue < s.spinwin) {
            g.showWinMeter(s.countvalue);
            return;
        }
        g.showWinMeter(s.spinwin);
        g.refreshcreditmeters();
        d.Timerwincounter->setEnabled(false);
        s.countvalue = 0;
        return;
    }

    // a free-spin series: the meter shows the series total with this spin counted on top
    addChecked(s.countvalue, s.countstep);
    if (g.rec.winroll == 0)
        s.countvalue = s.spinwin;
    s.countstep = seriesCountStep(s.countvalue);
    if (s.countvalue < s.spinwin) {
        const qint64 shown = qint64(s.freespintotal) - s.spinwin + s.countvalue;
        g.showWinMeter(shown);
        d.Lblcurrentwin->setText(QString::number(s.countvalue));
        return;
    }
    g.showWinMeter(s.freespintotal);
    d.Timerwincounter->setEnabled(false);
    d.Lblcurrentwin->setText(QString::number(s.spinwin));
    s.countvalue = 0;
    s.countstep = 0;
    d.takewin->setEnabled(false);
    g.doEvents();
    d.Timerrespin->setEnabled(true);
}
