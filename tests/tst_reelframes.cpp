// The reel frames as drawn: each step of the reel animation is drawn in one paint pass of the
// window before its pause, with every strip on the screen at its place when the pause begins,
// and the reel window's colour wherever its strip leaves the window uncovered.
#include "spinrig.h"

#include <QPainter>
#include <QScreen>
#include <QtTest>

namespace {

// What reel window r shows: its colour, the strip over it at the strip's place.
QImage expectedReel(Design &d, int r)
{
    QImage img(d.Picture[r]->size(), QImage::Format_RGB32);
    img.fill(d.Picture[r]->palette().color(QPalette::Window));
    QPainter p(&img);
    p.drawPixmap(d.reel[r]->pos(), d.reel[r]->pixmap());
    return img;
}

// Reel window r as the screen shows it now.
QImage shownReel(Rig &rig, const QImage &screen, int r)
{
    const QRect at(rig.d().Picture[r]->mapTo(rig.w.get(), QPoint()), rig.d().Picture[r]->size());
    return screen.copy(at).convertToFormat(QImage::Format_RGB32);
}

QImage shownWindow(Rig &rig)
{
    return rig.w->screen()->grabWindow(rig.w->winId()).toImage();
}

// The reels that differ from what they should show; empty when all five are right.
QList<int> wrongReels(Rig &rig)
{
    const QImage screen = shownWindow(rig);
    QList<int> wrong;
    for (int r = 1; r <= 5; ++r)
        if (shownReel(rig, screen, r) != expectedReel(rig.d(), r))
            wrong.append(r);
    return wrong;
}

void startShown(Rig &rig)
{
    startWithCredit(rig);
    QVERIFY(QTest::qWaitForWindowExposed(rig.w.get()));
    QCoreApplication::processEvents();
}

} // namespace

class TestReelFrames : public QObject {
    Q_OBJECT
private slots:
    void eachStepIsOnePaintPass_data();
    void eachStepIsOnePaintPass();
    void uncoveredWindowShowsItsColour_data();
    void uncoveredWindowShowsItsColour();
};

void TestReelFrames::eachStepIsOnePaintPass_data()
{
    QTest::addColumn<int>("speed");
    QTest::addColumn<QList<int>>("before"); // draws of a spin played first (empty: none)
    QTest::addColumn<QList<int>>("draws");
    QTest::newRow("speed 1") << 1 << QList<int>{} << QList<int>{19, 21, 4, 20, 4, 2};
    QTest::newRow("speed 10") << 10 << QList<int>{} << QList<int>{1, 22, 4, 6, 8, 2};
    // reel 2's wild from the spin before holds it: four reels move
    QTest::newRow("reel 2 held") << 4 << QList<int>{19, 1, 4, 20, 4, 1} << QList<int>{19, 4, 20, 4, 3};
}

void TestReelFrames::eachStepIsOnePaintPass()
{
    QFETCH(int, speed);
    QFETCH(QList<int>, before);
    QFETCH(QList<int>, draws);
    Rig rig;
    startShown(rig);
    rig.rec().reelspeed = qint16(speed);
    if (!before.isEmpty()) {
        pressBet(rig, 1, before);
        QCoreApplication::processEvents();
    }
    EventCount counter(rig.w.get(), QEvent::UpdateRequest); // a paint pass, ending in a flush
    QList<int> passes;       // paint passes of each step, up to its pause
    QList<int> stepsWrong;   // steps whose pause began with a reel not yet shown at its place
    rig.pacing->onDoEvents = [&] { counter.count = 0; }; // a step counts from the last events
    rig.pacing->onPause = [&](int) {
        passes.append(counter.count);
        counter.count = 0;
        if (!wrongReels(rig).isEmpty())
            stepsWrong.append(passes.size());
    };
    pressBet(rig, 1, draws);
    rig.pacing->onPause = nullptr;
    rig.pacing->onDoEvents = nullptr;
    QVERIFY(passes.size() > 50);
    QCOMPARE(stepsWrong, QList<int>{});
    QCOMPARE(passes, QList<int>(passes.size(), 1));
}

// A strip placed where it leaves part of its window uncovered (its top below the window's top,
// or its end above the window's bottom): the window's colour shows there, the strip elsewhere.
void TestReelFrames::uncoveredWindowShowsItsColour_data()
{
    QTest::addColumn<int>("from"); // twips: the strip's top before the frame
    QTest::addColumn<int>("to");   // and in it
    QTest::newRow("top 600 twips below the window's") << -900 << 600;
    QTest::newRow("top 40 pixels lower again") << 600 << 1200;
    QTest::newRow("end 750 twips above the window's bottom") << -30000 << -39750;
    QTest::newRow("covered after uncovered") << 1200 << -9000;
    QTest::newRow("covered, a step down") << -9000 << -8800;
}

void TestReelFrames::uncoveredWindowShowsItsColour()
{
    QFETCH(int, from);
    QFETCH(int, to);
    Rig rig;
    startShown(rig);
    Design &d = rig.d();
    for (int r = 1; r <= 5; ++r)
        QVERIFY(!d.reel[r]->pixmap().hasAlphaChannel()); // an opaque strip covers what lies under it
    for (int top : {from, to}) {
        for (int r = 1; r <= 5; ++r)
            rig.w->spin.moveReel(r, top);
        rig.w->spin.showReels();
    }
    QCOMPARE(wrongReels(rig), QList<int>{});
    const QImage screen = shownWindow(rig);
    const int y = px(to);
    for (int r = 1; r <= 5; ++r) {
        const QImage shown = shownReel(rig, screen, r);
        const QRgb colour = d.Picture[r]->palette().color(QPalette::Window).rgb();
        const int stripEnd = y + d.reel[r]->height();
        for (int row : {0, shown.height() / 2, shown.height() - 1}) {
            const bool uncovered = row < y || row >= stripEnd;
            QCOMPARE(shown.pixel(50, row) == colour, uncovered);
        }
    }
}

QTEST_MAIN(TestReelFrames)
#include "tst_reelframes.moc"
