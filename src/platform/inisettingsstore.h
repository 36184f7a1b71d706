#pragma once
// The player store on disk: velkaran.ini in the user's configuration folder, sections
// "player1".."player6". Nothing is read or written before the first read or write: making the
// store touches no file. Writes reach the disk at sync(), or by themselves as soon as the
// program next waits for events (the options window saves without a sync of its own). A save
// writes only the keys this copy changed since it last read them (or last wrote them): it reads
// the file again, puts in its own changed values and leaves every other value as it finds it, so
// that two copies of the game on one store keep each other's changes; where both changed one
// key, the later save wins. A record that did not change writes nothing and waits for no lock.
// A save replaces the file whole or leaves it byte for byte (a full disk, a read-only folder);
// what it could not write waits in memory for the next save. Only a regular file is the store:
// anything else in its place (a FIFO, a device, a folder) reads as empty and is never written
// over, and a store that could not be read at start-up is not written in that run at all.
#include "platform/inifile.h"
#include "platform/services.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QPair>
#include <QString>

#include <functional>

class IniSettingsStore : public SettingsStore {
public:
    // $XDG_CONFIG_HOME/velkaran.ini, else ~/.config/velkaran.ini (relative paths in either are ignored)
    IniSettingsStore();
    explicit IniSettingsStore(const QString &fileName);
    ~IniSettingsStore() override;
    QString read(const QString &section, const QString &key) override;
    bool write(const QString &section, const QString &key, const QString &value) override;
    void sync() override;
    QString fileName() const { return m_fileName; } // empty: no home folder, the store lives in memory
    // The clock a save waits for the lock on: milliseconds now, and a pause. A test hands in
    // its own, so that no real time passes.
    struct LockClock {
        std::function<qint64()> now;
        std::function<void(int ms)> pause;
    };
    void setLockClock(LockClock clock) { m_lockClock = std::move(clock); }

    static QString defaultFileName();

private:
    struct Pending {
        QString section;
        QList<QPair<QString, QString>> values;
    };
    QString m_fileName;
    bool m_loaded = false;
    bool m_started = false;      // the file has been read once
    bool m_unreadable = false;   // it could not be read then: nothing is written in this run
    IniFile m_file;              // the file as last read
    QList<Pending> m_pending;    // written, not yet on disk: these win over the file
    // what this copy last read or wrote for each key it wrote: a save writes only what differs
    QHash<QPair<QString, QString>, QString> m_base;
    LockClock m_lockClock;
    bool m_flushAsked = false;
    QObject m_flusher; // carries the flush asked for by a write; gone with the store

    void load();
};
