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

#include <algorithm>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <new>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

enum class Found { Nothing, Bytes, Unreadable };

// The file a save writes: links followed as QSaveFile follows them, in a folder named by its
// canonical path. Copies of the game that reach one store by different links take one lock.
QString fileWritten(const QString &path)
{
    QFileInfo file(path);
    for (int depth = 0; depth < 128 && file.isSymLink(); ++depth)
        file.setFile(file.symLinkTarget());
    const QString folder = QFileInfo(file.absolutePath()).canonicalFilePath();
    return folder.isEmpty() ? file.absoluteFilePath() : folder + QLatin1Char('/') + file.fileName();
}

// Whether a missing store is one a save makes: the folders it needs are there or can be made. A
// link into a folder that is not there (a share not yet mounted), or a folder on the way that is
// a link to nothing, is no empty store: what appears there later was never read.
bool canBeMade(const QString &path)
{
    if (QFileInfo(path).isSymLink())
        return QFileInfo(QFileInfo(fileWritten(path)).absolutePath()).isDir();
    for (QFileInfo folder(QFileInfo(path).absolutePath());; folder.setFile(folder.absolutePath())) {
        if (folder.isSymLink())
            return folder.isDir();
        if (folder.exists() || folder.isRoot())
            return true;
    }
}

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
        return errno == ENOENT && canBeMade(path) ? Found::Nothing : Found::Unreadable;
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
// The text is handed out in pieces (the old file's own bytes where they stay) and gathered into
// writes of 64 KB, so that a save holds the old file and no copy of the new one.
bool replaceStore(const QString &path, const IniFile &file, const QList<QPair<QString, IniFile::Values>> &sections)
{
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    constexpr qsizetype kChunk = 64 * 1024;
    QByteArray chunk;
    chunk.reserve(kChunk);
    auto writeChunk = [&] {
        const bool ok = out.write(chunk) == chunk.size();
        chunk.clear();
        return ok;
    };
    const bool written = file.write(sections, [&](QByteArrayView piece) {
        if (chunk.size() + piece.size() > kChunk && !writeChunk())
            return false;
        if (piece.size() >= kChunk)
            return out.write(piece.data(), piece.size()) == piece.size();
        chunk.append(piece);
        return true;
    });
    return written && writeChunk() && ::fsync(out.handle()) == 0 && out.commit();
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
    // the per-user config folder, from absolute paths only (the base-directory rules ignore a
    // relative one, which would make a new store in every folder the game is started from):
    // $XDG_CONFIG_HOME, else $HOME/.config; with no home in the environment (or "/", or a
    // relative one) the account's home from the password database
    // (the toolkit reads the environment: the program itself reads none)
    QString folder = QDir::cleanPath(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
    if (!QDir::isAbsolutePath(folder)) {
        const QString home = QDir::homePath();
        folder = QDir::isAbsolutePath(home) ? QDir::cleanPath(home + QLatin1String("/.config")) : QString();
    }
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
    const Found found = m_fileName.isEmpty() ? Found::Nothing : readStore(m_fileName, data);
    if (!m_started)
        m_unreadable = found == Found::Unreadable;
    m_started = true;
    if (found == Found::Bytes)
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
    const QString value = m_file.value(section, key); // missing: empty text
    m_base.insert({section, key}, value);
    return value;
}

bool IniSettingsStore::write(const QString &section, const QString &key, const QString &value)
{
    // kept in memory until sync() or the next wait for events; a store that cannot be written
    // keeps it for this run
    if (!m_flushAsked && !m_fileName.isEmpty()) {
        m_flushAsked = true;
        QTimer::singleShot(0, &m_flusher, [this] { sync(); });
    }
    if (!m_base.contains({section, key})) { // a key this copy never read: as the file stood when it was read
        load();
        m_base.insert({section, key}, m_file.value(section, key));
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
    if (m_pending.isEmpty() || m_fileName.isEmpty() || m_unreadable)
        return;
    // what this copy changed since it last read or wrote it; a key the file lacked is a change
    QList<QPair<QString, IniFile::Values>> changes;
    for (const Pending &p : std::as_const(m_pending)) {
        IniFile::Values changed;
        for (const auto &[key, value] : p.values) {
            const QString base = m_base.value({p.section, key});
            if (base.isNull() || base != value)
                changed.append({key, value});
        }
        if (!changed.isEmpty())
            changes.append({p.section, changed});
    }
    if (changes.isEmpty()) {
        m_pending.clear(); // nothing to write: no lock, no file touched
        return;
    }
    if (!QDir().mkpath(QFileInfo(m_fileName).absolutePath()))
        return;
    // with the lock, or beside a lock that stays (the new file replaces the old one in one step
    // either way); named after the file written, so that every way to one store takes one lock
    const QString target = fileWritten(m_fileName);
    QLockFile lock(target + QLatin1String(".lock"));
    const qint64 start = m_lockClock.now();
    int patience = 0;
    while (!lock.tryLock(0) && lock.error() == QLockFile::LockFailedError) {
        // once a live copy has been seen, its wait holds until the lock is ours: between one
        // copy's release and the next one's lock file being written, the lock is nobody's
        patience = std::max(patience, lockPatience(lock));
        if (m_lockClock.now() - start >= patience)
            break;
        m_lockClock.pause(20);
    }

    // The file as it is now: what another copy saved meanwhile stays. The copy read before goes
    // first, so that a save holds the file and no more; the next read reads the file again.
    m_file = IniFile();
    m_loaded = false;
    QByteArray data;
    const Found found = readStore(target, data);
    if (found == Found::Unreadable)
        return; // what cannot be read is never written over
    try {
        if (!replaceStore(target, IniFile(data), changes))
            return; // a full disk, a read-only folder: the old file stays whole, the values wait here
    } catch (const std::bad_alloc &) {
        return; // no memory for the new text: the old file stays
    }
    for (const auto &[section, values] : std::as_const(changes))
        for (const auto &[key, value] : values)
            m_base.insert({section, key}, value);
    m_pending.clear();
}
