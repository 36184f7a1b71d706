#pragma once
// The polite requests to end the process: SIGTERM (kill, a task manager, logging out), SIGINT
// (Ctrl+C) and SIGHUP (the terminal closed). A signal handler may do almost nothing, so it only
// writes a byte to a socket pair; the event loop reads it where events next run and reports
// `requested`, once for all the signals that came meanwhile. A signal that was ignored when the
// watcher began stays ignored (nohup). SIGKILL and a lost X connection cannot be caught.
#include <QObject>
#include <QPointer>
#include <QTimer>

class QSocketNotifier;
class QWidget;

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

// Closes a window as its close box does, at a moment its close box could have been used: the
// window shown, no popup and no modal window up, and no handler waiting in a box's loop. What
// stands in the way is answered first, one thing at a time, as someone at the keyboard would:
// a popup goes, a modal box (a message box, a dialog) is answered with Escape (or, where Escape
// does nothing, its default answer) and the handler that opened it runs on once the box's loop
// has ended, a window shown in this one's place is closed with its own close box. Each next
// step waits for events to run again (the top loop, or a handler's doEvents), so between them
// the handler runs to its end or to its next doEvents, as it would have for the person.
class CloseWhenFree : public QObject {
public:
    explicit CloseWhenFree(QWidget *window); // a child of the window
    // Now, when nothing stands in the way; requests that come while it is on its way add nothing.
    void request();

private:
    void step();
    QWidget *m_window;
    QTimer m_next; // the next step, where events next run
    QPointer<QWidget> m_answered; // the box last answered, until its loop has ended
    int m_answeredLoop = 0;       // the loop level it was answered at
};
