// Bet and line buttons and the keyboard spin: the credit test, what a press changes
// before and after the spin, and the keyboard guard.
#include "spinrig.h"
#include "platform/controls.h"
#include "platform/gametimer.h"

#include <QMenuBar>
#include <QtTest>

namespace {
const QList<int> kNoWin = {19, 21, 4, 20, 4};
}

class TestBetButtons : public QObject {
    Q_OBJECT
private slots:
    void lineButtons_data();
    void lineButtons();
    void refusedSpin();
    void exactCreditIsAccepted();
    void buttonsAreFrozenDuringTheSpin();
    void keyboard_data();
    void keyboard();
    void keyDuringAKeyboardSpinIsIgnored();
    void keyboardDoesNothingDuringASeries();
    void spaceReachesTheKeyPreview();
    void keysThroughTheWindow_data();
    void keysThroughTheWindow();
    void accessLetterAfterAlt_data();
    void accessLetterAfterAlt();
};

void TestBetButtons::lineButtons_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("lines");
    const int lines[6] = {0, 1, 5, 10, 15, 25};
    for (int i = 1; i <= 5; ++i)
        QTest::newRow(qPrintable(QString::number(lines[i]))) << i << lines[i];
}

void TestBetButtons::lineButtons()
{
    QFETCH(int, index);
    QFETCH(int, lines);
    Rig rig;
    startWithCredit(rig);
    Design &d = rig.d();
    rig.w->spin.payline_Click(1); // everything grey but line 1
    for (int c = 1; c <= 15; ++c)
        d.flasher[c]->show();
    rig.w->spin.payline_Click(index);
    QCOMPARE(rig.s().linesplayed, qint16(lines));
    for (int k = 1; k <= 25; ++k)
        QCOMPARE(d.lin[k]->pixmap().cacheKey(), d.linepics.picture(k <= lines ? k : k + 25).cacheKey());
    QCOMPARE(d.lin[26]->pixmap().cacheKey(), d.linepics.picture(1).cacheKey());
    for (int c = 1; c <= 15; ++c)
        QVERIFY(d.flasher[c]->isHidden());
    QCOMPARE(rig.s().flashstate, qint16(16));
    QVERIFY(rig.sound->played.isEmpty());
}

// One credit short of the total bet: no spin, but the bet and the counters have changed.
void TestBetButtons::refusedSpin()
{
    Rig rig;
    startWithCredit(rig, 20 * 25 - 1);
    GameState &s = rig.s();
    Design &d = rig.d();
    s.countvalue = 40;
    s.freespintotal = 9;
    s.takenwin = 8;
    s.atrisk = 7;
    s.currentline = 4;
    s.scattertick = 3;
    d.Timer1->setEnabled(true);
    d.COINSIN->setEnabled(false);
    pressBet(rig, 6, kNoWin + QList<int>{1});
    QVERIFY(rig.draws->asked.isEmpty());
    QCOMPARE(rig.soundNames(), (QStringList{"clicksound", "wave125"}));
    QVERIFY(!d.pannomoney->isHidden());
    QVERIFY(d.COINSIN->isEnabled());
    QCOMPARE(s.betperline, qint16(20));
    QCOMPARE(rig.rec().bank, qint32(499));
    QCOMPARE(s.countvalue, qint32(0));
    QCOMPARE(s.freespintotal, qint32(0));
    QCOMPARE(s.takenwin, qint32(0));
    QCOMPARE(s.atrisk, qint32(0));
    QCOMPARE(s.currentline, qint16(0));
    QCOMPARE(s.scattertick, qint16(0));
    QVERIFY(d.Timer1->isEnabled()); // the last spin's display goes on

    // the Space key then uses Bet 20 too and is refused by its own credit test
    rig.sound->played.clear();
    qint16 key = 32;
    rig.w->spin.Form_KeyPress(key);
    QCOMPARE(rig.soundNames(), QStringList{"wave125"});
    QVERIFY(rig.draws->asked.isEmpty());
}

void TestBetButtons::exactCreditIsAccepted()
{
    Rig rig;
    startWithCredit(rig, 25);
    rig.d().pannomoney->show();
    pressBet(rig, 1, kNoWin + QList<int>{1});
    QCOMPARE(rig.draws->asked.size(), 6);
    QCOMPARE(rig.rec().bank, qint32(0));
    QVERIFY(rig.d().pannomoney->isHidden());
    QCOMPARE(rig.d().PANELBANK->text(), QStringLiteral("0"));
}

