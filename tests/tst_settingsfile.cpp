// The settings store on disk: velkaran.ini under $XDG_CONFIG_HOME, read and written through
// the player record's operations. Damaged files must cost only the bad values, and damage in
// one slot never reaches another.
#include "fakes/fakes.h"
#include "platform/inifile.h"
#include "platform/realservices.h"
#include "records/playerrecord.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <functional>
#include <grp.h>
#include <malloc.h>
#include <pwd.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {
// a checking build (address or thread sanitizer): memory is laid out its own way, and each step is slower
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif

QString describe(const PlayerRecord &r) { return describeRecord(r); }

const QByteArray kSlot1 = "[player1]\nwinroll=1\nreelspeed=4\namountinvested=-400\nwager=1000\ntotal=950\n"
                          "bank=2050\ngames=12\ncurrentplayer=ann\n";
const QByteArray kSlot3 = "[player3]\nwinroll=0\nreelspeed=10\namountinvested=5000\nwager=20\ntotal=0\n"
                          "bank=4980\ngames=1\ncurrentplayer=\"  cy \"\n";
const QString kSlot1Record = "winroll=1 reelspeed=4 invested=-400 wager=1000 total=950 bank=2050 games=12 name=[ann]";
const QString kSlot3Record = "winroll=0 reelspeed=10 invested=5000 wager=20 total=0 bank=4980 games=1 name=[  cy ]";

// Points the store at a folder of its own.
void useFolder(const QString &path) { qputenv("XDG_CONFIG_HOME", QFile::encodeName(path)); }

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeFile(const QString &path, const QByteArray &data)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(data), data.size());
}

// The store as the game kept it before: QSettings in INI format, one value per section/key.
class OldStore : public SettingsStore {
public:
    explicit OldStore(const QString &file) : m_settings(file, QSettings::IniFormat) {}
    QString read(const QString &section, const QString &key) override
    {
        return m_settings.value(section + QLatin1Char('/') + key).toString();
    }
    bool write(const QString &section, const QString &key, const QString &value) override
    {
        m_settings.setValue(section + QLatin1Char('/') + key, value);
        return true;
    }
    void sync() override { m_settings.sync(); }

private:
    QSettings m_settings;
};

// A slot as the game writes it: eight lines under the header, a blank line after.
PlayerRecord slotRecord(int k)
{
    static const qint16 speeds[6] = {1, 2, 4, 8, 10, 1};
    PlayerRecord r;
    r.playerslot = QString::number(k);
    r.winroll = qint16(k % 2);
    r.reelspeed = speeds[k - 1];
    r.amountinvested = 100 * k;
    r.wager = 10 * k;
    r.total = 20 * k;
    r.bank = 1000 + k;
    r.games = k;
    r.currentplayer = QStringLiteral("p%1").arg(k);
    return r;
}

QByteArray slotLine(int k, int i)
{
    const PlayerRecord r = slotRecord(k);
    const qint64 values[7] = {r.winroll, r.reelspeed, r.amountinvested, r.wager, r.total, r.bank, r.games};
    const QByteArray value = i < 7 ? QByteArray::number(values[i]) : r.currentplayer.toUtf8();
    return QByteArray(kPlayerKeys[i]) + '=' + value + '\n';
}

// lines `from` to `to` of slot k's eight
QByteArray slotLines(int k, int from = 0, int to = 7)
{
    QByteArray out;
    for (int i = from; i <= to; ++i)
        out += slotLine(k, i);
    return out;
}

QByteArray slotHeader(int k) { return "[player" + QByteArray::number(k) + "]\n"; }
QByteArray slotText(int k) { return slotHeader(k) + slotLines(k) + "\n"; }

// Deterministic junk: any byte value, '[' and ']' included.
QByteArray junk(int size, quint32 seed)
{
    QRandomGenerator gen(seed);
    QByteArray out(size, '\0');
    for (char &c : out)
        c = char(gen.bounded(256));
    return out;
}

// Each piece of a damaged file with the slot that owns it (0: none).
struct Pieces {
    QByteArrayList bytes;
    QList<int> owners;
    Pieces &add(int owner, const QByteArray &b)
    {
        bytes.append(b);
        owners.append(owner);
        return *this;
    }
    Pieces &intact(int from, int to)
    {
        for (int k = from; k <= to; ++k)
            add(k, slotText(k));
        return *this;
    }
};

PlayerRecord load(int slot)
{
    IniSettingsStore store;
    PlayerRecord r;
    loadplayer(r, store, slot);
    return r;
}

PlayerRecord vacantRecord() { return PlayerRecord{0, 0, 0, 0, 0, 0, 1, {}, {}}; }

QStringList entriesOf(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name);
}

// In a child: nothing on the test's log, and a crash ends it at once (the test's own crash
// handler would look for a debugger).
void beChild(unsigned seconds)
{
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    for (const int sig : {SIGABRT, SIGSEGV, SIGBUS, SIGILL, SIGFPE})
        signal(sig, SIG_DFL);
    alarm(seconds);
}

// Runs `body` in a child process and returns its exit code, or minus the signal that ended it
// (-SIGALRM: it hung; -SIGABRT: it ran out of memory). The child may lower its limits or give
// up root without touching the test.
int inChild(const std::function<int()> &body, unsigned seconds = 60)
{
    const pid_t pid = fork();
    if (pid < 0)
        return -1000;
    if (pid == 0) {
        beChild(seconds);
        _exit(body());
    }
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
}

bool isRoot() { return geteuid() == 0; }
const passwd *nobody() { return getpwnam("nobody"); }

// In a child: as root, become `nobody`, so that permissions count as they do for a player.
bool becomeUnprivileged()
{
    if (!isRoot())
        return true;
    const passwd *pw = nobody();
    return pw && setgroups(0, nullptr) == 0 && setgid(pw->pw_gid) == 0 && setuid(pw->pw_uid) == 0;
}

// In a child: the folder read-only for a player (root gives itself up first).
bool readOnlyForAPlayer(const QByteArray &folder) { return becomeUnprivileged() && chmod(folder.constData(), 0500) == 0; }

// In a child: files may grow to `bytes` at most, as on a full disk; a write past it fails
// (EFBIG) instead of ending the process.
void limitFileSize(rlim_t bytes)
{
    signal(SIGXFSZ, SIG_IGN);
    rlimit r{};
    getrlimit(RLIMIT_FSIZE, &r);
    r.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &r);
}

void unlimitFileSize()
{
    rlimit r{};
    getrlimit(RLIMIT_FSIZE, &r);
    r.rlim_cur = r.rlim_max;
    setrlimit(RLIMIT_FSIZE, &r);
}

// In a child: `extra` bytes of address space beyond what the process holds now. Every block
// of a megabyte or more is mapped afresh, so that free space the process holds already does
// not count as room.
void limitMemory(qint64 extra)
{
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
    malloc_trim(0);
    QFile status(QStringLiteral("/proc/self/status"));
    qint64 now = 0;
    if (status.open(QIODevice::ReadOnly))
        for (const QByteArray &line : status.readAll().split('\n'))
            if (line.startsWith("VmSize:"))
                now = line.mid(7).trimmed().split(' ').value(0).toLongLong() * 1024;
    const rlimit r{rlim_t(now + extra), rlim_t(now + extra)};
    setrlimit(RLIMIT_AS, &r);
}

// The fixed lock file of a copy of the game: pid, program name, machine.
QByteArray lockOf(qint64 pid, const QString &program, const QString &host)
{
    return QByteArray::number(pid) + '\n' + program.toUtf8() + '\n' + host.toUtf8() + '\n';
}
QString thisProgram() { return QFileInfo(QCoreApplication::applicationFilePath()).fileName(); }

// A lock's wait runs on this clock: only pauses move it, so the waits are exact and no time passes.
struct FakeLockClock {
    qint64 now = 0;
    std::function<void()> meanwhile; // what another copy does during a pause
    IniSettingsStore::LockClock clock()
    {
        return {[this] { return now; },
                [this](int ms) {
                    now += ms;
                    if (meanwhile)
                        meanwhile();
                }};
    }
};

// Player 2's bank set to 4321 and saved through `store`, the lock waited for on `fake`'s clock.
void saveBankOfPlayer2(IniSettingsStore &store, FakeLockClock &fake)
{
    store.setLockClock(fake.clock());
    PlayerRecord r;
    loadplayer(r, store, 2);
    r.bank = 4321;
    saveplayer(r, store);
    store.sync();
}
} // namespace

class TestSettingsFile : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void storeLivesInXdgConfigHome();
    void damagedFiles_data();
    void damagedFiles();
    void namesAndNumbersSurviveTheFile_data();
    void namesAndNumbersSurviveTheFile();
    void unwritableStoreIsSkipped_data();
    void unwritableStoreIsSkipped();
    void oldStoreValuesLoadTheSame_data();
    void oldStoreValuesLoadTheSame();
    void damageStaysInItsSlot_data();
    void damageStaysInItsSlot();
    void unreadableStoreIsNeverOverwritten_data();
    void unreadableStoreIsNeverOverwritten();
    void aStoreUnusedTouchesNothing();
    void noSystemWideFileFillsIn();
    void homeFromThePasswordDatabase_data();
    void homeFromThePasswordDatabase();
    void foreignLockFileDoesNotStopTheSave_data();
    void foreignLockFileDoesNotStopTheSave();
    void liveCopysLockIsWaitedFor_data();
    void liveCopysLockIsWaitedFor();
    void fullDiskKeepsTheStoreWhole_data();
    void fullDiskKeepsTheStoreWhole();
    void onlyARegularFileIsTheStore_data();
    void onlyARegularFileIsTheStore();
    void linksAreFollowed_data();
    void linksAreFollowed();
    void largeFileSavesInTwiceItsSize_data();
    void largeFileSavesInTwiceItsSize();
    void killedSavesLeaveTheOldOrANewStore();
    void anyHeaderDamageStaysInItsSlot();
    void saveKeepsWhatAnotherCopyWrote();
    void saveReachesTheDiskWhenEventsRun();
    void anyNameStaysOnItsLine();
    void anyJunkStaysInItsSlot();
    void saveRewritesOnlyTheSectionsEntries_data();
    void saveRewritesOnlyTheSectionsEntries();
    void saveWritesOnlyWhatThisCopyChanged_data();
    void saveWritesOnlyWhatThisCopyChanged();
    void lockHandedOnIsStillWaitedFor_data();
    void lockHandedOnIsStillWaitedFor();
    void twoLinksToOneStoreTakeOneLock_data();
    void twoLinksToOneStoreTakeOneLock();
    void relativeFoldersAreIgnored_data();
    void relativeFoldersAreIgnored();
    void nulRunsAcrossLineEndsStayInTheirSlot();
    void junkStoreCostsLittleMoreThanItsSize_data();
    void junkStoreCostsLittleMoreThanItsSize();

