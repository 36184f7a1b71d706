// The platform floor: twips, checked arithmetic, picture lists, picture buttons, timers,
// the typed character and the random draws.
#include "platform/checked.h"
#include "platform/controls.h"
#include "platform/gametimer.h"
#include "platform/picturelist.h"
#include "platform/realservices.h"
#include "platform/twips.h"
#include "platform/typedcharacter.h"

#include <QSignalSpy>
#include <QtTest>

// Each private slot is one QTest test, and a slot named with the _data suffix feeds its rows to
// the slot of the same name without the suffix.
class TestPlatform : public QObject {
    Q_OBJECT
private slots:
    void twipsToPixels_data();
    void twipsToPixels();
    void checkedArithmetic_data();
    void checkedArithmetic();
    void overlayKeepsTheUnderImageWhereTheMaskColourIs();
    void pictureListIndexOutsideIsNull();
    void pictureButtonPressedFromCodeWhileHiddenAndDisabled();
    void timerSwitchingOnTwiceDoesNotRestart();
    void typedCharacter_data();
    void typedCharacter();
    void drawsAreUniform_data();
    void drawsAreUniform();
    void drawsInTheSameMicrosecondDiffer();
};

void TestPlatform::twipsToPixels_data()
{
    QTest::addColumn<int>("twips");
    QTest::addColumn<int>("pixels");
    // The rows need px to divide by 15 and round to the nearest pixel, not truncate: 1076/15 is
    // 71.73 and must give 72, and 1330/15 is 88.67 and must give 89. The negative rows divide
    // exactly, so they do not show which way a negative half would round.
    QTest::newRow("client width") << 9690 << 646;
    QTest::newRow("client height") << 6690 << 446;
    QTest::newRow("one cell") << 1500 << 100;
    QTest::newRow("tag top 1076") << 1076 << 72;
    QTest::newRow("strip top -45") << -45 << -3;
    QTest::newRow("rest at stop 22") << -33000 << -2200;
    QTest::newRow("button width 1330") << 1330 << 89;
}

void TestPlatform::twipsToPixels()
{
    QFETCH(int, twips);
    QFETCH(int, pixels);
    QCOMPARE(px(twips), pixels);
}

// ok is whether addChecked accepts the sum, and after is the value left in the target. A refused
// add must leave the target as it was: 2147483647 - 19 plus 20 is one past the 32-bit top, so it
// stays 2147483628.
void TestPlatform::checkedArithmetic_data()
{
    QTest::addColumn<qint64>("start");
    QTest::addColumn<qint64>("delta");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<qint64>("after");
    QTest::newRow("plain") << qint64(900) << qint64(40) << true << qint64(940);
    QTest::newRow("to the top") << qint64(2147483647 - 20) << qint64(20) << true << qint64(2147483647);
    QTest::newRow("past the top") << qint64(2147483647 - 19) << qint64(20) << false << qint64(2147483647 - 19);
    QTest::newRow("past the bottom") << qint64(-2147483647 - 1) << qint64(-1) << false << qint64(-2147483647 - 1);
    QTest::newRow("negative") << qint64(0) << qint64(-730) << true << qint64(-730);
}

void TestPlatform::checkedArithmetic()
{
    QFETCH(qint64, start);
    QFETCH(qint64, delta);
    QFETCH(bool, ok);
    QFETCH(qint64, after);
    // Narrowing to qint32 makes addChecked check the sum against the 32-bit range rather than the
    // 64-bit column type.
    qint32 v = qint32(start);
    QCOMPARE(addChecked(v, delta), ok);
    QCOMPARE(qint64(v), after);

    // 32000 + 1000 is 33000, above the qint16 top of 32767, so the add must fail and leave 32000
    // in place.
    qint16 small = 32000;
    QVERIFY(!addChecked(small, 1000));
    QCOMPARE(small, qint16(32000));
    qint32 big = 1073741824; // above half the 32-bit range
    // 1073741824 is 2^30, and doubling it gives 2^31, one past the qint32 top, so the multiply
    // must refuse and leave big unchanged.
    QVERIFY(!mulChecked(big, 2));
    QCOMPARE(big, 1073741824);
}

