// The settings store on disk: velkaran.ini under $XDG_CONFIG_HOME, read and written through
// the player record's operations. Damaged files must cost only the bad values.
#include "fakes/fakes.h"
#include "platform/realservices.h"
#include "records/playerrecord.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

namespace {
QString describe(const PlayerRecord &r) { return describeRecord(r); }

const QByteArray kSlot1 = "[player1]\nwinroll=1\nreelspeed=4\namountinvested=-400\nwager=1000\ntotal=950\n"
                          "bank=2050\ngames=12\ncurrentplayer=ann\n";
const QByteArray kSlot3 = "[player3]\nwinroll=0\nreelspeed=10\namountinvested=5000\nwager=20\ntotal=0\n"
                          "bank=4980\ngames=1\ncurrentplayer=\"  cy \"\n";
const QString kSlot1Record = "winroll=1 reelspeed=4 invested=-400 wager=1000 total=950 bank=2050 games=12 name=[ann]";
const QString kSlot3Record = "winroll=0 reelspeed=10 invested=5000 wager=20 total=0 bank=4980 games=1 name=[  cy ]";

// Points the store at a folder of its own: QSettings keeps parsed files per path.
void useFolder(const QString &path)
{
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(path));
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, path);
}

PlayerRecord load(int slot)
{
    IniSettingsStore store;
    PlayerRecord r;
    loadplayer(r, store, slot);
    return r;
}
} // namespace

class TestSettingsFile : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void storeLivesInXdgConfigHome();
    void damagedFiles_data();
    void damagedFiles();
    void namesAndNumbersSurviveTheFile_data();
    void namesAndNumbersSurviveTheFile();
    void unwritableStoreIsSkipped_data();
    void unwritableStoreIsSkipped();

private:
    QTemporaryDir m_root;
    int m_folders = 0;
    QString freshFolder()
    {
        const QString path = m_root.filePath(QStringLiteral("case%1").arg(++m_folders));
        QDir().mkpath(path);
        useFolder(path);
        return path;
    }
};

void TestSettingsFile::initTestCase()
{
    QVERIFY(m_root.isValid());
    // before the first store: QSettings takes the user folder from the environment once
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_root.filePath("xdg")));
}

void TestSettingsFile::storeLivesInXdgConfigHome()
{
    const QString expected = m_root.filePath("xdg/velkaran.ini");
    {
        IniSettingsStore store;
        QCOMPARE(store.fileName(), expected);
        PlayerRecord r;
        r.playerslot = "2";
        r.bank = 2050;
        r.currentplayer = "Zed";
        saveplayer(r, store);
        store.sync(); // shut-down's sync: on disk before the program ends
        QVERIFY(QFile::exists(expected));
    }
    QFile f(expected);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray text = f.readAll();
    QVERIFY2(text.contains("[player2]"), text.constData());
    QVERIFY2(text.contains("bank=2050"), text.constData());
    QVERIFY2(text.contains("currentplayer=Zed"), text.constData());
}

