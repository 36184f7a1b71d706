// Start-up and shut-down of the main window, and its design as built.
#include "fakes/fakes.h"
#include "platform/controls.h"
#include "platform/gametimer.h"
#include "platform/twips.h"

#include <QAction>
#include <QLabel>
#include <QMenuBar>
#include <QtTest>

class TestStartup : public QObject {
    Q_OBJECT
private slots:
    void firstRunShowsAVacantPlayer1();
    void startupRunsInItsOrder();
    void storedPlayerShowsInCaptionAndMeters();
    void storedReelSpeed_data();
    void storedReelSpeed();
    void largeFontsRefuseToStart();
    void shutdownSavesAndRestoresTheDisplay_data();
    void shutdownSavesAndRestoresTheDisplay();
    void designHasEveryControlInPlace();
    void designStartsWithHiddenControlsAndNoTimer();
    void menuBarHasSixItems();
};

void TestStartup::firstRunShowsAVacantPlayer1()
{
    Rig rig;
    rig.start();
    QCOMPARE(rig.w->windowTitle(), QStringLiteral("Current Player       "));
    QCOMPARE(rig.d().PANELBANK->text(), QStringLiteral("0"));
    QCOMPARE(rig.d().Lblcredit->text(), QStringLiteral("$ 0"));
    QCOMPARE(rig.s().linesplayed, qint16(25));
    QCOMPARE(rig.rec().reelspeed, qint16(1));
    QCOMPARE(rig.rec().winroll, qint16(0));
    QCOMPARE(rig.rec().playerslot, QStringLiteral("1"));
    QVERIFY(rig.settings->writes.isEmpty()); // start-up never writes the record
}

void TestStartup::startupRunsInItsOrder()
{
    Rig rig;
    rig.settings->values[QStringLiteral("player1/bank")] = QStringLiteral("2050");
    QStringList atSound;
    rig.sound->onPlay = [&] {
        atSound << rig.d().PANELBANK->text() << rig.d().Lblcredit->text()
                << QString::number(rig.s().linesplayed) << QString::number(rig.rec().reelspeed);
    };
    rig.start();
    // 800 x 600 requested once, before anything else touches the display
    QCOMPARE(rig.screen->modes, (QList<QPair<int, int>>{{800, 600}}));
    QVERIFY(rig.w->isVisible());
    QCOMPARE(rig.w->pos(), QPoint(0, 0));
    // the record is read key by key in its order, slot 1 only
    QCOMPARE(rig.settings->reads,
             (QStringList{"player1/winroll", "player1/reelspeed", "player1/amountinvested", "player1/wager",
                          "player1/total", "player1/bank", "player1/games", "player1/currentplayer"}));
    // the start-up sound comes after the meters, the 25 lines and the speed correction
    QCOMPARE(rig.soundNames(), QStringList{QStringLiteral("wave101")});
    QCOMPARE(atSound, (QStringList{"2050", "$ 20.5", "25", "1"}));
    // every coloured tag, and lin(26) showing payline 1's tag
    for (int k = 1; k <= 25; ++k)
        QCOMPARE(rig.d().lin[k]->pixmap().toImage(), rig.d().linepics.picture(k).toImage());
    QCOMPARE(rig.d().lin[26]->pixmap().toImage(), rig.d().linepics.picture(1).toImage());
    QCOMPARE(rig.shell->pointers, QList<int>{0});
    // the focus waits on Bet 1
    QCOMPARE(rig.w->focusWidget(), static_cast<QWidget *>(rig.d().play[1]));
    // every sound of the bank is loaded
    for (int k = 101; k <= 125; ++k)
        if (k != 118)
            QVERIFY2(!rig.g().snd.holder(k)->isEmpty(), qPrintable(QString::number(k)));
}

void TestStartup::storedPlayerShowsInCaptionAndMeters()
{
    Rig rig;
    rig.settings->values[QStringLiteral("player1/currentplayer")] = QStringLiteral("Ada lee");
    rig.settings->values[QStringLiteral("player1/bank")] = QStringLiteral("abc");
    rig.settings->values[QStringLiteral("player1/games")] = QStringLiteral("7");
    rig.start();
    // start-up shows the name as stored (no upper case), and a bad number stays 0
    QCOMPARE(rig.w->windowTitle(), QStringLiteral("Current Player       Ada lee"));
    QCOMPARE(rig.d().PANELBANK->text(), QStringLiteral("0"));
    QCOMPARE(rig.rec().games, 7);
}