private:
    QTemporaryDir m_root;
    int m_folders = 0;
    QStringList m_mounts; // small file systems of the test that runs, unmounted after it
    QString freshFolder()
    {
        const QString path = m_root.filePath(QStringLiteral("case%1").arg(++m_folders));
        QDir().mkpath(path);
        useFolder(path);
        return path;
    }
    // A fresh folder that a child owns once it gave up root (`nobody`), with `file` as its store.
    QString folderForChild(const QByteArray &file)
    {
        const QString folder = freshFolder();
        writeFile(folder + "/velkaran.ini", file);
        if (isRoot() && nobody()) {
            chmod(QFile::encodeName(m_root.path()).constData(), 0711);
            for (const QString &path : {folder, folder + "/velkaran.ini"})
                chown(QFile::encodeName(path).constData(), nobody()->pw_uid, nobody()->pw_gid);
        }
        return folder;
    }
};

void TestSettingsFile::initTestCase()
{
    QVERIFY(m_root.isValid());
    // a system-wide store with slot 3 in it: the game must never read it
    QDir().mkpath(m_root.filePath("system"));
    writeFile(m_root.filePath("system/velkaran.ini"), slotText(3));
    qputenv("XDG_CONFIG_DIRS", QFile::encodeName(m_root.filePath("system")));
    // before the first store: QSettings takes the user folder from the environment once
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_root.filePath("xdg")));
}

void TestSettingsFile::cleanup()
{
    for (const QString &folder : std::as_const(m_mounts))
        umount2(QFile::encodeName(folder).constData(), MNT_DETACH);
    m_mounts.clear();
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
    } else if (kind == "folder") {
        folder = freshFolder();
        QVERIFY(QDir().mkpath(folder + "/velkaran.ini"));
    } else {
        folder = folderForChild(kSlot1);
    }
    const QByteArray folderName = QFile::encodeName(folder);
    // in a child, which gives up root: the superuser writes into a read-only folder anyway
    const int code = inChild([&] {
        if (kind == "readonly" && !readOnlyForAPlayer(folderName))
            return 10;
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
        return again.bank == 5 ? 0 : 1;
    });
    if (kind == "readonly")
        chmod(folderName.constData(), 0700);
    QCOMPARE(code, 0);
    if (kind == "readonly") {
        QCOMPARE(readAll(folder + "/velkaran.ini"), kSlot1); // the old file is whole
        QCOMPARE(entriesOf(folder), QStringList{"velkaran.ini"});
    }
}

void TestSettingsFile::oldStoreValuesLoadTheSame_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("plain") << "Ann";
    QTest::newRow("empty") << "";
    QTest::newRow("blanks around") << "  pad  ";
    QTest::newRow("blank first") << " lead";
    QTest::newRow("blank last") << "trail ";
    QTest::newRow("blanks only") << "   ";
    QTest::newRow("tab inside") << "a\tb";
    QTest::newRow("tabs around") << "\tx\t";
    QTest::newRow("quotes") << "say \"hi\"";
    QTest::newRow("one quote first") << "\"Player No2";
    QTest::newRow("one quote last") << "No2\"";
    QTest::newRow("comma") << "a,b";
    QTest::newRow("comma and blanks") << "a , b ,";
    QTest::newRow("backslash") << "c:\\x";
    QTest::newRow("backslash last") << "end\\";
    QTest::newRow("backslash and digits") << "\\x41\\0";
    QTest::newRow("at sign first") << "@home";
    QTest::newRow("two at signs") << "@@x";
    QTest::newRow("at sign and a type") << "@Variant(x)";
    QTest::newRow("at sign and bytes") << "@ByteArray(x)";
    QTest::newRow("equals first") << "=x";
    QTest::newRow("equals") << "k=v";
    QTest::newRow("semicolon first") << ";x";
    QTest::newRow("semicolon") << "x;y";
    QTest::newRow("hash first") << "#1";
    QTest::newRow("bracket first") << "[player3]";
    QTest::newRow("bracket") << "a[b]";
    QTest::newRow("percent") << "100%";
    QTest::newRow("accented") << QString::fromUtf8("J\xc3\xb6rg \xc3\x89mile");
    QTest::newRow("cyrillic") << QString::fromUtf8("\xd0\x98\xd0\xb2\xd0\xb0\xd0\xbd");
    QTest::newRow("chinese") << QString::fromUtf8("\xe7\x8e\x8b\xe5\xb0\x8f\xe6\x98\x8e");
    QTest::newRow("outside the basic plane") << QString::fromUtf8("\xf0\x9f\x8e\xb0 win");
    QTest::newRow("control characters") << QString::fromUtf8("a\x01" "b\x7f" "c");
    QTest::newRow("line ends") << "one\ntwo\r\nthree";
    QTest::newRow("a NUL then digits") << QString(QStringLiteral("x") + QChar(0) + QStringLiteral("12"));
    QTest::newRow("5,000 characters") << QString(5000, QLatin1Char('w'));
    QTest::newRow("everything") << " @\"a\\b,c;d=e#f[g]\th \"";
}

void TestSettingsFile::oldStoreValuesLoadTheSame()
{
    QFETCH(QString, name);
    const QString folder = freshFolder();
    PlayerRecord r = slotRecord(3);
    r.currentplayer = name;
    r.winroll = -32768;
    r.amountinvested = std::numeric_limits<qint32>::min();
    r.wager = std::numeric_limits<qint32>::max();
    {
        OldStore old(folder + "/velkaran.ini");
        for (int k : {1, 2, 4})
            saveplayer(slotRecord(k), old);
        saveplayer(r, old);
        old.sync();
        PlayerRecord check;
        QVERIFY(loadplayer(check, old, 3));
        QCOMPARE(check.currentplayer, name); // the old store itself reads it back
    }
    QCOMPARE(describe(load(3)), describe(r));
    for (int k : {1, 2, 4})
        QCOMPARE(describe(load(k)), describe(slotRecord(k)));

    // written again by the new store: the old store still reads it (a step back keeps the players)
    {
        IniSettingsStore store;
        PlayerRecord again = load(3);
        saveplayer(again, store);
        store.sync();
    }
    OldStore old(folder + "/velkaran.ini");
    PlayerRecord back;
    QVERIFY(loadplayer(back, old, 3));
    QCOMPARE(describe(back), describe(r));
}

