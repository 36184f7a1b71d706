// Reel animation benchmark: base-game spins in the real main window on the display the
// environment names (bench/spin.sh runs it on Xvfb, as the game runs), with the real pacing
// and real drawing, sound silent, the settings store in a temporary folder and the reel stops
// handed out from a fixed list. Prints the animation time of every spin against the sum of
// its pauses, the longest frame of the first spin against its pause, and how even the frames
// are: the share of frame gaps over 1.5 times their pause, and how short the shortest are.
//
//   spin_bench [spins] [reel speed]      (default 20 spins at reel speed 1)
#include "benchservices.h"
#include "packs/resources.h"
#include "platform/gametimer.h"
#include "platform/realservices.h"
#include "program/quolvane.h"
#include "spin/geometry.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

// The real pacing, timed: an animation runs from the events let run just before its
// first pause to the end of its last pause; a frame from the end of one pause to the end
// of the next (the first frame from the events before it).
class TimedPacing : public Pacing {
public:
    void pause(int ms) override
    {
        if (!inAnimation) {
            inAnimation = true;
            animStart = lastEvents;
            lastPauseEnd = lastEvents;
            pauseSum = 0;
            frames.clear();
        }
        real.pause(ms);
        const qint64 end = clock.nsecsElapsed();
        frames.push_back({end - lastPauseEnd, ms});
        pauseSum += ms;
        lastPauseEnd = end;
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
        animations.push_back({lastPauseEnd - animStart, pauseSum, frames});
    }

    struct Frame {
        qint64 ns;
        int pauseMs;
    };
    struct Animation {
        qint64 ns;
        qint64 pauseMs;
        std::vector<Frame> frames;
    };
    RealPacing real;
    QElapsedTimer clock;
    bool inAnimation = false;
    qint64 animStart = 0, lastEvents = 0, lastPauseEnd = 0, pauseSum = 0;
    std::vector<Frame> frames;
    std::vector<Animation> animations;
};

} // namespace

int main(int argc, char *argv[])
{
    BenchApp bench(argc, argv);
    const int spins = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;
    const int speed = argc > 2 ? std::atoi(argv[2]) : 1;

    Services svc;
    auto pacing = std::make_unique<TimedPacing>();
    TimedPacing *timed = pacing.get();
    setBenchServices(svc, std::move(pacing));

    quolvane window(svc);
    window.Form_Load();
    Game &g = window.g;
    g.rec.reelspeed = qint16(speed);
    g.rec.winroll = 1;
    // the window is on the screen and painted before the first spin, as when a player starts
    QElapsedTimer settle;
    settle.start();
    while (settle.elapsed() < 500)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    timed->clock.start();

    for (int i = 0; i < spins; ++i) {
        playBaseSpin(window); // base-game spins only: no series, no presentation in between
        if (timed->inAnimation)
            timed->finish();
    }

    std::printf("reel animation at reel speed %d on %s, %d spins\n", speed,
                qPrintable(QGuiApplication::platformName()), spins);
    std::printf("%6s %12s %12s %9s\n", "spin", "animation ms", "pauses ms", "ratio");
    double worst = 0, sumAnim = 0, sumPause = 0;
    int n = 0;
    for (const auto &a : timed->animations) {
        const double ms = a.ns / 1e6;
        const double ratio = ms / a.pauseMs;
        worst = std::max(worst, ratio);
        sumAnim += ms;
        sumPause += a.pauseMs;
        std::printf("%6d %12.1f %12lld %9.3f\n", ++n, ms, static_cast<long long>(a.pauseMs), ratio);
    }
    double firstFrame = 0;
    int firstFramePause = 0, firstFrameIndex = 0;
    if (!timed->animations.empty()) {
        const auto &frames = timed->animations.front().frames;
        for (size_t i = 0; i < frames.size(); ++i) {
            if (frames[i].ns / 1e6 / frames[i].pauseMs > (firstFramePause ? firstFrame / firstFramePause : 0)) {
                firstFrame = frames[i].ns / 1e6;
                firstFramePause = frames[i].pauseMs;
                firstFrameIndex = int(i) + 1;
            }
        }
    }
    // the same for the later spins, for comparison: what a busy machine does to any frame
    double laterFrame = 0;
    int laterFramePause = 0;
    for (size_t a = 1; a < timed->animations.size(); ++a)
        for (const auto &f : timed->animations[a].frames)
            if (f.ns / 1e6 / f.pauseMs > (laterFramePause ? laterFrame / laterFramePause : 0)) {
                laterFrame = f.ns / 1e6;
                laterFramePause = f.pauseMs;
            }
    const double total = sumPause > 0 ? sumAnim / sumPause : 0;
    std::printf("speed %d: total animation %.1f ms, pauses %.0f ms, ratio %.3f, worst spin %.3f (target: at most 1.02)\n",
                speed, sumAnim, sumPause, total, worst);
    std::printf("speed %d: first spin's longest frame %.1f ms (frame %d) against its pause of %d ms: %.2f times "
                "(target: at most 2)\n",
                speed, firstFrame, firstFrameIndex, firstFramePause,
                firstFramePause ? firstFrame / firstFramePause : 0.0);
    std::printf("speed %d: later spins' longest frame %.1f ms against its pause of %d ms: %.2f times\n", speed,
                laterFrame, laterFramePause, laterFramePause ? laterFrame / laterFramePause : 0.0);

    // Evenness: every frame gap against its own pause, over all spins.
    std::vector<double> gaps;
    for (const auto &a : timed->animations)
        for (const auto &f : a.frames)
            gaps.push_back(f.ns / 1e6 / f.pauseMs);
    std::sort(gaps.begin(), gaps.end());
    const auto slow = std::count_if(gaps.begin(), gaps.end(), [](double r) { return r > 1.5; });
    // catch-up frames drawn back to back show as gaps far under their pause
    const auto hurried = std::count_if(gaps.begin(), gaps.end(), [](double r) { return r < 0.5; });
    const double fast5 = gaps.empty() ? 0 : gaps[gaps.size() / 20];
    // one line for bench/spin.sh to add up: "gaps <over 1.5x> <all> <under 0.5x>"
    std::printf("gaps %lld %lld %lld\n", static_cast<long long>(slow), static_cast<long long>(gaps.size()),
                static_cast<long long>(hurried));
    std::printf("speed %d: %lld of %lld frame gaps over 1.5 times their pause (%.2f %%), the longest %.2f times; "
                "%lld under half their pause, the shortest %.2f times, the fastest 5 %% under %.2f times\n",
                speed, static_cast<long long>(slow), static_cast<long long>(gaps.size()),
                gaps.empty() ? 0.0 : 100.0 * slow / gaps.size(), gaps.empty() ? 0.0 : gaps.back(),
                static_cast<long long>(hurried), gaps.empty() ? 0.0 : gaps.front(), fast5);
    std::fflush(stdout);
    std::_Exit(worst <= 1.02 && firstFrame <= 2.0 * firstFramePause ? 0 : 1);
}
