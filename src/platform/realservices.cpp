#include "platform/realservices.h"
#include "platform/audiooutput.h"
#include "platform/topwindows.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <QThread>
#include <QUrl>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include <X11/Xlib.h>
#include <xcb/randr.h>
#include <xcb/xcb.h>

// ---------------------------------------------------------------- pacing
RealPacing::RealPacing() : RealPacing(std::make_unique<SteadyPauseClock>()) {}

RealPacing::RealPacing(std::unique_ptr<PauseClock> clock) : m_clock(std::move(clock))
{
    if (QAbstractEventDispatcher *loop = QAbstractEventDispatcher::instance()) {
        m_aboutToBlock = QObject::connect(loop, &QAbstractEventDispatcher::aboutToBlock, [this] { m_deadlines.breakChain(); });
        m_awake = QObject::connect(loop, &QAbstractEventDispatcher::awake, [this] { m_deadlines.breakChain(); });
    }
}

RealPacing::~RealPacing()
{
    QObject::disconnect(m_aboutToBlock);
    QObject::disconnect(m_awake);
}

void RealPacing::pause(int ms)
{
    if (ms > 0)
        m_clock->sleepUntil(m_deadlines.plan(ms, m_clock->now()));
}

void RealPacing::doEvents()
{
    QCoreApplication::processEvents();
    m_deadlines.breakChain();
}

// ---------------------------------------------------------------- draws
int RealDraws::draw(int n)
{
    // Reseed: mix a high-resolution clock reading into the state, never replace the state
    // by the clock alone, so draws within the same microsecond still differ.
    const auto ns = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    std::seed_seq seq{quint32(m_gen()), quint32(m_gen()), quint32(ns), quint32(quint64(ns) >> 32),
                      quint32(++m_count)};
    m_gen.seed(seq);
    // the fraction: a single-precision value in [0, 1) with 24 significant bits
    const float rnd = float(m_gen() >> 8) * (1.0f / 16777216.0f);
    const int r = int(double(n) * double(rnd)) + 1;
    return r > n ? n : r;
}

// ---------------------------------------------------------------- screen
namespace {
// The X connection of the application's windows (none off X): the screen's mode changes on it,
// so a change is in place before any window request that follows it, with no connection of its own.
xcb_connection_t *windowConnection(xcb_window_t *root)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return nullptr; // Wayland, offscreen: nothing to switch
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection() || !x11->display())
        return nullptr;
    *root = xcb_window_t(DefaultRootWindow(x11->display()));
    return x11->connection();
}
} // namespace

int RealScreen::logicalDpi()
{
    // Qt 6 always scales for high dpi: the screen's own setting is the logical dpi times the ratio.
    QScreen *s = QGuiApplication::primaryScreen();
    if (!s)
        return 96;
    return int(std::lround(s->logicalDotsPerInchX() * s->devicePixelRatio()));
}

void RealScreen::changeMode(int width, int height)
{
    xcb_window_t root = 0;
    xcb_connection_t *c = windowConnection(&root);
    if (!c)
        return;
    xcb_randr_get_screen_info_reply_t *info =
        xcb_randr_get_screen_info_reply(c, xcb_randr_get_screen_info(c, root), nullptr);
    if (!info)
        return; // no RandR on this display
    const xcb_randr_screen_size_t *sizes = xcb_randr_get_screen_info_sizes(info);
    const int nsizes = xcb_randr_get_screen_info_sizes_length(info);
    int target = -1;
    if (width == 0 && height == 0) {
        target = m_originalSize; // the mode found before the first change
    } else {
        for (int i = 0; i < nsizes; ++i)
            if (sizes[i].width == width && sizes[i].height == height)
                target = i;
    }
    if (target >= 0 && target < nsizes) {
        if (m_originalSize < 0) {
            m_originalSize = info->sizeID;
            m_originalRotation = info->rotation;
        }
        if (target != info->sizeID) {
            const uint16_t rotation = width == 0 && height == 0 ? m_originalRotation : info->rotation;
            // the reply: the change is made when this returns
            free(xcb_randr_set_screen_config_reply(
                c,
                xcb_randr_set_screen_config(c, root, XCB_CURRENT_TIME, info->config_timestamp,
                                            uint16_t(target), rotation, 0),
                nullptr));
        }
    }
    free(info);
}

void RealScreen::flush()
{
    xcb_window_t root = 0;
    if (xcb_connection_t *c = windowConnection(&root))
        free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr)); // all sent is done
}

// ---------------------------------------------------------------- message boxes
void QtMessageBoxes::show(const QString &title, const QString &text, int icon)
{
    QString shown = text;
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QMessageBox box(icon == 64 ? QMessageBox::Information : QMessageBox::NoIcon, title, shown, QMessageBox::Ok);
    activateWhenShown(&box);
    box.exec();
}

// ---------------------------------------------------------------- settings store
// IniSettingsStore lives in inisettingsstore.cpp.

// ---------------------------------------------------------------- shell
bool DesktopShell::openUrl(const QString &address)
{
    const bool ok = QDesktopServices::openUrl(QUrl(address));
    m_lastError = ok ? 0 : 2;
    return ok;
}

void DesktopShell::setPointer(int pointer)
{
    if (!qobject_cast<QApplication *>(QCoreApplication::instance()))
        return;
    if (pointer == 11 && !m_busy) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        m_busy = true;
    } else if (pointer == 0 && m_busy) {
        QApplication::restoreOverrideCursor();
        m_busy = false;
    }
}

// ---------------------------------------------------------------- ending
void ProcessEnder::endProgram()
{
    if (m_screen)
        m_screen->flush();
    std::fflush(nullptr);
    std::_Exit(0);
}

// ---------------------------------------------------------------- all of them
Services Services::real()
{
    Services s;
    auto screen = std::make_unique<RealScreen>();
    s.ender = std::make_unique<ProcessEnder>(screen.get());
    s.screen = std::move(screen);
    s.pacing = std::make_unique<RealPacing>();
    s.draws = std::make_unique<RealDraws>();
    s.sound = makeAudioOutput();
    s.messages = std::make_unique<QtMessageBoxes>();
    s.settings = std::make_unique<IniSettingsStore>();
    s.shell = std::make_unique<DesktopShell>();
    return s;
}
