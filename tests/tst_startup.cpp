#include "fakes/fakes.h"
#include "platform/controls.h"
#include "platform/gametimer.h"

#include <QLabel>
#include <QtTest>

class TestStartup : public QObject {
    Q_OBJECT
private slots:
    void firstRunShowsAVacantPlayer1();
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
}

QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
