// The player record: text conversions, the two loads with their failure rules, and the
// order and sections of a save. Runs against the recording map store.
#include "fakes/fakes.h"
#include "records/playerrecord.h"

#include <QtTest>

using Stored = QMap<QString, QString>; // key -> text, within the slot under test

namespace {
// This is the key order both loads must read and the save must write. The tests compare
// store.reads and store.writes with it index by index.
const QStringList kKeys = {"winroll", "reelspeed", "amountinvested", "wager", "total", "bank", "games", "currentplayer"};

Stored goodSlot()
{
    // Every value converts cleanly, and reelspeed 4 fits the 16-bit conversion.
    return {{"winroll", "1"}, {"reelspeed", "4"}, {"amountinvested", "-400"}, {"wager", "1000"},
            {"total", "950"}, {"bank", "2050"},   {"games", "12"},            {"currentplayer", "ann"}};
}

// Fills store.values directly. The later store.writes.isEmpty() checks show that this pre-filling
// is not recorded as a write.
void putSlot(FakeSettings &store, const QString &section, const Stored &slot)
{
    for (auto it = slot.begin(); it != slot.end(); ++it)
        store.values[section + "/" + it.key()] = it.value();
}

// the record as one comparable line, with its slot
QString describe(const PlayerRecord &r)
{
    return QStringLiteral("slot=%1 ").arg(r.playerslot) + describeRecord(r);
}

PlayerRecord startValues()
{
    PlayerRecord r; // what start-up holds before the read: 0 and empty, or a leftover
    // These values differ from a default PlayerRecord, so a test can tell a kept start value from
    // a field that was reset.
    r.bank = 77;
    r.reelspeed = 8;
    r.games = 3;
    return r;
}
} // namespace

class TestPlayerRecord : public QObject {
    Q_OBJECT
private slots:
    void conversions_data();
    void conversions();
    void loadplayerRules_data();
    void loadplayerRules();
    void loadstartplayerKeepsStartValues_data();
    void loadstartplayerKeepsStartValues();
    void saveWritesEightKeysInOrder_data();
    void saveWritesEightKeysInOrder();
    void saveThenLoadGivesTheSameRecord();
};

void TestPlayerRecord::conversions_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok16");
    QTest::addColumn<int>("value16");
    QTest::addColumn<bool>("ok32");
    QTest::addColumn<qint64>("value32");

    // The 16-bit column accepts only -32768..32767 and the 32-bit column only
    // -2147483648..2147483647. Both reject empty text, blanks alone, trailing letters, fractions,
    // hex and a lone sign. Surrounding blanks and a leading plus are accepted.
    QTest::newRow("zero") << "0" << true << 0 << true << qint64(0);
    QTest::newRow("2050") << "2050" << true << 2050 << true << qint64(2050);
    QTest::newRow("-400") << "-400" << true << -400 << true << qint64(-400);
    QTest::newRow("16-bit top") << "32767" << true << 32767 << true << qint64(32767);
    QTest::newRow("16-bit bottom") << "-32768" << true << -32768 << true << qint64(-32768);
    QTest::newRow("one past 16 bits") << "32768" << false << 0 << true << qint64(32768);
    QTest::newRow("one below 16 bits") << "-32769" << false << 0 << true << qint64(-32769);
    QTest::newRow("32-bit top") << "2147483647" << false << 0 << true << qint64(2147483647);
    QTest::newRow("32-bit bottom") << "-2147483648" << false << 0 << true << qint64(-2147483648LL);
    QTest::newRow("one past 32 bits") << "2147483648" << false << 0 << false << qint64(0);
    QTest::newRow("one below 32 bits") << "-2147483649" << false << 0 << false << qint64(0);
    QTest::newRow("past 64 bits") << "99999999999999999999999" << false << 0 << false << qint64(0);
    QTest::newRow("empty") << "" << false << 0 << false << qint64(0);
    QTest::newRow("blanks only") << "   " << false << 0 << false << qint64(0);
    QTest::newRow("word") << "abc" << false << 0 << false << qint64(0);
    QTest::newRow("digits then word") << "12abc" << false << 0 << false << qint64(0);
    QTest::newRow("fraction") << "12.5" << false << 0 << false << qint64(0);
    QTest::newRow("hexadecimal") << "0x10" << false << 0 << false << qint64(0);
    QTest::newRow("sign alone") << "-" << false << 0 << false << qint64(0);
    QTest::newRow("blanks around") << " 42 " << true << 42 << true << qint64(42);
    QTest::newRow("plus sign") << "+7" << true << 7 << true << qint64(7);
}

