// Top-level windows and their frames: the client height left inside an outer height, the
// frame's corner at the screen's corner, where a window comes back after hiding, and the watch
// after each placement against window managers that answer late, twice or never as asked.
// The test platform is a window manager that does what it is asked; the tests play the
// window manager's other answers themselves, and end the settle time themselves.
#include "platform/frameplacement.h"
#include "platform/twips.h"

#include <QPointer>
#include <QWidget>
#include <QWindow>
#include <QtTest>
#include <functional>
#include <utility>

namespace {
// The settle time, ended by the test: every wait started so far ends at pass().
struct FakeSettle {
    QList<QPair<QPointer<QObject>, std::function<void()>>> waits;
    FakeSettle()
    {
        setFrameSettleWait([this](QObject *context, std::function<void()> done) {
            waits.append({QPointer<QObject>(context), std::move(done)});
        });
    }
    ~FakeSettle() { setFrameSettleWait({}); }
    int pass()
    {
        const auto now = std::exchange(waits, {});
        for (const auto &w : now)
            if (w.first)
                w.second();
        return int(now.size());
    }
    // settle times pass until no watch waits any more; returns how many it took
    int settle()
    {
        int rounds = 0;
        while (!waits.isEmpty() && rounds < 100) {
            QCoreApplication::processEvents();
            pass();
            QCoreApplication::processEvents();
            ++rounds;
        }
        return rounds;
    }
};

// The window system's reports (moves, sizes, exposure) reach the window.
void deliver()
{
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
}

QPoint frameAt(const QWidget &w) { return w.frameGeometry().topLeft(); }

void showAtCorner(QWidget &w)
{
    w.resize(300, 200);
    w.show();
    placeAtCorner(&w);
    deliver();
}
} // namespace

class TestWindowSize : public QObject {
    Q_OBJECT
private slots:
    void clientHeightFor_data();
    void clientHeightFor();
    void placedFrameStaysAtTheCornerAcrossShowing_data();
    void placedFrameStaysAtTheCornerAcrossShowing();
    void windowMovedAfterPlacingComesBackWhereItStood();
    void outerHeightCountsTheFrame_data();
    void outerHeightCountsTheFrame();
    void frameMovedWhileSettlingIsPutBack_data();
    void frameMovedWhileSettlingIsPutBack();
    void watchEndsOnceTheFrameHasSettled();
    void managerWithItsOwnIdeaIsNotFought_data();
    void managerWithItsOwnIdeaIsNotFought();
    void heightRefusedOnceIsAskedAgain();
};

void TestWindowSize::clientHeightFor_data()
{
    QTest::addColumn<int>("outer");
    QTest::addColumn<QMargins>("frame"); // left, top, right, bottom
    QTest::addColumn<int>("minClient");
    QTest::addColumn<int>("client");
    QTest::newRow("no frame") << 121 << QMargins() << 0 << 121;
    QTest::newRow("title bar 20, borders 1") << 121 << QMargins(1, 20, 1, 1) << 0 << 100;
    QTest::newRow("title bar 29, borders 5") << 121 << QMargins(5, 29, 5, 5) << 86 << 87;
    QTest::newRow("the smallest client holds") << 121 << QMargins(5, 29, 5, 5) << 95 << 95;
    QTest::newRow("frame taller than the window") << 20 << QMargins(5, 29, 5, 5) << 0 << 0;
}

void TestWindowSize::clientHeightFor()
{
    QFETCH(int, outer);
    QFETCH(QMargins, frame);
    QFETCH(int, minClient);
    QFETCH(int, client);
    QCOMPARE(::clientHeightFor(outer, frame, minClient), client);
}

void TestWindowSize::placedFrameStaysAtTheCornerAcrossShowing_data()
{
    QTest::addColumn<bool>("placedBeforeShowing");
    QTest::newRow("placed, then shown") << true;
    QTest::newRow("shown, then placed") << false;
}

void TestWindowSize::placedFrameStaysAtTheCornerAcrossShowing()
{
    QFETCH(bool, placedBeforeShowing);
    QWidget w;
    w.resize(300, 200);
    w.move(40, 30);
    if (placedBeforeShowing)
        placeAtCorner(&w);
    w.show();
    if (!placedBeforeShowing)
        placeAtCorner(&w);
    const QMargins frame = w.windowHandle()->frameMargins();
    QVERIFY(!frame.isNull()); // the test platform draws a frame
    for (int round = 1; round <= 3; ++round) {
        QCOMPARE(w.frameGeometry().topLeft(), QPoint(0, 0));
        QCOMPARE(w.geometry().topLeft(), QPoint(frame.left(), frame.top())); // the client below the title bar
        QCOMPARE(w.size(), QSize(300, 200));
        w.hide();
        w.show();
    }
}

void TestWindowSize::windowMovedAfterPlacingComesBackWhereItStood()
{
    QWidget w;
    w.resize(300, 200);
    placeAtCorner(&w);
    w.show();
    w.move(100, 50); // the player drags it
    w.hide();
    w.show();
    QCOMPARE(w.frameGeometry().topLeft(), QPoint(100, 50));
}

