// Reel animation benchmark: base-game spins at reel speed 1 in the real main window
// (offscreen), with the real blocking pauses and real draws, sound silent and the
// settings store in a temporary folder. Prints the animation time of every spin against
// the sum of its pauses, and the time a frame takes to draw.
//
//   spin_bench [spins]      (default 20)
#include "app/quolvane.h"
#include "app/resources.h"
#include "platform/gametimer.h"
#include "platform/realservices.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

// The real pacing, timed: an animation runs from the events let run just before its
// first pause to the end of its last pause.
class TimedPacing : public Pacing {
public:
    void pause(int ms) override
    {
        const qint64 now = clock.nsecsElapsed();
        if (!inAnimation) {
            inAnimation = true;
            animStart = lastEvents;
            pauseSum = 0;
        } else {
            frameNs.push_back(now - lastPauseEnd);
        }
        const qint64 before = clock.nsecsElapsed();
        real.pause(ms);
        pauseSum += ms;
        lastPauseEnd = clock.nsecsElapsed();
        oversleepNs += (lastPauseEnd - before) - qint64(ms) * 1000000;
    }
    void doEvents() override
    {
        if (inAnimation)
            finish();
        real.doEvents();
        lastEvents = clock.nsecsElapsed();
    }
    void finish()
    {
        inAnimation = false;
        animations.push_back({lastPauseEnd - animStart, pauseSum});
    }

    struct Animation {
        qint64 ns;
        qint64 pauseMs;
    };
    RealPacing real;
    QElapsedTimer clock;
    bool inAnimation = false;
    qint64 animStart = 0, lastEvents = 0, lastPauseEnd = 0, pauseSum = 0;
    std::vector<Animation> animations;
    std::vector<qint64> frameNs;
    qint64 oversleepNs = 0;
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

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    initGameResources();
    const int spins = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;

    Services svc;
    auto pacing = std::make_unique<TimedPacing>();
    TimedPacing *timed = pacing.get();
    svc.pacing = std::move(pacing);
    svc.draws = std::make_unique<RealDraws>();
    svc.sound = std::make_unique<SilentSound>();
    svc.screen = std::make_unique<FixedScreen>();
    svc.messages = std::make_unique<QtMessageBoxes>();
    svc.settings = std::make_unique<IniSettingsStore>();
    svc.shell = std::make_unique<DesktopShell>();
    svc.ender = std::make_unique<ExitEnder>();

    quolvane window(svc);
    window.Form_Load();
    Game &g = window.g;
    g.rec.reelspeed = 1;
    g.rec.winroll = 1;
    timed->clock.start();

    for (int i = 0; i < spins; ++i) {
        g.rec.bank = 1000000;
        window.spin.play_Click(1);
        if (timed->inAnimation)
            timed->finish();
        // the bench plays base-game spins only: no series, no presentation in between
        g.s.freespinsawarded = g.s.freespinsdone = g.s.arrowcount = 0;
        for (GameTimer *t : {g.d.Timer1, g.d.Timerscatters, g.d.Timer4, g.d.timerwild, g.d.Timerwincounter,
                             g.d.timerarrow, g.d.Timerrespin})
            t->setEnabled(false);
    }

    std::printf("reel animation at reel speed 1, offscreen, %d spins (%zu animations)\n", spins,
                timed->animations.size());
    std::printf("%6s %12s %12s %9s\n", "spin", "animation ms", "pauses ms", "overhead");
    double worst = 0, sumAnim = 0, sumPause = 0;
    int n = 0;
    for (const auto &a : timed->animations) {
        const double ms = a.ns / 1e6;
        const double over = (ms - a.pauseMs) / a.pauseMs * 100.0;
        worst = std::max(worst, over);
        sumAnim += ms;
        sumPause += a.pauseMs;
        std::printf("%6d %12.1f %12lld %8.1f%%\n", ++n, ms, static_cast<long long>(a.pauseMs), over);
    }
    std::vector<qint64> frames = timed->frameNs;
    std::sort(frames.begin(), frames.end());
    double mean = 0;
    for (qint64 f : frames)
        mean += f;
    mean = frames.empty() ? 0 : mean / frames.size() / 1e6;
    const double median = frames.empty() ? 0 : frames[frames.size() / 2] / 1e6;
    const double max = frames.empty() ? 0 : frames.back() / 1e6;
    std::printf("total: animation %.1f ms, pauses %.0f ms, overhead %.1f%% (worst spin %.1f%%)\n", sumAnim, sumPause,
                (sumAnim - sumPause) / sumPause * 100.0, worst);
    std::printf("frame drawing: mean %.3f ms, median %.3f ms, max %.3f ms over %zu frames\n", mean, median, max,
                frames.size());
    const double draw = mean * frames.size();
    std::printf("of the overhead: frame drawing %.1f ms, sleeps running long %.1f ms\n", draw,
                timed->oversleepNs / 1e6);
    std::printf("%s\n", worst <= 10.0 ? "OK: every animation within 10% of its pauses"
                                      : "OVER: an animation took more than 10% beyond its pauses");
    std::fflush(stdout);
    std::_Exit(worst <= 10.0 ? 0 : 1);
}
