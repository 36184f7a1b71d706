// Reel frame cost benchmark: what one reel frame costs the game and the X server, against the
// blit floor measured in the same run on the same display.
//
// The game: base-game spins of the real main window (real drawing, sound silent, the settings
// store in a temporary folder, reel stops from a fixed list) whose pauses do not sleep, so the
// run is all frames. A frame is the work from one pause to the next. The X server's share is read
// from its /proc entry (XVFB_PID), after a round trip that lets it finish the game's requests.
// The floor: five 100 x 300 strips copied into a shared-memory image and put on a window with
// MIT-SHM, one put per strip and one round trip per frame (what a frame needs before its image may
// be written again). The game and the floor run in turns, several rounds, and the sums are compared.
//
//   reelframe_bench [spins per round] [reel speed] [rounds] [paced]   (default 6 spins at speed 10, 3 rounds)
// "paced": the pauses sleep their length as in a game (each frame then starts from cold caches),
// and the floor sleeps the same pauses between its frames.
//   Target: (game + X server) per frame at most 3 times (client + X server) of the floor.
#include "benchservices.h"
#include "packs/resources.h"
#include "platform/gametimer.h"
#include "program/quolvane.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QTemporaryDir>
#include <QtGui/qguiapplication_platform.h>

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <sys/ipc.h>
#include <sys/shm.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <functional>
#include <vector>

// ------------------------------------------------------------------ heap allocations counted
// Every allocation of the process goes through these (operator new calls malloc).
namespace {
std::atomic<bool> g_counting{false};
std::atomic<long> g_allocs{0};
inline void counted()
{
    if (g_counting.load(std::memory_order_relaxed))
        g_allocs.fetch_add(1, std::memory_order_relaxed);
}
} // namespace

extern "C" {
void *__libc_malloc(size_t);
void *__libc_calloc(size_t, size_t);
void *__libc_realloc(void *, size_t);
void *__libc_memalign(size_t, size_t);

void *malloc(size_t n)
{
    counted();
    return __libc_malloc(n);
}
void *calloc(size_t n, size_t size)
{
    counted();
    return __libc_calloc(n, size);
}
void *realloc(void *p, size_t n)
{
    counted();
    return __libc_realloc(p, n);
}
void *memalign(size_t align, size_t n)
{
    counted();
    return __libc_memalign(align, n);
}
void *aligned_alloc(size_t align, size_t n)
{
    counted();
    return __libc_memalign(align, n);
}
int posix_memalign(void **out, size_t align, size_t n)
{
    counted();
    void *p = __libc_memalign(align, n);
    if (!p)
        return 12; // ENOMEM
    *out = p;
    return 0;
}
}

namespace {

qint64 processCpuNs()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return qint64(t.tv_sec) * 1000000000 + t.tv_nsec;
}

// The X server's CPU time in ns: the sum of its threads' run times (schedstat), or its
// user + system ticks when the kernel keeps no schedstat.
qint64 serverCpuNs(const QByteArray &pid)
{
    qint64 sum = 0;
    bool any = false;
    const QDir tasks(QStringLiteral("/proc/%1/task").arg(QString::fromLatin1(pid)));
    for (const QString &task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile f(tasks.filePath(task) + QStringLiteral("/schedstat"));
        if (!f.open(QIODevice::ReadOnly))
            continue;
        sum += f.readAll().split(' ').value(0).toLongLong();
        any = true;
    }
    if (any)
        return sum;
    QFile f(QStringLiteral("/proc/%1/stat").arg(QString::fromLatin1(pid)));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray stat = f.readAll();
    const QList<QByteArray> fields = stat.mid(stat.lastIndexOf(')') + 2).split(' ');
    return (fields.value(11).toLongLong() + fields.value(12).toLongLong()) * (1000000000 / sysconf(_SC_CLK_TCK));
}

// Pauses that do not sleep; each pause ends a frame. Frames are counted within animations
// (from a spin's first pause to its last), with the allocations made between two pauses.
class FramePacing : public Pacing {
public:
    FramePacing() { pauseLengths.reserve(1 << 20); }
    void pause(int ms) override
    {
        const long now = g_allocs.load(std::memory_order_relaxed);
        if (inAnimation) {
            frameAllocs += now - lastAllocs;
            ++frames;
        }
        inAnimation = true;
        if (paced) {
            pauseLengths.push_back(ms);
            sleepMs(ms);
        }
        lastAllocs = g_allocs.load(std::memory_order_relaxed);
        if (onPause)
            onPause();
    }
    static void sleepMs(int ms)
    {
        const timespec t{ms / 1000, (ms % 1000) * 1000000L};
        clock_nanosleep(CLOCK_MONOTONIC, 0, &t, nullptr);
    }
    std::function<void()> onPause; // when set: called as each pause begins
    bool paced = false;            // the pauses sleep their length, as in a game
    std::vector<int> pauseLengths; // when paced: the floor sleeps the same pauses
    void doEvents() override
    {
        inAnimation = false;
        QCoreApplication::processEvents();
    }
    bool inAnimation = false;
    long lastAllocs = 0;
    long frames = 0;     // frames between two pauses of one animation
    long frameAllocs = 0;
};

