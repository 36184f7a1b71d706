// The options window: opening, slot choice, name entry, delete, reel speed, win counter,
// screen size, OK and the close box, and the texts they write.
#include "fakes/fakes.h"
#include "platform/controls.h"
#include "platform/twips.h"
#include "records/frmquolvaneoptions.h"
#include "records/statistics.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

using Stored = QMap<QString, QString>;

namespace {
// Appends blanks spaces to the Latin-1 text. The expected labels use it to count the run of spaces
// between a caption and its value. For example, pad("Games Played", 12) + "12" is the caption,
// twelve spaces, then 12.
QString pad(const char *text, int blanks) { return QString::fromLatin1(text) + QString(blanks, QLatin1Char(' ')); }

// Writes each key of slot under the player<n>/ section of the fake settings. With n 3 and key
// currentplayer the key becomes player3/currentplayer. Tests call it before start or before the
// options open, so those read it.
void storeSlot(Rig &rig, int n, const Stored &slot)
{
    for (auto it = slot.begin(); it != slot.end(); ++it)
        rig.settings->values[QStringLiteral("player%1/").arg(n) + it.key()] = it.value();
}

// The stored player used as slot 1 in most tests. The expected Winning/Losing of 2450 equals bank
// 2050 less amountinvested -400, and total 950 over wager 1000 gives the 95 percent return.
Stored ann()
{
    return {{"winroll", "1"}, {"reelspeed", "4"}, {"amountinvested", "-400"}, {"wager", "1000"},
            {"total", "950"}, {"bank", "2050"},   {"games", "12"},            {"currentplayer", "ann"}};
}

// Clears the sound and write logs first, so each caller sees only what the menu trigger causes.
// Returns the window held by rig.w->options, or null if there is none or it is not a
// frmquolvaneoptions.
frmquolvaneoptions *openOptions(Rig &rig)
{
    rig.sound->played.clear();
    rig.settings->writes.clear();
    rig.d().mnuplayer->trigger();
    return qobject_cast<frmquolvaneoptions *>(rig.w->options.window());
}

// The six statistic labels, in the same order as the StatsTexts fields compared in
// statisticsTexts. The label column of the failing-statistics rows indexes this list, so 3 is
// Winning/Losing and 4 is Returned To Player.
QStringList statistics(frmquolvaneoptions *f)
{
    return {f->lblgames->text(), f->lblwager->text(), f->lbltotalwon->text(),
            f->lblwinlose->text(), f->lblreturned->text(), f->lblinvested->text()};
}

// the sections written, one entry per save of eight keys
QStringList savedSections(const FakeSettings &s)
{
    // A save is counted only while eight writes remain from i, so a trailing partial group is
    // ignored. Each save is named by the part of its first key before the slash: with ten writes,
    // only writes 0 to 7 form a save, and player1/winroll gives player1.
    QStringList out;
    for (int i = 0; i + 7 < s.writes.size(); i += 8)
        out.append(s.writes.at(i).first.section('/', 0, 0));
    return out;
}

// a click on the option's round indicator
void clickOption(QAbstractButton *b) { QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2)); }

// Types the text into player1 and presses Return to submit it. With empty text only the Return is
// sent, which is how the nothing row reaches the Nothing Entered message.
void typeName(frmquolvaneoptions *f, const QString &text)
{
    QTest::keyClicks(f->player1, text);
    QTest::keyClick(f->player1, Qt::Key_Return);
}
} // namespace

class TestOptions : public QObject {
    Q_OBJECT
private slots:
    void designControls_data();
    void designControls();
    void optionGroupsAreIndependent();
    void clickOnTheSelectedOptionKeepsIt_data();
    void clickOnTheSelectedOptionKeepsIt();
    void statisticsTexts_data();
    void statisticsTexts();
    void openingOnVacantSlot();
    void openingOnStoredSlot();
    void choosingVacantSlot();
    void failingStatisticsKeepTheirTextAndSetSpeed1_data();
    void failingStatisticsKeepTheirTextAndSetSpeed1();
    void nameEntry_data();
    void nameEntry();
    void deleteClearsTheStatistics();
    void okWritesTwiceAndCloses();
    void closeBoxWritesOnce();
    void speedOfSlot1LostWhenSlot2Chosen();
    void screenSize_data();
    void screenSize();
    void optionsGuards_data();
    void optionsGuards();
};

