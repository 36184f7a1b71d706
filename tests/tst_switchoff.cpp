// Who stops the win presentation: the bet press, the gamble entry, a line button and
// the options window's closing, against the timers and the highlight boxes they leave.
#include "fakes/fakes.h"
#include "platform/controls.h"
#include "platform/gametimer.h"
#include "records/frmquolvaneoptions.h"

#include <QLabel>
#include <QtTest>

class TestSwitchOff : public QObject {
    Q_OBJECT
private slots:
    void whoSwitchesWhatOff_data();
    void whoSwitchesWhatOff();
};

namespace {
// Each row of the data table picks one of these five ways of acting while a win is being
// presented.
enum Action { AcceptedBet, RefusedBet, GambleEntry, LineButton, OptionsClosing };
// Timer1, Timerscatters, Timer4, timerwild, Timerwincounter: 1 on, 0 off after the action
using States = QList<int>;
}
Q_DECLARE_METATYPE(Action)

void TestSwitchOff::whoSwitchesWhatOff_data()
{
    // The action under test; the next three columns are the expected outcome: the state of each
    // presentation timer, whether all 15 highlight boxes end hidden, and whether the double button
    // stays enabled.
    QTest::addColumn<Action>("action");
    QTest::addColumn<States>("timers");
    QTest::addColumn<bool>("boxesHidden");
    QTest::addColumn<bool>("doubleUpEnabled");
    QTest::newRow("a bet press that spins (no win)") << AcceptedBet << States{0, 0, 0, 0, 0} << true << false;
    // A refused press touches nothing: every timer keeps running, the boxes stay shown and the
    // double button stays enabled.
    QTest::newRow("a bet press refused for credit") << RefusedBet << States{1, 1, 1, 1, 1} << false << true;
    // Entering the gamble stops every presentation timer except timerwild, so the wild keeps
    // animating.
    QTest::newRow("the gamble entry") << GambleEntry << States{0, 0, 0, 1, 0} << true << false;
    QTest::newRow("a line button") << LineButton << States{1, 1, 1, 1, 1} << true << true;
    QTest::newRow("the options window closing") << OptionsClosing << States{1, 1, 1, 1, 1} << true << false;
}

void TestSwitchOff::whoSwitchesWhatOff()
{
    QFETCH(Action, action);
    QFETCH(States, timers);
    QFETCH(bool, boxesHidden);
    QFETCH(bool, doubleUpEnabled);

    Rig rig;
    rig.start();
    Design &d = rig.d();
    // With 10 in the bank, bet 6 asks 20 x 25 = 500 and is refused; 1000 covers bet 1 on the
    // accepted row.
    rig.rec().bank = action == RefusedBet ? 10 : 1000;
    // A nonzero spinwin and the running timers and shown boxes below stand for a win still on show
    // when the action comes.
    rig.s().spinwin = 40;
    // The order here matches the entries of each States row, which the loop below compares index
    // by index.
    GameTimer *presentation[] = {d.Timer1, d.Timerscatters, d.Timer4, d.timerwild, d.Timerwincounter};
    for (GameTimer *t : presentation)
        t->setEnabled(true);
    for (int cell = 1; cell <= 15; ++cell)
        d.flasher[cell]->show();
    d.doublebutton->setEnabled(true);

    switch (action) {
    case AcceptedBet:
        rig.draws->script = {4, 6, 14, 12, 5, 3}; // no scatter, no wild, nothing pays
        rig.w->spin.play_Click(1);
        break;
    case RefusedBet:
        rig.w->spin.play_Click(6); // 20 x 25 lines against 10 credits
        break;
    case GambleEntry:
        rig.w->gamble.doublebutton_Click();
        break;
    case LineButton:
        rig.w->spin.payline_Click(2);
        break;
    case OptionsClosing:
        rig.w->options.mnuplayer_Click();
        // QVERIFY returns from the test on failure, so close() is never called on a missing
        // window.
        QVERIFY(rig.w->options.window());
        rig.w->options.window()->close();
        break;
    }

    // On failure the message names the timer whose state differs from the row.
    for (int i = 0; i < 5; ++i)
        QVERIFY2(presentation[i]->isEnabled() == bool(timers[i]), qPrintable(presentation[i]->objectName()));
    for (int cell = 1; cell <= 15; ++cell)
        QVERIFY2(d.flasher[cell]->isHidden() == boxesHidden, qPrintable(QString::number(cell)));
    QCOMPARE(d.doublebutton->isEnabled(), doubleUpEnabled);
}

QTEST_MAIN(TestSwitchOff)
#include "tst_switchoff.moc"
