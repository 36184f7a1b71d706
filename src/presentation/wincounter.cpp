#include "presentation/wincounter.h"
#include "app/game.h"

void WinCounter::Timerwincounter_Timer() {}