// Rects are given in twips, as the design has them, and designControls converts them with pxRect.
// They are relative to each control's parent, so setspeed(0) at 120,360 lies inside Framespeed,
// not at the window's corner.
void TestOptions::designControls_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("twipsRect");
    QTest::addColumn<QString>("text");
    QTest::newRow("Framemain") << "Framemain" << QRect(0, 120, 9255, 4335) << "Quolvane Options";
    QTest::newRow("lblplayername") << "lblplayername" << QRect(240, 360, 3975, 255)
                                   << pad("Input Player Name", 40) + "Then Enter";
    QTest::newRow("player1") << "player1" << QRect(1750, 240, 1455, 375) << "";
    QTest::newRow("lblcurrentplayer") << "lblcurrentplayer" << QRect(100, 720, 3375, 300) << "";
    QTest::newRow("machine(1)") << "machine(1)" << QRect(100, 1200, 1500, 300) << " ";
    QTest::newRow("machine(6)") << "machine(6)" << QRect(100, 3000, 1500, 300) << " ";
    QTest::newRow("lblgames") << "lblgames" << QRect(2000, 1200, 2505, 300) << "";
    QTest::newRow("lblinvested") << "lblinvested" << QRect(2000, 3000, 2500, 300) << "";
    QTest::newRow("Btndeletedetails") << "Btndeletedetails" << QRect(120, 3600, 4335, 375) << "";
    QTest::newRow("Framecounter") << "Framecounter" << QRect(4680, 240, 2055, 1695) << "Win Counter";
    QTest::newRow("wincounter(2)") << "wincounter(2)" << QRect(120, 1080, 1500, 300) << "";
    QTest::newRow("Frame1") << "Frame1" << QRect(6840, 240, 2175, 1695) << "Screen Size";
    QTest::newRow("SSOption1") << "SSOption1" << QRect(120, 260, 1650, 300) << "800 X 600 Small";
    QTest::newRow("SSOption2") << "SSOption2" << QRect(120, 480, 1650, 300) << "640 X 480  Large";
    QTest::newRow("Label5") << "Label5" << QRect(120, 720, 1920, 780)
                            << "Note:- Some machines  may not support this function.";
    QTest::newRow("Framespeed") << "Framespeed" << QRect(4680, 1920, 4335, 1575) << "Reel Speed";
    QTest::newRow("setspeed(0)") << "setspeed(0)" << QRect(120, 360, 375, 300) << "1";
    QTest::newRow("setspeed(4)") << "setspeed(4)" << QRect(2520, 360, 375, 300) << "5";
    QTest::newRow("fastslow") << "fastslow" << QRect(120, 720, 2895, 255) << pad("<<<Faster", 30) + "Slower>>>";
    QTest::newRow("speedlab") << "speedlab" << QRect(120, 960, 2535, 375) << "";
    QTest::newRow("btnokplayer") << "btnokplayer" << QRect(5400, 3720, 2895, 375) << "O.K. Close and save changes";
}

void TestOptions::designControls()
{
    QFETCH(QString, name);
    QFETCH(QRect, twipsRect);
    QFETCH(QString, text);
    Rig rig;
    // The window is built straight from rig.g() without start or the menu, so no opening handler
    // has selected or filled anything yet.
    frmquolvaneoptions f(rig.g()); // the design as loaded, before any handler
    QCOMPARE(f.windowTitle(), QStringLiteral("Quolvane Options"));
    QCOMPARE(f.size(), QSize(px(8880), px(4530)));
    auto *w = f.findChild<QWidget *>(name);
    QVERIFY2(w, qPrintable(name));
    QCOMPARE(w->geometry(), pxRect(twipsRect.x(), twipsRect.y(), twipsRect.width(), twipsRect.height()));
    // Reads the caption according to the kind of control. A control of none of these kinds leaves
    // shown empty, so its row must expect an empty text.
    QString shown;
    if (auto *l = qobject_cast<QLabel *>(w))
        shown = l->text();
    else if (auto *b = qobject_cast<QAbstractButton *>(w))
        shown = b->text();
    else if (auto *g = qobject_cast<QGroupBox *>(w))
        shown = g->title();
    else if (auto *e = qobject_cast<QLineEdit *>(w))
        shown = e->text();
    QCOMPARE(shown, text);
    // Every OptionButton in the window is checked, not just the one named in this row.
    for (auto *o : f.findChildren<OptionButton *>())
        QVERIFY(!o->isChecked()); // no option selected at load
}

