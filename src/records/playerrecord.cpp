#include "records/playerrecord.h"
#include "platform/services.h"

void saveplayer(const PlayerRecord &, SettingsStore &) {}
bool loadplayer(PlayerRecord &rec, SettingsStore &, int slot)
{
    rec.playerslot = QString::number(slot);
    return true;
}
void loadstartplayer(PlayerRecord &rec, SettingsStore &) { rec.playerslot = QStringLiteral("1"); }