void TestSettingsFile::damageStaysInItsSlot_data()
{
    QTest::addColumn<QByteArrayList>("pieces");
    QTest::addColumn<QList<int>>("owners");
    QTest::addColumn<int>("damaged");
    QTest::addColumn<QString>("record");

    auto row = [](const char *name, const Pieces &p, int damaged, const PlayerRecord &expected) {
        QTest::newRow(name) << p.bytes << p.owners << damaged << describe(expected);
    };
    auto named = [](int k, const QString &name) {
        PlayerRecord r = slotRecord(k);
        r.currentplayer = name;
        return r;
    };

    row("unmatched quote in a name",
        Pieces().intact(1, 1).add(2, slotHeader(2) + slotLines(2, 0, 6) + "currentplayer=\"Player No2\n\n").intact(3, 6),
        2, named(2, "Player No2"));
    row("unmatched quote in a number",
        Pieces().intact(1, 1).add(2, slotHeader(2) + QByteArray(slotLines(2)).replace("bank=1002", "bank=\"1002")).intact(3, 6),
        2, slotRecord(2));
    row("backslash at a slot's end, the next header right after",
        Pieces().intact(1, 1).add(2, slotHeader(2) + slotLines(2, 0, 6) + "currentplayer=p2\\\n").intact(3, 6), 2,
        slotRecord(2));
    // a line of junk that starts with '[' may be a header that lost its name: it ends the slot
    PlayerRecord cut3 = slotRecord(3);
    cut3.games = 0; // the lines after the junk are no slot's
    cut3.currentplayer.clear();
    cut3.reelspeed = 1; // the first failed read sets the fastest speed
    // seeds 11, 19 and 29 put such a line in the junk
    for (const quint32 seed : {16, 11, 19, 29}) {
        row(qPrintable(QStringLiteral("binary junk inside a slot, seed %1").arg(seed)),
            Pieces().intact(1, 2).add(3, slotHeader(3) + slotLines(3, 0, 5) + junk(4096, seed) + "\n" + slotLines(3, 6, 7) + "\n").intact(4, 6),
            3, seed == 16 ? slotRecord(3) : cut3);
    }
    row("a junk line that opens with a bracket",
        Pieces().intact(1, 2).add(3, slotHeader(3) + slotLines(3, 0, 5) + "\x01\x02[\xff\xfe\x03junk\xc3\n" + slotLines(3, 6, 7) + "\n").intact(4, 6),
        3, cut3);
    row("a junk line of a bracket and control bytes",
        Pieces().intact(1, 2).add(3, slotHeader(3) + slotLines(3, 0, 5) + "[\x01]\n[]\n" + slotLines(3, 6, 7) + "\n").intact(4, 6),
        3, cut3);
    row("junk inside a slot that ends with ']'",
        Pieces().intact(1, 2).add(3, slotHeader(3) + slotLines(3, 0, 5) + "\x01junk]\n" + slotLines(3, 6, 7) + "\n").intact(4, 6),
        3, cut3);
    // the slot above a damaged header is the one saved: the damaged slot's lines stay
    row("a header that lost its opening bracket",
        Pieces().intact(1, 3).add(4, "player4]\n" + slotLines(4) + "\n").intact(5, 6), 3, slotRecord(3));
    row("junk glued in front of a header",
        Pieces().intact(1, 2).add(3, slotText(3) + "\x93\xa7junk\xe2").add(4, slotText(4)).intact(5, 6), 3, slotRecord(3));
    row("junk glued in front of a header, no blank line",
        Pieces().intact(1, 1).add(2, slotHeader(2) + slotLines(2) + "\x01\xfe\x80junk\xff").add(3, slotText(3)).intact(4, 6), 2,
        slotRecord(2));
    row("a header that lost its opening bracket, blanks around",
        Pieces().intact(1, 3).add(4, " \tplayer4 ] \r\n" + slotLines(4) + "\n").intact(5, 6), 3, slotRecord(3));
    row("a NUL block glued to a header",
        Pieces().intact(1, 2).add(3, QByteArray(4096, '\0') + slotText(3)).intact(4, 6), 3, slotRecord(3));
    {
        PlayerRecord cut = slotRecord(4);
        cut.reelspeed = 1; // the first failed read sets the fastest speed
        cut.total = 0;
        cut.bank = 0;
        cut.games = 0;
        cut.currentplayer.clear();
        row("a NUL block in place of a slot's last lines",
            Pieces().intact(1, 3).add(4, slotHeader(4) + slotLines(4, 0, 3) + QByteArray(4096, '\0') + "\n").intact(5, 6), 4, cut);
    }
    {
        PlayerRecord cut = slotRecord(6);
        cut.bank = 10;
        cut.reelspeed = 1;
        cut.games = 0;
        cut.currentplayer.clear();
        row("truncated last line", Pieces().intact(1, 5).add(6, slotHeader(6) + slotLines(6, 0, 4) + "bank=10"), 6, cut);
    }
    {
        Pieces crlf;
        for (int k = 1; k <= 6; ++k)
            crlf.add(k, QByteArray(slotText(k)).replace("\n", "\r\n"));
        row("windows line ends", crlf, 2, slotRecord(2));
    }
    {
        Pieces cr;
        for (int k = 1; k <= 6; ++k)
            cr.add(k, QByteArray(slotText(k)).replace("\n", "\r"));
        row("carriage returns alone", cr, 5, slotRecord(5));
    }
    row("UTF-8 byte order mark", Pieces().add(1, "\xef\xbb\xbf" + slotText(1)).intact(2, 6), 1, slotRecord(1));
    row("header without its bracket",
        Pieces().intact(1, 1).add(2, "[player2\n" + slotLines(2) + "\n").intact(3, 6), 2, slotRecord(2));
    row("header with junk after it",
        Pieces().intact(1, 1).add(2, "[player2]\x01junk\n" + slotLines(2) + "\n").intact(3, 6), 2, slotRecord(2));
    row("duplicated section",
        Pieces()
            .intact(1, 1)
            .add(2, slotHeader(2) + slotLines(2, 0, 3) + "\n")
            .intact(3, 4)
            .add(2, slotHeader(2) + slotLines(2, 4, 7) + "\n")
            .intact(5, 6),
        2, slotRecord(2));
    // a checking build runs many times slower: 256 KB there
    const qsizetype large = kSanitized ? 256 * 1024 : 10 * 1024 * 1024;
    const QString size = kSanitized ? QStringLiteral("256 KB") : QStringLiteral("10 MB");
    {
        QByteArray filler;
        const QByteArray line = QByteArray(999, 'x') + '\n';
        while (filler.size() < large)
            filler += line;
        row(qPrintable(QStringLiteral("%1 file").arg(size)),
            Pieces().intact(1, 4).add(5, slotHeader(5) + slotLines(5, 0, 3) + filler + slotLines(5, 4, 7) + "\n").intact(6, 6),
            5, slotRecord(5));
    }
    row(qPrintable(QStringLiteral("%1 of line ends between two slots").arg(size)),
        Pieces().intact(1, 2).add(0, QByteArray(large, '\n')).intact(3, 6), 2, slotRecord(2));
    {
        QByteArray filler;
        filler.reserve(large);
        while (filler.size() < large)
            filler += "x\n";
        row(qPrintable(QStringLiteral("%1 of short junk lines inside a slot").arg(size)),
            Pieces().intact(1, 1).add(2, slotHeader(2) + slotLines(2, 0, 3) + filler + slotLines(2, 4, 7) + "\n").intact(3, 6), 2,
            slotRecord(2));
    }
    row("5,000-character name",
        Pieces().intact(1, 1).add(2, slotHeader(2) + slotLines(2, 0, 6) + "currentplayer=" + QByteArray(5000, 'n') + "\n\n").intact(3, 6),
        2, named(2, QString(5000, QLatin1Char('n'))));
    row("Latin-1 name",
        Pieces().intact(1, 2).add(3, slotHeader(3) + slotLines(3, 0, 6) + "currentplayer=Caf\xe9\n\n").intact(4, 6), 3,
        named(3, QString::fromUtf8("Caf\xc3\xa9")));
    row("empty file", Pieces().add(0, QByteArray()), 1, PlayerRecord{0, 0, 0, 0, 0, 0, 1, {}, {}});
    row("junk before the first section",
        Pieces().add(0, "\x01\x02garbage\nbank=5\n\"[player1]\n").intact(1, 6), 1, slotRecord(1));
    {
        PlayerRecord r = slotRecord(2);
        r.reelspeed = 1;
        r.games = 0;
        row("a line of a key alone",
            Pieces().intact(1, 1).add(2, slotHeader(2) + QByteArray(slotLines(2)).replace("games=2", "games") + "\n").intact(3, 6),
            2, r);
    }
    row("a name that looks like a header",
        Pieces().intact(1, 1).add(2, slotHeader(2) + slotLines(2, 0, 6) + "currentplayer=[player3]\n\n").intact(3, 6), 2,
        named(2, "[player3]"));
    // a header whose name lost its shape ends the slot above all the same; its lines are no slot's
    const struct {
        const char *name;
        QByteArray header;
        bool stillNamesIt;
    } damagedHeaders[] = {
        {"a Latin-1 letter in a header", "[player\xe9]\n", false},
        {"a control byte in a header", "[play\x01" "er2]\n", false},
        {"a tab in a header", "[play\ter2]\n", false},
        {"a NUL in a header", QByteArray("[play\0er2]\n", 11), false},
        {"a header's '[' replaced by a high byte", "\xdbplayer2]\n", false},
        {"a header's ']' replaced by '='", "[player2=\n", false},
        {"a header of '[' alone", "[\n", false},
        {"'=' in front of a header", "=[player2]\n", true},
    };
    for (const auto &d : damagedHeaders)
        row(d.name, Pieces().intact(1, 1).add(2, d.header + slotLines(2) + "\n").intact(3, 6), 2,
            d.stillNamesIt ? slotRecord(2) : vacantRecord());
    row("a comment that names a slot",
        Pieces().add(1, slotHeader(1) + slotLines(1, 0, 3) + "# same as [player2]\n; or [player2]\n" + slotLines(1, 4, 7) + "\n")
            .intact(2, 6),
        1, slotRecord(1));
}

// Loads every slot, saves one, and compares: the other slots' bytes stay where they were.
void TestSettingsFile::damageStaysInItsSlot()
{
    QFETCH(QByteArrayList, pieces);
    QFETCH(QList<int>, owners);
    QFETCH(int, damaged);
    QFETCH(QString, record);

    QByteArray file;
    for (const QByteArray &p : pieces)
        file += p;
    const PlayerRecord vacant{0, 0, 0, 0, 0, 0, 1, {}, {}};
    auto expected = [&](int k) {
        if (k == damaged)
            return record;
        return describe(owners.contains(k) ? slotRecord(k) : vacant);
    };

    // the damaged slot, then an intact one
    for (const int saved : {damaged, damaged == 1 ? 2 : 1}) {
        const QString folder = freshFolder();
        const QString path = folder + "/velkaran.ini";
        writeFile(path, file);
        PlayerRecord changed;
        {
            IniSettingsStore store;
            loadstartplayer(changed, store);
            for (int k = 1; k <= 6; ++k) {
                PlayerRecord r;
                loadplayer(r, store, k);
                QCOMPARE(describe(r), expected(k));
                if (k == saved)
                    changed = r;
            }
            changed.bank = 777;
            changed.currentplayer = QStringLiteral("new \"one\"\\");
            saveplayer(changed, store);
            store.sync();
        }
        const QByteArray after = readAll(path);
        qsizetype from = 0;
        for (int i = 0; i < pieces.size(); ++i) {
            if (owners.at(i) == saved)
                continue;
            const qsizetype at = after.indexOf(pieces.at(i), from);
            QVERIFY2(at >= 0, qPrintable(QStringLiteral("saving slot %1 changed piece %2").arg(saved).arg(i)));
            from = at + pieces.at(i).size();
        }
        // read back by a fresh store
        for (int k = 1; k <= 6; ++k)
            QCOMPARE(describe(load(k)), k == saved ? describe(changed) : expected(k));
    }
}

void TestSettingsFile::unreadableStoreIsNeverOverwritten_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("a directory in place of the file") << "directory";
    QTest::newRow("a file without read permission") << "unreadable";
    // what could not be read at start-up is not written in that run, even once it can be read
    QTest::newRow("a file without read permission, readable by the save") << "unreadable, then readable";
    QTest::newRow("a link to a share that appears later") << "share";
}

void TestSettingsFile::unreadableStoreIsNeverOverwritten()
{
    QFETCH(QString, kind);
    const bool unreadable = kind.startsWith("unreadable");
    const QString folder = unreadable ? folderForChild(slotText(1) + slotText(2)) : freshFolder();
    const QString path = folder + "/velkaran.ini";
    const QString share = folder + "/share/velkaran.ini"; // a folder not there at start-up
    if (kind == "directory")
        QVERIFY(QDir().mkpath(path));
    else if (kind == "share")
        QVERIFY(QFile::link(share, path));
    else
        QFile::setPermissions(path, QFile::WriteOwner);
    // in a child, which gives up root: the superuser reads any file
    const int code = inChild([&] {
        if (unreadable && !becomeUnprivileged())
            return 10;
        IniSettingsStore store;
        PlayerRecord r;
        if (loadplayer(r, store, 1))
            return 1; // something was read
        if (kind == "unreadable, then readable" && !QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner))
            return 11;
        if (kind == "share") {
            if (!QDir().mkpath(folder + "/share"))
                return 12;
            QFile f(share);
            if (!f.open(QIODevice::WriteOnly) || f.write(slotText(1) + slotText(2)) <= 0)
                return 13;
        }
        r.bank = 5;
        saveplayer(r, store);
        store.sync();
        return store.read("player1", "bank") == "5" ? 0 : 2; // the game plays on with what it holds
    });
    QCOMPARE(code, 0);
    if (kind == "directory") {
        QVERIFY(QFileInfo(path).isDir());
    } else if (kind == "share") {
        QCOMPARE(readAll(share), slotText(1) + slotText(2));
    } else {
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        QCOMPARE(readAll(path), slotText(1) + slotText(2));
    }
}