// Builds a 4x4 ARGB32 pixmap in colour c. A single pixel at `at` is set to spot only when spot is
// valid, and the default-constructed QColor is invalid, so the call with one argument gives a
// plain fill.
static QPixmap filled(QColor c, QColor spot = QColor(), QPoint at = QPoint())
{
    QImage img(4, 4, QImage::Format_ARGB32);
    img.fill(c);
    if (spot.isValid())
        img.setPixelColor(at, spot);
    return QPixmap::fromImage(img);
}

void TestPlatform::overlayKeepsTheUnderImageWhereTheMaskColourIs()
{
    PictureList list;
    // Picture numbers start at 1, so the red image is picture 1 and the white badge with its blue
    // pixel at (1,1) is picture 2.
    list.setImages({filled(Qt::red), filled(Qt::white, Qt::blue, QPoint(1, 1))});
    list.setMaskColor(Qt::white);
    // overlay(1, 2) draws picture 2 over picture 1. Wherever picture 2 holds the mask colour,
    // picture 1 shows through.
    const QImage out = list.overlay(1, 2).toImage();
    QCOMPARE(out.pixelColor(0, 0), QColor(Qt::red));  // white of the badge is transparent
    QCOMPARE(out.pixelColor(1, 1), QColor(Qt::blue)); // the badge's own colour is drawn
    // The overlay returns a new pixmap, and picture 1 must still read red afterwards.
    QCOMPARE(list.picture(1).toImage().pixelColor(0, 0), QColor(Qt::red)); // the list is unchanged
}

void TestPlatform::pictureListIndexOutsideIsNull()
{
    PictureList list;
    list.setImages({filled(Qt::red)});
    // With one image, only index 1 exists. Index 0 and any index past the count return a null
    // pixmap, and an overlay that names a missing index is null as well.
    QVERIFY(list.picture(0).isNull());
    QVERIFY(list.picture(2).isNull());
    QVERIFY(list.overlay(1, 2).isNull());
    QVERIFY(!list.picture(1).isNull());
}

void TestPlatform::pictureButtonPressedFromCodeWhileHiddenAndDisabled()
{
    QWidget parent;
    PictureButton b(&parent);
    b.hide();
    b.setEnabled(false);
    int clicks = 0;
    QObject::connect(&b, &QAbstractButton::clicked, [&] { ++clicks; });
    // setValue(1) emits clicked synchronously even though the button is hidden and disabled, so
    // clicks is already 1 on the next line.
    b.setValue(1); // runs the click handler at once, before the statement returns
    QCOMPARE(clicks, 1);
    // Setting the value back to 0 must not emit clicked.
    b.setValue(0);
    QCOMPARE(clicks, 1);
    QTest::mouseClick(&b, Qt::LeftButton); // a disabled button ignores the mouse
    QCOMPARE(clicks, 1);
}

void TestPlatform::timerSwitchingOnTwiceDoesNotRestart()
{
    GameTimer t(QStringLiteral("Timer1"), 150);
    int ticks = 0;
    t.onTick([&] { ++ticks; });
    QVERIFY(!t.isEnabled());
    // The second setEnabled(true) must leave the timer enabled. tick() is called directly, so the
    // single tick is counted without waiting 150 ms in an event loop.
    t.setEnabled(true);
    t.setEnabled(true);
    QVERIFY(t.isEnabled());
    t.tick();
    QCOMPARE(ticks, 1);
    t.setEnabled(false);
    QVERIFY(!t.isEnabled());
}

