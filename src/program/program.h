#pragma once
// The program: the application, the real services, the main window and its start-up,
// then the event loop until the game ends. The game reads no command line and no
// environment; `adjust` lets the end-to-end build change a service before the window
// is built (its scripted draws).
#include "platform/services.h"

#include <functional>

int runQuolvane(int &argc, char **argv, const std::function<void(Services &)> &adjust = {});