void TestSettingsFile::aStoreUnusedTouchesNothing()
{
    const QString folder = freshFolder();
    const QString path = folder + "/velkaran.ini";
    const QByteArray damaged = slotText(1) + QByteArray(64, '\0') + "\x01\x02junk\n" + slotText(2);
    writeFile(path, damaged);
    const QDateTime stamp = QDateTime::currentDateTime().addSecs(-3600);
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadWrite));
        QVERIFY(f.setFileTime(stamp, QFileDevice::FileModificationTime));
    }
    {
        IniSettingsStore store; // made, asked where it lives, never used
        QCOMPARE(store.fileName(), path);
    }
    QCOMPARE(readAll(path), damaged);
    QCOMPARE(QFileInfo(path).lastModified(), stamp);
    QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList{"velkaran.ini"});
    // reading never writes either
    {
        IniSettingsStore store;
        PlayerRecord r;
        loadstartplayer(r, store);
        QCOMPARE(describe(r), describe(slotRecord(1)));
        store.sync();
    }
    QCOMPARE(readAll(path), damaged);
    QCOMPARE(QFileInfo(path).lastModified(), stamp);
}

void TestSettingsFile::noSystemWideFileFillsIn()
{
    const QString folder = freshFolder();
    writeFile(folder + "/velkaran.ini", slotText(1)); // slot 3 lives only in the system-wide file
    QCOMPARE(describe(load(3)), describe(PlayerRecord{0, 0, 0, 0, 0, 0, 1, {}, {}}));
    const QString empty = freshFolder();
    QCOMPARE(describe(load(3)), describe(PlayerRecord{0, 0, 0, 0, 0, 0, 1, {}, {}}));
    Q_UNUSED(empty);
}

void TestSettingsFile::homeFromThePasswordDatabase_data()
{
    QTest::addColumn<QByteArray>("home"); // null: not set
    QTest::newRow("neither HOME nor XDG_CONFIG_HOME") << QByteArray();
    QTest::newRow("HOME empty") << QByteArray("");
    QTest::newRow("HOME at the root") << QByteArray("/");
}

void TestSettingsFile::homeFromThePasswordDatabase()
{
    QFETCH(QByteArray, home);
    const QByteArray savedHome = qgetenv("HOME");
    const QByteArray savedConfig = qgetenv("XDG_CONFIG_HOME");
    qunsetenv("XDG_CONFIG_HOME");
    if (home.isNull())
        qunsetenv("HOME");
    else
        qputenv("HOME", home);
    QString name;
    {
        IniSettingsStore store;
        name = store.fileName();
    }
    qputenv("HOME", savedHome);
    qputenv("XDG_CONFIG_HOME", savedConfig);
    const passwd *pw = getpwuid(getuid());
    QVERIFY(pw && pw->pw_dir);
    const QString account = QDir::cleanPath(QFile::decodeName(pw->pw_dir));
    if (account == "/" || account.isEmpty())
        QCOMPARE(name, QString()); // no home at all: the store stays in memory
    else
        QCOMPARE(name, account + "/.config/velkaran.ini");
}

void TestSettingsFile::foreignLockFileDoesNotStopTheSave_data()
{
    QTest::addColumn<QByteArray>("lock");
    QTest::addColumn<bool>("old");
    QTest::addColumn<int>("wait"); // a lock that stays costs 500 ms; one the toolkit sees is stale, nothing
    const QString host = QSysInfo::machineHostName();
    QTest::newRow("another program's lock, fresh") << lockOf(1, "something-else", host) << false << 0;
    QTest::newRow("another program's lock, its process alive")
        << lockOf(QCoreApplication::applicationPid(), "something-else", host) << false << 0;
    QTest::newRow("a lock from another machine") << QByteArray("4242\nquolvane\nelsewhere\n") << false << 500;
    QTest::newRow("this game's lock from another machine")
        << lockOf(QCoreApplication::applicationPid(), thisProgram(), "elsewhere") << false << 500;
    QTest::newRow("junk") << junk(300, 7) << false << 500;
    QTest::newRow("empty") << QByteArray() << false << 500;
    QTest::newRow("a dead process's lock") << lockOf(999999999, "quolvane", host) << false << 0;
    QTest::newRow("this game's lock, its process gone") << lockOf(999999999, thisProgram(), host) << false << 0;
    QTest::newRow("junk, an hour old") << junk(300, 8) << true << 0;
}

void TestSettingsFile::foreignLockFileDoesNotStopTheSave()
{
    QFETCH(QByteArray, lock);
    QFETCH(bool, old);
    QFETCH(int, wait);
    const QString folder = freshFolder();
    writeFile(folder + "/velkaran.ini", slotText(1) + slotText(2));
    writeFile(folder + "/velkaran.ini.lock", lock);
    if (old) {
        QFile f(folder + "/velkaran.ini.lock");
        QVERIFY(f.open(QIODevice::ReadWrite));
        QVERIFY(f.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime));
    }
    FakeLockClock fake;
    {
        IniSettingsStore store;
        saveBankOfPlayer2(store, fake);
    }
    QCOMPARE(fake.now, qint64(wait));
    QCOMPARE(load(2).bank, 4321);
    QCOMPARE(describe(load(1)), describe(slotRecord(1)));
}

void TestSettingsFile::saveKeepsWhatAnotherCopyWrote()
{
    const QString folder = freshFolder();
    const QString path = folder + "/velkaran.ini";
    writeFile(path, slotText(1) + slotText(2));
    IniSettingsStore mine;
    PlayerRecord r;
    loadplayer(r, mine, 1);
    {
        IniSettingsStore theirs; // a second copy of the game saves slot 2 meanwhile
        PlayerRecord t;
        loadplayer(t, theirs, 2);
        t.bank = 2222;
        saveplayer(t, theirs);
        theirs.sync();
    }
    r.bank = 1111;
    saveplayer(r, mine);
    mine.sync();
    QCOMPARE(load(1).bank, 1111);
    QCOMPARE(load(2).bank, 2222);
}

// The options window saves without a sync of its own: its record is on disk as soon as the
// program waits for the next event, so a crash later does not lose it.
void TestSettingsFile::saveReachesTheDiskWhenEventsRun()
{
    const QString folder = freshFolder();
    const QString path = folder + "/velkaran.ini";
    writeFile(path, slotText(1) + slotText(2));
    IniSettingsStore store;
    PlayerRecord r;
    loadplayer(r, store, 2);
    r.bank = 4242;
    saveplayer(r, store);
    saveplayer(r, store); // the OK button's second save
    QCoreApplication::processEvents();
    IniSettingsStore other;
    PlayerRecord back;
    loadplayer(back, other, 2);
    QCOMPARE(back.bank, 4242);
    QVERIFY(readAll(path).startsWith(slotText(1)));
}

// Whatever a player types is written on one line and read back as typed.
void TestSettingsFile::anyNameStaysOnItsLine()
{
    const char16_t awkward[] = {' ', '\t', '\n', '\r', 0, 1, 0x1f, 0x7f, '"', '\\', ',', ';', '=', '#', '[', ']',
                                '@', '%', '0', '7', 'a', 'F', 'x', 0xe9, 0x416, 0x2028, 0xfeff, 0xfffd};
    QRandomGenerator gen(1604);
    for (int n = 0; n < 3000; ++n) {
        QString name;
        const int length = int(gen.bounded(14));
        for (int i = 0; i < length; ++i) {
            if (gen.bounded(8) == 0) { // a letter outside the basic plane
                const char32_t c = char32_t(0x1f300 + gen.bounded(0x100));
                name += QString::fromUcs4(&c, 1);
            } else {
                name += QChar(awkward[gen.bounded(int(std::size(awkward)))]);
            }
        }
        const QByteArray line = "currentplayer=" + IniFile::encodeValue(name);
        QVERIFY2(!line.contains('\n') && !line.contains('\r'), line.constData());
        const QByteArray file = "[player1]\n" + line + "\n[player2]\ncurrentplayer=next\n";
        const IniFile ini(file);
        QCOMPARE(ini.value("player1", "currentplayer"), name);
        QCOMPARE(ini.value("player2", "currentplayer"), QStringLiteral("next"));
    }
}

// Whatever junk lands inside slot 2 (line ends, quotes, backslashes, brackets, NULs), slots 1
// and 3 read the same, and rewriting slot 2 keeps their bytes.
void TestSettingsFile::anyJunkStaysInItsSlot()
{
    const char bytes[] = {'\0', '\n', '\r', '"', '\\', '=', '[', ']', ';', ',', ' ', 'a', '\xff', '\xc3'};
    QRandomGenerator gen(16);
    const QByteArray before = slotText(1) + slotHeader(2) + slotLines(2, 0, 3);
    const QByteArray after = slotLines(2, 4, 7) + "\n" + slotText(3);
    for (int n = 0; n < 2000; ++n) {
        QByteArray junkBytes(int(gen.bounded(200)), '\0');
        for (char &c : junkBytes)
            c = bytes[gen.bounded(int(sizeof bytes))];
        const IniFile ini(before + junkBytes + after);
        for (int k : {1, 3})
            for (int i = 0; i < 8; ++i)
                QCOMPARE(ini.value(QStringLiteral("player%1").arg(k), kPlayerKeys[i]).toUtf8() + '\n',
                         slotLine(k, i).mid(qstrlen(kPlayerKeys[i]) + 1));
        const IniFile saved(ini.withSection("player2", {{"bank", "77"}, {"currentplayer", "z"}}));
        QVERIFY(saved.data().startsWith(slotText(1)));
        QVERIFY(saved.data().endsWith(slotText(3)));
        QCOMPARE(saved.value("player2", "bank"), QStringLiteral("77"));
        QCOMPARE(saved.value("player2", "currentplayer"), QStringLiteral("z"));
        QCOMPARE(saved.value("player3", "bank"), QStringLiteral("1003"));
    }
}

