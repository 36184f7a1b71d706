/*
 * Wraps a QTimer so that each timeout runs the handler that onTick set, through tick().
 */
#include "platform/gametimer.h"

GameTimer::GameTimer(const QString &name, int intervalMs, QObject *parent) : QObject(parent)
{
    setObjectName(name);
    m_timer.setInterval(intervalMs);
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, [this] { tick(); });
}

void GameTimer::setEnabled(bool on)
{
    // The activity check matters because QTimer::start restarts a running timer, which would
    // postpone its next tick.
    if (on && !m_timer.isActive())
        m_timer.start();
    else if (!on)
        m_timer.stop();
}