void TestSettingsFile::damagedFiles_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("slot2");

    const QString vacant = "winroll=0 reelspeed=1 invested=0 wager=0 total=0 bank=0 games=0 name=[]";
    const QByteArray good2 = "[player2]\nwinroll=1\nreelspeed=2\namountinvested=100\nwager=50\ntotal=40\n"
                             "bank=90\ngames=5\ncurrentplayer=bo\n";
    const QString good2Record = "winroll=1 reelspeed=2 invested=100 wager=50 total=40 bank=90 games=5 name=[bo]";

    QTest::newRow("intact") << kSlot1 + good2 + kSlot3 << good2Record;
    QTest::newRow("words where numbers belong")
        << kSlot1 + QByteArray(good2).replace("bank=90", "bank=ninety").replace("winroll=1", "winroll=yes") + kSlot3
        << "winroll=0 reelspeed=1 invested=100 wager=50 total=40 bank=0 games=5 name=[bo]";
    QTest::newRow("numbers out of range")
        << kSlot1 + QByteArray(good2).replace("bank=90", "bank=2147483648").replace("reelspeed=2", "reelspeed=70000") +
               kSlot3
        << "winroll=1 reelspeed=1 invested=100 wager=50 total=40 bank=0 games=5 name=[bo]";
    QTest::newRow("blanks") << kSlot1 + QByteArray(good2).replace("games=5", "games=   ") + kSlot3
                            << "winroll=1 reelspeed=1 invested=100 wager=50 total=40 bank=90 games=0 name=[bo]";
    QTest::newRow("quotes") << kSlot1 + QByteArray(good2).replace("bank=90", "bank=\"90\"").replace(
                                              "currentplayer=bo", "currentplayer=\"b\\\"o\"") +
                                   kSlot3
                            << "winroll=1 reelspeed=2 invested=100 wager=50 total=40 bank=90 games=5 name=[b\"o]";
    QTest::newRow("unquoted comma") << kSlot1 + QByteArray(good2).replace("wager=50", "wager=5,0") + kSlot3
                                    << "winroll=1 reelspeed=1 invested=100 wager=0 total=40 bank=90 games=5 name=[bo]";
    QTest::newRow("truncated last line, mid-key")
        << kSlot1 + kSlot3 + QByteArray(good2).left(good2.indexOf("currentplayer") + 7)
        << "winroll=1 reelspeed=2 invested=100 wager=50 total=40 bank=90 games=5 name=[]";
    QTest::newRow("truncated last line, mid-value")
        << kSlot1 + kSlot3 + QByteArray(good2).left(good2.indexOf("games=5") + 6)
        << "winroll=1 reelspeed=1 invested=100 wager=50 total=40 bank=90 games=0 name=[]";
    QTest::newRow("binary junk") << kSlot1 + QByteArray("\x00\xff\xfe\x01garbage\x7f\n\xc3\x28=\x00\n", 18) + good2 +
                                        QByteArray("bank=\x00\xff", 7) + "\n" + kSlot3
                                 << "winroll=1 reelspeed=1 invested=100 wager=50 total=40 bank=0 games=5 name=[bo]";
    QTest::newRow("typed junk value") << kSlot1 + QByteArray(good2).replace("total=40", "total=@Variant(\\0\\x7fjunk)") +
                                             kSlot3
                                      << "winroll=1 reelspeed=1 invested=100 wager=50 total=0 bank=90 games=5 name=[bo]";
    QTest::newRow("missing section") << kSlot1 + kSlot3 << vacant;
    QTest::newRow("duplicated section")
        << kSlot1 + "[player2]\nwinroll=1\nreelspeed=2\namountinvested=100\nwager=50\n" + kSlot3 +
               "[player2]\ntotal=40\nbank=90\ngames=5\ncurrentplayer=bo\n"
        << good2Record;
    QTest::newRow("duplicated key: the last one counts")
        << kSlot1 + QByteArray(good2).replace("bank=90", "bank=1\nbank=90") + kSlot3 << good2Record;
    QTest::newRow("section header without its bracket")
        << kSlot1 + QByteArray(good2).replace("[player2]", "[player2") + kSlot3 << good2Record;
    QTest::newRow("windows line ends") << QByteArray(kSlot1 + good2 + kSlot3).replace("\n", "\r\n") << good2Record;
    QTest::newRow("empty file") << QByteArray() << vacant;
    QTest::newRow("junk glued to a section header")
        << kSlot1 + QByteArray("\x00\x00", 2) + good2 + kSlot3 << good2Record;
    QTest::newRow("a block of NULs after a power cut")
        << kSlot1 + QByteArray(4096, '\0') + good2 + QByteArray(512, '\0') + kSlot3 << good2Record;
    QTest::newRow("only junk") << QByteArray("\x00\x01\x02\xff\xfe", 5) << vacant;
}

