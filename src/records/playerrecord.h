#pragma once
// The player record: program-wide values of the player at the machine, and the three
// operations that move it between memory and the settings store.
#include <QString>
#include <QtGlobal>

class SettingsStore;

struct PlayerRecord {
    qint32 bank = 0;
    qint32 amountinvested = 0;
    qint32 games = 0;
    qint32 wager = 0;
    qint32 total = 0;
    qint16 winroll = 0;    // 0 = win counter off, anything else on
    qint16 reelspeed = 0;  // 1, 2, 4, 8, 10; 1 is the fastest
    QString currentplayer; // empty = vacant slot
    QString playerslot;    // "1".."6", names the section; not stored itself
};

// Writes the whole record to section "player" + slot (or "player" alone for an odd slot text).
void saveplayer(const PlayerRecord &rec, SettingsStore &store);
// The options window's slot choice: reset, then read; a failed read sets reelspeed to 1.
// Returns false when any read failed.
bool loadplayer(PlayerRecord &rec, SettingsStore &store, int slot);
// Start-up: slot 1 read over the start values; a failed read keeps the value.
void loadstartplayer(PlayerRecord &rec, SettingsStore &store);
