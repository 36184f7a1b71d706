// Credit insertion and the credit meters: the coin button, "Quick Credit" with its limit,
// "&Zero Credit", and the menus that stay silent during a free-spin series.
#include "fakes/fakes.h"
#include "platform/controls.h"

#include <QAction>
#include <QLabel>
#include <QtTest>

class TestCredits : public QObject {
    Q_OBJECT
private slots:
    void meterTexts_data();
    void meterTexts();
    void quickCredit_data();
    void quickCredit();
    void coinsHaveNoLimit();
    void coinOverflowLeavesTheCredit();
    void zeroCreditKeepsTheResult();
    void menusSilentDuringSeries_data();
    void menusSilentDuringSeries();
};

// Each row pairs a credit count with the two meter texts it must give. The dollar text is the
// count divided by 100, with trailing zeros dropped: 2050 gives "$ 20.5", 300 gives "$ 3", and 5
// gives "$ 0.05". A negative count keeps its sign after the "$ ", and the last row checks that the
// largest 32-bit count still formats whole.
void TestCredits::meterTexts_data()
{
    QTest::addColumn<int>("bank");
    QTest::addColumn<QString>("credits");
    QTest::addColumn<QString>("dollars");
    QTest::newRow("2050") << 2050 << "2050" << "$ 20.5";
    QTest::newRow("300") << 300 << "300" << "$ 3";
    QTest::newRow("5") << 5 << "5" << "$ 0.05";
    QTest::newRow("0") << 0 << "0" << "$ 0";
    QTest::newRow("1234") << 1234 << "1234" << "$ 12.34";
    QTest::newRow("-40") << -40 << "-40" << "$ -0.4";
    QTest::newRow("1234567") << 1234567 << "1234567" << "$ 12345.67";
    QTest::newRow("32-bit top") << 2147483647 << "2147483647" << "$ 21474836.47";
}

void TestCredits::meterTexts()
{
    QFETCH(int, bank);
    QFETCH(QString, credits);
    QFETCH(QString, dollars);
    // Pins the default locale to C so the expected texts do not depend on the locale of the
    // machine running the test.
    QLocale::setDefault(QLocale::c());
    Rig rig;
    rig.rec().bank = bank;
    // The meters are read only after this refresh, since setting the record's bank alone is not
    // expected to change the labels.
    rig.g().refreshcreditmeters();
    QCOMPARE(rig.d().PANELBANK->text(), credits);
    QCOMPARE(rig.d().Lblcredit->text(), dollars);
}

// Quick Credit adds 5000 only when the result stays at or under 50000. So 45000 reaches exactly
// 50000 and is granted, while 45001 would reach 50001 and is refused. A negative bank is topped up
// by the same 5000, so -300 becomes 4700. The last row would pass the 32-bit maximum of
// 2147483647.
void TestCredits::quickCredit_data()
{
    QTest::addColumn<int>("bank");
    QTest::addColumn<bool>("granted");
    QTest::addColumn<int>("bankAfter");

    QTest::newRow("from 0") << 0 << true << 5000;
    QTest::newRow("to exactly 50000") << 45000 << true << 50000;
    QTest::newRow("one credit above") << 45001 << false << 45001;
    QTest::newRow("already above the limit") << 60000 << false << 60000;
    QTest::newRow("negative credit") << -300 << true << 4700;
    // an addition that would leave 32 bits is skipped: nothing may be taken back then
    QTest::newRow("next to the 32-bit top") << 2147480000 << false << 2147480000;
}

void TestCredits::quickCredit()
{
    QFETCH(int, bank);
    QFETCH(bool, granted);
    QFETCH(int, bankAfter);

    // The setup puts the meters, the no-money panel and the key preview into known states. The
    // test can then tell whether a grant updated them or a refusal left them alone. Clearing the
    // sounds means only the menu's own click is counted.
    Rig rig;
    rig.start();
    rig.rec().bank = bank;
    rig.rec().amountinvested = 100;
    rig.g().refreshcreditmeters();
    rig.d().pannomoney->show();
    rig.g().setKeyPreview(false);
    rig.sound->played.clear();

    rig.d().mnuquickcredit->trigger();

    QCOMPARE(rig.soundNames(), QStringList{"clicksound"});
    QCOMPARE(rig.rec().bank, bankAfter);
    if (granted) {
        QVERIFY(rig.messages->shown.isEmpty());
        // The invested amount rises by the same 5000 as the bank, from the 100 set above.
        QCOMPARE(rig.rec().amountinvested, 5100);
        QCOMPARE(rig.d().PANELBANK->text(), QString::number(bankAfter));
        QVERIFY(rig.d().pannomoney->isHidden());
        QVERIFY(rig.g().keyPreview);
    } else {
        QCOMPARE(rig.messages->shown.size(), 1);
        const ShownMessage &m = rig.messages->shown.first();
        QCOMPARE(m.title, QStringLiteral("Rirer_Quolvane"));
        QCOMPARE(m.text, QStringLiteral("Sorry... You've reached the limit, \rPlease lose some more first\r"
                                        "(Shouldn't take long !!!)"));
        QCOMPARE(m.icon, 64);
        // nothing else is touched
        QCOMPARE(rig.rec().amountinvested, 100);
        QCOMPARE(rig.d().PANELBANK->text(), QString::number(bank));
        QVERIFY(!rig.d().pannomoney->isHidden());
        QVERIFY(!rig.g().keyPreview);
    }
}