// A save of player2 (bank=7, name=z) rewrites its key=value lines and nothing else: a line that
// is no entry may be a header that lost its shape, so it stays where it stood, byte for byte.
void TestSettingsFile::saveRewritesOnlyTheSectionsEntries_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QByteArray>("saved");
    QTest::newRow("intact") << QByteArray("[player1]\nbank=1\n\n[player2]\nbank=2\ngames=3\n\n[player3]\nbank=3\n")
                            << QByteArray("[player1]\nbank=1\n\n[player2]\nbank=7\ngames=3\ncurrentplayer=z\n\n[player3]\nbank=3\n");
    QTest::newRow("junk lines in the section")
        << QByteArray("[player2]\nbank=2\n\x01junk\n;note\ngames=3\n\n[player3]\nbank=3\n")
        << QByteArray("[player2]\nbank=7\ngames=3\ncurrentplayer=z\n\x01junk\n;note\n\n[player3]\nbank=3\n");
    QTest::newRow("a header of its own glued to junk")
        << QByteArray("[player1]\nbank=1\n\x93junk[player2]\nbank=2\n")
        << QByteArray("[player1]\nbank=1\n\x93junk[player2]\nbank=7\ncurrentplayer=z\n");
    QTest::newRow("a header of its own without its opening bracket")
        << QByteArray("player2]\r\nbank=2\r\n") << QByteArray("player2]\r\nbank=7\r\ncurrentplayer=z\r\n");
    QTest::newRow("a header of its own cut short at the file's end")
        << QByteArray("[player1]\nbank=1\n[player2") << QByteArray("[player1]\nbank=1\n[player2\nbank=7\ncurrentplayer=z\n");
    QTest::newRow("the next header glued to junk")
        << QByteArray("[player2]\nbank=2\n\x01\xfe\x80junk\xff[player3]\nbank=3\n")
        << QByteArray("[player2]\nbank=7\ncurrentplayer=z\n\x01\xfe\x80junk\xff[player3]\nbank=3\n");
    QTest::newRow("the next header without its opening bracket")
        << QByteArray("[player2]\nbank=2\nplayer3]\nbank=3\n")
        << QByteArray("[player2]\nbank=7\ncurrentplayer=z\nplayer3]\nbank=3\n");
    QTest::newRow("duplicated section: the second header stays, its entries join the first")
        << QByteArray("[player2]\nbank=2\n[player3]\nbank=3\n[player2]\ngames=4\nbank=5\n")
        << QByteArray("[player2]\nbank=7\ngames=4\ncurrentplayer=z\n[player3]\nbank=3\n[player2]\n");
    QTest::newRow("missing section") << QByteArray("[player1]\nbank=1\n")
                                     << QByteArray("[player1]\nbank=1\n\n[player2]\nbank=7\ncurrentplayer=z\n");
    QTest::newRow("missing section, last line cut short") << QByteArray("[player1]\nbank=1")
                                                          << QByteArray("[player1]\nbank=1\n\n[player2]\nbank=7\ncurrentplayer=z\n");
    QTest::newRow("missing section, blank line last") << QByteArray("[player1]\nbank=1\n\n")
                                                      << QByteArray("[player1]\nbank=1\n\n[player2]\nbank=7\ncurrentplayer=z\n");
    QTest::newRow("empty file") << QByteArray() << QByteArray("[player2]\nbank=7\ncurrentplayer=z\n");
}

void TestSettingsFile::saveRewritesOnlyTheSectionsEntries()
{
    QFETCH(QByteArray, file);
    QFETCH(QByteArray, saved);
    QCOMPARE(IniFile(file).withSection("player2", {{"bank", "7"}, {"currentplayer", "z"}}), saved);
}

// A live copy of this game on this machine saves in milliseconds: its lock is waited for (up
// to 10 s), so that the two saves follow each other instead of one losing the other's.
void TestSettingsFile::liveCopysLockIsWaitedFor_data()
{
    QTest::addColumn<int>("releasedAt"); // when the other copy ends its save; -1: never
    QTest::addColumn<int>("wait");
    QTest::newRow("released after 1.2 s") << 1200 << 1200;
    QTest::newRow("released just before the 10 s are up") << 9980 << 9980;
    QTest::newRow("held on: after 10 s the save goes ahead beside it") << -1 << 10000;
}

void TestSettingsFile::liveCopysLockIsWaitedFor()
{
    QFETCH(int, releasedAt);
    QFETCH(int, wait);
    const QString folder = freshFolder();
    const QString path = folder + "/velkaran.ini";
    writeFile(path, slotText(1) + slotText(2));
    // this very process stands for the other copy: alive, this program, this machine
    writeFile(path + ".lock", lockOf(QCoreApplication::applicationPid(), thisProgram(), QSysInfo::machineHostName()));
    FakeLockClock fake;
    fake.meanwhile = [&] {
        if (releasedAt >= 0 && fake.now == releasedAt) { // the other copy saves player 1, then lets go
            writeFile(path, QByteArray(slotText(1)).replace("bank=1001", "bank=4444") + slotText(2));
            QFile::remove(path + ".lock");
        }
    };
    {
        IniSettingsStore store(path);
        saveBankOfPlayer2(store, fake);
    }
    QCOMPARE(fake.now, qint64(wait));
    QCOMPARE(load(2).bank, 4321);
    QCOMPARE(load(1).bank, releasedAt >= 0 ? 4444 : 1001); // the other copy's save stays
    QCOMPARE(QFile::exists(path + ".lock"), releasedAt < 0); // a lock not ours stays
}

// Whatever one can do to the disk (a file-size limit, a read-only folder, a full file system, no
// free inode), a save either replaces the store whole or leaves it byte for byte with no
// temporary file beside it; its values wait in memory and the next save with room writes them.
void TestSettingsFile::fullDiskKeepsTheStoreWhole_data()
{
    QTest::addColumn<QString>("disk");
    QTest::addColumn<qint64>("limit"); // "limit": how large a file may grow; -1: one byte short of the new store
    QTest::addColumn<int>("padding");  // comment lines in the store: a large text skips the write buffer
    QTest::newRow("not one byte fits") << "limit" << qint64(0) << 0;
    QTest::newRow("the text fails at the flush") << "limit" << qint64(100) << 0;
    QTest::newRow("the last byte does not fit") << "limit" << qint64(-1) << 0;
    QTest::newRow("a large text stops half-way") << "limit" << qint64(40000) << 80000;
    QTest::newRow("a large text, the last byte does not fit") << "limit" << qint64(-1) << 80000;
    QTest::newRow("no new file in a read-only folder") << "read-only folder" << qint64(0) << 0;
    QTest::newRow("a full file system") << "tmpfs" << qint64(0) << 0;
    QTest::newRow("a file system without a free inode") << "tmpfs inodes" << qint64(0) << 0;
}

