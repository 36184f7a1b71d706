#pragma once
// The game's shared context: the services, the program-wide values, the main window's
// members and design, and the few helpers every subsystem uses.
#include "app/design.h"
#include "app/gamestate.h"
#include "app/playerrecord.h"
#include "app/soundbank.h"
#include "platform/services.h"

class QMainWindow;

struct Game {
    explicit Game(Services &services) : svc(services) {}

    Services &svc;

    // program-wide values
    PlayerRecord rec;
    qint32 screendpi = 0;

    SoundBank snd;   // the sound bank (clicksound is program-wide)
    GameState s;     // the main window's members
    Design d;        // the main window's controls
    QMainWindow *main = nullptr;
    bool keyPreview = true; // the keyboard spin switch (the window's key preview)

    // playsound: flags 7 plays once, 15 loops until the next sound. An empty holder is skipped.
    void playsound(const QByteArray &holder, int flags = 7);
    // Writes bank into PANELBANK (credits) and Lblcredit (dollars).
    void refreshcreditmeters();
    // The win meter: LABWIN in credits, lblwin in dollars.
    void showWinMeter(qint64 credits);
    void doEvents() { svc.pacing->doEvents(); }
    void pause(int ms) { svc.pacing->pause(ms); }
    int draw(int n) { return svc.draws->draw(n); }
    void repaintMain();
    void setKeyPreview(bool on) { keyPreview = on; }

    // the display mode and the screen check
    bool IsScreenFontSmall();
    void ChangeRes(float width, float height);
    void RestoreRes(int width, int height);
};