// Checking a button in one group must not clear another group. Only machine[5] unchecks
// machine[3], because the two share the slot group.
void TestOptions::optionGroupsAreIndependent()
{
    Rig rig;
    frmquolvaneoptions f(rig.g());
    f.machine[3]->setChecked(true);
    f.wincounter[1]->setChecked(true);
    f.SSOption2->setChecked(true);
    f.setspeed[2]->setChecked(true);
    QVERIFY(f.machine[3]->isChecked() && f.wincounter[1]->isChecked());
    QVERIFY(f.SSOption2->isChecked() && f.setspeed[2]->isChecked());
    f.machine[5]->setChecked(true);
    QVERIFY(!f.machine[3]->isChecked());
    QVERIFY(f.wincounter[1]->isChecked() && f.SSOption2->isChecked() && f.setspeed[2]->isChecked());
}

// Each group keeps its one selected button when the player clicks it again, whatever the
// other groups hold (the opening selects a slot, the win counter and the reel speed).
void TestOptions::clickOnTheSelectedOptionKeepsIt_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QStringList>("group");
    QTest::newRow("player slot") << "machine(1)"
                                 << QStringList{"machine(1)", "machine(2)", "machine(3)",
                                                "machine(4)", "machine(5)", "machine(6)"};
    QTest::newRow("win counter") << "wincounter(2)" << QStringList{"wincounter(1)", "wincounter(2)"};
    QTest::newRow("reel speed") << "setspeed(0)"
                                << QStringList{"setspeed(0)", "setspeed(1)", "setspeed(2)", "setspeed(3)",
                                               "setspeed(4)"};
    QTest::newRow("screen size") << "SSOption1" << QStringList{"SSOption1", "SSOption2"};
}

void TestOptions::clickOnTheSelectedOptionKeepsIt()
{
    QFETCH(QString, button);
    QFETCH(QStringList, group);
    Rig rig;
    rig.start();
    frmquolvaneoptions *f = openOptions(rig);
    // The sorted names of every checked OptionButton, so the before and after lists compare equal
    // whatever the order of the children.
    auto selected = [f] {
        QStringList names;
        for (auto *o : f->findChildren<OptionButton *>())
            if (o->isChecked())
                names << o->objectName();
        names.sort();
        return names;
    };
    clickOption(f->SSOption1); // the opening selects no screen size: now every group holds one
    auto *b = f->findChild<OptionButton *>(button);
    QVERIFY(b);
    const QStringList before = selected();
    // Four selections, one per group: slot, win counter, reel speed and screen size.
    QCOMPARE(before.size(), 4);
    QVERIFY(before.contains(button));
    clickOption(b);
    QCOMPARE(selected(), before);
    // the group still works: another of its buttons takes the selection over
    auto *other = f->findChild<OptionButton *>(group.at(group.indexOf(button) == 0 ? 1 : 0));
    clickOption(other);
    QVERIFY(other->isChecked());
    QVERIFY(!b->isChecked());
    QCOMPARE(selected().size(), 4);
    f->close();
}

void TestOptions::statisticsTexts_data()
{
    // The opening and slot choice variants give only captions, with different blank counts. The
    // values and deleted variants add the record's figures, and deleted leaves nothing after the
    // %.
    QTest::addColumn<int>("variant");
    QTest::addColumn<QStringList>("texts");
    QTest::newRow("opening") << int(StatsVariant::Opening)
                             << QStringList{pad("Games Played", 6),   pad("Total Wagered", 5),
                                            pad("Total Won", 6),      pad("Winning/Losing", 5),
                                            pad("Returned To Player", 5), pad("Total Invested", 6)};
    QTest::newRow("slot choice") << int(StatsVariant::SlotChoice)
                                 << QStringList{pad("Games Played", 10),  pad("Total Wagered", 9),
                                                pad("Total Won", 10),     pad("Winning/Losing", 6),
                                                pad("Returned To Player", 1), pad("Total Invested", 5)};
    QTest::newRow("values") << int(StatsVariant::Values)
                            << QStringList{pad("Games Played", 12) + "12",     pad("Total Wagered", 11) + "1000",
                                           pad("Total Won", 19) + "950",       pad("Winning/Losing", 11) + "2450",
                                           pad("Returned To Player", 5) + "% 95", pad("Total Invested", 13) + "-400"};
    QTest::newRow("deleted") << int(StatsVariant::Deleted)
                             << QStringList{pad("Games Played", 12) + "12",  pad("Total Wagered", 11) + "1000",
                                            pad("Total Won", 19) + "950",    pad("Winning/Losing", 11) + "2450",
                                            pad("Returned To Player", 5) + "% ", pad("Total Invested", 13) + "-400"};
}

