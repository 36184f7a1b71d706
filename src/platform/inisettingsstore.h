#pragma once
// The player store on disk: velkaran.ini in the user's configuration folder, sections
// "player1".."player6". Nothing is read or written before the first read or write: making the
// store touches no file. Writes reach the disk at sync(), or by themselves as soon as the
// program next waits for events (the options window saves without a sync of its own).
#include "platform/inifile.h"
#include "platform/services.h"

#include <QList>
#include <QObject>
#include <QPair>
#include <QString>

class IniSettingsStore : public SettingsStore {
public:
    IniSettingsStore(); // $XDG_CONFIG_HOME/velkaran.ini, else ~/.config/velkaran.ini
    explicit IniSettingsStore(const QString &fileName);
    ~IniSettingsStore() override;
    QString read(const QString &section, const QString &key) override;
    bool write(const QString &section, const QString &key, const QString &value) override;
    void sync() override;
    QString fileName() const { return m_fileName; } // empty: no home folder, the store lives in memory
    // How long a save waits for a lock that another program holds before it saves without it.
    void setLockWait(int ms) { m_lockWait = ms; }

    static QString defaultFileName();

private:
    struct Pending {
        QString section;
        QList<QPair<QString, QString>> values;
    };
    QString m_fileName;
    bool m_loaded = false;
    IniFile m_file;              // the file as last read or written
    QList<Pending> m_pending;    // written, not yet on disk: these win over the file
    int m_lockWait = 500; // a save of the other copy takes milliseconds
    bool m_flushAsked = false;
    QObject m_flusher; // carries the flush asked for by a write; gone with the store

    void load();
};