struct Cost {
    qint64 clientNs = 0, serverNs = 0;
    long frames = 0, allocs = 0;
    double perFrameMs() const { return frames ? (clientNs + serverNs) / 1e6 / frames : 0; }
};

// Five 100 x 300 strips put on a window of their own with MIT-SHM, the way the cheapest client
// would show a reel frame: copy each strip's rows into the shared image, put the five, round trip.
class BlitFloor {
public:
    static constexpr int kW = 100, kH = 300, kStrips = 5;
    bool open(int x, int y)
    {
        dpy = XOpenDisplay(nullptr);
        if (!dpy || !XShmQueryExtension(dpy))
            return false;
        const int screen = DefaultScreen(dpy);
        Visual *visual = DefaultVisual(dpy, screen);
        const int depth = DefaultDepth(dpy, screen);
        image = XShmCreateImage(dpy, visual, depth, ZPixmap, nullptr, &shm, kW * kStrips, kH);
        if (!image)
            return false;
        shm.shmid = shmget(IPC_PRIVATE, size_t(image->bytes_per_line) * image->height, IPC_CREAT | 0600);
        shm.shmaddr = image->data = static_cast<char *>(shmat(shm.shmid, nullptr, 0));
        shm.readOnly = False;
        XShmAttach(dpy, &shm);
        XSync(dpy, False);
        shmctl(shm.shmid, IPC_RMID, nullptr);
        XSetWindowAttributes attrs{};
        attrs.override_redirect = True;
        win = XCreateWindow(dpy, RootWindow(dpy, screen), x, y, kW * kStrips, kH, 0, depth, InputOutput, visual,
                            CWOverrideRedirect, &attrs);
        gc = XCreateGC(dpy, win, 0, nullptr);
        XMapRaised(dpy, win);
        XSync(dpy, False);
        // the strips' pictures: 2900 rows each, as the reels hold them
        strip.resize(size_t(kW) * 2900);
        for (size_t i = 0; i < strip.size(); ++i)
            strip[i] = 0xff000000u | quint32(i * 2654435761u >> 8);
        return true;
    }
    void frame(int n)
    {
        const int stride = image->bytes_per_line;
        for (int s = 0; s < kStrips; ++s) {
            const int top = (n * 13 + s * 97) % (2900 - kH);
            for (int row = 0; row < kH; ++row)
                std::memcpy(image->data + size_t(row) * stride + size_t(s) * kW * 4, &strip[size_t(top + row) * kW],
                            kW * 4);
        }
        for (int s = 0; s < kStrips; ++s)
            XShmPutImage(dpy, win, gc, image, s * kW, 0, s * kW, 0, kW, kH, False);
        XSync(dpy, False);
    }
    Display *dpy = nullptr;
    Window win = 0;
    GC gc = nullptr;
    XImage *image = nullptr;
    XShmSegmentInfo shm{};
    std::vector<quint32> strip;
};

} // namespace