void TestOptions::statisticsTexts()
{
    QFETCH(int, variant);
    QFETCH(QStringList, texts);
    PlayerRecord r;
    r.games = 12;
    r.wager = 1000;
    r.total = 950;
    r.bank = 2050;
    r.amountinvested = -400;
    // The leading :: calls the free function rather than this test slot of the same name.
    const StatsTexts t = ::statisticsTexts(r, StatsVariant(variant));
    QVERIFY(!t.failed());
    QCOMPARE((QStringList{*t.games, *t.wager, *t.totalwon, *t.winlose, *t.returned, *t.invested}), texts);

    // the percentage is taken down to the whole number at or below it
    QCOMPARE(*returnPercentage(950, 1000), qint64(95));
    QCOMPARE(*returnPercentage(2, 3), qint64(66));
    // -1 over 3 times 100 is about -33.3, and it is taken down to -34, not toward zero.
    QCOMPARE(*returnPercentage(-1, 3), qint64(-34));
    // 2147483647 times 100 does not fit in 32 bits, and the result comes back whole as a qint64.
    QCOMPARE(*returnPercentage(2147483647, 1), qint64(214748364700));
    // A zero wager gives an empty result instead of a division by zero.
    QVERIFY(!returnPercentage(5, 0));
}

// Slot 3 is stored, but the opening selects slot 1, which is vacant. So slot 1's defaults are
// shown while machine[3] shows the stored name in capitals.
void TestOptions::openingOnVacantSlot()
{
    Rig rig;
    rig.start();
    storeSlot(rig, 3, {{"currentplayer", "bo"}});
    frmquolvaneoptions *f = openOptions(rig);
    QVERIFY(f);
    QVERIFY(f->isVisible());
    QVERIFY(!rig.w->isVisible());
    QVERIFY(!rig.d().doublebutton->isEnabled());
    QCOMPARE(rig.soundNames(), (QStringList{"clicksound", "clicksound"}));
    QCOMPARE(savedSections(*rig.settings), QStringList{"player1"}); // the opening's save
    QCOMPARE(f->machine[1]->text(), QStringLiteral("Vacant"));
    QCOMPARE(f->machine[3]->text(), QStringLiteral("BO"));
    QCOMPARE(f->machine[6]->text(), QStringLiteral("Vacant"));
    QVERIFY(f->machine[1]->isChecked());
    QCOMPARE(f->lblcurrentplayer->text(), pad("Current Player", 4));
    QCOMPARE(statistics(f), (QStringList{pad("Games Played", 6), pad("Total Wagered", 5), pad("Total Won", 6),
                                         pad("Winning/Losing", 5), pad("Returned To Player", 5),
                                         pad("Total Invested", 6)}));
    // A vacant slot gets speed 1, shown as setspeed[0], and its win counter is off.
    QVERIFY(f->setspeed[0]->isChecked());
    QCOMPARE(f->speedlab->text(), QStringLiteral("Current Speed =   1"));
    QVERIFY(f->wincounter[2]->isChecked());
    QCOMPARE(f->wincounter[2]->text(), QStringLiteral("Wincounter OFF"));
    QCOMPARE(f->wincounter[1]->text(), QString());
    QCOMPARE(f->Btndeletedetails->text(), QStringLiteral("Delete Currentplayer  () Details"));
    QVERIFY(!f->SSOption1->isChecked() && !f->SSOption2->isChecked());
    QCOMPARE(rig.rec().reelspeed, qint16(1));
    QCOMPARE(rig.rec().currentplayer, QString()); // reloaded by the slot choice
}

