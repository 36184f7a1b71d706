#pragma once
// The services a benchmark plays the real main window with: its own pacing, the reel stops
// from a fixed list, sound silent, the screen at 96 dpi with no mode switch, the real message
// boxes, settings store and shell, and an end that leaves the process at once.
#include "packs/resources.h"
#include "platform/gametimer.h"
#include "platform/realservices.h"
#include "program/quolvane.h"
#include "spin/geometry.h"

#include <QApplication>
#include <QTemporaryDir>
#include <cstdlib>
#include <memory>

// A benchmark's program: its settings in a folder of its own, the toolkit, the pictures and sounds.
struct BenchApp {
    BenchApp(int &argc, char **argv)
        : app((qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit()), argc), argv)
    {
        QApplication::setQuitOnLastWindowClosed(false);
        initGameResources();
    }
    QTemporaryDir config; // made first: the toolkit reads where the settings live
    QApplication app;
};

// Reel stops from a fixed list, in turn; every other draw (the one-in-five draw that lets a
// win stand) answers 1, so every spin is settled and animated exactly once.
class ListedStops : public Draws {
public:
    int draw(int n) override
    {
        static const int stops[] = {18, 14, 22, 3, 9, 5, 8, 1, 4, 9, 10, 2, 7, 12, 3, 20, 16, 6, 11, 13};
        if (n != kStops)
            return 1;
        return stops[m_next++ % (sizeof stops / sizeof stops[0])];
    }

private:
    unsigned m_next = 0;
};

class FixedScreen : public ScreenMode {
public:
    int logicalDpi() override { return 96; }
    void changeMode(int, int) override {}
};

class ExitEnder : public Ender {
public:
    [[noreturn]] void endProgram() override { std::_Exit(0); }
};

inline void setBenchServices(Services &svc, std::unique_ptr<Pacing> pacing)
{
    svc.pacing = std::move(pacing);
    svc.draws = std::make_unique<ListedStops>();
    svc.sound = std::make_unique<SilentSound>();
    svc.screen = std::make_unique<FixedScreen>();
    svc.messages = std::make_unique<QtMessageBoxes>();
    svc.settings = std::make_unique<IniSettingsStore>();
    svc.shell = std::make_unique<DesktopShell>();
    svc.ender = std::make_unique<ExitEnder>();
}

// One base-game spin on bet button 1, with a bank that never runs out; then what a win set
// going (a series, the presentation's timers) is called off, so every spin starts alike.
inline void playBaseSpin(quolvane &window)
{
    Game &g = window.g;
    g.rec.bank = 1000000;
    window.spin.play_Click(1);
    g.s.freespinsawarded = g.s.freespinsdone = g.s.arrowcount = 0;
    for (GameTimer *t : {g.d.Timer1, g.d.Timerscatters, g.d.Timer4, g.d.timerwild, g.d.Timerwincounter,
                         g.d.timerarrow, g.d.Timerrespin})
        t->setEnabled(false);
    QCoreApplication::processEvents();
}