void TestBetButtons::buttonsAreFrozenDuringTheSpin()
{
    Rig rig;
    startWithCredit(rig);
    Design &d = rig.d();
    bool frozen = true;
    QString meter;
    rig.pacing->onPause = [&](int) {
        for (int k = 1; k <= 6; ++k)
            frozen = frozen && !d.play[k]->isEnabled();
        for (int k = 1; k <= 5; ++k)
            frozen = frozen && !d.payline[k]->isEnabled();
        frozen = frozen && !d.COINSIN->isEnabled();
        meter = d.LABWIN->text();
    };
    rig.s().keycount = 1;
    pressBet(rig, 3, kNoWin + QList<int>{1});
    QVERIFY(frozen);
    QCOMPARE(meter, QStringLiteral("Good Luck"));
    QCOMPARE(d.lbllast->text(), QStringLiteral("75"));
    for (int k = 1; k <= 6; ++k)
        QVERIFY(d.play[k]->isEnabled());
    for (int k = 1; k <= 5; ++k)
        QVERIFY(d.payline[k]->isEnabled());
    QVERIFY(d.COINSIN->isEnabled());
    QCOMPARE(rig.s().keycount, qint16(0));
}

void TestBetButtons::keyboard_data()
{
    QTest::addColumn<int>("bet");        // 0: no bet button pressed yet
    QTest::addColumn<int>("bank");
    QTest::addColumn<int>("keycountBefore");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("keyAfter");
    QTest::addColumn<int>("keycountAfter");
    QTest::addColumn<bool>("spins");
    QTest::addColumn<QStringList>("sounds");
    QTest::newRow("space spins the current bet") << 2 << 1000 << 0 << 32 << 32 << 0 << true
                                                 << QStringList{"clicksound", "wave116", "wave116", "wave116",
                                                                "wave116", "wave116"};
    QTest::newRow("another key becomes a space") << 2 << 1000 << 0 << int('a') << 32 << 0 << false << QStringList{};
    QTest::newRow("space before any bet") << 0 << 1000 << 0 << 32 << 32 << 1 << false << QStringList{};
    QTest::newRow("stuck guard ignores keys") << 2 << 1000 << 1 << int('a') << int('a') << 2 << false
                                              << QStringList{};
    QTest::newRow("stuck guard ignores space") << 2 << 1000 << 1 << 32 << 32 << 2 << false << QStringList{};
    QTest::newRow("too little credit") << 2 << 49 << 0 << int('x') << int('x') << 0 << false
                                       << QStringList{"wave125"};
}

void TestBetButtons::keyboard()
{
    QFETCH(int, bet);
    QFETCH(int, bank);
    QFETCH(int, keycountBefore);
    QFETCH(int, key);
    QFETCH(int, keyAfter);
    QFETCH(int, keycountAfter);
    QFETCH(bool, spins);
    QFETCH(QStringList, sounds);
    Rig rig;
    startWithCredit(rig, bank);
    rig.s().betperline = qint16(bet);
    rig.s().keycount = qint16(keycountBefore);
    rig.draws->script = kNoWin + QList<int>{1};
    qint16 code = qint16(key);
    rig.w->spin.Form_KeyPress(code);
    QCOMPARE(int(code), keyAfter);
    QCOMPARE(int(rig.s().keycount), keycountAfter);
    QCOMPARE(!rig.draws->asked.isEmpty(), spins);
    QCOMPARE(rig.soundNames(), sounds);
    if (bank < bet * 25)
        QVERIFY(!rig.d().pannomoney->isHidden());
}

// Keys waiting while a keyboard spin lets events run find the guard at 1.
void TestBetButtons::keyDuringAKeyboardSpinIsIgnored()
{
    Rig rig;
    startWithCredit(rig);
    rig.s().betperline = 5;
    QList<int> nested;
    rig.pacing->onDoEvents = [&] {
        if (rig.pacing->events > 3)
            return; // keys waiting at the spin start only (a key at the very end would spin again)
        qint16 k = 32;
        rig.w->spin.Form_KeyPress(k);
        nested.append(k);
    };
    rig.draws->script = kNoWin + QList<int>{1};
    qint16 code = 32;
    rig.w->spin.Form_KeyPress(code);
    QCOMPARE(rig.draws->asked.size(), 6); // one spin only
    QVERIFY(!nested.isEmpty());
    QCOMPARE(rig.s().keycount, qint16(0));
    QCOMPARE(rig.s().betperline, qint16(5));
}

void TestBetButtons::keyboardDoesNothingDuringASeries()
{
    Rig rig;
    startWithCredit(rig, 0); // not even the credit test runs
    rig.s().betperline = 1;
    rig.s().freespinsawarded = 11;
    rig.s().freespinsdone = 3;
    for (int key : {32, int('q')}) {
        qint16 code = qint16(key);
        rig.w->spin.Form_KeyPress(code);
        QCOMPARE(int(code), key);
    }
    QVERIFY(rig.sound->played.isEmpty());
    QVERIFY(rig.draws->asked.isEmpty());
    QCOMPARE(rig.s().keycount, qint16(0));
}

