// A polite request to end the process (kill, Ctrl+C, a closed terminal) closes the main window
// as its close box does, once, where events next run.
#include "program/program.h"
#include "fakes/fakes.h"

#include <QCloseEvent>
#include <QtTest>

#include <csignal>

class TestEndSignals : public QObject {
    Q_OBJECT
private slots:
    void signalClosesTheMainWindowOnce_data();
    void signalClosesTheMainWindowOnce();
    void ignoredSignalStaysIgnored();
};

namespace {
// Counts the close requests the main window receives and refuses them: closing would end the
// program, and the fake ender ends it by throwing, which must not cross the event loop.
struct CloseCounter : QObject {
    int closes = 0;
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() != QEvent::Close)
            return false;
        ++closes;
        e->ignore();
        return true;
    }
};

void letEventsRun()
{
    for (int i = 0; i < 10; ++i)
        QCoreApplication::processEvents();
}
} // namespace

void TestEndSignals::signalClosesTheMainWindowOnce_data()
{
    QTest::addColumn<int>("signal");
    QTest::addColumn<int>("times"); // delivered before events run
    QTest::newRow("SIGTERM") << SIGTERM << 1;
    QTest::newRow("SIGINT") << SIGINT << 1;
    QTest::newRow("SIGHUP") << SIGHUP << 1;
    QTest::newRow("SIGTERM twice") << SIGTERM << 2;
    QTest::newRow("SIGTERM, SIGINT, SIGHUP") << 0 << 3;
}

void TestEndSignals::signalClosesTheMainWindowOnce()
{
    QFETCH(int, signal);
    QFETCH(int, times);
    Rig rig;
    rig.start();
    for (int sig : {SIGTERM, SIGINT, SIGHUP})
        std::signal(sig, SIG_DFL); // as in a terminal: each one would end the process at once
    closeOnEndSignals(*rig.w);
    CloseCounter counter;
    rig.w->installEventFilter(&counter);
    static const int all[] = {SIGTERM, SIGINT, SIGHUP};
    for (int i = 0; i < times; ++i)
        QCOMPARE(::raise(signal ? signal : all[i]), 0); // without the handler the test ends here
    QCOMPARE(counter.closes, 0); // nothing happens until events run
    letEventsRun();
    QCOMPARE(counter.closes, 1);
    letEventsRun();
    QCOMPARE(counter.closes, 1);
    QVERIFY(rig.settings->writes.isEmpty()); // the close box's own work is the close handler's
    QVERIFY(rig.screen->modes.size() == 1); // only start-up's switch so far
    ::raise(SIGTERM); // a new request once the first was handled
    letEventsRun();
    QCOMPARE(counter.closes, 2);
}

void TestEndSignals::ignoredSignalStaysIgnored()
{
    // started with nohup: a closed terminal does not end the game
    Rig rig;
    rig.start();
    std::signal(SIGHUP, SIG_IGN);
    closeOnEndSignals(*rig.w);
    CloseCounter counter;
    rig.w->installEventFilter(&counter);
    QCOMPARE(::raise(SIGHUP), 0);
    letEventsRun();
    QCOMPARE(counter.closes, 0);
    ::raise(SIGTERM); // the others still close it
    letEventsRun();
    QCOMPARE(counter.closes, 1);
    rig.w.reset(); // the watcher goes with the window: SIGHUP is ignored as before it came
    struct sigaction now = {};
    sigaction(SIGHUP, nullptr, &now);
    QVERIFY(now.sa_handler == SIG_IGN);
    std::signal(SIGHUP, SIG_DFL);
}

QTEST_MAIN(TestEndSignals)
#include "tst_endsignals.moc"
