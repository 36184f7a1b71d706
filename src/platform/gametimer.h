#pragma once
// A window timer: Enabled on or off, fixed interval. The first tick comes one interval
// after switching on, never earlier, and later ticks keep the interval (a precise Qt timer:
// the default coarse one may fire up to 5 % early); switching on a timer that runs already
// changes nothing; switching off stops further ticks at once. Qt never fires a timer again
// while its own tick runs.
#include <QObject>
#include <QString>
#include <QTimer>
#include <functional>

class GameTimer : public QObject {
    Q_OBJECT
public:
    GameTimer(const QString &name, int intervalMs, QObject *parent = nullptr);
    void setEnabled(bool on);
    bool isEnabled() const { return m_timer.isActive(); }
    int interval() const { return m_timer.interval(); }
    Qt::TimerType timerType() const { return m_timer.timerType(); }
    void onTick(std::function<void()> handler) { m_handler = std::move(handler); }
    // Runs the tick handler as the timer would (tests call this directly).
    void tick() { if (m_handler) m_handler(); }

private:
    QTimer m_timer;
    std::function<void()> m_handler;
};
