// A polite request to end the process (kill, Ctrl+C, a closed terminal) closes the main window
// as its close box does, once, where events next run and the close box could have been used: a
// box a handler waits in is answered first, and the handler runs to its end.
#include "program/program.h"
#include "fakes/fakes.h"
#include "platform/realservices.h"
#include "records/frmquolvaneoptions.h"
#include "windows/aboutquolvane.h"

#include <QApplication>
#include <QCloseEvent>
#include <QtTest>

#include <csignal>

class TestEndSignals : public QObject {
    Q_OBJECT
private slots:
    void signalClosesTheMainWindowOnce_data();
    void signalClosesTheMainWindowOnce();
    void ignoredSignalStaysIgnored();
    void signalClosesWhereTheCloseBoxCould_data();
    void signalClosesWhereTheCloseBoxCould();
    void signalInTheLargeFontsBoxEndsTheUnstartedGame();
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

// Sees each close request of the main window as the close box's: what the record was, whether the
// window was shown and whether a modal box was up (a close box cannot be clicked then). It refuses
// them, as CloseCounter does, and answers a box it finds up, so no test waits on it.
struct CloseWatch : QObject {
    explicit CloseWatch(Rig &rig) : rig(rig) { rig.w->installEventFilter(this); }
    Rig &rig;
    int closes = 0;
    QString record;
    bool shown = false;
    bool boxUp = false;
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() != QEvent::Close)
            return false;
        ++closes;
        record = describeRecord(rig.rec());
        shown = rig.w->isVisible();
        if (QWidget *box = QApplication::activeModalWidget()) {
            boxUp = true;
            box->close();
        }
        e->ignore();
        return true;
    }
};

// Each message box of the game, from the handler that shows it, and each window shown in the main
// window's place, with nothing more (the options window with a change its close saves)
enum class Case { QuickCreditLimit, NothingEntered, NameTooLong, LinkNotOpened, Options, About, PayTable };

void bringUp(Rig &rig, Case c)
{
    switch (c) {
    case Case::QuickCreditLimit:
        rig.rec().bank = 46000;
        rig.rec().amountinvested = 46000;
        rig.w->credits.mnuquickcredit_Click();
        break;
    case Case::Options:
    case Case::NothingEntered:
    case Case::NameTooLong: {
        rig.w->options.mnuplayer_Click(); // the main window hides
        auto *options = qobject_cast<frmquolvaneoptions *>(rig.w->options.window());
        QVERIFY(options);
        options->setspeed_Click(4);
        if (c == Case::Options)
            break;
        options->player1->setText(c == Case::NameTooLong ? QStringLiteral("Thirteen Char") : QString());
        qint16 enter = 13;
        options->player1_KeyPress(enter);
        break;
    }
    case Case::About:
    case Case::LinkNotOpened: {
        rig.w->info.mnuabout_Click(); // the main window hides
        auto *about = qobject_cast<aboutquolvane *>(rig.w->info.about());
        QVERIFY(about);
        rig.shell->opens = false;
        if (c == Case::LinkNotOpened)
            about->cmdtarnel_Click();
        break;
    }
    case Case::PayTable:
        rig.w->info.mnuptble_Click(); // the main window hides
        break;
    }
}

