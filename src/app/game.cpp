#include "app/game.h"

#include <QMainWindow>

void Game::playsound(const QByteArray &holder, int flags)
{
    if (holder.isEmpty())
        return; // taking element 0 of an empty holder fails: no call, the playing sound goes on
    svc.sound->play(holder, (flags & 8) != 0);
}

void Game::repaintMain()
{
    if (main)
        main->repaint();
}

bool Game::IsScreenFontSmall()
{
    screendpi = svc.screen->logicalDpi();
    return screendpi == 96;
}

void Game::ChangeRes(float width, float height)
{
    svc.screen->changeMode(int(width), int(height));
}

void Game::RestoreRes(int width, int height)
{
    svc.screen->changeMode(width, height);
}
