#pragma once
// The player record: program-wide values of the player at the machine. Reading and writing
// it in the settings store is the records' part (records/playerrecord.h).
#include <QString>
#include <QtGlobal>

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