// storeSlot runs before start, so start already loads ann into slot 1. Stored reelspeed 4 selects
// setspeed[2] and speedlab reads 3. Stored winroll 1 checks wincounter[1].
void TestOptions::openingOnStoredSlot()
{
    Rig rig;
    storeSlot(rig, 1, ann());
    rig.start();
    frmquolvaneoptions *f = openOptions(rig);
    QVERIFY(f);
    QCOMPARE(f->machine[1]->text(), QStringLiteral("ANN"));
    QCOMPARE(f->lblcurrentplayer->text(), pad("Current Player", 4) + "ANN");
    QCOMPARE(statistics(f), (QStringList{pad("Games Played", 12) + "12", pad("Total Wagered", 11) + "1000",
                                         pad("Total Won", 19) + "950", pad("Winning/Losing", 11) + "2450",
                                         pad("Returned To Player", 5) + "% 95", pad("Total Invested", 13) + "-400"}));
    QVERIFY(f->setspeed[2]->isChecked());
    QCOMPARE(f->speedlab->text(), QStringLiteral("Current Speed =   3"));
    QVERIFY(f->wincounter[1]->isChecked());
    QCOMPARE(f->wincounter[1]->text(), QStringLiteral("Wincounter ON"));
    QCOMPARE(f->wincounter[2]->text(), QString());
    QCOMPARE(f->Btndeletedetails->text(), QStringLiteral("Delete Currentplayer  (ann) Details"));
    // The name shows in capitals in the window title, while the delete button keeps it as stored,
    // in lower case.
    QCOMPARE(rig.w->windowTitle(), QStringLiteral("Current Player       ANN"));
    QCOMPARE(rig.rec().reelspeed, qint16(4));
}

// Clicking machine[4] reloads rig.rec() from the empty player4 section. playerslot becomes 4, the
// bank and credit read zero, the speed is 1, the win counter is off, and the statistics take the
// slot-choice spacing.
void TestOptions::choosingVacantSlot()
{
    Rig rig;
    storeSlot(rig, 1, ann());
    rig.start();
    frmquolvaneoptions *f = openOptions(rig);
    clickOption(f->machine[4]);
    QCOMPARE(rig.rec().playerslot, QStringLiteral("4"));
    QCOMPARE(rig.w->windowTitle(), QStringLiteral("Current Player       "));
    QCOMPARE(rig.d().PANELBANK->text(), QStringLiteral("0"));
    QCOMPARE(rig.d().Lblcredit->text(), QStringLiteral("$ 0"));
    QCOMPARE(f->machine[4]->text(), QStringLiteral("Vacant"));
    QCOMPARE(f->lblcurrentplayer->text(), pad("Current Player", 4));
    QCOMPARE(statistics(f), (QStringList{pad("Games Played", 10), pad("Total Wagered", 9), pad("Total Won", 10),
                                         pad("Winning/Losing", 6), pad("Returned To Player", 1),
                                         pad("Total Invested", 5)}));
    QCOMPARE(rig.rec().reelspeed, qint16(1));
    QVERIFY(f->setspeed[0]->isChecked() && f->wincounter[2]->isChecked());
    QCOMPARE(savedSections(*rig.settings), QStringList{"player1"}); // the slot choice writes nothing
}

// noWager has games but a wager of 0, so the return percentage fails (label 4). hugeNet's bank
// less invested is 2147483657, past a 32-bit int, so Winning/Losing fails (label 3). In both rows
// the stored reelspeed 8 gives way to speed 1.
void TestOptions::failingStatisticsKeepTheirTextAndSetSpeed1_data()
{
    QTest::addColumn<Stored>("slot2");
    QTest::addColumn<int>("label"); // index into statistics()
    Stored noWager = ann();
    noWager["wager"] = "0";
    noWager["reelspeed"] = "8";
    noWager["currentplayer"] = "cy";
    QTest::newRow("games but no wager") << noWager << 4;
    Stored hugeNet = ann();
    hugeNet["bank"] = "2147483647";
    hugeNet["amountinvested"] = "-10";
    hugeNet["reelspeed"] = "8";
    QTest::newRow("net result past 32 bits") << hugeNet << 3;
}

