// The win counter: the roll-up of a win into the win meter in the base game and during
// a free-spin series, its step tables, the winroll switch and the hand-on to the restart.
#include "spinrig.h"
#include "platform/controls.h"
#include "platform/gametimer.h"

#include <QtTest>

namespace {
struct Count {
    Rig rig;
    // Sets up a started rig with 500 credits and a win of win credits waiting to be counted from
    // zero; with series it also fakes a free-spin series in progress whose running total already
    // includes the win, so the meter counts up from totalBefore toward totalBefore + win.
    explicit Count(qint32 win, bool series, qint32 totalBefore = 100, int winroll = 1)
    {
        startWithCredit(rig, 500);
        GameState &s = rig.s();
        rig.rec().winroll = qint16(winroll);
        s.spinwin = win;
        s.countvalue = 0;
        // A zero win starts with step 0; the count then ends at the first tick (see
        // freeSpinWithoutWin).
        s.countstep = win > 0 ? 1 : 0;
        if (series) {
            s.freespinsawarded = 11;
            s.freespinsdone = 3;
            s.freespintotal = totalBefore + win;
            // Enabled here so the tests can check the count switches it off again at the end of a
            // series.
            rig.d().takewin->setEnabled(true);
        }
        rig.d().Timerwincounter->setEnabled(true);
    }
    // ticks until the count ends; returns the meter after each tick
    QStringList run(QStringList *current = nullptr)
    {
        QStringList shown;
        // The 1000-tick cap stops the loop if the counter timer is never switched off.
        for (int i = 0; i < 1000 && rig.d().Timerwincounter->isEnabled(); ++i) {
            rig.d().Timerwincounter->tick();
            shown.append(rig.d().LABWIN->text());
            if (current)
                current->append(rig.d().Lblcurrentwin->text());
        }
        return shown;
    }
};
} // namespace

class TestWinCounter : public QObject {
    Q_OBJECT
private slots:
    void countLengths_data();
    void countLengths();
    void baseGameWorkedExample();
    void seriesWorkedExample();
    void winrollOffEndsAtFirstTick_data();
    void winrollOffEndsAtFirstTick();
    void anyWinrollButZeroCounts();
    void freeSpinWithoutWin();
    void eventsRunBeforeTheRestart();
};

void TestWinCounter::countLengths_data()
{
    QTest::addColumn<int>("win");
    QTest::addColumn<int>("base");
    QTest::addColumn<int>("series");
    // Each row is the win, then the ticks the count takes in the base game and in a series; for
    // example, a win of 20 takes 11 ticks in the base game and 13 in a series.
    const int rows[][3] = {{1, 1, 1},     {5, 5, 5},     {20, 11, 13},    {50, 14, 24},
                           {100, 19, 36}, {200, 26, 55}, {1000, 51, 142}, {5000, 62, 194}};
    for (const auto &r : rows)
        QTest::newRow(qPrintable(QString::number(r[0]))) << r[0] << r[1] << r[2];
}

void TestWinCounter::countLengths()
{
    QFETCH(int, win);
    QFETCH(int, base);
    QFETCH(int, series);
    Count b(win, false);
    QCOMPARE(b.run().size(), base);
    QCOMPARE(b.rig.d().LABWIN->text(), QString::number(win));
    Count f(win, true);
    QCOMPARE(f.run().size(), series);
    // Count f started from the default running total of 100, so the meter must end at 100 + win.
    QCOMPARE(f.rig.d().LABWIN->text(), QString::number(100 + win));
    QVERIFY(f.rig.d().Timerrespin->isEnabled());
}

