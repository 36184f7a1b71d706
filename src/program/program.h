#pragma once
// The program: the application, the real services, the main window and its start-up,
// then the event loop until the game ends. The game reads no command line and no
// environment; `adjust` lets the end-to-end build change a service before the window
// is built (its scripted draws).
#include "platform/services.h"

#include <functional>

class quolvane;

int runQuolvane(int &argc, char **argv, const std::function<void(Services &)> &adjust = {});

// From now on SIGTERM, SIGINT and SIGHUP close the main window as its close box does, where
// events next run (within a spin, once the reels have stopped): the record saved, the display
// put back, the end. Signals that come while one waits add nothing. If the screen check has
// refused the start, nothing was changed or loaded: the program ends at once.
void closeOnEndSignals(quolvane &window);