void TestOptions::failingStatisticsKeepTheirTextAndSetSpeed1()
{
    QFETCH(Stored, slot2);
    QFETCH(int, label);
    Rig rig;
    storeSlot(rig, 1, ann());
    storeSlot(rig, 2, slot2);
    rig.start();
    frmquolvaneoptions *f = openOptions(rig);
    const QStringList before = statistics(f);
    // select() picks slot 2 without the mouse click the other tests use.
    f->machine[2]->select();
    const QStringList after = statistics(f);
    QCOMPARE(after.at(label), before.at(label)); // the failed statement left its label
    // Labels before the failing one still take slot 2's values.
    QCOMPARE(after.at(0), pad("Games Played", 12) + "12");
    QCOMPARE(rig.rec().reelspeed, qint16(1));
    QVERIFY(f->setspeed[0]->isChecked());
    QCOMPARE(f->speedlab->text(), QStringLiteral("Current Speed =   1"));
}

// Twelve characters is the longest name accepted. Blanks alone count as a name; only an empty
// entry is refused.
void TestOptions::nameEntry_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message"); // empty when accepted
    QTest::newRow("twelve characters") << "abcdefghijkl" << "";
    QTest::newRow("thirteen characters") << "abcdefghijklm" << "Name Too Long";
    QTest::newRow("nothing") << "" << "Nothing Entered";
    QTest::newRow("one character") << "z" << "";
    QTest::newRow("blanks are a name") << "   " << "";
    QTest::newRow("mixed case") << "Dee Dee" << "";
}

void TestOptions::nameEntry()
{
    QFETCH(QString, typed);
    QFETCH(QString, message);
    Rig rig;
    storeSlot(rig, 1, ann());
    rig.start();
    frmquolvaneoptions *f = openOptions(rig);
    // The opening's writes are cleared, so the rename's own save is the only one counted.
    rig.settings->writes.clear();
    typeName(f, typed);
    QCOMPARE(f->player1->text(), QString()); // emptied either way
    if (message.isEmpty()) {
        QVERIFY(rig.messages->shown.isEmpty());
        QCOMPARE(rig.rec().currentplayer, typed);
        QCOMPARE(f->machine[1]->text(), typed.toUpper());
        // The blank count in the Current Player label depends on the path that last set it: 4
        // after opening, 2 after a name entry, 3 after delete.
        QCOMPARE(f->lblcurrentplayer->text(), pad("Current Player", 2) + typed.toUpper());
        QCOMPARE(rig.w->windowTitle(), QStringLiteral("Current Player       ") + typed.toUpper());
        QCOMPARE(f->Btndeletedetails->text(), "Delete Currentplayer  (" + typed + ") Details");
        QCOMPARE(savedSections(*rig.settings), QStringList{"player1"});
        QCOMPARE(rig.settings->values.value("player1/currentplayer"), typed);
        QCOMPARE(rig.rec().bank, 2050); // renaming keeps the slot's credits
    } else {
        QCOMPARE(rig.messages->shown.size(), 1);
        QCOMPARE(rig.messages->shown.first().title, QStringLiteral("Rirer_Quolvane"));
        QCOMPARE(rig.messages->shown.first().text, message);
        QCOMPARE(rig.messages->shown.first().icon, 64);
        // A refused name leaves the slot's stored name, its label and the settings as they were.
        QCOMPARE(rig.rec().currentplayer, QStringLiteral("ann"));
        QCOMPARE(f->machine[1]->text(), QStringLiteral("ANN"));
        QCOMPARE(f->lblcurrentplayer->text(), pad("Current Player", 2) + "ANN");
        QVERIFY(rig.settings->writes.isEmpty());
    }
}

