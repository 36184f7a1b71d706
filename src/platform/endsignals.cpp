#include "platform/endsignals.h"

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QSocketNotifier>
#include <QThread>
#include <QWidget>

#include <cerrno>
#include <csignal>
#include <iterator>
#include <sys/socket.h>
#include <unistd.h>

namespace {
constexpr int kSignals[] = {SIGTERM, SIGINT, SIGHUP};

// [0] is written by the handler, [1] is read by the event loop
int pairFds[2] = {-1, -1};
struct sigaction previous[std::size(kSignals)];
bool caught[std::size(kSignals)] = {};

extern "C" void onEndSignal(int)
{
    const int saved = errno;
    const char byte = 1;
    // non-blocking: with the socket full, requests are pending already and this one adds nothing
    [[maybe_unused]] const ssize_t n = ::write(pairFds[0], &byte, 1);
    errno = saved;
}
} // namespace

EndSignals::EndSignals(QObject *parent) : QObject(parent)
{
    if (pairFds[0] >= 0 || ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, pairFds) != 0)
        return; // another watcher holds the signals, or there is no socket: they do what they did
    m_notifier = new QSocketNotifier(pairFds[1], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, [this] { readPending(); });
    struct sigaction sa = {};
    sa.sa_handler = onEndSignal;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESTART; // a system call the signal interrupts carries on (the audio thread's too)
    for (std::size_t i = 0; i < std::size(kSignals); ++i) {
        sigaction(kSignals[i], nullptr, &previous[i]);
        // a signal ignored from the start stays ignored: SIGHUP under nohup, SIGINT in a
        // job a script started in the background
        caught[i] = (previous[i].sa_flags & SA_SIGINFO) || previous[i].sa_handler != SIG_IGN;
        if (caught[i])
            sigaction(kSignals[i], &sa, nullptr);
    }
}

EndSignals::~EndSignals()
{
    if (!m_notifier)
        return;
    for (std::size_t i = 0; i < std::size(kSignals); ++i)
        if (caught[i])
            sigaction(kSignals[i], &previous[i], nullptr);
    delete m_notifier;
    ::close(pairFds[0]);
    ::close(pairFds[1]);
    pairFds[0] = pairFds[1] = -1;
}

void EndSignals::readPending()
{
    char bytes[64];
    while (::read(pairFds[1], bytes, sizeof bytes) > 0) {
    }
    emit requested();
}

// ------------------------------------------------------------------ closing when free
CloseWhenFree::CloseWhenFree(QWidget *window) : QObject(window), m_window(window)
{
    m_next.setSingleShot(true);
    m_next.setInterval(0);
    connect(&m_next, &QTimer::timeout, this, [this] { step(); });
}

void CloseWhenFree::request()
{
    if (!m_next.isActive())
        step();
}

void CloseWhenFree::step()
{
    // a box answered from inside its own loop: the handler that opened it goes on only once
    // that loop has ended (or the box is gone)
    if (m_answered && QThread::currentThread()->loopLevel() >= m_answeredLoop) {
        m_next.start();
        return;
    }
    m_answered = nullptr;
    if (QWidget *popup = QApplication::activePopupWidget()) {
        popup->close(); // as a click elsewhere does
        m_next.start();
        return;
    }
    if (QWidget *box = QApplication::activeModalWidget()) {
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QCoreApplication::sendEvent(box, &escape);
        if (box->isVisible()) { // a box with no answer for Escape takes its default one
            if (auto *dialog = qobject_cast<QDialog *>(box))
                dialog->accept();
            else
                box->close();
        }
        m_answered = box;
        m_answeredLoop = QThread::currentThread()->loopLevel();
        m_next.start();
        return;
    }
    if (m_window->isHidden()) {
        // a window shown in this one's place (which shows it again when closed)
        const QWidgetList windows = QApplication::topLevelWidgets();
        for (QWidget *w : windows) {
            if (w != m_window && w->isVisible() && w->windowType() != Qt::ToolTip) {
                w->close();
                m_next.start();
                return;
            }
        }
    }
    m_window->close();
}
