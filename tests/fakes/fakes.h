#pragma once
// Fakes of the game's seams, and a test rig that builds the main window with them.
#include "platform/services.h"
#include "program/quolvane.h"

#include <QEvent>
#include <QList>
#include <QMap>
#include <QPair>
#include <QString>
#include <functional>
#include <memory>

// Pauses and "let events run" return at once; both are recorded. A test may hook doEvents
// to inject the clicks or ticks that would be waiting at that point.
class FakePacing : public Pacing {
public:
    void pause(int ms) override { pauses.append(ms); if (onPause) onPause(ms); }
    void doEvents() override { ++events; if (onDoEvents) onDoEvents(); }
    QList<int> pauses;
    int events = 0;
    std::function<void(int)> onPause;
    std::function<void()> onDoEvents;
};

// Hands out scripted draws; records every range asked. With the script used up it
// returns `fallback` (clamped into 1..n).
class FakeDraws : public Draws {
public:
    int draw(int n) override;
    QList<int> script;
    QList<int> asked;
    int fallback = 1;
};

struct PlayedSound {
    QByteArray image;
    bool loop;
};

class FakeSound : public SoundOutput {
public:
    void play(const QByteArray &image, bool loop) override
    {
        played.append({image, loop});
        if (onPlay) onPlay();
    }
    QList<PlayedSound> played;
    std::function<void()> onPlay;
};

class FakeScreen : public ScreenMode {
public:
    int logicalDpi() override { return dpi; }
    void changeMode(int width, int height) override
    {
        modes.append({width, height});
        if (onChange) onChange();
    }
    int dpi = 96;
    std::function<void()> onChange;
    QList<QPair<int, int>> modes;
};

struct ShownMessage {
    QString title, text;
    int icon;
};

class FakeMessages : public MessageBoxes {
public:
    void show(const QString &title, const QString &text, int icon) override
    {
        shown.append({title, text, icon});
        if (onShow) onShow();
    }
    QList<ShownMessage> shown;
    std::function<void()> onShow;
};

// A map store that records every write in order.
class FakeSettings : public SettingsStore {
public:
    QString read(const QString &section, const QString &key) override
    {
        reads.append(section + QLatin1Char('/') + key);
        return values.value(section + QLatin1Char('/') + key);
    }
    bool write(const QString &section, const QString &key, const QString &value) override
    {
        writes.append({section + QLatin1Char('/') + key, value});
        values[section + QLatin1Char('/') + key] = value;
        return true;
    }
    void sync() override { ++syncs; }
    QMap<QString, QString> values;
    QList<QPair<QString, QString>> writes;
    QStringList reads;
    int syncs = 0;
};

class FakeShell : public Shell {
public:
    bool openUrl(const QString &address) override
    {
        opened.append(address);
        pointerDuringOpen = pointer;
        return opens;
    }
    int lastError() override { return 5; }
    void setPointer(int p) override { pointer = p; pointers.append(p); }
    QStringList opened;
    QList<int> pointers;
    int pointer = 0;
    int pointerDuringOpen = -1;
    bool opens = true;
};

// Ending the program throws ProgramEnded out of the handler that ended it.
struct ProgramEnded {};
class FakeEnder : public Ender {
public:
    [[noreturn]] void endProgram() override { ++ended; throw ProgramEnded{}; }
    int ended = 0;
};

// A player record as one comparable line (without its slot).
QString describeRecord(const PlayerRecord &r);

// Counts the events of one type (paints, update requests) that an object gets while this lives.
class EventCount : public QObject {
public:
    EventCount(QObject *watched, QEvent::Type type) : m_type(type) { watched->installEventFilter(this); }
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == m_type)
            ++count;
        return false;
    }
    int count = 0;

private:
    QEvent::Type m_type;
};

// The main window built with fakes. Pointers to the fakes stay valid for the rig's life.
struct Rig {
    Rig();
    ~Rig();
    Services svc;
    FakePacing *pacing;
    FakeDraws *draws;
    FakeSound *sound;
    FakeScreen *screen;
    FakeMessages *messages;
    FakeSettings *settings;
    FakeShell *shell;
    FakeEnder *ender;
    std::unique_ptr<quolvane> w;

    Game &g() { return w->g; }
    GameState &s() { return w->g.s; }
    Design &d() { return w->g.d; }
    PlayerRecord &rec() { return w->g.rec; }
    // Runs start-up (Form_Load) as the program does.
    void start();
    // The holder name ("wave116", "clicksound") of each sound played, in order.
    QStringList soundNames() const;
    QString soundName(const QByteArray &image) const;
};
