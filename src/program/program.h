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
// events next run and its close box could have been used (within a spin, once the reels have
// stopped): the record saved, the display put back, the end. A message box up is answered first
// as Escape answers it and its handler runs to its end (the large-fonts box's ends the program
// with nothing changed or loaded); a window shown in the main window's place is closed first with
// its own close. Signals that come while one waits add nothing.
void closeOnEndSignals(quolvane &window);