void TestSettingsFile::fullDiskKeepsTheStoreWhole()
{
    QFETCH(QString, disk);
    QFETCH(qint64, limit);
    QFETCH(int, padding);
    QByteArray old;
    for (int k = 1; k <= 6; ++k) {
        old += slotText(k);
        for (int i = 0; k == 3 && i < padding / 100; ++i)
            old += ';' + QByteArray(98, 'x') + '\n';
    }
    PlayerRecord changed = slotRecord(2);
    changed.bank = 777777;
    changed.currentplayer = QStringLiteral("a longer name than before");
    auto save = [&](IniSettingsStore &store) {
        saveplayer(changed, store);
        store.sync();
    };
    // the store as a save with room leaves it
    const QString roomy = freshFolder();
    writeFile(roomy + "/velkaran.ini", old);
    {
        IniSettingsStore store(roomy + "/velkaran.ini");
        save(store);
    }
    const QByteArray after = readAll(roomy + "/velkaran.ini");
    QVERIFY(after.size() > old.size());
    if (limit < 0)
        limit = after.size() - 1;

    QString folder;
    QStringList listing{"velkaran.ini"};
    std::function<bool()> makeRoom;
    if (disk.startsWith("tmpfs")) {
        folder = freshFolder();
        const QByteArray options = disk == "tmpfs" ? "size=64k" : "size=1m,nr_inodes=2"; // the folder and the store
        if (mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", 0, options.constData()) != 0)
            QSKIP("mounting a file system is not permitted here");
        m_mounts << folder;
        writeFile(folder + "/velkaran.ini", old);
        if (disk == "tmpfs") {
            QFile filler(folder + "/filler");
            QVERIFY(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
            const QByteArray block(4096, 'f');
            while (filler.write(block) > 0) {
            }
            listing.prepend("filler"); // in the order of names
            makeRoom = [folder] { return QFile::remove(folder + "/filler"); };
        } else {
            makeRoom = [folder] {
                return mount(nullptr, QFile::encodeName(folder).constData(), nullptr, MS_REMOUNT, "size=1m,nr_inodes=100") == 0;
            };
        }
    } else {
        folder = folderForChild(old);
    }
    const QString path = folder + "/velkaran.ini";
    const QByteArray folderName = QFile::encodeName(folder);
    const int code = inChild([&] {
        if (disk == "read-only folder" && !readOnlyForAPlayer(folderName))
            return 10;
        if (disk == "limit")
            limitFileSize(rlim_t(limit));
        IniSettingsStore store(path);
        PlayerRecord r;
        loadplayer(r, store, 2);
        save(store);
        if (readAll(path) != old)
            return 2; // the store changed
        if (entriesOf(folder) != listing)
            return 3; // a temporary file was left
        if (store.read("player2", "bank") != "777777")
            return 4; // the values were lost
        if (disk == "limit")
            unlimitFileSize();
        else if (disk == "read-only folder")
            chmod(folderName.constData(), 0700);
        else if (!makeRoom())
            return 11;
        store.sync(); // the next save, with room
        return 0;
    });
    QCOMPARE(code, 0);
    QCOMPARE(readAll(path), after);
    QCOMPARE(entriesOf(folder), QStringList{"velkaran.ini"});
}

// Only a regular file is the store. Anything else in its place is read as nothing, never
// waited on, never filled into memory and never written over; the game plays on with empty slots.
void TestSettingsFile::onlyARegularFileIsTheStore_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("a FIFO") << "fifo";
    QTest::newRow("a link to /dev/zero") << "zero";
    QTest::newRow("a socket") << "socket";
    QTest::newRow("a folder") << "folder";
    QTest::newRow("a link to a folder") << "link to folder";
    QTest::newRow("a link to a FIFO") << "link to fifo";
}

void TestSettingsFile::onlyARegularFileIsTheStore()
{
    QFETCH(QString, kind);
    const QString folder = freshFolder();
    const QString path = folder + "/velkaran.ini";
    const QByteArray name = QFile::encodeName(path);
    if (kind == "fifo") {
        QCOMPARE(mkfifo(name.constData(), 0600), 0);
    } else if (kind == "zero") {
        QVERIFY(QFile::link("/dev/zero", path));
    } else if (kind == "socket") {
        const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        QVERIFY(size_t(name.size()) < sizeof address.sun_path);
        qstrcpy(address.sun_path, name.constData());
        QCOMPARE(bind(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address), 0);
        close(fd);
    } else if (kind == "folder") {
        QVERIFY(QDir().mkpath(path));
    } else if (kind == "link to folder") {
        QVERIFY(QDir().mkpath(folder + "/elsewhere"));
        QVERIFY(QFile::link(folder + "/elsewhere", path));
    } else {
        QCOMPARE(mkfifo(QFile::encodeName(folder + "/pipe").constData(), 0600), 0);
        QVERIFY(QFile::link(folder + "/pipe", path));
    }
    struct stat before {};
    QCOMPARE(lstat(name.constData(), &before), 0);
    const QStringList listing = entriesOf(folder);

    const int code = inChild(
        [&] {
            if (!kSanitized) // a sanitizer cannot run within a cap on its address space; the alarm still ends a child that reads on
                limitMemory(256 << 20);
            IniSettingsStore store(path);
            PlayerRecord start;
            loadstartplayer(start, store);
            if (describe(start) != describe(PlayerRecord{}))
                return 2; // something was read
            PlayerRecord r;
            if (loadplayer(r, store, 2))
                return 3;
            r.bank = 55;
            saveplayer(r, store);
            store.sync();
            return store.read("player2", "bank") == "55" ? 0 : 4; // the game plays on with what it holds
        },
        20);
    QCOMPARE(code, 0);
    struct stat after {};
    QCOMPARE(lstat(name.constData(), &after), 0);
    QCOMPARE(after.st_ino, before.st_ino);
    QCOMPARE(after.st_mode, before.st_mode);
    QCOMPARE(entriesOf(folder), listing);
}

// A symbolic link in the store's place is followed, as the old store did: to a file, which the
// save replaces while the link stays, or to a missing file, which the save creates.
void TestSettingsFile::linksAreFollowed_data()
{
    QTest::addColumn<QString>("target"); // relative to the folder
    QTest::addColumn<bool>("exists");
    QTest::newRow("a link to a file") << "real/kept.ini" << true;
    QTest::newRow("a link to a missing file") << "real/kept.ini" << false;
    QTest::newRow("a relative link to a missing file") << "real/kept.ini" << false;
}

void TestSettingsFile::linksAreFollowed()
{
    QFETCH(QString, target);
    QFETCH(bool, exists);
    const QString folder = freshFolder();
    const QString path = folder + "/velkaran.ini";
    QVERIFY(QDir().mkpath(folder + "/real"));
    if (exists)
        writeFile(folder + "/" + target, slotText(1) + slotText(3));
    const bool relative = QByteArray(QTest::currentDataTag()).contains("relative");
    QVERIFY(QFile::link(relative ? target : folder + "/" + target, path));
    {
        IniSettingsStore store;
        PlayerRecord r;
        loadplayer(r, store, 2);
        r.bank = 4321;
        saveplayer(r, store);
        store.sync();
    }
    QVERIFY(QFileInfo(path).isSymLink());
    QCOMPARE(QFileInfo(path).symLinkTarget(), QFileInfo(folder + "/" + target).absoluteFilePath());
    QCOMPARE(load(2).bank, 4321);
    QCOMPARE(describe(load(1)), describe(exists ? slotRecord(1) : vacantRecord()));
    QCOMPARE(entriesOf(folder + "/real"), QStringList{"kept.ini"});
}

// A save holds the file and its new text, no more, and takes time in step with the file: a
// 32 MB sparse store saves with room for little more than twice its size. Where even that is
// not there, the store stays whole.
void TestSettingsFile::largeFileSavesInTwiceItsSize_data()
{
    QTest::addColumn<bool>("slotFirst"); // player 2 before the sparse bytes; else the save adds it
    QTest::addColumn<double>("memory");  // the address space the save may add, in file sizes
    QTest::addColumn<bool>("saved");
    QTest::newRow("a sparse file without the slot") << false << 2.0 << true;
    QTest::newRow("a sparse file with the slot before its bytes") << true << 2.0 << true;
    QTest::newRow("a file larger than the memory left") << false << 0.5 << false;
}

void TestSettingsFile::largeFileSavesInTwiceItsSize()
{
    QFETCH(bool, slotFirst);
    QFETCH(double, memory);
    QFETCH(bool, saved);
    if (kSanitized)
        QSKIP("a sanitizer reserves terabytes of address space for its shadow memory and cannot run "
              "within a cap on it; junkStoreCostsLittleMoreThanItsSize measures the save's memory there");
    const qint64 sparse = 16 << 20;
    const QString folder = freshFolder();
    const QString path = folder + "/velkaran.ini";
    const QByteArray head = slotText(1) + (slotFirst ? slotText(2) : QByteArray());
    const QByteArray tail = slotText(3);
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(head);
        QVERIFY(f.resize(head.size() + sparse)); // a hole: no bytes on the disk
        QVERIFY(f.seek(head.size() + sparse));
        f.write(tail);
    }
    // a fresh process: a forked one would find the free memory this one holds
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(),
                {"--save-within", path, QString::number(qint64(memory * double(sparse)) + (4 << 20))});
    QVERIFY(child.waitForFinished(120000));
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.exitCode(), 0);
    QByteArray expected;
    if (saved && slotFirst) {
        expected = QByteArray(head).replace("bank=1002", "bank=4321") + QByteArray(sparse, '\0') + tail;
    } else {
        expected = head + QByteArray(sparse, '\0') + tail;
        if (saved)
            expected += "[player2]\nwinroll=0\nreelspeed=1\namountinvested=0\nwager=0\ntotal=0\nbank=4321\ngames=0\ncurrentplayer=\n";
    }
    const QByteArray after = readAll(path);
    QCOMPARE(after.size(), expected.size());
    QVERIFY(after == expected);
}

// A copy of the game killed (-9) at any moment of its saves leaves the store as one of its
// saves made it, never anything between.
void TestSettingsFile::killedSavesLeaveTheOldOrANewStore()
{
    const QString folder = freshFolder();
    const QString path = folder + "/velkaran.ini";
    QByteArray old;
    for (int k = 1; k <= 6; ++k)
        old += slotText(k);
    writeFile(path, old);
    QRandomGenerator gen(921);
    const int rounds = kSanitized ? 10 : 30; // a checking build forks and saves many times slower
    for (int round = 1; round <= rounds; ++round) {
        int saved[2];
        QCOMPARE(pipe(saved), 0);
        const pid_t pid = fork();
        QVERIFY(pid >= 0);
        if (pid == 0) {
            beChild(60);
            IniSettingsStore store(path);
            PlayerRecord r = slotRecord(2);
            for (int n = 1;; ++n) {
                r.bank = round * 1000000 + n; // each save of each round a bank of its own
                saveplayer(r, store);
                store.sync();
                if (n == 1 && write(saved[1], "s", 1) != 1)
                    _exit(1);
            }
        }
        close(saved[1]);
        char byte = 0;
        const bool first = read(saved[0], &byte, 1) == 1; // however slow the disk, one save is done
        close(saved[0]);
        usleep(useconds_t(gen.bounded(0, 30000))); // then some moment of the next ones
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        QVERIFY(first);
        const QByteArray now = readAll(path);
        const QString bank = IniFile(now).value("player2", "bank");
        QCOMPARE(bank.toInt() / 1000000, round);
        QCOMPARE(now, QByteArray(old).replace("bank=1002\n", "bank=" + bank.toUtf8() + "\n"));
    }
}

// Whatever one byte does to a slot's header (a bit flipped, the byte replaced, a byte put
// before it, the byte removed), every other slot reads its own values and nothing else, the
// damaged slot reads its own or none, and a save of the damaged slot or of the slot above it
// keeps every line of the others. Left out: damage that makes the header another slot's
// ("[player2]" for "[player3]") or a comment (";player3]", "#[player3]"), which no rule can
// tell from the real thing.
void TestSettingsFile::anyHeaderDamageStaysInItsSlot()
{
    auto namesAnotherSlot = [](const QByteArray &header, int k) {
        for (int j = 1; j <= 6; ++j) {
            const QByteArray name = "player" + QByteArray::number(j);
            const qsizetype at = header.indexOf(name);
            if (j != k && at >= 0 && !(at + name.size() < header.size() && std::isdigit(uchar(header.at(at + name.size())))))
                return true;
        }
        return false;
    };
    auto isComment = [](const QByteArray &header) {
        qsizetype b = 0;
        while (b < header.size() && uchar(header.at(b)) <= 0x20)
            ++b;
        return b < header.size() && (header.at(b) == ';' || header.at(b) == '#');
    };
    // each slot's section name and values, made once
    QStringList sections{QString()};
    QStringList keys;
    QList<QStringList> values{{}};
    for (int i = 0; i < 8; ++i)
        keys << QLatin1String(kPlayerKeys[i]);
    for (int j = 1; j <= 6; ++j) {
        sections << QStringLiteral("player%1").arg(j);
        values << QStringList();
        for (int i = 0; i < 8; ++i)
            values.last() << QString::fromUtf8(slotLine(j, i).mid(qstrlen(kPlayerKeys[i]) + 1).chopped(1));
    }
    int tried = 0;
    for (int k = 1; k <= 6; ++k) {
        const QByteArray header = slotHeader(k);
        QByteArrayList damaged;
        for (qsizetype at = 0; at < header.size(); ++at) {
            for (int bit = 0; bit < 8; ++bit) {
                QByteArray h = header;
                h[at] = char(h.at(at) ^ (1 << bit));
                damaged << h;
            }
            for (int b = 0; b < 256; ++b) {
                QByteArray h = header;
                h[at] = char(b);
                if (h != header)
                    damaged << h;
                damaged << QByteArray(header).insert(at, char(b));
            }
            damaged << QByteArray(header).remove(at, 1);
        }
        // a checking build runs many times slower: every seventh damage there (an odd step, so
        // that each kind of damage is among them)
        const qsizetype step = kSanitized ? 7 : 1;
        for (qsizetype n = 0; n < damaged.size(); n += step) {
            const QByteArray &h = damaged.at(n);
            if (namesAnotherSlot(h, k) || isComment(h))
                continue;
            ++tried;
            QByteArrayList pieces;
            for (int j = 1; j <= 6; ++j)
                pieces << (j == k ? h + slotLines(j) + "\n" : slotText(j));
            const IniFile ini(pieces.join());
            auto where = [&] { return QStringLiteral("slot %1's header damaged to %2").arg(k).arg(QString::fromLatin1(h.toPercentEncoding())); };
            for (int j = 1; j <= 6; ++j)
                for (int i = 0; i < 8; ++i) {
                    const QString v = ini.value(sections.at(j), keys.at(i));
                    const QString &own = values.at(j).at(i);
                    if (v != own && !(j == k && v.isNull()))
                        QFAIL(qPrintable(QStringLiteral("%1: player%2 %3 reads %4")
                                             .arg(where(), QString::number(j), QLatin1String(kPlayerKeys[i]), v)));
                }
            for (const int saved : {k, k == 1 ? 2 : k - 1}) {
                const QByteArray after = ini.withSection(sections.at(saved), {{"bank", "7"}, {"currentplayer", "z"}});
                qsizetype from = 0;
                for (int j = 1; j <= 6; ++j) {
                    if (j == saved)
                        continue;
                    const qsizetype at = after.indexOf(pieces.at(j - 1), from);
                    if (at < 0)
                        QFAIL(qPrintable(QStringLiteral("%1: a save of player%2 changed player%3")
                                             .arg(where(), QString::number(saved), QString::number(j))));
                    from = at + pieces.at(j - 1).size();
                }
            }
        }
    }
    QVERIFY(tried > (kSanitized ? 4000 : 30000));
}