void TestSettingsFile::damagedFiles()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, slot2);

    const QString folder = freshFolder();
    {
        QFile f(folder + "/velkaran.ini");
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(file);
    }
    const bool hasSlots = file.contains("[player1]");

    // the slot choice on the damaged slot applies the record's rule
    QCOMPARE(describe(load(2)), slot2);

    // start-up on slot 1 and a slot choice on slot 3 are untouched by the damage
    if (hasSlots) {
        IniSettingsStore store;
        PlayerRecord start;
        loadstartplayer(start, store);
        QCOMPARE(describe(start), kSlot1Record);
        QCOMPARE(describe(load(3)), kSlot3Record);
    }

    // a save of slot 2 rewrites the file: the other slots keep their values, slot 2 its new ones
    {
        IniSettingsStore store;
        PlayerRecord r;
        loadplayer(r, store, 2);
        r.bank = 777;
        r.currentplayer = "new";
        saveplayer(r, store);
        store.sync();
    }
    // read back from the file itself, in a folder that QSettings has never seen
    const QString copy = freshFolder();
    QVERIFY(QFile::copy(folder + "/velkaran.ini", copy + "/velkaran.ini"));
    {
        IniSettingsStore store;
        PlayerRecord r;
        loadplayer(r, store, 2);
        QCOMPARE(r.bank, 777);
        QCOMPARE(r.currentplayer, QStringLiteral("new"));
    }
    if (hasSlots) {
        QCOMPARE(describe(load(1)), kSlot1Record);
        QCOMPARE(describe(load(3)), kSlot3Record);
    }
}

void TestSettingsFile::namesAndNumbersSurviveTheFile_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("plain") << "ann";
    QTest::newRow("lower and upper") << "Mixed Case";
    QTest::newRow("blanks around") << "  pad  ";
    QTest::newRow("blanks only") << "   ";
    QTest::newRow("comma") << "a,b";
    QTest::newRow("semicolon and hash") << "x;y#z";
    QTest::newRow("equals") << "k=v";
    QTest::newRow("quote") << "say \"hi\"";
    QTest::newRow("at sign first") << "@Variant(x)";
    QTest::newRow("backslash") << "c:\\x";
    QTest::newRow("brackets") << "[player1]";
    QTest::newRow("accented") << QString::fromUtf8("J\xc3\xb6rg \xc3\x89mile");
    QTest::newRow("twelve characters") << "ABCDEFGHIJKL";
}

void TestSettingsFile::namesAndNumbersSurviveTheFile()
{
    QFETCH(QString, name);
    const QString folder = freshFolder();
    PlayerRecord r;
    r.playerslot = "6";
    r.winroll = -32768;
    r.reelspeed = 8;
    r.amountinvested = std::numeric_limits<qint32>::min();
    r.wager = std::numeric_limits<qint32>::max();
    r.total = -1;
    r.bank = 2050;
    r.games = 0;
    r.currentplayer = name;
    {
        IniSettingsStore store;
        saveplayer(r, store);
        store.sync();
    }
    const QString copy = freshFolder();
    QVERIFY(QFile::copy(folder + "/velkaran.ini", copy + "/velkaran.ini"));
    IniSettingsStore store;
    PlayerRecord back;
    QVERIFY(loadplayer(back, store, 6));
    QCOMPARE(describe(back), describe(r));
}

void TestSettingsFile::unwritableStoreIsSkipped_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("folder that cannot be made") << "proc";
    QTest::newRow("a folder where the file belongs") << "folder";
    QTest::newRow("read-only folder") << "readonly";
}

void TestSettingsFile::unwritableStoreIsSkipped()
{
    QFETCH(QString, kind);
    QString folder;
    if (kind == "proc") {
        folder = "/proc/velkaran-cannot-exist";
        useFolder(folder);
    } else {
        folder = freshFolder();
        if (kind == "folder")
            QVERIFY(QDir().mkpath(folder + "/velkaran.ini"));
        else {
            QFile f(folder + "/velkaran.ini");
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(kSlot1);
            f.close();
            QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
            QFile probe(folder + "/probe");
            if (probe.open(QIODevice::WriteOnly)) { // the superuser writes anyway
                probe.close();
                probe.remove();
                QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
                QSKIP("read-only folders are writable for this user");
            }
        }
    }
    {
        IniSettingsStore store;
        PlayerRecord r;
        loadstartplayer(r, store); // nothing to read, or slot 1 as stored
        r.playerslot = "1";
        r.bank = 5;
        saveplayer(r, store); // skipped quietly
        store.sync();
        // the game plays on with what it holds
        PlayerRecord again;
        loadplayer(again, store, 1);
        QCOMPARE(again.bank, 5);
    }
    if (kind == "readonly") {
        QFile f(folder + "/velkaran.ini");
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), kSlot1); // the old file is whole
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
}

QTEST_MAIN(TestSettingsFile)
#include "tst_settingsfile.moc"
