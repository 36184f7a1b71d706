#pragma once
// The polite requests to end the process: SIGTERM (kill, a task manager, logging out), SIGINT
// (Ctrl+C) and SIGHUP (the terminal closed). A signal handler may do almost nothing, so it only
// writes a byte to a socket pair; the event loop reads it where events next run and reports
// `requested`, once for all the signals that came meanwhile. A signal that was ignored when the
// watcher began stays ignored (nohup). SIGKILL and a lost X connection cannot be caught.
#include <QObject>

class QSocketNotifier;

class EndSignals : public QObject {
    Q_OBJECT
public:
    // Catches the three signals from now on (one watcher at a time); needs the event loop's
    // dispatcher, so it is made after the application object.
    explicit EndSignals(QObject *parent = nullptr);
    ~EndSignals() override; // the signals do what they did before

signals:
    void requested();

private:
    void readPending();
    QSocketNotifier *m_notifier = nullptr;
};
