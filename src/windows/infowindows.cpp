#include "windows/infowindows.h"
#include "app/game.h"

InfoWindows::~InfoWindows() = default;
void InfoWindows::mnuabout_Click() {}
void InfoWindows::mnuptble_Click() {}
