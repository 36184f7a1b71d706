#include "spin/freespins.h"
#include "app/game.h"

void FreeSpinSeries::freespinbusiness() {}
void FreeSpinSeries::timerarrow_Timer() {}
void FreeSpinSeries::arrowsound() {}
void FreeSpinSeries::Timerrespin_Timer() {}
void FreeSpinSeries::takewin_Click() {}
