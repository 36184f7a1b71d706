#pragma once
// The game's top-level windows on the desktop: what kind of window each is, and how it comes
// up. While the main window is hidden behind one of the others, only that one can take the
// keys: it must have the keyboard focus as soon as it shows, under every window manager.
#include <Qt>

class QWidget;

// A top-level window with a title bar and the close box only (no minimise or maximise box),
// of the given type: Qt::Window (a normal window) or Qt::Dialog. Never a tool window: many
// window managers (GNOME's and KDE's among them) give a tool window no focus when it appears.
Qt::WindowFlags titleAndCloseOnly(Qt::WindowType type);

// Asks for the keyboard focus each time the window is shown; the window manager grants it as
// for any window the user has just opened.
void activateWhenShown(QWidget *window);

// Leaves the window out of the task bar and the pager, each time it is shown (on an X11
// desktop; elsewhere the window manager decides).
void keepOutOfTaskBar(QWidget *window);
