#pragma once
// Outer sizes of top-level windows in twips: the frame the window manager draws (title bar,
// borders) is part of the size, as with the game's Height and Width properties.
class QWidget;

// The frame's share of the window's size, in pixels (0 where no frame is drawn).
int frameExtraWidth(const QWidget *window);
int frameExtraHeight(const QWidget *window);

// Sets the outer height (width) of a fixed-size window: its client gets what the frame leaves.
// The client never shrinks below `minClient` pixels.
void setOuterHeight(QWidget *window, int twipsHeight, int minClient = 0);
void setOuterWidth(QWidget *window, int twipsWidth, int minClient = 0);