void TestWinCounter::baseGameWorkedExample()
{
    Count c(20, false);
    Design &d = c.rig.d();
    // A marker text shows that the bank display is not touched before the last tick.
    d.PANELBANK->setText(QStringLiteral("before"));
    QStringList dollars;
    QStringList meters;
    for (int i = 0; i < 11; ++i) {
        d.Timerwincounter->tick();
        meters.append(d.LABWIN->text());
        dollars.append(d.lblwin->text());
        if (i < 10)
            QCOMPARE(d.PANELBANK->text(), QStringLiteral("before"));
    }
    // Steps of 1 reach 6, steps of 2 reach 12, then steps of 4 reach 20: 11 ticks.
    QCOMPARE(meters, (QStringList{"1", "2", "3", "4", "5", "6", "8", "10", "12", "16", "20"}));
    // The dollar label shows one cent per credit: 1 credit is $ 0.01, and 20 credits are $ 0.2.
    QCOMPARE(dollars.first(), QStringLiteral("$ 0.01"));
    QCOMPARE(dollars.last(), QStringLiteral("$ 0.2"));
    QCOMPARE(d.PANELBANK->text(), QStringLiteral("500"));
    QVERIFY(!d.Timerwincounter->isEnabled());
    QCOMPARE(c.rig.s().countvalue, qint32(0));
    QCOMPARE(c.rig.s().countstep, qint16(10)); // the last step chosen stays
}

void TestWinCounter::seriesWorkedExample()
{
    Count c(20, true, 100);
    QStringList current;
    const QStringList meters = c.run(&current);
    // Unlike the base game, the step stays at 2 after 12, so 20 credits take 13 ticks.
    QCOMPARE(meters, (QStringList{"101", "102", "103", "104", "105", "106", "108", "110", "112", "114", "116",
                                  "118", "120"}));
    // The current-win label counts the win alone, without the 100 carried into the series.
    QCOMPARE(current, (QStringList{"1", "2", "3", "4", "5", "6", "8", "10", "12", "14", "16", "18", "20"}));
    QCOMPARE(c.rig.d().lblwin->text(), QStringLiteral("$ 1.2"));
    QVERIFY(c.rig.d().Timerrespin->isEnabled());
    QVERIFY(!c.rig.d().takewin->isEnabled());
    QCOMPARE(c.rig.s().countvalue, qint32(0));
    // Unlike the base game, the series count resets the step to 0.
    QCOMPARE(c.rig.s().countstep, qint16(0));
}

void TestWinCounter::winrollOffEndsAtFirstTick_data()
{
    QTest::addColumn<bool>("series");
    QTest::newRow("base game") << false;
    QTest::newRow("series") << true;
}

void TestWinCounter::winrollOffEndsAtFirstTick()
{
    QFETCH(bool, series);
    // A winroll of 0 shows the whole amount at once: a win of 1000 after 300 puts 1300 on the
    // meter in a single tick.
    Count c(1000, series, 300, 0);
    QCOMPARE(c.run().size(), 1);
    QCOMPARE(c.rig.d().LABWIN->text(), QString::number(series ? 1300 : 1000));
    QCOMPARE(c.rig.d().Timerrespin->isEnabled(), series);
}

void TestWinCounter::anyWinrollButZeroCounts()
{
    // A winroll of 5 gives the same 11 ticks as the base-game example with a winroll of 1.
    Count c(20, false, 0, 5);
    QCOMPARE(c.run().size(), 11);
}

void TestWinCounter::freeSpinWithoutWin()
{
    // With no win, one tick shows the running total of 340 and a current win of 0, then hands on
    // to the restart timer.
    Count c(0, true, 340);
    QCOMPARE(c.run().size(), 1);
    QCOMPARE(c.rig.d().LABWIN->text(), QStringLiteral("340"));
    QCOMPARE(c.rig.d().Lblcurrentwin->text(), QStringLiteral("0"));
    QVERIFY(c.rig.d().Timerrespin->isEnabled());
}

// Events run at the start of every tick and, at the end of a series count, before the
// restart timer is switched on.
void TestWinCounter::eventsRunBeforeTheRestart()
{
    Count c(3, true);
    QList<bool> restartOn;
    // The counter is reset so that only the events run during the count are counted.
    c.rig.pacing->events = 0;
    c.rig.pacing->onDoEvents = [&] { restartOn.append(c.rig.d().Timerrespin->isEnabled()); };
    const int ticks = c.run().size();
    QCOMPARE(ticks, 3);
    // Three ticks give four events: one per tick, plus one before the restart timer is switched
    // on.
    QCOMPARE(c.rig.pacing->events, ticks + 1);
    QCOMPARE(restartOn, (QList<bool>{false, false, false, false}));
    QVERIFY(c.rig.d().Timerrespin->isEnabled());
}

QTEST_MAIN(TestWinCounter)
#include "tst_wincounter.moc"