void TestWindowSize::outerHeightCountsTheFrame_data()
{
    QTest::addColumn<int>("minClient");
    QTest::addColumn<int>("outer");
    QTest::newRow("1815 twips") << 0 << px(1815);
    QTest::newRow("the smallest client holds") << 150 << 150 + 4;
}

void TestWindowSize::outerHeightCountsTheFrame()
{
    QFETCH(int, minClient);
    QFETCH(int, outer);
    QWidget w;
    w.setFixedSize(382, 172);
    w.show();
    setOuterHeight(&w, 1815, minClient);
    placeAtCorner(&w);
    const QMargins frame = w.windowHandle()->frameMargins();
    QCOMPARE(frame.top() + frame.bottom(), 4); // the test platform's frame
    QCOMPARE(w.frameGeometry(), QRect(0, 0, 382 + frame.left() + frame.right(), outer));
    QCOMPARE(w.width(), 382);
}

void TestWindowSize::frameMovedWhileSettlingIsPutBack_data()
{
    QTest::addColumn<QPoint>("movedTo");
    // fluxbox applies the game's request for the corner to the client, after it has answered
    QTest::newRow("title bar above the screen") << QPoint(-1, -20);
    QTest::newRow("the manager's own place") << QPoint(208, 203);
}

void TestWindowSize::frameMovedWhileSettlingIsPutBack()
{
    QFETCH(QPoint, movedTo);
    FakeSettle settle;
    QWidget w;
    showAtCorner(w);
    QCOMPARE(frameAt(w), QPoint(0, 0)); // the first answer
    w.windowHandle()->setFramePosition(movedTo); // the window manager's late move, within the settle time
    deliver();
    QCOMPARE(frameAt(w), QPoint(0, 0));
    QCOMPARE(w.size(), QSize(300, 200));
    settle.settle();
    QCOMPARE(frameAt(w), QPoint(0, 0));
}

void TestWindowSize::watchEndsOnceTheFrameHasSettled()
{
    FakeSettle settle;
    QWidget w;
    showAtCorner(w);
    const int rounds = settle.settle();
    QVERIFY(settle.waits.isEmpty());
    QVERIFY2(rounds <= 2, qPrintable(QString::number(rounds))); // one quiet settle time is enough
    w.windowHandle()->setFramePosition(QPoint(100, 50)); // now the player drags it
    deliver();
    QVERIFY(settle.waits.isEmpty());
    QCOMPARE(frameAt(w), QPoint(100, 50));
}

void TestWindowSize::managerWithItsOwnIdeaIsNotFought_data()
{
    QTest::addColumn<bool>("place"); // the place refused, or else the height
    QTest::newRow("a tiling manager keeps its place") << true;
    QTest::newRow("the height refused at every request") << false;
}

void TestWindowSize::managerWithItsOwnIdeaIsNotFought()
{
    QFETCH(bool, place);
    FakeSettle settle;
    QWidget w;
    w.setFixedSize(382, 172);
    w.show();
    const QPoint tile(40, 30);
    w.windowHandle()->setFramePosition(tile);
    deliver();
    setOuterHeight(&w, 1815);
    placeAtCorner(&w);
    // whenever a request of the game got through, the window manager undoes it
    int refused = 0;
    for (int round = 0; round < 200; ++round) {
        deliver();
        if (place && frameAt(w) != tile) {
            w.windowHandle()->setFramePosition(tile);
        } else if (!place && w.windowHandle()->height() != 172) {
            w.windowHandle()->resize(382, 172);
        } else if (settle.waits.isEmpty()) {
            break;
        } else {
            settle.pass();
            continue;
        }
        ++refused;
    }
    QVERIFY(settle.waits.isEmpty()); // the watch has ended
    QVERIFY2(refused >= 1 && refused <= 13, qPrintable(QString::number(refused)));
    if (place) {
        QCOMPARE(frameAt(w), tile);
        w.hide(); // and it comes back where the window manager had it
        w.show();
        deliver();
        QCOMPARE(frameAt(w), tile);
    } else {
        w.windowHandle()->setFramePosition(QPoint(10, 10)); // later reports of the same frame ask nothing
        deliver();
        QCOMPARE(w.windowHandle()->height(), 172);
    }
}

void TestWindowSize::heightRefusedOnceIsAskedAgain()
{
    // The window manager maps the window at its first size and answers the request for the
    // outer height with that size (icewm, fluxbox, now and then on the first opening).
    FakeSettle settle;
    QWidget w;
    w.setFixedSize(382, 172);
    w.show();
    setOuterHeight(&w, 1815, 86);
    placeAtCorner(&w);
    deliver();
    const QMargins frame = w.windowHandle()->frameMargins();
    const int client = px(1815) - frame.top() - frame.bottom();
    QCOMPARE(w.height(), client);
    w.windowHandle()->resize(382, 172); // the old size, as the window manager's answer
    deliver();
    QCOMPARE(w.windowHandle()->height(), client);
    QCOMPARE(w.height(), client);
    QCOMPARE(w.frameGeometry().height(), px(1815));
    settle.settle();
    QCOMPARE(w.frameGeometry(), QRect(0, 0, 382 + frame.left() + frame.right(), px(1815)));
}

QTEST_MAIN(TestWindowSize)
#include "tst_frameplacement.moc"
