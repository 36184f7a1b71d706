/*
 * Builds the options window's texts from a player record: six statistics lines chosen by a
 * StatsVariant, the slot, delete and main captions, and the speed label. It also converts between
 * reel speeds and speed-button indexes. The two numeric helpers return nothing when their
 * computation fails, and statisticsTexts then leaves that line unset, so StatsTexts::failed
 * reports it. Opening and SlotChoice carry prefixes only and differ just in padding.
 */
#include "records/statistics.h"
#include "platform/checked.h"

#include <cmath>

std::optional<qint64> returnPercentage(qint32 total, qint32 wager)
{
    if (wager == 0)
        return std::nullopt; // division by zero: the statement fails
    // Example: total 150 and wager 200 give 0.75, so 75; total 1 and wager 3 give 33.33, so 33. A
    // ratio of -0.005 floors to -1.
    const double ratio = double(total) / double(wager);
    return qint64(std::floor(ratio * 100.0));
}

std::optional<qint32> netResult(qint32 bank, qint32 amountinvested)
{
    // A 64-bit difference of two 32-bit values never overflows. Bank 2000000000 minus
    // amountinvested -500000000 gives 2500000000, which is outside 32 bits and so yields nothing.
    const qint64 v = qint64(bank) - qint64(amountinvested);
    if (!fits<qint32>(v))
        return std::nullopt;
    return qint32(v);
}

StatsTexts statisticsTexts(const PlayerRecord &rec, StatsVariant variant)
{
    StatsTexts t;
    switch (variant) {
    case StatsVariant::Opening:
        t.games = QStringLiteral("Games Played      ");
        t.wager = QStringLiteral("Total Wagered     ");
        t.totalwon = QStringLiteral("Total Won      ");
        t.winlose = QStringLiteral("Winning/Losing     ");
        t.returned = QStringLiteral("Returned To Player     ");
        t.invested = QStringLiteral("Total Invested      ");
        break;
    case StatsVariant::SlotChoice:
        t.games = QStringLiteral("Games Played          ");
        t.wager = QStringLiteral("Total Wagered         ");
        t.totalwon = QStringLiteral("Total Won          ");
        t.winlose = QStringLiteral("Winning/Losing      ");
        t.returned = QStringLiteral("Returned To Player ");
        t.invested = QStringLiteral("Total Invested     ");
        break;
    case StatsVariant::Values:
    // Both variants share the value lines and differ only in the percentage line.
    case StatsVariant::Deleted: {
        t.games = QStringLiteral("Games Played            ") + QString::number(rec.games);
        t.wager = QStringLiteral("Total Wagered           ") + QString::number(rec.wager);
        t.totalwon = QStringLiteral("Total Won                   ") + QString::number(rec.total);
        if (const auto net = netResult(rec.bank, rec.amountinvested))
            t.winlose = QStringLiteral("Winning/Losing           ") + QString::number(*net);
        // For Deleted the percentage is never computed, so a record with wager 0 still gets a
        // returned text instead of leaving that line unset.
        if (variant == StatsVariant::Deleted)
            t.returned = QStringLiteral("Returned To Player     % ");
        else if (const auto pct = returnPercentage(rec.total, rec.wager))
            t.returned = QStringLiteral("Returned To Player     % ") + QString::number(*pct);
        t.invested = QStringLiteral("Total Invested             ") + QString::number(rec.amountinvested);
        break;
    }
    }
    return t;
}

// Example: "abc" becomes "ABC".
QString slotCaption(const QString &name) { return name.isEmpty() ? QStringLiteral("Vacant") : name.toUpper(); }

QString deleteCaption(const QString &name)
{
    return QStringLiteral("Delete Currentplayer  ") + QStringLiteral("(") + name + QStringLiteral(")") +
           QStringLiteral(" Details");
}

QString mainCaption(const QString &name) { return QStringLiteral("Current Player       ") + name.toUpper(); }

QString currentPlayerText(const QString &name, int blanks)
{
    return QStringLiteral("Current Player") + QString(blanks, QLatin1Char(' ')) + name.toUpper();
}

QString speedText(int index) { return QStringLiteral("Current Speed =   ") + QString::number(index + 1); }

// Inverse of speedOfIndex for the five listed speeds, so speedOfIndex(speedIndex(4)) is 4. The -1
// for an unlisted speed maps back to 0, not to a speed.
int speedIndex(qint16 reelspeed)
{
    switch (reelspeed) {
    case 1: return 0;
    case 2: return 1;
    case 4: return 2;
    case 8: return 3;
    case 10: return 4;
    default: return -1;
    }
}

qint16 speedOfIndex(int index)
{
    static const qint16 speeds[5] = {1, 2, 4, 8, 10};
    return index >= 0 && index < 5 ? speeds[index] : qint16(0);
}
