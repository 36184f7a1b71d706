#include "platform/inisettingsstore.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSaveFile>
#include <QStandardPaths>
#include <QSysInfo>
#include <QThread>
#include <QTimer>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <new>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

enum class Found { Nothing, Bytes, Unreadable };

// The store's bytes. Only a regular file (or a symbolic link to one) is read; a missing file,
// a link to one included, is an empty store that a save creates. Anything else (a FIFO, a
// device such as /dev/zero, a socket, a folder), a file that cannot be read and one too large
// for the memory left are unreadable, and such a store is never written over. The file is
// opened without waiting and looked at before a byte is read, which the toolkit cannot do: a
// FIFO cannot hold the game up and /dev/zero cannot fill its memory. The bytes go into an
// array of the file's size (readAll() would take the next power of two).
Found readStore(const QString &path, QByteArray &data)
{
    data.clear();
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return errno == ENOENT ? Found::Nothing : Found::Unreadable;
    struct stat st {};
    QFile f;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)
        || !f.open(fd, QIODevice::ReadOnly | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return Found::Unreadable;
    }
    try {
        data = QByteArray(qsizetype(st.st_size), Qt::Uninitialized);
    } catch (const std::bad_alloc &) {
        return Found::Unreadable;
    }
    if (f.read(data.data(), data.size()) != data.size() || !f.atEnd()) {
        data.clear();
        return Found::Unreadable;
    }
    return Found::Bytes;
}

// The new text in the store's place in one step, or nothing: it goes to a temporary file
// without a write buffer (a write that fails says so at once, and commit() has no buffer left
// to flush and fail without a word), is synced, and only then renamed over the store. On any
// failure the temporary file goes and the store stays byte for byte.
bool replaceStore(const QString &path, const QByteArray &data)
{
    QSaveFile out(path);
    return out.open(QIODevice::WriteOnly | QIODevice::Unbuffered) && out.write(data) == data.size()
        && ::fsync(out.handle()) == 0 && out.commit();
}

// How long a save waits for the lock that `lock` failed to take. Another copy of this game holds
// it only while it saves, milliseconds: while that copy is alive on this machine the save
// waits for it, up to 10 s, so that the two saves follow each other. Any other lock (another
// program's, junk, another machine's) costs at most 500 ms, as one that nobody will release.
// A lock left by a copy that is gone the toolkit has taken over already.
int lockPatience(const QLockFile &lock)
{
    qint64 pid = 0;
    QString host;
    QString program;
    const bool liveCopy = lock.getLockInfo(&pid, &host, &program) && pid > 0
        && host == QSysInfo::machineHostName()
        && program == QFileInfo(QCoreApplication::applicationFilePath()).fileName()
        && (::kill(pid_t(pid), 0) == 0 || errno == EPERM);
    return liveCopy ? 10000 : 500;
}

} // namespace

QString IniSettingsStore::defaultFileName()
{
    // the toolkit's per-user config folder; with no home in the environment it would be
    // "/.config", at the root of the file system: then the account's home from the password database
    QString folder = QDir::cleanPath(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
    if (folder.isEmpty() || folder == QLatin1String("/.config")) {
        const passwd *pw = getpwuid(getuid());
        const QString account = pw && pw->pw_dir ? QDir::cleanPath(QFile::decodeName(pw->pw_dir)) : QString();
        folder = !account.isEmpty() && account != QLatin1String("/") ? account + QLatin1String("/.config") : QString();
    }
    if (folder.isEmpty())
        return QString(); // nowhere to keep it but in memory: never at the root of the file system
    return folder + QLatin1String("/velkaran.ini");
}

IniSettingsStore::IniSettingsStore() : IniSettingsStore(defaultFileName()) {}

IniSettingsStore::IniSettingsStore(const QString &fileName)
    : m_fileName(fileName),
      m_lockClock{[] { return QDeadlineTimer::current().deadline(); }, [](int ms) { QThread::msleep(ms); }}
{
}

IniSettingsStore::~IniSettingsStore()
{
    if (!m_pending.isEmpty())
        sync();
}

void IniSettingsStore::load()
{
    if (m_loaded)
        return;
    m_loaded = true;
    QByteArray data;
    if (!m_fileName.isEmpty() && readStore(m_fileName, data) == Found::Bytes)
        m_file = IniFile(data);
}

QString IniSettingsStore::read(const QString &section, const QString &key)
{
    for (const Pending &p : std::as_const(m_pending)) {
        if (p.section != section)
            continue;
        for (const auto &kv : p.values)
            if (kv.first == key)
                return kv.second;
    }
    load();
    return m_file.value(section, key); // missing: empty text
}

bool IniSettingsStore::write(const QString &section, const QString &key, const QString &value)
{
    // kept in memory until sync() or the next wait for events; a store that cannot be written
    // keeps it for this run
    if (!m_flushAsked && !m_fileName.isEmpty()) {
        m_flushAsked = true;
        QTimer::singleShot(0, &m_flusher, [this] { sync(); });
    }
    Pending *p = nullptr;
    for (Pending &q : m_pending)
        if (q.section == section)
            p = &q;
    if (!p) {
        m_pending.append(Pending{section, {}});
        p = &m_pending.last();
    }
    for (auto &kv : p->values)
        if (kv.first == key) {
            kv.second = value;
            return !m_fileName.isEmpty();
        }
    p->values.append({key, value});
    return !m_fileName.isEmpty();
}

void IniSettingsStore::sync()
{
    m_flushAsked = false;
    if (m_pending.isEmpty() || m_fileName.isEmpty())
        return;
    if (!QDir().mkpath(QFileInfo(m_fileName).absolutePath()))
        return;
    // with the lock, or beside a lock that stays (the new file replaces the old one in one step
    // either way)
    QLockFile lock(m_fileName + QLatin1String(".lock"));
    const qint64 start = m_lockClock.now();
    while (!lock.tryLock(0) && lock.error() == QLockFile::LockFailedError && m_lockClock.now() - start < lockPatience(lock))
        m_lockClock.pause(20);

    // The file as it is now: what another copy saved meanwhile stays. The copy read before goes
    // first, so that a save holds the file and its new text, no more; should the save fail, the
    // next read reads the file again.
    m_file = IniFile();
    m_loaded = false;
    QByteArray data;
    const Found found = readStore(m_fileName, data);
    if (found == Found::Unreadable)
        return; // what cannot be read is never written over
    bool changed = found == Found::Nothing;
    try {
        for (const Pending &p : std::as_const(m_pending)) {
            QByteArray next = IniFile(data).withSection(p.section, p.values);
            changed = changed || next != data;
            data = std::move(next);
        }
    } catch (const std::bad_alloc &) {
        return; // no memory for the new text: the old file stays
    }
    if (changed && !replaceStore(m_fileName, data))
        return; // a full disk, a read-only folder: the old file stays whole, the values wait here
    m_file = IniFile(data);
    m_loaded = true;
    m_pending.clear();
}
