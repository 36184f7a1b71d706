#include "platform/typedcharacter.h"

int typedCharacter(const QKeyEvent &event)
{
    const Qt::KeyboardModifiers mods = event.modifiers();
    if (mods & Qt::AltModifier)
        return -1; // Alt+letter opens the menus
    if (mods & Qt::ControlModifier) {
        // X11 gives the control character as the text, other platforms may give none
        if (event.key() >= Qt::Key_A && event.key() <= Qt::Key_Z)
            return event.key() - Qt::Key_A + 1;
        return -1; // Ctrl with a digit or a sign types nothing
    }
    const QString text = event.text();
    if (text.isEmpty())
        return -1;
    return text.at(0).unicode();
}
