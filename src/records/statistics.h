#pragma once
// The texts of the options window that come from the player record: the six statistics
// labels, the slot and delete button captions, the current player and speed labels.
// Pure logic, no widgets.
#include "records/playerrecord.h"

#include <QString>
#include <optional>

// Which set of statistics texts a handler writes.
enum class StatsVariant {
    Opening,    // the window opens on a record with no games: the prefixes alone
    SlotChoice, // a slot is chosen whose record has no games: other prefixes alone
    Values,     // the prefixes with the values
    Deleted,    // after delete: the values (all 0), the percentage label without a number
};

// One text per statistics label. A label whose statement fails (the percentage with no
// wager, a net result outside 32 bits) has no text: it keeps what it showed.
struct StatsTexts {
    std::optional<QString> games, wager, totalwon, winlose, returned, invested;
    bool failed() const { return !games || !wager || !totalwon || !winlose || !returned || !invested; }
};

StatsTexts statisticsTexts(const PlayerRecord &rec, StatsVariant variant);

// total / wager x 100 in double precision, taken down to the whole number at or below it;
// nothing when wager is 0.
std::optional<qint64> returnPercentage(qint32 total, qint32 wager);
// bank - amountinvested; nothing when the result leaves the 32-bit range.
std::optional<qint32> netResult(qint32 bank, qint32 amountinvested);

QString slotCaption(const QString &name);   // upper case, or "Vacant"
QString deleteCaption(const QString &name); // "Delete Currentplayer  (name) Details"
QString mainCaption(const QString &name);   // "Current Player       NAME"
// "Current Player" + blanks + NAME; blanks 2, 3 or 4 as the handler writes it.
QString currentPlayerText(const QString &name, int blanks);
QString speedText(int index);               // "Current Speed =   " + index + 1
// Index 0..4 of the speed button for a reel speed (1, 2, 4, 8, 10); -1 for any other value.
int speedIndex(qint16 reelspeed);
qint16 speedOfIndex(int index);