// Delete zeroes the bank, amount invested, games, wager and total, but keeps the name, speed and
// win counter. It saves once and plays no sound.
void TestOptions::deleteClearsTheStatistics()
{
    Rig rig;
    storeSlot(rig, 1, ann());
    rig.start();
    frmquolvaneoptions *f = openOptions(rig);
    rig.settings->writes.clear();
    rig.sound->played.clear();
    QTest::mouseClick(f->Btndeletedetails, Qt::LeftButton);
    QCOMPARE(rig.rec().bank, 0);
    QCOMPARE(rig.rec().amountinvested, 0);
    QCOMPARE(rig.rec().games, 0);
    QCOMPARE(rig.rec().wager, 0);
    QCOMPARE(rig.rec().total, 0);
    QCOMPARE(rig.rec().currentplayer, QStringLiteral("ann"));
    QCOMPARE(rig.rec().reelspeed, qint16(4));
    QCOMPARE(rig.rec().winroll, qint16(1));
    QCOMPARE(savedSections(*rig.settings), QStringList{"player1"});
    QCOMPARE(rig.settings->values.value("player1/bank"), QStringLiteral("0"));
    QVERIFY(rig.sound->played.isEmpty());
    QCOMPARE(f->lblcurrentplayer->text(), pad("Current Player", 3) + "ANN");
    // With the wager now 0, nothing follows the % in the return label.
    QCOMPARE(statistics(f), (QStringList{pad("Games Played", 12) + "0", pad("Total Wagered", 11) + "0",
                                         pad("Total Won", 19) + "0", pad("Winning/Losing", 11) + "0",
                                         pad("Returned To Player", 5) + "% ", pad("Total Invested", 13) + "0"}));
    // The bank and credit panels are emptied rather than set to 0.
    QCOMPARE(rig.d().PANELBANK->text(), QString());
    QCOMPARE(rig.d().Lblcredit->text(), QString());
}

// Slot 2 stores speed 0, which no speed button represents. OK saves it unchanged, then the closing
// sets speed 1 and saves again, which gives two player2 saves.
void TestOptions::okWritesTwiceAndCloses()
{
    Rig rig;
    Stored zero = ann();
    zero["reelspeed"] = "0";
    storeSlot(rig, 2, zero);
    rig.start();
    frmquolvaneoptions *f = openOptions(rig);
    clickOption(f->machine[2]);
    QCOMPARE(rig.rec().reelspeed, qint16(0)); // no speed button shows it
    for (int i = 1; i <= 15; ++i)
        rig.d().flasher[i]->show();
    rig.d().doublebutton->setEnabled(true);
    rig.settings->writes.clear();
    rig.sound->played.clear();
    QTest::mouseClick(f->btnokplayer, Qt::LeftButton);
    QCOMPARE(rig.soundNames(), (QStringList{"clicksound", "clicksound"}));
    QCOMPARE(savedSections(*rig.settings), (QStringList{"player2", "player2"}));
    QCOMPARE(rig.settings->writes.at(1).second, QStringLiteral("0")); // the button's save: speed still 0
    // Index 9 is the second write of the second eight-write group, the same place in that save as
    // index 1 in the first.
    QCOMPARE(rig.settings->writes.at(9).second, QStringLiteral("1")); // the closing's save
    QCOMPARE(rig.rec().reelspeed, qint16(1));
    QVERIFY(rig.w->isVisible());
    QVERIFY(!f->isVisible());
    for (int i = 1; i <= 15; ++i)
        QVERIFY(rig.d().flasher[i]->isHidden());
    QVERIFY(!rig.d().doublebutton->isEnabled());
    // Flushing the deferred deletes shows the window is disposed of, so the reopening below builds
    // a new one.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!rig.w->options.window()); // destroyed
    // the next opening starts from the design again
    frmquolvaneoptions *again = openOptions(rig);
    QVERIFY(again);
    QVERIFY(again->isVisible());
}

// Unlike OK, the close box saves once, plays one click, discards the half-typed name and disables
// doublebutton.
void TestOptions::closeBoxWritesOnce()
{
    Rig rig;
    storeSlot(rig, 1, ann());
    rig.start();
    frmquolvaneoptions *f = openOptions(rig);
    f->player1->setText("half");
    rig.d().doublebutton->setEnabled(true);
    rig.settings->writes.clear();
    rig.sound->played.clear();
    QVERIFY(f->close());
    QCOMPARE(rig.soundNames(), QStringList{"clicksound"});
    QCOMPARE(savedSections(*rig.settings), QStringList{"player1"});
    QCOMPARE(f->player1->text(), QString());
    QVERIFY(rig.w->isVisible());
    QVERIFY(!rig.d().doublebutton->isEnabled());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!rig.w->options.window());
}