void TestPlayerRecord::conversions()
{
    QFETCH(QString, text);
    QFETCH(bool, ok16);
    QFETCH(int, value16);
    QFETCH(bool, ok32);
    QFETCH(qint64, value32);

    // The sentinels 111 and 222 show that a failed conversion leaves its target untouched rather
    // than zeroing it.
    qint16 v16 = 111; // a failed conversion leaves the target untouched
    QCOMPARE(textToInt16(text, v16), ok16);
    QCOMPARE(int(v16), ok16 ? value16 : 111);
    qint32 v32 = 222;
    QCOMPARE(textToInt32(text, v32), ok32);
    QCOMPARE(qint64(v32), ok32 ? value32 : qint64(222));
}

void TestPlayerRecord::loadplayerRules_data()
{
    QTest::addColumn<Stored>("slot");
    QTest::addColumn<bool>("allRead");
    QTest::addColumn<QString>("expected");

    // The expected lines encode loadplayer's rules. The slot text becomes the loaded number, a key
    // that fails to read becomes 0, and the result is false. Any failure at or after the reelspeed
    // key sets the speed to 1, while a failure before it (winroll) keeps the speed that was read.
    // Speeds 0 and 3 pass as read, and the name keeps its blanks.
    QTest::newRow("complete slot") << goodSlot() << true
                                   << "slot=3 winroll=1 reelspeed=4 invested=-400 wager=1000 total=950 bank=2050 "
                                      "games=12 name=[ann]";
    // An empty slot still overwrites the leftovers bank 999, winroll 1 and name "old": every
    // number becomes 0, the speed 1 and the name empty.
    QTest::newRow("vacant slot") << Stored() << false
                                 << "slot=3 winroll=0 reelspeed=1 invested=0 wager=0 total=0 bank=0 games=0 name=[]";
    Stored s = goodSlot();
    s.remove("games");
    s["reelspeed"] = "8";
    QTest::newRow("games missing after a good speed")
        << s << false << "slot=3 winroll=1 reelspeed=1 invested=-400 wager=1000 total=950 bank=2050 games=0 name=[ann]";
    s = goodSlot();
    s["winroll"] = "on";
    QTest::newRow("bad winroll before a good speed: the speed read wins")
        << s << false << "slot=3 winroll=0 reelspeed=4 invested=-400 wager=1000 total=950 bank=2050 games=12 name=[ann]";
    s = goodSlot();
    s["bank"] = "2147483648";
    QTest::newRow("bank past 32 bits")
        << s << false << "slot=3 winroll=1 reelspeed=1 invested=-400 wager=1000 total=950 bank=0 games=12 name=[ann]";
    s = goodSlot();
    s["reelspeed"] = "40000";
    QTest::newRow("speed past 16 bits")
        << s << false << "slot=3 winroll=1 reelspeed=1 invested=-400 wager=1000 total=950 bank=2050 games=12 name=[ann]";
    s = goodSlot();
    s["reelspeed"] = "0";
    QTest::newRow("speed 0 stays 0")
        << s << true << "slot=3 winroll=1 reelspeed=0 invested=-400 wager=1000 total=950 bank=2050 games=12 name=[ann]";
    s = goodSlot();
    s["reelspeed"] = "3";
    QTest::newRow("odd speed passes") << s << true
                                      << "slot=3 winroll=1 reelspeed=3 invested=-400 wager=1000 total=950 bank=2050 "
                                         "games=12 name=[ann]";
    s = goodSlot();
    s["wager"] = "";
    s["currentplayer"] = "  Bo ";
    QTest::newRow("blank wager, name kept as stored")
        << s << false << "slot=3 winroll=1 reelspeed=1 invested=-400 wager=0 total=950 bank=2050 games=12 name=[  Bo ]";
}

void TestPlayerRecord::loadplayerRules()
{
    QFETCH(Stored, slot);
    QFETCH(bool, allRead);
    QFETCH(QString, expected);

    FakeSettings store;
    putSlot(store, "player3", slot);
    // player2 holds a full good slot, so a value read from the wrong section would show up in the
    // expected line.
    putSlot(store, "player2", goodSlot()); // a neighbour must not leak in
    PlayerRecord rec;
    rec.playerslot = "2";
    rec.bank = 999;
    rec.winroll = 1;
    rec.currentplayer = "old";
    QCOMPARE(loadplayer(rec, store, 3), allRead);
    QCOMPARE(describe(rec), expected);
    // Exactly eight reads are made, all under player3 and in key order, even when an early key
    // fails. So a failure does not cut the read short.
    QCOMPARE(store.reads.size(), 8);
    for (int i = 0; i < 8; ++i)
        QCOMPARE(store.reads.at(i), "player3/" + kKeys.at(i));
    QVERIFY(store.writes.isEmpty());
}

