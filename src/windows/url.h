#pragma once
// Opening a web address with the desktop's browser.
#include <QString>

struct Game;

// The maker's web page, opened by the About window's link button.
extern const char *const kTarnelAddress;

// Hourglass during the call; a box titled "ExecuteLink" when the address cannot be opened.
void ExecuteLink(Game &g, const QString &address);