// The speed picked for slot 1 lives only in rig.rec() and is lost when slot 2 is chosen. The only
// player1 save is the opening's, made before the speed click, so the stored 4 remains. The close
// then saves slot 2 with its own speed 2 and the win counter off.
void TestOptions::speedOfSlot1LostWhenSlot2Chosen()
{
    Rig rig;
    storeSlot(rig, 1, ann()); // speed 4
    Stored bo = ann();
    bo["reelspeed"] = "2";
    bo["currentplayer"] = "bo";
    storeSlot(rig, 2, bo);
    rig.start();
    frmquolvaneoptions *f = openOptions(rig);
    clickOption(f->setspeed[4]);
    // setspeed[4] gives reelspeed 10, while speedlab shows 5.
    QCOMPARE(rig.rec().reelspeed, qint16(10));
    QCOMPARE(f->speedlab->text(), QStringLiteral("Current Speed =   5"));
    clickOption(f->machine[2]);
    QVERIFY(f->setspeed[1]->isChecked());
    clickOption(f->wincounter[2]);
    f->close();
    QCOMPARE(rig.settings->values.value("player1/reelspeed"), QStringLiteral("4"));
    QCOMPARE(rig.settings->values.value("player2/reelspeed"), QStringLiteral("2"));
    QCOMPARE(rig.settings->values.value("player2/winroll"), QStringLiteral("0"));
    QCOMPARE(savedSections(*rig.settings), (QStringList{"player1", "player2"}));
    QCOMPARE(rig.rec().playerslot, QStringLiteral("2"));
}

void TestOptions::screenSize_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::newRow("800 x 600") << "SSOption1" << 800 << 600;
    QTest::newRow("640 x 480") << "SSOption2" << 640 << 480;
}

void TestOptions::screenSize()
{
    QFETCH(QString, button);
    QFETCH(int, width);
    QFETCH(int, height);
    Rig rig;
    rig.start();
    frmquolvaneoptions *f = openOptions(rig);
    // The window is moved off the corner first, so the check after the close shows it is put back
    // at 0,0.
    rig.w->move(40, 30);
    const QSize client = rig.w->size(); // the menu bar and the cabinet below it
    // The mode list is emptied so that only the mode set by this click is compared.
    rig.screen->modes.clear();
    auto *b = f->findChild<OptionButton *>(button);
    clickOption(b);
    QCOMPARE(rig.screen->modes, (QList<QPair<int, int>>{{width, height}}));
    QVERIFY(rig.sound->played.size() == 2); // the two clicks of the opening; the button is silent
    f->close();
    // the frame's corner at the screen's corner; inside the frame, whatever its size, the
    // client area keeps its design size: no blank bands, nothing of the cabinet cut off
    QCOMPARE(rig.w->frameGeometry().topLeft(), QPoint(0, 0));
    QCOMPARE(rig.w->pos(), QPoint(0, 0));
    QCOMPARE(rig.w->size(), client);
    QCOMPARE(rig.d().client->size(), QSize(px(9690), px(6690)));
}

// pandouble is shown in both rows; the second also hides rig.w.
void TestOptions::optionsGuards_data()
{
    QTest::addColumn<bool>("mainHidden");
    QTest::newRow("gamble panel shown") << false;
    QTest::newRow("gamble panel shown, main window hidden") << true;
}

void TestOptions::optionsGuards()
{
    QFETCH(bool, mainHidden);
    Rig rig;
    rig.start();
    rig.d().pandouble->show();
    rig.d().doublebutton->setEnabled(true);
    if (mainHidden)
        rig.w->hide();
    rig.sound->played.clear();
    rig.settings->writes.clear();
    // The handler is called directly rather than through the menu action. With pandouble up it
    // makes no window, plays and writes nothing, leaves doublebutton enabled and does not change
    // rig.w's visibility.
    rig.w->options.mnuplayer_Click();
    QVERIFY(!rig.w->options.window());
    QVERIFY(rig.sound->played.isEmpty());
    QVERIFY(rig.settings->writes.isEmpty());
    QVERIFY(rig.d().doublebutton->isEnabled());
    QCOMPARE(rig.w->isVisible(), !mainHidden);
}

QTEST_MAIN(TestOptions)
#include "tst_options.moc"
