#pragma once
// The real implementations of the seams, for the running game.
#include "platform/inisettingsstore.h"
#include "platform/pacing.h"
#include "platform/services.h"
#include <QMetaObject>
#include <memory>
#include <random>

// Pauses paced against deadlines (platform/pacing.h) on the system's monotonic clock. A
// chain of pauses ends whenever events run: in doEvents(), and whenever an event loop waits
// for events or wakes up, so a handler that the loop runs later starts with a whole pause.
class RealPacing : public Pacing {
public:
    RealPacing();
    explicit RealPacing(std::unique_ptr<PauseClock> clock);
    ~RealPacing() override;
    void pause(int ms) override;
    void doEvents() override;
private:
    std::unique_ptr<PauseClock> m_clock;
    PauseDeadlines m_deadlines;
    QMetaObject::Connection m_aboutToBlock, m_awake;
};

class RealDraws : public Draws {
public:
    int draw(int n) override;
private:
    std::mt19937 m_gen{0x5eed1234u};
    quint64 m_count = 0;
};

class RealScreen : public ScreenMode {
public:
    int logicalDpi() override;
    void changeMode(int width, int height) override;
    void flush(); // returns once the X server has done all the application has sent
private:
    int m_originalSize = -1;
    unsigned short m_originalRotation = 1;
};

class QtMessageBoxes : public MessageBoxes {
public:
    void show(const QString &title, const QString &text, int icon) override;
};

class DesktopShell : public Shell {
public:
    bool openUrl(const QString &address) override;
    int lastError() override { return m_lastError; }
    void setPointer(int pointer) override;
private:
    int m_lastError = 0;
    bool m_busy = false;
};

class ProcessEnder : public Ender {
public:
    explicit ProcessEnder(RealScreen *screen) : m_screen(screen) {}
    [[noreturn]] void endProgram() override;
private:
    RealScreen *m_screen;
};

// Silence: used where no audio device exists.
class SilentSound : public SoundOutput {
public:
    void play(const QByteArray &, bool) override {}
};