void TestStartup::storedReelSpeed_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("speed");
    QTest::newRow("missing") << QString() << 1;
    QTest::newRow("zero") << QStringLiteral("0") << 1;
    QTest::newRow("negative") << QStringLiteral("-3") << 1;
    QTest::newRow("four") << QStringLiteral("4") << 4;
    QTest::newRow("ten") << QStringLiteral("10") << 10;
}

void TestStartup::storedReelSpeed()
{
    QFETCH(QString, stored);
    QFETCH(int, speed);
    Rig rig;
    if (!stored.isNull())
        rig.settings->values[QStringLiteral("player1/reelspeed")] = stored;
    rig.start();
    QCOMPARE(int(rig.rec().reelspeed), speed);
}

void TestStartup::largeFontsRefuseToStart()
{
    Rig rig;
    rig.screen->dpi = 120;
    QVERIFY_THROWS_EXCEPTION(ProgramEnded, rig.start());
    QCOMPARE(rig.g().screendpi, 120);
    QCOMPARE(rig.messages->shown.size(), 1);
    const ShownMessage m = rig.messages->shown.first();
    QCOMPARE(m.title, QStringLiteral("               LARGE FONTS BEING USED !!!"));
    QCOMPARE(m.icon, 64);
    const QStringList lines = m.text.split(QLatin1Char('\r'));
    QCOMPARE(lines.size(), 12); // eleven lines, each followed by a carriage return
    QCOMPARE(lines[0], QStringLiteral("You are still using Large Fonts!!,This Game Will Not Run Correctly."));
    QCOMPARE(lines[7], QStringLiteral("Select SMALL Fonts (or 96 DPI)"));
    QCOMPARE(lines[9], QString());
    QCOMPARE(lines[10], QStringLiteral("To Change Back After Do The Reverse :-"));
    QCOMPARE(lines[11], QString());
    QVERIFY(!m.text.contains(QLatin1Char('\n')));
    // nothing else happened
    QVERIFY(rig.screen->modes.isEmpty());
    QVERIFY(!rig.w->isVisible());
    QVERIFY(rig.settings->reads.isEmpty());
    QVERIFY(rig.settings->writes.isEmpty());
    QVERIFY(rig.sound->played.isEmpty());
    QVERIFY(rig.g().snd.wave101.isEmpty());
}

void TestStartup::shutdownSavesAndRestoresTheDisplay_data()
{
    QTest::addColumn<bool>("byMenu");
    QTest::newRow("close box") << false;
    QTest::newRow("&exit") << true;
}

void TestStartup::shutdownSavesAndRestoresTheDisplay()
{
    QFETCH(bool, byMenu);
    Rig rig;
    rig.start();
    rig.sound->played.clear();
    rig.rec().bank = 730;
    rig.rec().playerslot = QStringLiteral("3");
    // the record reaches the store before the display is restored
    int writesAtRestore = -1, syncsAtRestore = -1;
    rig.screen->modes.clear();
    rig.screen->onChange = [&] {
        writesAtRestore = rig.settings->writes.size();
        syncsAtRestore = rig.settings->syncs;
    };
    QVERIFY_THROWS_EXCEPTION(ProgramEnded, byMenu ? rig.w->mnuexit_Click() : rig.w->Form_QueryUnload());
    QCOMPARE(rig.soundNames(), QStringList{QStringLiteral("clicksound")});
    QCOMPARE(rig.screen->modes, (QList<QPair<int, int>>{{0, 0}}));
    QCOMPARE(rig.ender->ended, 1);
    QCOMPARE(writesAtRestore, 8);
    QCOMPARE(syncsAtRestore, 1);
    QCOMPARE(rig.settings->writes.first().first, QStringLiteral("player3/winroll"));
    QCOMPARE(rig.settings->values.value(QStringLiteral("player3/bank")), QStringLiteral("730"));
}

