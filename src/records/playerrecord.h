#pragma once
// The player record (app/playerrecord.h) in the settings store: the three operations that
// move it between memory and the store.
#include "app/playerrecord.h"

#include <QString>
#include <QtGlobal>

class SettingsStore;

// The eight keys of a slot, in the order they are written and read.
extern const char *const kPlayerKeys[8];

// Stored text to a number of the field's width. Blanks around the number and a leading
// sign are accepted; empty text, anything else (a fraction, letters) and a number outside
// the width's range fail and leave `out` untouched.
bool textToInt16(const QString &text, qint16 &out);
bool textToInt32(const QString &text, qint32 &out);

// The section of a slot text: "player1".."player6", or "player" alone for any other text.
QString playerSection(const QString &playerslot);

// Writes the whole record to section "player" + slot (or "player" alone for an odd slot text),
// the eight keys in order, numbers as plain decimal text.
void saveplayer(const PlayerRecord &rec, SettingsStore &store);
// The options window's slot choice: reset, then read the eight keys in order. Each read
// that fails leaves its field at the reset value and sets reelspeed to 1 at that moment
// (a later good "reelspeed" read still wins). Returns false when any read failed.
bool loadplayer(PlayerRecord &rec, SettingsStore &store, int slot);
// Start-up: slot 1 read over the start values; a failed read keeps the value.
void loadstartplayer(PlayerRecord &rec, SettingsStore &store);
