#pragma once
// Top-level windows under a window manager. A window's place and its outer size count its
// frame (title bar and borders), as the game's Left, Top and Height properties do; but the
// window manager reports the frame only after it has mapped the window. So what depends on
// the frame is done at once with what is known, and again when the report arrives.
#include <QMargins>

class QWidget;

// The client height that gives a window of `outerHeight` pixels around `frame`; never below
// `minClient` (nor below 0).
int clientHeightFor(int outerHeight, const QMargins &frame, int minClient = 0);

// Puts the window's outer frame at the screen's top-left corner (Left 0, Top 0): now, and again
// when the window manager has placed the frame elsewhere (its own placement, or a client area
// put at 0,0). A window that was once placed keeps its frame where it stood across hiding and
// showing again.
void placeAtCorner(QWidget *window);

// Sets the outer height of a fixed-size window in twips: its client gets what the frame leaves,
// and no less than `minClient` pixels.
void setOuterHeight(QWidget *window, int twipsHeight, int minClient = 0);