void TestPlatform::typedCharacter_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("text");
    // The rows expect Ctrl with a letter to give the letter's place in the alphabet (A 1, M 13, Z
    // 26), whatever text the event carries and whether Shift is held. Plain keys give their text's
    // code. Ctrl with a digit, any Alt combination, a lone modifier key and F1 give -1.
    QTest::addColumn<int>("code"); // -1: no character
    const int ctrl = Qt::ControlModifier;
    QTest::newRow("a") << int(Qt::Key_A) << 0 << "a" << 97;
    QTest::newRow("Shift+A") << int(Qt::Key_A) << int(Qt::ShiftModifier) << "A" << 65;
    QTest::newRow("Space") << int(Qt::Key_Space) << 0 << " " << 32;
    QTest::newRow("Enter") << int(Qt::Key_Return) << 0 << "\r" << 13;
    QTest::newRow("Ctrl+A as X11 gives it") << int(Qt::Key_A) << ctrl << "\x01" << 1;
    QTest::newRow("Ctrl+A without a text") << int(Qt::Key_A) << ctrl << "" << 1;
    QTest::newRow("Ctrl+Shift+A") << int(Qt::Key_A) << int(ctrl | Qt::ShiftModifier) << "\x01" << 1;
    QTest::newRow("Ctrl+M") << int(Qt::Key_M) << ctrl << "\r" << 13;
    QTest::newRow("Ctrl+Z") << int(Qt::Key_Z) << ctrl << "\x1a" << 26;
    QTest::newRow("Ctrl+1") << int(Qt::Key_1) << ctrl << "1" << -1;
    QTest::newRow("Alt+P goes to the menus") << int(Qt::Key_P) << int(Qt::AltModifier) << "p" << -1;
    QTest::newRow("Ctrl+Alt+A") << int(Qt::Key_A) << int(ctrl | Qt::AltModifier) << "\x01" << -1;
    QTest::newRow("Alt alone") << int(Qt::Key_Alt) << int(Qt::AltModifier) << "" << -1;
    QTest::newRow("F1") << int(Qt::Key_F1) << 0 << "" << -1;
}

void TestPlatform::typedCharacter()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, text);
    QFETCH(int, code);
    const QKeyEvent event(QEvent::KeyPress, key, Qt::KeyboardModifiers(modifiers), text);
    // The leading :: picks the free function, because inside this member an unqualified
    // typedCharacter would name the test slot itself.
    QCOMPARE(::typedCharacter(event), code);
}

void TestPlatform::drawsAreUniform_data()
{
    QTest::addColumn<int>("n");
    // Each row's limit is taken at n - 1 degrees of freedom: n = 4 gives 3, with limit 21.9. So
    // each row should fail by chance only about once in ten thousand runs.
    QTest::addColumn<double>("limit"); // chi-square at p = 0.0001 for n - 1 degrees of freedom
    QTest::newRow("suit") << 4 << 21.9;
    QTest::newRow("cancellation") << 5 << 24.2;
    QTest::newRow("stop") << 22 << 54.3;
    QTest::newRow("multiplier") << 25 << 58.9;
}

void TestPlatform::drawsAreUniform()
{
    QFETCH(int, n);
    QFETCH(double, limit);
    RealDraws draws;
    const int perValue = 1000;
    // seen has n + 1 counters so a draw r in 1..n indexes it directly, and counter 0 stays unused.
    QVector<int> seen(n + 1, 0);
    // Drawing n * perValue times gives an expected count of perValue for each value. chi then sums
    // (observed - expected)^2 / expected over the n values.
    for (int i = 0; i < n * perValue; ++i) {
        const int r = draws.draw(n);
        // draw(n) must return a value from 1 to n inclusive. An out-of-range value would also
        // index outside seen.
        QVERIFY(r >= 1 && r <= n);
        ++seen[r];
    }
    double chi = 0;
    for (int v = 1; v <= n; ++v)
        chi += double(seen[v] - perValue) * (seen[v] - perValue) / perValue;
    QVERIFY2(chi < limit, qPrintable(QStringLiteral("chi-square %1 for n = %2").arg(chi).arg(n)));
}

void TestPlatform::drawsInTheSameMicrosecondDiffer()
{
    // five reels drawn back to back must not get equal stops from a clock-only reseed
    for (int attempt = 0; attempt < 20; ++attempt) {
        RealDraws draws;
        int first = draws.draw(22);
        bool allSame = true;
        for (int i = 0; i < 4; ++i)
            allSame = allSame && draws.draw(22) == first;
        QVERIFY(!allSame);
    }
}

// The moc include is needed because the Q_OBJECT class is declared in this .cpp file, not in a
// header.
QTEST_MAIN(TestPlatform)
#include "tst_platform.moc"
