#include "platform/inisettingsstore.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSaveFile>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>

#include <pwd.h>
#include <unistd.h>

namespace {

// The whole file; false when it is there but cannot be read (a folder in its place, no
// permission): such a store is never written over.
bool readWhole(const QString &path, QByteArray &data)
{
    data.clear();
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink())
        return true; // no file yet: an empty store
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    data = f.readAll();
    return f.error() == QFileDevice::NoError;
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

IniSettingsStore::IniSettingsStore() : m_fileName(defaultFileName()) {}
IniSettingsStore::IniSettingsStore(const QString &fileName) : m_fileName(fileName) {}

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
    if (!m_fileName.isEmpty() && readWhole(m_fileName, data))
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
    // Another copy of the game holds the lock only while it saves. A lock that stays (another
    // program's, junk, or one left behind) costs at most m_lockWait; then the save goes ahead:
    // the new file replaces the old one in one step either way.
    QLockFile lock(m_fileName + QLatin1String(".lock"));
    QElapsedTimer waited;
    waited.start();
    while (!lock.tryLock(0) && lock.error() == QLockFile::LockFailedError && waited.elapsed() < m_lockWait)
        QThread::msleep(20);

    // the file as it is now: what another copy saved meanwhile stays
    QByteArray data;
    if (!readWhole(m_fileName, data))
        return; // what cannot be read is never written over
    const QByteArray before = data;
    for (const Pending &p : std::as_const(m_pending))
        data = IniFile(data).withSection(p.section, p.values);
    if (data != before || !QFileInfo::exists(m_fileName)) {
        QSaveFile out(m_fileName);
        if (!out.open(QIODevice::WriteOnly) || out.write(data) != data.size() || !out.commit())
            return; // a full disk or a read-only folder: the old file stays whole
    }
    m_file = IniFile(); // the old file's lines go before the new file's are made
    m_file = IniFile(data);
    m_loaded = true;
    m_pending.clear();
}