int main(int argc, char *argv[])
{
    BenchApp bench(argc, argv);
    const int spins = argc > 1 ? std::max(1, std::atoi(argv[1])) : 6;
    const int speed = argc > 2 ? std::atoi(argv[2]) : 10;
    const int rounds = argc > 3 ? std::max(1, std::atoi(argv[3])) : 3;
    const bool paced = argc > 4 && std::strcmp(argv[4], "paced") == 0;
    const QByteArray server = qgetenv("XVFB_PID");
    if (server.isEmpty()) {
        std::fprintf(stderr, "XVFB_PID must name the X server's process\n");
        return 2;
    }
    auto *x11 = bench.app.nativeInterface<QNativeInterface::QX11Application>();
    if (!x11) {
        std::fprintf(stderr, "needs the xcb platform\n");
        return 2;
    }

    Services svc;
    auto pacing = std::make_unique<FramePacing>();
    FramePacing *frames = pacing.get();
    frames->paced = paced;
    setBenchServices(svc, std::move(pacing));

    quolvane window(svc);
    window.Form_Load();
    Game &g = window.g;
    g.rec.reelspeed = qint16(speed);
    g.rec.winroll = 1;
    for (int i = 0; i < 50; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);

    BlitFloor floor;
    // beside the game's window, so neither covers the other
    if (!floor.open(window.frameGeometry().right() + 20, 0)) {
        std::fprintf(stderr, "no MIT-SHM on this display\n");
        return 2;
    }
    Display *gameDpy = x11->display();

    auto playSpin = [&] { playBaseSpin(window); };
    playSpin(); // warm: the first spin's cold paths are spin.sh's business, not a frame's cost
    XSync(gameDpy, False);

    Cost game, blit;
    for (int round = 0; round < rounds; ++round) {
        // the game's spins
        XSync(gameDpy, False);
        qint64 c0 = processCpuNs(), s0 = serverCpuNs(server);
        const long f0 = frames->frames, a0 = frames->frameAllocs;
        g_counting = true;
        for (int i = 0; i < spins; ++i)
            playSpin();
        g_counting = false;
        XSync(gameDpy, False);
        game.clientNs += processCpuNs() - c0;
        game.serverNs += serverCpuNs(server) - s0;
        game.frames += frames->frames - f0;
        game.allocs += frames->frameAllocs - a0;

        // the floor, as many frames as the game drew
        const long n = frames->frames - f0;
        const std::vector<int> sleeps = frames->pauseLengths;
        frames->pauseLengths.clear();
        c0 = processCpuNs();
        s0 = serverCpuNs(server);
        const long a1 = g_allocs;
        g_counting = true;
        for (long i = 0; i < n; ++i) {
            floor.frame(int(i));
            if (paced && size_t(i) < sleeps.size())
                FramePacing::sleepMs(sleeps[size_t(i)]);
        }
        g_counting = false;
        blit.clientNs += processCpuNs() - c0;
        blit.serverNs += serverCpuNs(server) - s0;
        blit.frames += n;
        blit.allocs += g_allocs - a1;
    }

    if (qEnvironmentVariableIsSet("REELFRAME_SHOT"))
        QGuiApplication::primaryScreen()->grabWindow(0).save(qEnvironmentVariable("REELFRAME_SHOT"));
    std::printf("reel frames at reel speed %d on %s: %d rounds of %d spins, %ld frames, pauses %s\n", speed,
                qPrintable(QGuiApplication::platformName()), rounds, spins, game.frames,
                paced ? "sleeping" : "not sleeping");
    std::printf("%-28s %10s %10s %10s %12s\n", "per frame", "client ms", "X ms", "total ms", "allocations");
    auto row = [](const char *name, const Cost &c) {
        std::printf("%-28s %10.4f %10.4f %10.4f %12.1f\n", name, c.clientNs / 1e6 / c.frames,
                    c.serverNs / 1e6 / c.frames, c.perFrameMs(), double(c.allocs) / c.frames);
    };
    row("game (reel frame)", game);
    row("floor (5 strips, MIT-SHM)", blit);
    const double ratio = blit.perFrameMs() > 0 ? game.perFrameMs() / blit.perFrameMs() : 0;
    std::printf("speed %d: reel frame / blit floor: %.2f (target: at most 3); game alone %.2f, X server alone %.2f\n",
                speed, ratio, double(game.clientNs) / (blit.clientNs + blit.serverNs),
                double(game.serverNs) / (blit.clientNs + blit.serverNs));
    std::printf("speed %d: heap allocations per reel frame: %.1f\n", speed, double(game.allocs) / game.frames);
    // The two halves of a frame alone, in a tight loop of steps: the five moves, then the paint.
    long moveAllocs = 0, showAllocs = 0;
    const int steps = 2000;
    for (int i = 0; i < steps; ++i) {
        const long a0 = g_allocs;
        g_counting = true;
        for (int r = 1; r <= 5; ++r)
            window.spin.moveReel(r, -30000 + (i % 100) * 200 + r * 15);
        const long a1 = g_allocs;
        window.spin.showReels();
        g_counting = false;
        moveAllocs += a1 - a0;
        showAllocs += g_allocs - a1;
    }
    std::printf("tight loop of %d steps: allocations per step: five moves %.1f, one paint %.1f\n", steps,
                double(moveAllocs) / steps, double(showAllocs) / steps);
    // What the X server shows as pauses begin, every seventh step of one spin: each reel window
    // as its colour with its strip over it at the strip's place.
    int checked = 0, wrong = 0, step = 0;
    frames->onPause = [&] {
        if (++step % 7 != 0)
            return;
        const QImage shown = QGuiApplication::primaryScreen()->grabWindow(window.winId()).toImage();
        for (int r = 1; r <= 5; ++r) {
            QWidget *reelWindow = g.d.Picture[r];
            QImage expected(reelWindow->size(), QImage::Format_RGB32);
            expected.fill(reelWindow->palette().color(QPalette::Window));
            QPainter p(&expected);
            p.drawPixmap(g.d.reel[r]->pos(), g.d.reel[r]->pixmap());
            p.end();
            const QRect at(reelWindow->mapTo(&window, QPoint()), reelWindow->size());
            ++checked;
            if (shown.copy(at).convertToFormat(QImage::Format_RGB32) != expected)
                ++wrong;
        }
    };
    playSpin();
    frames->onPause = nullptr;
    std::printf("reel windows as the X server shows them when a pause begins: %d checked, %d wrong\n", checked,
                wrong);
    std::fflush(stdout);
    std::_Exit(ratio <= 3.0 && wrong == 0 ? 0 : 1);
}