// Through the window: a Space typed into the focused bet button spins once, and so does
// the next one; with the keyboard spin off, nothing spins.
void TestBetButtons::spaceReachesTheKeyPreview()
{
    Rig rig;
    startWithCredit(rig);
    rig.s().betperline = 1;
    QApplication::setActiveWindow(rig.w.get());
    rig.d().play[1]->setFocus();
    if (QApplication::focusWidget() != rig.d().play[1])
        QSKIP("no keyboard focus on this platform");
    rig.draws->script = kNoWin + QList<int>{1};
    QTest::keyClick(rig.d().play[1], Qt::Key_Space);
    QCOMPARE(rig.draws->asked.size(), 6); // once, although the spin took the focus off the button
    rig.draws->asked.clear();
    rig.draws->script = kNoWin + QList<int>{1};
    QTest::keyClick(rig.w.get(), Qt::Key_Space);
    QCOMPARE(rig.draws->asked.size(), 6);
    rig.w->g.setKeyPreview(false);
    rig.draws->asked.clear();
    QTest::keyClick(rig.d().play[1], Qt::Key_Space);
    QVERIFY(rig.draws->asked.isEmpty());
}

// Typed into the window: Ctrl characters reach the key preview like any character, keys
// that the menu bar takes after Alt was pressed and released never do.
void TestBetButtons::keysThroughTheWindow_data()
{
    QTest::addColumn<bool>("altFirst"); // Alt pressed and released before the key
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("bank");
    QTest::addColumn<bool>("refused"); // the key preview's credit test buzzed
    QTest::addColumn<bool>("spins");
    const int ctrl = Qt::ControlModifier;
    QTest::newRow("x, too little credit") << false << int(Qt::Key_X) << 0 << 49 << true << false;
    QTest::newRow("Ctrl+A, too little credit") << false << int(Qt::Key_A) << ctrl << 49 << true << false;
    QTest::newRow("Ctrl+Z, too little credit") << false << int(Qt::Key_Z) << ctrl << 49 << true << false;
    QTest::newRow("Space") << false << int(Qt::Key_Space) << 0 << 1000 << false << true;
    QTest::newRow("Alt, then x, too little credit") << true << int(Qt::Key_X) << 0 << 49 << false << false;
    QTest::newRow("Alt, then Ctrl+A, too little credit") << true << int(Qt::Key_A) << ctrl << 49 << false << false;
    QTest::newRow("Alt, then Space") << true << int(Qt::Key_Space) << 0 << 1000 << false << false;
}

void TestBetButtons::keysThroughTheWindow()
{
    QFETCH(bool, altFirst);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, bank);
    QFETCH(bool, refused);
    QFETCH(bool, spins);
    Rig rig;
    startWithCredit(rig, bank);
    rig.s().betperline = 2;
    QApplication::setActiveWindow(rig.w.get());
    rig.d().play[1]->setFocus();
    if (QApplication::focusWidget() != rig.d().play[1])
        QSKIP("no keyboard focus on this platform");
    if (altFirst) {
        QTest::keyPress(rig.w.get(), Qt::Key_Alt, Qt::AltModifier);
        QTest::keyRelease(rig.w.get(), Qt::Key_Alt);
        QVERIFY(qobject_cast<QMenuBar *>(QApplication::focusWidget())); // the menu bar has the keys now
    }
    rig.draws->script = kNoWin + QList<int>{1};
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(rig.soundNames().contains(QStringLiteral("wave125")), refused);
    QCOMPARE(!rig.d().pannomoney->isHidden(), refused);
    QCOMPARE(!rig.draws->asked.isEmpty(), spins);
}

// An access letter typed after Alt runs its menu item (a P was once made a Space, which
// chose the first item, About); the focus then goes back where it was.
void TestBetButtons::accessLetterAfterAlt_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("window"); // the one window shown afterwards
    QTest::addColumn<int>("bank");
    QTest::addColumn<bool>("focusBack"); // on the bet button again, out of the menu bar
    QTest::newRow("P: the pay table") << int(Qt::Key_P) << "quolvanepays" << 100000 << false;
    QTest::newRow("Z: zero credit") << int(Qt::Key_Z) << "quolvane" << 0 << true;
    QTest::newRow("x: no item, the menu bar keeps the keys") << int(Qt::Key_X) << "quolvane" << 100000 << false;
}

void TestBetButtons::accessLetterAfterAlt()
{
    QFETCH(int, key);
    QFETCH(QString, window);
    QFETCH(int, bank);
    QFETCH(bool, focusBack);
    Rig rig;
    startWithCredit(rig);
    rig.s().betperline = 2;
    QApplication::setActiveWindow(rig.w.get());
    rig.d().play[1]->setFocus();
    if (QApplication::focusWidget() != rig.d().play[1])
        QSKIP("no keyboard focus on this platform");
    QTest::keyPress(rig.w.get(), Qt::Key_Alt, Qt::AltModifier);
    QTest::keyRelease(rig.w.get(), Qt::Key_Alt);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
    QStringList shown;
    for (QWidget *top : QApplication::topLevelWidgets())
        if (top->isVisible())
            shown << top->objectName();
    QCOMPARE(shown, QStringList{window});
    QCOMPARE(rig.rec().bank, bank);
    QCOMPARE(QApplication::focusWidget() == rig.d().play[1], focusBack);
    QVERIFY(rig.draws->asked.isEmpty());
}

QTEST_MAIN(TestBetButtons)
#include "tst_betbuttons.moc"