// Two copies of the game on one store: a save writes only the keys this copy changed since it
// last read them, so an idle copy that exits after another keeps the other's coins. A record
// that did not change writes nothing and waits for no lock; where both changed a key, the later
// save wins.
void TestSettingsFile::saveWritesOnlyWhatThisCopyChanged_data()
{
    QTest::addColumn<QString>("change"); // what the later copy changes in its player 1 before its save
    QTest::addColumn<int>("bank");
    QTest::addColumn<int>("games");
    QTest::addColumn<QString>("name");
    QTest::newRow("nothing: the idle copy exits") << "" << 1061 << 1 << "p1";
    QTest::newRow("nothing, saved twice (the options window's OK)") << "twice" << 1061 << 1 << "p1";
    QTest::newRow("its games") << "games" << 1061 << 50 << "p1";
    QTest::newRow("its name") << "name" << 1061 << 1 << "later";
    QTest::newRow("its bank too: the later save wins") << "bank" << 7 << 1 << "p1";
    QTest::newRow("its bank, then back to what it read") << "bank and back" << 1061 << 1 << "p1";
}

void TestSettingsFile::saveWritesOnlyWhatThisCopyChanged()
{
    QFETCH(QString, change);
    QFETCH(int, bank);
    QFETCH(int, games);
    QFETCH(QString, name);
    const QString folder = freshFolder();
    const QString path = folder + "/velkaran.ini";
    writeFile(path, slotText(1) + slotText(2));
    FakeLockClock fake;
    IniSettingsStore later(path); // started first, exits last
    later.setLockClock(fake.clock());
    PlayerRecord mine;
    loadstartplayer(mine, later);
    {
        IniSettingsStore first(path); // takes 60 credits and exits
        PlayerRecord r;
        loadstartplayer(r, first);
        r.bank += 60;
        saveplayer(r, first);
        first.sync();
    }
    const QByteArray before = readAll(path);
    writeFile(path + ".lock", junk(300, 9)); // a lock nobody releases: a save that takes it waits 500 ms
    if (change == "games")
        mine.games = 50;
    else if (change == "name")
        mine.currentplayer = QStringLiteral("later");
    else if (change.startsWith("bank"))
        mine.bank = 7;
    saveplayer(mine, later);
    if (change == "bank and back") {
        mine.bank = 1001;
        saveplayer(mine, later);
    }
    later.sync();
    if (change == "twice") {
        saveplayer(mine, later);
        later.sync();
    }
    const bool changed = change == "games" || change == "name" || change == "bank";
    QCOMPARE(fake.now, qint64(changed ? 500 : 0)); // no lock is taken for an unchanged record
    if (!changed)
        QCOMPARE(readAll(path), before); // nothing written
    const PlayerRecord back = load(1);
    QCOMPARE(back.bank, bank);
    QCOMPARE(back.games, games);
    QCOMPARE(back.currentplayer, name);
    QCOMPARE(describe(load(2)), describe(slotRecord(2)));
}

// Once the lock of a live copy has been seen, the save waits the live copy's wait to its end,
// even while the lock passes from one copy to the next (the next copy's lock file is empty for a
// moment, and an empty lock is nobody's).
void TestSettingsFile::lockHandedOnIsStillWaitedFor_data()
{
    QTest::addColumn<int>("handedAt");  // the first copy saves and lets go; the next one makes its lock file
    QTest::addColumn<int>("writtenAt"); // the next copy writes its lock file
    QTest::addColumn<int>("releasedAt"); // the next copy saves and lets go
    QTest::newRow("handed on after 1 s, held 2 s") << 1000 << 1040 << 3000;
    QTest::newRow("handed on after 400 ms, empty for 300 ms") << 400 << 700 << 900;
    QTest::newRow("handed on late, released just before the 10 s are up") << 8000 << 8020 << 9980;
}

void TestSettingsFile::lockHandedOnIsStillWaitedFor()
{
    QFETCH(int, handedAt);
    QFETCH(int, writtenAt);
    QFETCH(int, releasedAt);
    const QString folder = freshFolder();
    const QString path = folder + "/velkaran.ini";
    writeFile(path, slotText(1) + slotText(2));
    // this very process stands for the other copies: alive, this program, this machine
    const QByteArray live = lockOf(QCoreApplication::applicationPid(), thisProgram(), QSysInfo::machineHostName());
    writeFile(path + ".lock", live);
    FakeLockClock fake;
    fake.meanwhile = [&] {
        if (fake.now == handedAt) {
            writeFile(path, QByteArray(readAll(path)).replace("bank=1001", "bank=4444"));
            writeFile(path + ".lock", QByteArray());
        }
        if (fake.now == writtenAt)
            writeFile(path + ".lock", live);
        if (fake.now == releasedAt) {
            writeFile(path, QByteArray(readAll(path)).replace("games=1\n", "games=77\n"));
            QFile::remove(path + ".lock");
        }
    };
    {
        IniSettingsStore store(path);
        saveBankOfPlayer2(store, fake);
    }
    QCOMPARE(fake.now, qint64(releasedAt));
    QCOMPARE(load(2).bank, 4321);
    QCOMPARE(load(1).bank, 4444); // both other copies' saves stay
    QCOMPARE(load(1).games, 77);
}

// The lock is named after the file a save writes, links followed: copies that reach one store
// through different links (or the file itself) wait for each other.
void TestSettingsFile::twoLinksToOneStoreTakeOneLock_data()
{
    QTest::addColumn<QString>("link"); // what velkaran.ini is
    QTest::addColumn<bool>("exists");
    QTest::newRow("a link to the file") << "absolute" << true;
    QTest::newRow("a relative link to the file") << "relative" << true;
    QTest::newRow("a link to a link to the file") << "chain" << true;
    QTest::newRow("a link through a linked folder") << "folder" << true;
    QTest::newRow("a link to a missing file") << "absolute" << false;
}

void TestSettingsFile::twoLinksToOneStoreTakeOneLock()
{
    QFETCH(QString, link);
    QFETCH(bool, exists);
    const QString folder = freshFolder();
    const QString path = folder + "/velkaran.ini";
    QVERIFY(QDir().mkpath(folder + "/real"));
    const QString real = QFileInfo(folder + "/real").canonicalFilePath() + "/kept.ini";
    if (exists)
        writeFile(real, slotText(1) + slotText(2));
    if (link == "absolute") {
        QVERIFY(QFile::link(folder + "/real/kept.ini", path));
    } else if (link == "relative") {
        QVERIFY(QFile::link("real/kept.ini", path));
    } else if (link == "chain") {
        QVERIFY(QFile::link(folder + "/real/kept.ini", folder + "/other.ini"));
        QVERIFY(QFile::link("other.ini", path));
    } else {
        QVERIFY(QFile::link(folder + "/real", folder + "/alias"));
        QVERIFY(QFile::link(folder + "/alias/kept.ini", path));
    }
    // another copy that reaches the file itself is saving: its lock is the file's
    writeFile(real + ".lock", lockOf(QCoreApplication::applicationPid(), thisProgram(), QSysInfo::machineHostName()));
    FakeLockClock fake;
    fake.meanwhile = [&] {
        if (fake.now == 1200) {
            writeFile(real, QByteArray(readAll(real)).replace("bank=1001", "bank=4444") + (exists ? "" : "[player1]\nbank=4444\n"));
            QFile::remove(real + ".lock");
        }
    };
    {
        IniSettingsStore store;
        QCOMPARE(store.fileName(), path);
        saveBankOfPlayer2(store, fake);
    }
    QCOMPARE(fake.now, qint64(1200));
    QVERIFY(QFileInfo(path).isSymLink());
    QCOMPARE(IniFile(readAll(real)).value("player2", "bank"), QStringLiteral("4321"));
    QCOMPARE(IniFile(readAll(real)).value("player1", "bank"), QStringLiteral("4444")); // the other copy's save stays
    QCOMPARE(entriesOf(folder + "/real"), QStringList{"kept.ini"});
}

// The configuration folder comes from absolute paths only: a relative XDG_CONFIG_HOME is ignored
// (then ~/.config), and so is a relative HOME (then the account's home from the password database),
// so that the store does not depend on the folder the game was started from.
void TestSettingsFile::relativeFoldersAreIgnored_data()
{
    QTest::addColumn<QByteArray>("config"); // XDG_CONFIG_HOME; null: not set
    QTest::addColumn<QByteArray>("home");   // HOME; "ABSOLUTE": a folder of the test's
    QTest::addColumn<QString>("where");     // "home": HOME/.config; "account": the password database's home
    QTest::newRow("a relative XDG_CONFIG_HOME") << QByteArray("config") << QByteArray("ABSOLUTE") << "home";
    QTest::newRow("XDG_CONFIG_HOME ./config") << QByteArray("./config") << QByteArray("ABSOLUTE") << "home";
    QTest::newRow("XDG_CONFIG_HOME ~/.config (no shell made it absolute)") << QByteArray("~/.config") << QByteArray("ABSOLUTE") << "home";
    QTest::newRow("a relative HOME") << QByteArray() << QByteArray("somewhere") << "account";
    QTest::newRow("HOME .") << QByteArray() << QByteArray(".") << "account";
    QTest::newRow("both relative") << QByteArray("config") << QByteArray("somewhere") << "account";
}

