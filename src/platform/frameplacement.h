#pragma once
// Top-level windows under a window manager. A window's place and its outer size count its
// frame (title bar and borders), as the game's Left, Top and Height properties do; but the
// window manager reports the frame only after it has mapped the window. So what depends on
// the frame is done at once with what is known, and again when the report arrives.
//
// After each placement the window is watched until its frame has stood at its place, at its
// height, for a short settle time: a window manager that moves or sizes the window after its
// first answer is corrected again. The watch is bounded (a few requests, a few looks), so a
// window manager that keeps its own idea, as a tiling one does, is never fought.
#include <QMargins>
#include <functional>

class QObject;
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

// The settle time: how long a frame must stand still at its place before the watch ends.
constexpr int kFrameSettleMs = 300;

// The wait for the settle time: calls `done` once, kFrameSettleMs later, unless `context` is
// gone by then. The default is a single-shot timer; tests put in a wait they end themselves.
// An empty function brings the timer back.
using FrameSettleWait = std::function<void(QObject *context, std::function<void()> done)>;
void setFrameSettleWait(FrameSettleWait wait);
