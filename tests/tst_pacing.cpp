// The real pauses against a clock of our own: each pause of an animation ends its own length
// after the previous pause's planned end, so drawing time and late wake-ups are made up, a
// little at a time (no pause below half its length); a chain starts afresh after events ran
// or after a gap too long for one animation.
#include "platform/realservices.h"

#include <QtTest>

namespace {

constexpr qint64 kMs = 1000 * 1000;
constexpr int kEvents = -9999; // in a list of pauses: pending events run here

// Time stands still except where the test moves it; a sleep moves it to its deadline,
// plus whatever the test says the wake-up is late by.
class FakeClock : public PauseClock {
public:
    qint64 now() override { return t; }
    void sleepUntil(qint64 deadline) override
    {
        sleeps.append(std::max<qint64>(0, deadline - t));
        t = std::max(t, deadline) + (lateWakeUps.isEmpty() ? 0 : lateWakeUps.takeFirst());
    }
    qint64 t = 5000 * kMs;
    QList<qint64> sleeps;
    QList<qint64> lateWakeUps;
};

} // namespace

class TestPacing : public QObject {
    Q_OBJECT
private slots:
    void pausesKeepTheirTempo_data();
    void pausesKeepTheirTempo();
    void nothingLateTakesExactlyThePauses();
    void aBusyMachineKeepsTheMotionEvenAndTheTotal();
    void aHandlerFromTheEventLoopStartsAChainOfItsOwn();
};

// One row: the pauses in order (kEvents where pending events run), the time spent before each
// one (drawing a frame, a stall), how late each sleep wakes, and the sleeps expected (ms).
void TestPacing::pausesKeepTheirTempo_data()
{
    QTest::addColumn<QList<int>>("pauses");
    QTest::addColumn<QList<int>>("workMs");
    QTest::addColumn<QList<int>>("lateMs");
    QTest::addColumn<QList<int>>("sleepsMs");

    QTest::newRow("nothing late: every pause its length") << QList<int>{14, 14, 16, 10} << QList<int>{0, 0, 0, 0}
                                                          << QList<int>{} << QList<int>{14, 14, 16, 10};
    QTest::newRow("drawing a frame is taken off the next pause")
        << QList<int>{14, 14, 14} << QList<int>{3, 3, 3} << QList<int>{} << QList<int>{14, 11, 11};
    QTest::newRow("a late wake-up is made up by the next pause")
        << QList<int>{14, 14, 14} << QList<int>{0, 0, 0} << QList<int>{5, 0, 0} << QList<int>{14, 9, 14};
    QTest::newRow("a wake-up later than half a pause is made up over the next two")
        << QList<int>{14, 14, 14, 14} << QList<int>{0, 0, 0, 0} << QList<int>{10, 0, 0} << QList<int>{14, 7, 11, 14};
    QTest::newRow("a stall longer than a pause is made up half a pause at a time")
        << QList<int>{14, 14, 14, 14, 14, 14, 14} << QList<int>{0, 30, 0, 0, 0, 0, 0} << QList<int>{}
        << QList<int>{14, 7, 7, 7, 7, 12, 14};
    QTest::newRow("odd lengths: half a pause is rounded down to the nanosecond")
        << QList<int>{15, 15, 15} << QList<int>{0, 20, 0} << QList<int>{} << QList<int>{15, 7, 7};
    QTest::newRow("a stall of the longest kept length is still made up")
        << QList<int>{14, 14, 14} << QList<int>{0, 250, 0} << QList<int>{} << QList<int>{14, 7, 7};
    QTest::newRow("after a longer gap the pause is whole: a chain of its own")
        << QList<int>{14, 14, 14} << QList<int>{0, 251, 3} << QList<int>{} << QList<int>{14, 14, 11};
    QTest::newRow("a separate animation seconds later is not cut short")
        << QList<int>{14, 150} << QList<int>{0, 4000} << QList<int>{} << QList<int>{14, 150};
    QTest::newRow("after events ran the pause is whole")
        << QList<int>{14, kEvents, 14, 14} << QList<int>{0, 0, 3, 3} << QList<int>{} << QList<int>{14, 14, 11};
    QTest::newRow("a pause of no length or less waits for nothing")
        << QList<int>{14, -1, 0, 14} << QList<int>{0, 0, 0, 0} << QList<int>{} << QList<int>{14, 14};
}