void TestSettingsFile::relativeFoldersAreIgnored()
{
    QFETCH(QByteArray, config);
    QFETCH(QByteArray, home);
    QFETCH(QString, where);
    const QString absolute = m_root.filePath("home");
    if (home == "ABSOLUTE")
        home = QFile::encodeName(absolute);
    const QByteArray savedHome = qgetenv("HOME");
    const QByteArray savedConfig = qgetenv("XDG_CONFIG_HOME");
    if (config.isNull())
        qunsetenv("XDG_CONFIG_HOME");
    else
        qputenv("XDG_CONFIG_HOME", config);
    qputenv("HOME", home);
    const QString name = IniSettingsStore().fileName();
    qputenv("HOME", savedHome);
    qputenv("XDG_CONFIG_HOME", savedConfig);
    if (where == "home") {
        QCOMPARE(name, absolute + "/.config/velkaran.ini");
    } else {
        const passwd *pw = getpwuid(getuid());
        QVERIFY(pw && pw->pw_dir);
        const QString account = QDir::cleanPath(QFile::decodeName(pw->pw_dir));
        QCOMPARE(name, account == "/" || account.isEmpty() ? QString() : account + "/.config/velkaran.ini");
    }
}

// A power cut leaves a run of NUL bytes where a file written without a sync had text. Wherever
// such a run lies across a line end (up to 3 bytes before it, up to 8 after, so that a
// header keeps at least its ']'), no slot reads another slot's value, a slot reads its own
// values or none (a line cut short by the run: the part that is left), and a save of any slot
// keeps every byte of the others.
void TestSettingsFile::nulRunsAcrossLineEndsStayInTheirSlot()
{
    QByteArray file;
    QList<qsizetype> slotStart; // where each slot's text starts, and the file's end
    for (int k = 1; k <= 6; ++k) {
        slotStart << file.size();
        file += slotText(k);
    }
    slotStart << file.size();
    int tried = 0;
    for (qsizetype eol = file.indexOf('\n'); eol >= 0; eol = file.indexOf('\n', eol + 1)) {
        for (int before = 0; before <= 3; ++before) {
            for (int after = 1; after <= 8; ++after) {
                if (kSanitized && (before + after) % 2 == 1)
                    continue; // a checking build runs many times slower: half the runs there, at every line end
                const qsizetype from = std::max<qsizetype>(0, eol - before);
                const qsizetype to = std::min(file.size(), eol + after);
                QByteArray damaged = file;
                for (qsizetype i = from; i < to; ++i)
                    damaged[i] = '\0';
                ++tried;
                const QString where = QStringLiteral("NULs over bytes %1 to %2").arg(from).arg(to - 1);
                // the line the run cuts short, if any
                const qsizetype cutStart = file.lastIndexOf('\n', from - 1) + 1;
                const bool cut = from > cutStart;
                const IniFile ini(damaged);
                for (int k = 1; k <= 6; ++k) {
                    const bool touched = from < slotStart.at(k) && to > slotStart.at(k - 1);
                    for (int i = 0; i < 8; ++i) {
                        const QString v = ini.value(QStringLiteral("player%1").arg(k), kPlayerKeys[i]);
                        const QByteArray line = slotLine(k, i);
                        const QString own = QString::fromUtf8(line.mid(qstrlen(kPlayerKeys[i]) + 1).chopped(1));
                        const qsizetype at = file.indexOf(line, slotStart.at(k - 1));
                        const bool thisLineCut = cut && at == cutStart;
                        if (v == own || (touched && v.isNull()) || (thisLineCut && own.startsWith(v)))
                            continue;
                        QFAIL(qPrintable(QStringLiteral("%1: player%2 %3 reads %4").arg(where, QString::number(k), kPlayerKeys[i], v)));
                    }
                }
                for (int saved = 1; saved <= 6; ++saved) {
                    const QByteArray out = ini.withSection(QStringLiteral("player%1").arg(saved), {{"bank", "7"}, {"currentplayer", "z"}});
                    qsizetype pos = 0;
                    for (int k = 1; k <= 6; ++k) {
                        if (k == saved)
                            continue;
                        const QByteArray piece = damaged.mid(slotStart.at(k - 1), slotStart.at(k) - slotStart.at(k - 1));
                        const qsizetype found = out.indexOf(piece, pos);
                        if (found < 0)
                            QFAIL(qPrintable(QStringLiteral("%1: a save of player%2 changed player%3").arg(where, QString::number(saved), QString::number(k))));
                        pos = found + piece.size();
                    }
                }
            }
        }
    }
    QVERIFY(tried > (kSanitized ? 750 : 1500));
}

// A store full of junk costs about three times its size at most, whatever the junk: a slot of a
// million distinct keys (the store indexes only the keys the game asks for), a name of 10 MB of
// commas (a list value's pieces are joined as they are read). A fresh process loads player 2,
// changes the bank and saves; its peak resident memory, from just before the load, is measured
// against the file's size. The save keeps every byte of the junk.
void TestSettingsFile::junkStoreCostsLittleMoreThanItsSize_data()
{
    QTest::addColumn<QString>("junk");
    QTest::newRow(kSanitized ? "250,000 distinct keys in the slot" : "a million distinct keys in the slot") << "keys";
    QTest::newRow(kSanitized ? "a name of 2.5 MB of commas" : "a name of 10 MB of commas") << "commas";
}

void TestSettingsFile::junkStoreCostsLittleMoreThanItsSize()
{
    QFETCH(QString, junk);
    // a checking build runs each step many times slower: a quarter of the sizes keeps it within
    // the test's time, and the ratio is checked all the same (with the eighth that the checker's
    // shadow adds to what the heap holds)
    const int scale = kSanitized ? 4 : 1;
    QByteArray slot2 = slotHeader(2) + slotLines(2, 0, 6);
    if (junk == "keys") {
        slot2 += slotLine(2, 7);
        const int keys = 1000000 / scale;
        slot2.reserve(slot2.size() + 14 * keys);
        for (int i = 0; i < keys; ++i)
            slot2 += "junk" + QByteArray::number(i).rightJustified(7, '0') + "=x\n";
    } else {
        slot2 += "currentplayer=" + QByteArray(10 * 1024 * 1024 / scale, ',') + '\n';
    }
    const QByteArray file = slotText(1) + slot2 + '\n' + slotText(3);
    const QString folder = freshFolder();
    const QString path = folder + "/velkaran.ini";
    writeFile(path, file);
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // freed memory goes back at once, as without the checker
    env.insert("ASAN_OPTIONS", env.value("ASAN_OPTIONS") + ":quarantine_size_mb=0");
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(), {"--save-peak", path});
    QVERIFY(child.waitForFinished(100000));
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.exitCode(), 0);
    const qint64 peak = child.readAllStandardOutput().trimmed().toLongLong();
    const double ratio = double(peak) / double(file.size());
    qInfo("%s: peak %lld KB for a file of %lld KB (%.2f times)", qPrintable(junk), peak >> 10, qint64(file.size()) >> 10, ratio);
    // beyond the bytes, a fixed allowance for what any save costs (the lock, the temporary file)
    const double times = kSanitized ? 3.0 * 9 / 8 : 3.0;
    const qint64 allowance = kSanitized ? 3 << 20 : 2 << 20;
    QVERIFY2(peak <= qint64(times * double(file.size())) + allowance, qPrintable(QStringLiteral("%1 times the file").arg(ratio)));
    const QByteArray after = readAll(path);
    QVERIFY(after == QByteArray(file).replace("bank=1002\n", "bank=4321\n"));
}

// The program's other use (largeFileSavesInTwiceItsSize): "--save-within FILE BYTES" saves
// player 2 with bank=4321 into FILE with BYTES of address space beyond what it holds at the start.
int saveWithin(const QString &path, qint64 bytes)
{
    limitMemory(bytes);
    IniSettingsStore store(path);
    PlayerRecord r;
    loadplayer(r, store, 2);
    r.bank = 4321;
    saveplayer(r, store);
    store.sync();
    return 0;
}

// A figure of this process's /proc/self/status, in bytes.
qint64 statusBytes(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (status.open(QIODevice::ReadOnly))
        for (const QByteArray &line : status.readAll().split('\n'))
            if (line.startsWith(field))
                return line.mid(qstrlen(field)).trimmed().split(' ').value(0).toLongLong() * 1024;
    return -1;
}

// The program's third use (junkStoreCostsLittleMoreThanItsSize): "--save-peak FILE" saves player 2
// with bank=4321 into FILE and prints how far its resident memory rose above what it held before.
int savePeak(const QString &path)
{
    IniSettingsStore store(path);
    {
        QFile clear(QStringLiteral("/proc/self/clear_refs"));
        if (!clear.open(QIODevice::WriteOnly) || clear.write("5") != 1)
            return 2; // the peak cannot be set back to what the process holds now
    }
    const qint64 before = statusBytes("VmRSS:");
    PlayerRecord r;
    loadplayer(r, store, 2);
    r.bank = 4321;
    saveplayer(r, store);
    store.sync();
    const qint64 peak = statusBytes("VmHWM:");
    if (before < 0 || peak < 0)
        return 3;
    printf("%lld\n", peak - before);
    return 0;
}

int main(int argc, char *argv[])
{
    if (argc == 3 && qstrcmp(argv[1], "--save-peak") == 0) {
        QCoreApplication app(argc, argv);
        return savePeak(QString::fromLocal8Bit(argv[2]));
    }
    if (argc == 4 && qstrcmp(argv[1], "--save-within") == 0) {
        QCoreApplication app(argc, argv);
        return saveWithin(QString::fromLocal8Bit(argv[2]), QByteArray(argv[3]).toLongLong());
    }
    QApplication app(argc, argv);
    TestSettingsFile test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_settingsfile.moc"