void TestStartup::designHasEveryControlInPlace()
{
    Rig rig;
    Design &d = rig.d();
    QCOMPARE(d.client->size(), QSize(646, 446));
    // each control carries its design name
    QCOMPARE(d.play[1]->objectName(), QStringLiteral("play(1)"));
    QCOMPARE(d.flasher[15]->objectName(), QStringLiteral("flasher(15)"));
    QCOMPARE(d.lin[26]->objectName(), QStringLiteral("lin(26)"));
    QVERIFY(rig.w->findChild<QWidget *>(QStringLiteral("LABWIN")));
    // a few places in pixels (twips / 15)
    QCOMPARE(d.Picture[2]->geometry(), QRect(162, 53, 100, 300));
    QCOMPARE(d.play[6]->geometry(), QRect(449, 400, 89, 40));
    QCOMPARE(d.doublebutton->geometry(), QRect(536, 360, 93, 80));
    QCOMPARE(d.pandouble->geometry(), QRect(200, 0, 256, 352));
    QCOMPARE(d.reel[1]->geometry(), QRect(0, 0, 100, 2900));
    QCOMPARE(d.reel[3]->geometry(), QRect(0, -3, 100, 2900));
    // payline 1 has a tag on both sides, at the height of the middle row
    QCOMPARE(d.lin[1]->geometry().topLeft(), QPoint(8, 190));
    QCOMPARE(d.lin[26]->geometry().topLeft(), QPoint(605, 190));
    // the highlight boxes lie on their cells: reel 2 counts bottom to top
    QCOMPARE(d.flasher[4]->parentWidget(), d.Picture[2]);
    QCOMPARE(d.flasher[4]->y(), 200);
    QCOMPARE(d.flasher[6]->y(), 0);
    QCOMPARE(d.flasher[7]->y(), 0);
    // the gamble panel covers the reels, the arrow strip the bet row
    QVERIFY(d.pandouble->parentWidget() == d.client);
}

void TestStartup::designStartsWithHiddenControlsAndNoTimer()
{
    Rig rig;
    rig.w->show();
    Design &d = rig.d();
    for (int i = 1; i <= 15; ++i)
        QVERIFY(!d.flasher[i]->isVisible());
    for (int i = 1; i <= 6; ++i)
        QVERIFY(!d.Lineflash[i]->isVisible());
    QVERIFY(!d.pannomoney->isVisible());
    QVERIFY(!d.pandouble->isVisible());
    QVERIFY(!d.arrowpicture->isVisible());
    QVERIFY(!d.takewin->isVisible());
    QVERIFY(d.doublebutton->isVisible());
    QVERIFY(!d.doublebutton->isEnabled()); // offered only after a win
    QVERIFY(!d.LABTHISWIN->isVisible());
    QVERIFY(!d.Lblcurrentwin->isVisible());
    QVERIFY(d.spinsleft->isVisible());
    QVERIFY(d.spinsleft->text().isEmpty());
    for (GameTimer *t : {d.Timer1, d.Timerscatters, d.Timer4, d.timerwild, d.Timerwincounter, d.timerarrow,
                         d.Timerrespin, d.timerfreespins}) {
        QVERIFY2(!t->isEnabled(), qPrintable(t->objectName()));
        // never a tick before its interval is up (a coarse timer may fire 5 % early)
        QVERIFY2(t->timerType() == Qt::PreciseTimer, qPrintable(t->objectName()));
    }
    QCOMPARE(d.Timer1->interval(), 150);
    QCOMPARE(d.Timerrespin->interval(), 4000);
    QVERIFY(rig.g().keyPreview);
}

void TestStartup::menuBarHasSixItems()
{
    Rig rig;
    QStringList captions;
    for (QAction *a : rig.w->menuBar()->actions())
        captions << a->text();
    QCOMPARE(captions, (QStringList{"&about", "&Zero Credit", "&Paytable", "Options", "Quick Credit", "&exit"}));
    for (QAction *a : rig.w->menuBar()->actions())
        QVERIFY(!a->menu());
}

QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
