/*
 * Moves a player record between memory and the settings store, one section per slot holding eight
 * keys. saveplayer writes every field as decimal text. loadplayer resets the record and then reads
 * it through readRecord, which reports each failed key to a callback. loadstartplayer reads slot 1
 * over the values the record already holds. playerSection gives both directions the same section
 * name, so saving and loading agree on where a slot lives.
 */
#include "records/playerrecord.h"
#include "platform/checked.h"
#include "platform/services.h"

const char *const kPlayerKeys[8] = {"winroll", "reelspeed", "amountinvested", "wager",
                                    "total",   "bank",      "games",          "currentplayer"};

namespace {

template <typename T>
bool textToInt(const QString &text, T &out)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return false;
    // plain decimal only: an optional sign, then digits (toLongLong alone would take "0x10")
    for (int i = 0; i < t.size(); ++i) {
        const QChar c = t.at(i);
        // A sign counts only at index 0, so "1-2" and "--5" fail here; a lone "-" passes this loop
        // but is then rejected by toLongLong.
        const bool sign = i == 0 && (c == QLatin1Char('-') || c == QLatin1Char('+'));
        if (!sign && !(c >= QLatin1Char('0') && c <= QLatin1Char('9')))
            return false;
    }
    bool ok = false;
    const qint64 v = t.toLongLong(&ok, 10); // fails beyond 64 bits
    if (!ok)
        return false;
    // The value has been parsed in 64 bits and is then narrowed with a range check, so 40000 for a
    // qint16 fails instead of wrapping.
    return assignChecked(out, v);
}

QString key(int i) { return QString::fromLatin1(kPlayerKeys[i]); }

// Reads the eight keys in order. `failed` runs after each read that fails.
template <typename OnFail>
bool readRecord(PlayerRecord &rec, SettingsStore &store, const QString &section, OnFail failed)
{
    bool all = true;
    // Both lambdas capture `all` and the callback by reference: a failed key clears the result,
    // but reading goes on through the remaining keys.
    auto num16 = [&](int i, qint16 &field) {
        if (!textToInt16(store.read(section, key(i)), field)) {
            all = false;
            failed();
        }
    };
    auto num32 = [&](int i, qint32 &field) {
        if (!textToInt32(store.read(section, key(i)), field)) {
            all = false;
            failed();
        }
    };
    num16(0, rec.winroll);
    num16(1, rec.reelspeed);
    num32(2, rec.amountinvested);
    num32(3, rec.wager);
    num32(4, rec.total);
    num32(5, rec.bank);
    num32(6, rec.games);
    rec.currentplayer = store.read(section, key(7)); // a missing name reads as empty text
    return all;
}

} // namespace

bool textToInt16(const QString &text, qint16 &out) { return textToInt(text, out); }
bool textToInt32(const QString &text, qint32 &out) { return textToInt(text, out); }

QString playerSection(const QString &playerslot)
{
    // The comparison is exact text, so " 1" or "01" match no entry and fall through to the bare
    // "player" section.
    static const char *const slotTexts[6] = {"1", "2", "3", "4", "5", "6"};
    for (const char *s : slotTexts)
        if (playerslot == QLatin1String(s))
            return QStringLiteral("player") + QLatin1String(s);
    return QStringLiteral("player");
}

void saveplayer(const PlayerRecord &rec, SettingsStore &store)
{
    const QString section = playerSection(rec.playerslot);
    // each write is its own statement: one that fails is skipped and the next runs
    store.write(section, key(0), QString::number(rec.winroll));
    store.write(section, key(1), QString::number(rec.reelspeed));
    store.write(section, key(2), QString::number(rec.amountinvested));
    store.write(section, key(3), QString::number(rec.wager));
    store.write(section, key(4), QString::number(rec.total));
    store.write(section, key(5), QString::number(rec.bank));
    store.write(section, key(6), QString::number(rec.games));
    store.write(section, key(7), rec.currentplayer);
}

bool loadplayer(PlayerRecord &rec, SettingsStore &store, int slot)
{
    // The slot text is set before the section is derived; slot 7, for example, becomes "7" and
    // reads section "player".
    rec.playerslot = QString::number(slot);
    rec.winroll = 0;
    rec.reelspeed = 0;
    rec.amountinvested = 0;
    rec.wager = 0;
    rec.total = 0;
    rec.bank = 0;
    rec.games = 0;
    rec.currentplayer.clear();
    // The callback fires at the moment of each failure. So a failure after key 1 forces reelspeed
    // to 1 even when its own read succeeded: a stored 8 followed by a bad amountinvested ends as
    // 1.
    return readRecord(rec, store, playerSection(rec.playerslot), [&rec] { rec.reelspeed = 1; });
}

void loadstartplayer(PlayerRecord &rec, SettingsStore &store)
{
    rec.playerslot = QStringLiteral("1");
    // The return value is dropped, and currentplayer is still overwritten because its read has no
    // failure path.
    readRecord(rec, store, QStringLiteral("player1"), [] {});
}