void endSignalsAsInATerminal()
{
    for (int sig : {SIGTERM, SIGINT, SIGHUP})
        std::signal(sig, SIG_DFL); // each one would end the process at once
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

void TestEndSignals::signalClosesWhereTheCloseBoxCould_data()
{
    QTest::addColumn<int>("what");
    QTest::addColumn<int>("signal");
    QTest::addColumn<QString>("box"); // the title of the box up when the signal comes, or none
    const QString game = QStringLiteral("Rirer_Quolvane");
    QTest::newRow("quick credit over the limit, SIGTERM") << int(Case::QuickCreditLimit) << SIGTERM << game;
    QTest::newRow("quick credit over the limit, SIGINT") << int(Case::QuickCreditLimit) << SIGINT << game;
    QTest::newRow("quick credit over the limit, SIGHUP") << int(Case::QuickCreditLimit) << SIGHUP << game;
    QTest::newRow("options: nothing entered") << int(Case::NothingEntered) << SIGTERM << game;
    QTest::newRow("options: name too long") << int(Case::NameTooLong) << SIGTERM << game;
    QTest::newRow("About: the link cannot be opened") << int(Case::LinkNotOpened) << SIGTERM << "ExecuteLink";
    QTest::newRow("the options window") << int(Case::Options) << SIGTERM << QString();
    QTest::newRow("About") << int(Case::About) << SIGTERM << QString();
    QTest::newRow("the pay table") << int(Case::PayTable) << SIGTERM << QString();
}

// The record the close saves is the one saved by answering the box, closing the window shown in
// the main window's place (if any) with its close box and then the main window with its own.
void TestEndSignals::signalClosesWhereTheCloseBoxCould()
{
    QFETCH(int, what);
    QFETCH(int, signal);
    QFETCH(QString, box);
    QString expected;
    {
        Rig rig; // the person at the keyboard: the fake box is answered at once
        rig.start();
        bringUp(rig, Case(what));
        QCOMPARE(rig.messages->shown.size(), box.isEmpty() ? 0 : 1);
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w != rig.w.get() && w->isVisible())
                w->close();
        QVERIFY(rig.w->isVisible());
        expected = describeRecord(rig.rec());
    }
    Rig rig;
    rig.start();
    endSignalsAsInATerminal();
    closeOnEndSignals(*rig.w);
    CloseWatch watch(rig);
    QtMessageBoxes real;
    bool delivered = false;
    rig.messages->onShow = [&] { // the real box, its loop nested in the handler, a signal waiting
        delivered = ::raise(signal) == 0;
        const ShownMessage m = rig.messages->shown.last();
        real.show(m.title, m.text, m.icon);
    };
    bringUp(rig, Case(what));
    if (box.isEmpty()) {
        QVERIFY(rig.messages->shown.isEmpty());
        QVERIFY(rig.w->isHidden());
        delivered = ::raise(signal) == 0;
    } else {
        QCOMPARE(rig.messages->shown.size(), 1);
        QCOMPARE(rig.messages->shown[0].title, box);
    }
    QVERIFY(delivered);
    letEventsRun();
    QCOMPARE(watch.record, expected);
    QCOMPARE(watch.boxUp, false); // no close while the handler waited in the box
    QVERIFY(watch.shown);         // back in the main window's place, as after its own close box
    QCOMPARE(watch.closes, 1);
    for (QWidget *w : QApplication::topLevelWidgets())
        QVERIFY2(w == rig.w.get() || !w->isVisible(), qPrintable(w->objectName()));
    letEventsRun();
    QCOMPARE(watch.closes, 1);
}

void TestEndSignals::signalInTheLargeFontsBoxEndsTheUnstartedGame()
{
    // the box is answered, start-up ends the program, as after a click on OK
    Rig rig;
    rig.screen->dpi = 120;
    endSignalsAsInATerminal();
    closeOnEndSignals(*rig.w);
    CloseWatch watch(rig);
    QtMessageBoxes real;
    rig.messages->onShow = [&] {
        ::raise(SIGTERM);
        const ShownMessage m = rig.messages->shown.last();
        real.show(m.title, m.text, m.icon);
    };
    QVERIFY_THROWS_EXCEPTION(ProgramEnded, rig.start());
    QCOMPARE(rig.ender->ended, 1);
    QCOMPARE(watch.closes, 0);
    QVERIFY(rig.screen->modes.isEmpty()); // never switched
    QVERIFY(rig.settings->reads.isEmpty() && rig.settings->writes.isEmpty());
}

QTEST_MAIN(TestEndSignals)
#include "tst_endsignals.moc"
