#pragma once
// The character a key press types, as the game's key handlers receive it: its 16-bit
// character code, Ctrl with a letter giving the control characters 1 to 26 (Ctrl+A is 1).
// Keys typed with Alt belong to the menus, and keys without a character type nothing.
#include <QKeyEvent>

// The character code, or -1 when the key types no character.
int typedCharacter(const QKeyEvent &event);
