#include "platform/endsignals.h"

#include <QSocketNotifier>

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
