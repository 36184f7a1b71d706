/*
 * Reads CLOCK_MONOTONIC in nanoseconds, sleeps until absolute points on that clock, and plans each
 * pause's end from the chain's previous planned end.
 */
#include "platform/pacing.h"

#include <cerrno>
#include <ctime>

qint64 SteadyPauseClock::now()
{
    timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return qint64(ts.tv_sec) * 1000000000 + ts.tv_nsec;
}

void SteadyPauseClock::sleepUntil(qint64 deadline)
{
    timespec ts;
    ts.tv_sec = time_t(deadline / 1000000000);
    ts.tv_nsec = long(deadline % 1000000000);
    while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &ts, nullptr) == EINTR) {
    }
}

qint64 PauseDeadlines::plan(int ms, qint64 now)
{
    const qint64 from = (m_chained && now - m_end <= kLongPastNs) ? m_end : now;
    const qint64 length = qint64(ms) * 1000000;
    m_end = from + length;
    m_chained = true;
    // Example: a 10 ms pause with the chain 8 ms behind puts m_end 2 ms from now, but the pause
    // returns 5 ms from now.
    return qMax(m_end, now + length / 2);
}