void TestPlayerRecord::loadstartplayerKeepsStartValues_data()
{
    // loadstartplayer reads section player1. Unlike loadplayer, a key that fails keeps the
    // record's start value (bank 77, speed 8, games 3) instead of being reset, and a missing speed
    // is not forced to 1.
    QTest::addColumn<Stored>("slot");
    QTest::addColumn<QString>("expected");

    QTest::newRow("empty store") << Stored()
                                 << "slot=1 winroll=0 reelspeed=8 invested=0 wager=0 total=0 bank=77 games=3 name=[]";
    QTest::newRow("complete slot") << goodSlot()
                                   << "slot=1 winroll=1 reelspeed=4 invested=-400 wager=1000 total=950 bank=2050 "
                                      "games=12 name=[ann]";
    Stored s = goodSlot();
    s["bank"] = "abc";
    // -2147483649 is one below the 32-bit bottom, so games fails and keeps 3.
    s["games"] = "-2147483649";
    s.remove("reelspeed");
    QTest::newRow("bad bank, games and speed keep the start values")
        << s << "slot=1 winroll=1 reelspeed=8 invested=-400 wager=1000 total=950 bank=77 games=3 name=[ann]";
    s = goodSlot();
    s["reelspeed"] = "0";
    QTest::newRow("speed 0 is read as 0") << s
                                          << "slot=1 winroll=1 reelspeed=0 invested=-400 wager=1000 total=950 "
                                             "bank=2050 games=12 name=[ann]";
}

void TestPlayerRecord::loadstartplayerKeepsStartValues()
{
    QFETCH(Stored, slot);
    QFETCH(QString, expected);

    FakeSettings store;
    putSlot(store, "player1", slot);
    PlayerRecord rec = startValues();
    loadstartplayer(rec, store);
    QCOMPARE(describe(rec), expected);
    QVERIFY(store.writes.isEmpty());
}

void TestPlayerRecord::saveWritesEightKeysInOrder_data()
{
    QTest::addColumn<QString>("playerslot");
    QTest::addColumn<QString>("section");

    for (int n = 1; n <= 6; ++n)
        QTest::addRow("slot %d", n) << QString::number(n) << QStringLiteral("player%1").arg(n);
    QTest::newRow("empty slot text") << "" << "player";
    QTest::newRow("slot 7") << "7" << "player";
    QTest::newRow("slot 0") << "0" << "player";
    QTest::newRow("blank before the digit") << " 3" << "player";
    QTest::newRow("two digits") << "12" << "player";
}

void TestPlayerRecord::saveWritesEightKeysInOrder()
{
    QFETCH(QString, playerslot);
    QFETCH(QString, section);

    FakeSettings store;
    PlayerRecord rec;
    rec.playerslot = playerslot;
    rec.winroll = 1;
    rec.reelspeed = 10;
    rec.amountinvested = -400;
    rec.wager = 1000;
    // total at the qint32 bottom must be written in full as "-2147483648". The name " dee " must
    // be written with its blanks kept.
    rec.total = std::numeric_limits<qint32>::min();
    rec.bank = 2050;
    rec.games = 0;
    rec.currentplayer = " dee ";
    saveplayer(rec, store);

    const QStringList values = {"1", "10", "-400", "1000", "-2147483648", "2050", "0", " dee "};
    // A save makes exactly eight writes, each pairing section/key with the value's text, in the
    // kKeys order.
    QCOMPARE(store.writes.size(), 8);
    for (int i = 0; i < 8; ++i) {
        QCOMPARE(store.writes.at(i).first, section + "/" + kKeys.at(i));
        QCOMPARE(store.writes.at(i).second, values.at(i));
    }
}

void TestPlayerRecord::saveThenLoadGivesTheSameRecord()
{
    FakeSettings store;
    PlayerRecord rec;
    rec.playerslot = "5";
    // The values sit at extremes: winroll -32768, reelspeed at the 16-bit top and invested and
    // wager at the 32-bit ends. games is 123456, past 16 bits. Slot "5" saves under player5, which
    // loadplayer reads back with index 5.
    rec.winroll = -32768;
    rec.reelspeed = 32767;
    rec.amountinvested = std::numeric_limits<qint32>::min();
    rec.wager = std::numeric_limits<qint32>::max();
    rec.total = -1;
    rec.bank = 1;
    rec.games = 123456;
    rec.currentplayer = "mixed Case";
    saveplayer(rec, store);
    PlayerRecord back;
    QVERIFY(loadplayer(back, store, 5));
    QCOMPARE(describe(back), describe(rec));
}

QTEST_MAIN(TestPlayerRecord)
#include "tst_playerrecord.moc"
