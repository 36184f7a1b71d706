// Top-level windows and their frames: the client height left inside an outer height, the
// frame's corner at the screen's corner, and where a window comes back after hiding.
#include "platform/frameplacement.h"
#include "platform/twips.h"

#include <QWidget>
#include <QWindow>
#include <QtTest>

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

QTEST_MAIN(TestWindowSize)
#include "tst_frameplacement.moc"