void TestPacing::pausesKeepTheirTempo()
{
    QFETCH(QList<int>, pauses);
    QFETCH(QList<int>, workMs);
    QFETCH(QList<int>, lateMs);
    QFETCH(QList<int>, sleepsMs);
    auto clock = std::make_unique<FakeClock>();
    FakeClock *c = clock.get();
    for (int late : lateMs)
        c->lateWakeUps.append(late * kMs);
    RealPacing pacing(std::move(clock));
    for (int i = 0; i < pauses.size(); ++i) {
        c->t += workMs[i] * kMs;
        if (pauses[i] == kEvents)
            pacing.doEvents();
        else
            pacing.pause(pauses[i]);
    }
    QList<int> sleeps;
    for (qint64 s : c->sleeps)
        sleeps.append(int(s / kMs));
    QCOMPARE(sleeps, sleepsMs);
}

// A reel phase of many frames, each drawn in a varying time below its pause and woken up to
// 2 ms late: from its first pause on, the animation takes the sum of its pauses exactly.
void TestPacing::nothingLateTakesExactlyThePauses()
{
    auto clock = std::make_unique<FakeClock>();
    FakeClock *c = clock.get();
    for (int i = 0; i < 200; ++i)
        c->lateWakeUps.append((i % 3) * kMs);
    RealPacing pacing(std::move(clock));
    pacing.doEvents();
    const qint64 start = c->t;
    qint64 sum = 0;
    for (int i = 0; i < 200; ++i) {
        if (i > 0)
            c->t += (i % 5) * kMs; // the frame is drawn
        const int ms = 14 + i % 6;
        pacing.pause(ms);
        sum += ms;
    }
    // the last wake-up is late by (199 % 3) ms: nothing after it could make that up
    QCOMPARE(c->t - start, sum * kMs + (199 % 3) * kMs);
}

// A long reel run on a busy machine: every frame takes 1 to 4 ms to draw, and now and then a
// wake-up comes 8 to 40 ms late (what busy neighbours do to a sleeping process). No pause is
// cut below half its length, so no two frames come back to back, and the owed time is paid
// back before the run ends: the whole run takes its pauses to within 2 %.
void TestPacing::aBusyMachineKeepsTheMotionEvenAndTheTotal()
{
    auto clock = std::make_unique<FakeClock>();
    FakeClock *c = clock.get();
    quint32 seed = 12345;
    auto next = [&seed](quint32 n) {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 16) % n;
    };
    for (int i = 0; i < 400; ++i)
        c->lateWakeUps.append(next(10) == 0 ? (8 + qint64(next(33))) * kMs : qint64(next(2)) * kMs / 2);
    c->lateWakeUps.last() = 0; // nothing after the last pause could make up its lateness
    RealPacing pacing(std::move(clock));
    pacing.doEvents();
    const qint64 start = c->t;
    qint64 sum = 0;
    for (int i = 0; i < 400; ++i) {
        const int ms = 14 + i % 6;
        if (i > 0)
            c->t += (1 + qint64(next(4))) * kMs; // the frame is drawn
        const int before = c->sleeps.size();
        pacing.pause(ms);
        QCOMPARE(c->sleeps.size(), before + 1);
        QVERIFY2(2 * c->sleeps.last() >= ms * kMs - 1,
                 qPrintable(QStringLiteral("pause %1 of %2 ms slept %3 ns").arg(i).arg(ms).arg(c->sleeps.last())));
        sum += ms;
    }
    const double ratio = double(c->t - start) / double(sum * kMs);
    QVERIFY2(ratio >= 1.0 && ratio <= 1.02, qPrintable(QString::number(ratio)));
}

// A spin ends with a pause; 100 ms later the player's next key runs a handler from the event
// loop, which pauses before letting events run: that pause is whole, not the rest of a chain
// that ended when control went back to the event loop.
void TestPacing::aHandlerFromTheEventLoopStartsAChainOfItsOwn()
{
    auto clock = std::make_unique<FakeClock>();
    FakeClock *c = clock.get();
    RealPacing pacing(std::move(clock));
    pacing.pause(14);
    QEventLoop loop;
    QTimer::singleShot(0, &loop, [&] {
        c->t += 100 * kMs;
        pacing.pause(14);
        loop.quit();
    });
    loop.exec();
    QCOMPARE(c->sleeps, (QList<qint64>{14 * kMs, 14 * kMs}));
}

QTEST_MAIN(TestPacing)
#include "tst_pacing.moc"
