#include "presentation/winpresentation.h"
#include "app/game.h"

void WinPresentation::Timer1_Timer() {}
void WinPresentation::Timerscatters_Timer() {}
void WinPresentation::Timer4_Timer() {}
void WinPresentation::timerwild_Timer() {}