// A coin is accepted even at Quick Credit's 50000 limit. One coin adds 20 to both the bank and the
// invested amount, and the dollar meter shows 50020 as "$ 500.2".
void TestCredits::coinsHaveNoLimit()
{
    Rig rig;
    rig.start();
    rig.rec().bank = 50000;
    rig.rec().amountinvested = 50000;
    rig.d().pannomoney->show();
    rig.g().setKeyPreview(false);
    rig.sound->played.clear();

    rig.d().COINSIN->setValue(1);

    QCOMPARE(rig.rec().bank, 50020);
    QCOMPARE(rig.rec().amountinvested, 50020);
    QCOMPARE(rig.d().PANELBANK->text(), QStringLiteral("50020"));
    QCOMPARE(rig.d().Lblcredit->text(), QStringLiteral("$ 500.2"));
    QVERIFY(rig.d().pannomoney->isHidden());
    QVERIFY(rig.g().keyPreview);
    QVERIFY(rig.sound->played.isEmpty()); // the coin makes no sound
}

// No rig.start() here. Adding a 20-credit coin to 2147483640 would pass the 32-bit maximum, so the
// bank is left as it was. The invested amount still takes the 20, going from 7 to 27.
void TestCredits::coinOverflowLeavesTheCredit()
{
    Rig rig;
    rig.rec().bank = 2147483640;
    rig.rec().amountinvested = 7;
    rig.d().COINSIN->setValue(1);
    QCOMPARE(rig.rec().bank, 2147483640);
    QCOMPARE(rig.rec().amountinvested, 27);
}

// Zero Credit clears the bank and lowers the invested amount by the same bank: 1000 - 730 leaves
// 270. The player's result, bank minus invested, therefore stays at -270, as it was before (730 -
// 1000).
void TestCredits::zeroCreditKeepsTheResult()
{
    Rig rig;
    rig.start();
    rig.rec().bank = 730;
    rig.rec().amountinvested = 1000;
    rig.g().setKeyPreview(false);
    rig.sound->played.clear();

    rig.d().mnuzerocredit->trigger();

    QCOMPARE(rig.soundNames(), QStringList{"clicksound"});
    QCOMPARE(rig.rec().bank, 0);
    QCOMPARE(rig.rec().amountinvested, 270);
    QCOMPARE(rig.rec().bank - rig.rec().amountinvested, -270);
    QCOMPARE(rig.d().PANELBANK->text(), QStringLiteral("0"));
    QCOMPARE(rig.d().Lblcredit->text(), QStringLiteral("$ 0"));
    QVERIFY(!rig.g().keyPreview); // not touched
    QVERIFY(rig.messages->shown.isEmpty());
}

// The row names must be the object names of the window's actions, because the test finds each
// action with findChild by that name.
void TestCredits::menusSilentDuringSeries_data()
{
    QTest::addColumn<QString>("menu");
    for (const char *m : {"mnuquickcredit", "mnuzerocredit", "mnuabout", "mnuptble", "mnuplayer"})
        QTest::newRow(m) << QString::fromLatin1(m);
}

// Setting freespinsawarded to 11 puts the game inside a free-spin series. Each of the five menu
// actions must then do nothing at all: no click, no credit change, no message box, no settings
// write, and no options, About or pay-table window.
void TestCredits::menusSilentDuringSeries()
{
    QFETCH(QString, menu);
    Rig rig;
    rig.start();
    rig.s().freespinsawarded = 11;
    rig.rec().bank = 730;
    rig.rec().amountinvested = 1000;
    rig.g().refreshcreditmeters();
    rig.sound->played.clear();
    rig.settings->writes.clear();
    QVERIFY(rig.w->isVisible());

    auto *action = rig.w->findChild<QAction *>(menu);
    // A null action here means the row's name matches no QAction in the window.
    QVERIFY(action);
    action->trigger();

    QVERIFY(rig.sound->played.isEmpty());
    QCOMPARE(rig.rec().bank, 730);
    QCOMPARE(rig.rec().amountinvested, 1000);
    QCOMPARE(rig.d().PANELBANK->text(), QStringLiteral("730"));
    QVERIFY(rig.messages->shown.isEmpty());
    QVERIFY(rig.settings->writes.isEmpty());
    QVERIFY(rig.w->isVisible()); // no window opened in its place
    QVERIFY(!rig.w->options.window());
    QVERIFY(!rig.w->info.about());
    QVERIFY(!rig.w->info.pays());
}

QTEST_MAIN(TestCredits)
#include "tst_credits.moc"
