// The card gamble: entry and collect with their bookings, the six picks against the four
// cards, the history row, a lost pick and the 32-bit limits of the amount at risk.
#include "app/money.h"
#include "fakes/fakes.h"
#include "platform/controls.h"
#include "platform/gametimer.h"
#include "platform/twips.h"

#include <QLabel>
#include <QtTest>

namespace {

// A base-game or free-spin win that the double-up button is offered for.
void offer(Rig &rig, qint32 bank, qint32 spinwin, qint32 takenwin = 0, qint32 total = 5000)
{
    // Every field is set before refreshcreditmeters runs, so the meters show this bank and win
    // when the entry reads them. The double-up button is enabled here because a fresh start leaves
    // it disabled.
    rig.rec().bank = bank;
    rig.rec().total = total;
    rig.s().spinwin = spinwin;
    rig.s().takenwin = takenwin;
    rig.d().doublebutton->setEnabled(true);
    rig.g().refreshcreditmeters();
}

// Entry goes through the control's value, as the game's own handler sees a press.
// freshStartOffersNoGamble shows that a mouse click on the disabled button does nothing.
void enter(Rig &rig) { rig.d().doublebutton->setValue(1); }

// Presses one of the six pick buttons: "red", "black", "suit1".."suit4".
void press(Rig &rig, const QString &button)
{
    Design &d = rig.d();
    // Anything other than "red" or "black" is taken as a suit button, and its last character picks
    // the index, so "suit3" sets suitbet[3].
    if (button == QLatin1String("red"))
        d.betred->setValue(1);
    else if (button == QLatin1String("black"))
        d.betblack->setValue(1);
    else
        d.suitbet[button.right(1).toInt()]->setValue(1);
}

// Returns true only when paylines 1..5, play buttons 1..6 and COINSIN all match on. A single
// mismatch returns false at once, so the same check proves either fully on or fully off.
bool baseButtonsEnabled(Rig &rig, bool on)
{
    Design &d = rig.d();
    for (int i = 1; i <= 5; ++i)
        if (d.payline[i]->isEnabled() != on)
            return false;
    for (int i = 1; i <= 6; ++i)
        if (d.play[i]->isEnabled() != on)
            return false;
    return d.COINSIN->isEnabled() == on;
}

} // namespace

// Each slot builds its own Rig and calls start before offering a win, so no state passes between
// test functions.
class TestGamble : public QObject {
    Q_OBJECT
private slots:
    void entryAndCollectMoney_data();
    void entryAndCollectMoney();
    void freshStartOffersNoGamble();
    void entryTurnsTheWindowOverToTheGamble();
    void collectReturnsToTheBaseGame();
    void pickAgainstCard_data();
    void pickAgainstCard();
    void historyRow_data();
    void historyRow();
    void historyCarriesOverToTheNextGamble();
    void lostPick();
    void colourPickAboveHalfTheRange();
    void suitPickAboveAQuarterOfTheRange();
};

// Each row gives the money before entry and after collect. Example "two red picks won": entry
// takes the stake 40 from 900, leaving 860. Cards 3 and 1 double 40 to 80 to 160. The collect
// books 160 to give 1020, and the total won grows by 160 - 40 = 120.
void TestGamble::entryAndCollectMoney_data()
{
    QTest::addColumn<int>("bank");
    QTest::addColumn<int>("spinwin");
    QTest::addColumn<int>("takenwin");
    QTest::addColumn<QList<int>>("redWins"); // cards drawn for won red picks before collecting
    QTest::addColumn<int>("stake");
    QTest::addColumn<int>("bankAtEntry");
    QTest::addColumn<int>("collected");
    QTest::addColumn<int>("bankAfter");
    QTest::addColumn<int>("totalGrowth");
    QTest::addColumn<int>("total"); // the total won before the entry

    QTest::newRow("win 40, collect at once") << 900 << 40 << 0 << QList<int>{} << 40 << 860 << 40 << 900 << 0 << 5000;
    QTest::newRow("win 40, one red pick won") << 900 << 40 << 0 << QList<int>{1} << 40 << 860 << 80 << 940 << 40 << 5000;
    QTest::newRow("win 40, two red picks won") << 900 << 40 << 0 << QList<int>{3, 1} << 40 << 860 << 160 << 1020 << 120 << 5000;
    // the series total is the stake, not the last free spin's 30; the total won grows by
    // the stake less the last spin's win
    QTest::newRow("free-spin total 250, collect at once")
        << 1000 << 30 << 250 << QList<int>{} << 250 << 750 << 250 << 1000 << 220 << 5000;
    // Stake 250 leaves 1000 - 250 = 750 at entry. One win makes 500, so the bank ends at 1250 and
    // the total grows by 500 - 30 = 470.
    QTest::newRow("free-spin total 250, red pick won")
        << 1000 << 30 << 250 << QList<int>{3} << 250 << 750 << 500 << 1250 << 470 << 5000;
    // With nothing to stake, entry and collect move no money at all.
    QTest::newRow("free-spin total 0") << 700 << 0 << 0 << QList<int>{} << 0 << 700 << 0 << 700 << 0 << 5000;
    // Entry still takes the 40 and drives the bank to -40. The collect returns it to 0, and the
    // total grows by 40 - 40 = 0.
    QTest::newRow("credits zeroed while offered") << 0 << 40 << 0 << QList<int>{} << 40 << -40 << 40 << 0 << 0 << 5000;
    // the collect books total + atrisk - spinwin in 32-bit steps: when total + atrisk already
    // leaves the range, the whole booking is skipped even though the end result would fit
    const int top = 2147483647;
    QTest::newRow("total + atrisk just fits")
        << 5000 << 1000 << 0 << QList<int>{1} << 1000 << 4000 << 2000 << 6000 << 1000 << top - 2000;
    QTest::newRow("total + atrisk leaves the range")
        << 5000 << 1000 << 0 << QList<int>{1} << 1000 << 4000 << 2000 << 6000 << 0 << top - 1500;
    QTest::newRow("free-spin total, total + atrisk leaves the range")
        << 1000 << 30 << 250 << QList<int>{} << 250 << 750 << 250 << 1000 << 0 << top - 240;
}

void TestGamble::entryAndCollectMoney()
{
    QFETCH(int, bank);
    QFETCH(int, spinwin);
    QFETCH(int, takenwin);
    QFETCH(QList<int>, redWins);
    QFETCH(int, stake);
    QFETCH(int, bankAtEntry);
    QFETCH(int, collected);
    QFETCH(int, bankAfter);
    QFETCH(int, totalGrowth);
    QFETCH(int, total);

    Rig rig;
    rig.start();
    offer(rig, bank, spinwin, takenwin, total);
    Design &d = rig.d();
    enter(rig);

    // After entry the stake sits in atrisk and takenwin is zeroed. The bank has dropped by the
    // stake, and the colour and suit labels show 2× and 4× the stake.
    QCOMPARE(rig.s().atrisk, stake);
    QCOMPARE(rig.s().takenwin, 0);
    QCOMPARE(rig.rec().bank, bankAtEntry);
    QCOMPARE(d.PANELBANK->text(), QString::number(bankAtEntry));
    QCOMPARE(rig.rec().total, total);
    QCOMPARE(d.LABWIN->text(), QString::number(stake));
    QCOMPARE(d.lblwin->text(), dollarText(stake));
    QCOMPARE(d.risklab->text(), QStringLiteral("At Risk  %1").arg(stake));
    QCOMPARE(d.lblblackred->text(), QStringLiteral("Black/Red Win = %1").arg(2 * stake));
    QCOMPARE(d.lblsuit->text(), QStringLiteral("Suit Win = %1").arg(4 * stake));

    // Each scripted card is 1 or 3, which pickAgainstCard_data shows is a winning red pick. So
    // every press doubles atrisk, and the list length gives the number of presses.
    rig.draws->script = redWins;
    for (int i = 0; i < redWins.size(); ++i)
        press(rig, QStringLiteral("red"));
    QCOMPARE(rig.s().atrisk, collected);
    QCOMPARE(rig.rec().bank, bankAtEntry); // winning picks leave the credits and the win meter alone
    QCOMPARE(d.LABWIN->text(), QString::number(stake));

    // The earlier sounds are cleared so that only the collect's single sound, wave107, is
    // compared.
    rig.sound->played.clear();
    d.cancelbet->setValue(1);
    QCOMPARE(rig.rec().bank, bankAfter);
    QCOMPARE(d.PANELBANK->text(), QString::number(bankAfter));
    // The bank meter is refreshed to the amount collected, while the win meter stayed at the stake
    // during the picks.
    QCOMPARE(rig.rec().total, total + totalGrowth);
    QCOMPARE(d.LABWIN->text(), QString::number(collected));
    QCOMPARE(d.lblwin->text(), dollarText(collected));
    QCOMPARE(rig.soundNames(), QStringList{QStringLiteral("wave107")});
}

// The double-up button is offered only after a win: at start it is there but cannot be pressed.
void TestGamble::freshStartOffersNoGamble()
{
    // A plain start with no offer, to check the idle state of the double-up button.
    Rig rig;
    rig.start();
    Design &d = rig.d();
    rig.sound->played.clear();
    QVERIFY(d.doublebutton->isVisible());
    QVERIFY(!d.doublebutton->isEnabled());
    // A real click on the disabled button must neither open the panel nor play a sound. Key
    // preview and every base button stay as the start left them.
    QTest::mouseClick(d.doublebutton, Qt::LeftButton);
    QVERIFY(!d.pandouble->isVisible());
    QVERIFY(rig.sound->played.isEmpty());
    QVERIFY(rig.g().keyPreview);
    QVERIFY(baseButtonsEnabled(rig, true));
}

void TestGamble::entryTurnsTheWindowOverToTheGamble()
{
    Rig rig;
    rig.start();
    Design &d = rig.d();
    offer(rig, 900, 40);
    // a win on display: line display, animations and the win counter running, boxes shown
    for (GameTimer *t : {d.Timer1, d.Timerscatters, d.Timer4, d.timerwild, d.Timerwincounter})
        t->setEnabled(true);
    d.flasher[4]->show();
    d.flasher[13]->show();
    d.Lineflash[1]->show();
    d.lin[3]->hide();
    d.gamblewin->show();
    d.gamblelose->show();
    // The card holder is given picture 2 so that entry's switch to picture 5 can be seen.
    d.piccardholder->setPixmap(d.imagelistcards.picture(2));
    bool previewDuringEvents = true;
    // The hook records keyPreview at the moment events are processed. Because it ends false,
    // keyPreview was already off before the single event pass ran.
    rig.pacing->onDoEvents = [&] { previewDuringEvents = rig.g().keyPreview; };
    rig.sound->played.clear(); // the start-up sound

    enter(rig);

    QCOMPARE(rig.soundNames(), QStringList{QStringLiteral("clicksound")});
    QCOMPARE(d.piccardholder->pixmap().cacheKey(), d.imagelistcards.picture(5).cacheKey());
    // Suit button i shows picture i + 5, the same +5 offset that the history buttons use for a
    // card.
    for (int i = 1; i <= 4; ++i)
        QCOMPARE(d.suitbet[i]->face().cacheKey(), d.imagelistcards.picture(i + 5).cacheKey());
    for (int c = 1; c <= 15; ++c)
        QVERIFY(!d.flasher[c]->isVisible());
    QVERIFY(!d.Timer1->isEnabled());
    QVERIFY(!d.Timerscatters->isEnabled());
    QVERIFY(!d.Timer4->isEnabled());
    QVERIFY(!d.Timerwincounter->isEnabled());
    QVERIFY(d.timerwild->isEnabled());
    QVERIFY(d.Lineflash[1]->isVisible()); // path and tags stay as the display left them
    QVERIFY(!d.lin[3]->isVisible());
    QVERIFY(!d.doublebutton->isEnabled());
    QVERIFY(d.betred->isEnabled() && d.betblack->isEnabled() && d.cancelbet->isEnabled());
    QVERIFY(d.pandouble->isVisible());
    QVERIFY(!d.gamblewin->isVisible() && !d.gamblelose->isVisible());
    QVERIFY(d.lblblackred->isVisible() && d.lblsuit->isVisible());
    // The base game's paylines, play buttons and COINSIN are locked while the gamble panel is up,
    // but play[1] stays visible.
    QVERIFY(baseButtonsEnabled(rig, false));
    QVERIFY(d.play[1]->isVisible());
    QVERIFY(!rig.g().keyPreview);
    QCOMPARE(rig.pacing->events, 1);
    QVERIFY(!previewDuringEvents); // events run last
}

void TestGamble::collectReturnsToTheBaseGame()
{
    Rig rig;
    rig.start();
    Design &d = rig.d();
    offer(rig, 900, 40);
    enter(rig);
    // The event count is taken after entry, so only events run by the collect are compared.
    const int events = rig.pacing->events;
    d.cancelbet->setValue(1);
    QVERIFY(!d.pandouble->isVisible());
    QVERIFY(!d.doublebutton->isEnabled());
    QVERIFY(baseButtonsEnabled(rig, true));
    QVERIFY(rig.g().keyPreview);
    QCOMPARE(rig.pacing->events, events); // the collect lets no events run
    QCOMPARE(rig.pacing->pauses, QList<int>());
}

void TestGamble::pickAgainstCard_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("card");
    QTest::addColumn<bool>("won");
    QTest::addColumn<int>("multiplier");
    QTest::addColumn<QString>("sound");

    struct Pick {
        const char *button;
        QList<int> winning;
        int multiplier;
        const char *sound;
    };
    const Pick picks[] = {
        {"red", {1, 3}, 2, "wave108"},   {"black", {2, 4}, 2, "wave103"}, {"suit1", {1}, 4, "wave112"},
        {"suit2", {2}, 4, "wave111"},    {"suit3", {3}, 4, "wave111"},    {"suit4", {4}, 4, "wave107"},
    };
    // Index 0 is unused, so a card number indexes its name directly.
    const char *cards[] = {"", "heart", "club", "diamond", "spade"};
    for (const Pick &p : picks)
        for (int card = 1; card <= 4; ++card) {
            const bool won = p.winning.contains(card);
            QTest::addRow("%s on %s", p.button, cards[card])
                << QString::fromLatin1(p.button) << card << won << p.multiplier
                << QString::fromLatin1(won ? p.sound : "wave125");
        }
}

void TestGamble::pickAgainstCard()
{
    QFETCH(QString, button);
    QFETCH(int, card);
    QFETCH(bool, won);
    QFETCH(int, multiplier);
    QFETCH(QString, sound);

    Rig rig;
    rig.start();
    Design &d = rig.d();
    offer(rig, 900, 150);
    enter(rig);
    rig.sound->played.clear();
    // The draw source is expected to be asked exactly once, with 4. The card holder then shows
    // picture card, and history slot 1 shows picture card + 5.
    rig.draws->script = {card};
    rig.draws->asked.clear();
    press(rig, button);

    QCOMPARE(rig.draws->asked, QList<int>{4});
    QCOMPARE(rig.soundNames(), (QStringList{QStringLiteral("clicksound"), sound}));
    QCOMPARE(d.piccardholder->pixmap().cacheKey(), d.imagelistcards.picture(card).cacheKey());
    QCOMPARE(d.historypic[1]->face().cacheKey(), d.imagelistcards.picture(card + 5).cacheKey());
    // A win of 150 becomes 300 for a colour, with labels 600 and 1200, or 600 for a suit, with
    // labels 1200 and 2400. The panel stays open with no pause and key preview off.
    if (won) {
        const int amount = 150 * multiplier;
        QCOMPARE(rig.s().atrisk, amount);
        QCOMPARE(d.risklab->text(), QStringLiteral("At Risk  %1").arg(amount));
        QCOMPARE(d.lblblackred->text(), QStringLiteral("Black/Red Win = %1").arg(2 * amount));
        QCOMPARE(d.lblsuit->text(), QStringLiteral("Suit Win = %1").arg(4 * amount));
        QVERIFY(d.pandouble->isVisible());
        QVERIFY(d.betred->isEnabled() && d.betblack->isEnabled() && d.cancelbet->isEnabled());
        QVERIFY(d.gamblewin->isVisible());
        QCOMPARE(d.gamblewin->pos(), QPoint(px(700), px(4800)));
        QCOMPARE(rig.pacing->pauses, QList<int>());
        QVERIFY(!rig.g().keyPreview);
    } else {
        QCOMPARE(rig.s().atrisk, 150);
        QVERIFY(!d.pandouble->isVisible());
        QCOMPARE(rig.pacing->pauses, QList<int>{3000});
        QVERIFY(rig.g().keyPreview);
    }
}

void TestGamble::historyRow_data()
{
    QTest::addColumn<int>("cards");
    QTest::addColumn<QList<int>>("leftToRight"); // the buttons shown, from Left 360 on
    QTest::addColumn<int>("newest");

    QTest::newRow("1 card") << 1 << QList<int>{1} << 1;
    QTest::newRow("5 cards") << 5 << QList<int>{1, 2, 3, 4, 5} << 5;
    QTest::newRow("6 cards") << 6 << QList<int>{2, 3, 4, 5, 1} << 1;
    QTest::newRow("10 cards") << 10 << QList<int>{1, 2, 3, 4, 5} << 5;
    QTest::newRow("11 cards") << 11 << QList<int>{2, 3, 4, 5, 1} << 1;
}

void TestGamble::historyRow()
{
    QFETCH(int, cards);
    QFETCH(QList<int>, leftToRight);
    QFETCH(int, newest);

    Rig rig;
    rig.start();
    Design &d = rig.d();
    offer(rig, 5000, 10);
    enter(rig);
    // red picks on hearts and diamonds only: every pick wins, the gamble stays open
    QList<int> drawn;
    // Hearts and diamonds alternate, so every red pick wins and the loop never closes the panel.
    for (int i = 0; i < cards; ++i)
        drawn << (i % 2 == 0 ? 1 : 3);
    rig.draws->script = drawn;
    for (int i = 0; i < cards; ++i)
        press(rig, QStringLiteral("red"));

    QCOMPARE(rig.s().historycount, qint16(cards > 10 ? cards - 5 : cards));
    for (int place = 0; place < leftToRight.size(); ++place) {
        PictureButton *b = d.historypic[leftToRight[place]];
        QVERIFY(b->isVisible());
        // Shown slots sit 600 apart starting at 360, all at 3960, converted with px.
        QCOMPARE(b->pos(), QPoint(px(360 + 600 * place), px(3960)));
    }
    for (int k = 1; k <= 5; ++k)
        if (!leftToRight.contains(k))
            QVERIFY(!d.historypic[k]->isVisible());
    // The newest slot shows the last drawn card's picture, card + 5.
    QCOMPARE(d.historypic[newest]->face().cacheKey(), d.imagelistcards.picture(drawn.last() + 5).cacheKey());
}

// Two black wins on a club and a spade are followed by a collect. The next entry must still show
// pictures 7 and 9 (2 + 5, 4 + 5) in slots 1 and 2, with slot 3 hidden.
void TestGamble::historyCarriesOverToTheNextGamble()
{
    Rig rig;
    rig.start();
    Design &d = rig.d();
    offer(rig, 5000, 10);
    enter(rig);
    rig.draws->script = {2, 4};
    press(rig, QStringLiteral("black"));
    press(rig, QStringLiteral("black"));
    d.cancelbet->setValue(1);

    offer(rig, 5000, 20);
    enter(rig);
    QCOMPARE(d.historypic[1]->face().cacheKey(), d.imagelistcards.picture(7).cacheKey());
    QCOMPARE(d.historypic[2]->face().cacheKey(), d.imagelistcards.picture(9).cacheKey());
    QVERIFY(d.historypic[1]->isVisible() && d.historypic[2]->isVisible());
    QVERIFY(!d.historypic[3]->isVisible());
}

void TestGamble::lostPick()
{
    Rig rig;
    rig.start();
    Design &d = rig.d();
    // A total of 777 shows that a loss leaves the total won untouched.
    offer(rig, 900, 40, 0, 777);
    enter(rig);
    rig.sound->played.clear();
    rig.pacing->pauses.clear();

    // what is on screen while the three seconds pass
    bool panelShown = false, loseAtRest = false, labelsHidden = false, buttonsOff = false;
    QString riskText;
    int eventsBeforePause = -1;
    const int events = rig.pacing->events;
    // The hook captures the screen during the one pause: the panel up, LOSE at its end position,
    // the win labels hidden and every gamble button off.
    rig.pacing->onPause = [&](int) {
        panelShown = d.pandouble->isVisible();
        loseAtRest = d.gamblelose->isVisible() && d.gamblelose->pos() == QPoint(px(700), px(4800));
        labelsHidden = !d.lblblackred->isVisible() && !d.lblsuit->isVisible();
        buttonsOff = !d.betred->isEnabled() && !d.betblack->isEnabled() && !d.cancelbet->isEnabled();
        riskText = d.risklab->text();
        eventsBeforePause = rig.pacing->events - events;
    };
    rig.draws->script = {2}; // a club
    press(rig, QStringLiteral("red"));

    QCOMPARE(rig.pacing->pauses, QList<int>{3000});
    QVERIFY(panelShown);
    QVERIFY(loseAtRest);
    QVERIFY(labelsHidden);
    QVERIFY(buttonsOff);
    QCOMPARE(riskText, QStringLiteral("No Win  "));
    QCOMPARE(eventsBeforePause, 2); // once for the card, once for LOSE

    // The 40 taken at entry is not returned, so the bank stays 900 - 40 = 860, while atrisk still
    // reads 40.
    QCOMPARE(rig.rec().bank, 860);
    QCOMPARE(rig.rec().total, 777);
    QCOMPARE(d.PANELBANK->text(), QStringLiteral("860"));
    QCOMPARE(d.LABWIN->text(), QStringLiteral("No Win"));
    QCOMPARE(d.lblwin->text(), QStringLiteral(" "));
    QCOMPARE(rig.soundNames(), (QStringList{QStringLiteral("clicksound"), QStringLiteral("wave125")}));
    QVERIFY(!d.pandouble->isVisible());
    QVERIFY(!d.gamblelose->isHidden()); // left inside the hidden panel
    QVERIFY(!d.doublebutton->isEnabled());
    QVERIFY(!d.betred->isEnabled() && !d.betblack->isEnabled() && !d.cancelbet->isEnabled());
    QVERIFY(baseButtonsEnabled(rig, true));
    QVERIFY(rig.g().keyPreview);
    QCOMPARE(rig.s().atrisk, 40);

    // the next entry hides LOSE and shows the joker again
    offer(rig, 860, 10);
    enter(rig);
    QVERIFY(!d.gamblelose->isVisible());
    QCOMPARE(d.piccardholder->pixmap().cacheKey(), d.imagelistcards.picture(5).cacheKey());
}

void TestGamble::colourPickAboveHalfTheRange()
{
    Rig rig;
    rig.start();
    Design &d = rig.d();
    // Entry leaves 700M - 600M = 100M in the bank. 2 × 600M = 1.2e9 fits in a qint32, but 4 × 600M
    // = 2.4e9 exceeds 2147483647. So lblsuit keeps the text set just before.
    offer(rig, 700000000, 600000000);
    d.lblsuit->setText(QStringLiteral("earlier"));
    enter(rig);
    QCOMPARE(d.lblblackred->text(), QStringLiteral("Black/Red Win = 1200000000"));
    QCOMPARE(d.lblsuit->text(), QStringLiteral("earlier")); // 2400000000 does not fit

    // Both cards are scripted up front. Heart wins this press, and diamond serves the second red
    // press below.
    rig.draws->script = {1, 3};
    press(rig, QStringLiteral("red"));
    // After one win atrisk is 1.2e9. Its double, 2.4e9, does not fit, so lblblackred keeps 1.2e9.
    QCOMPARE(rig.s().atrisk, 1200000000);
    QCOMPARE(d.risklab->text(), QStringLiteral("At Risk  1200000000"));
    QCOMPARE(d.lblblackred->text(), QStringLiteral("Black/Red Win = 1200000000"));

    // above half the range: the amount stays, the rest of the win steps run; the WIN picture
    // slides down in 4791 moves and is drawn where it ends, not at every step
    QVERIFY(QTest::qWaitForWindowExposed(rig.w.get()));
    d.gamblewin->hide();
    rig.sound->played.clear();
    // Paint events on the WIN picture are counted across the second press. The count stays 0,
    // although the picture ends visible at 700, 4800.
    EventCount paints(d.gamblewin, QEvent::Paint);
    press(rig, QStringLiteral("red"));
    QCOMPARE(paints.count, 0); // nothing runs the event loop during the press
    // 1.2e9 is above half of 2147483647, so the win leaves the amount as it was. The sound, the
    // WIN picture and the collect button still follow as for any win.
    QCOMPARE(rig.s().atrisk, 1200000000);
    QCOMPARE(d.risklab->text(), QStringLiteral("At Risk  1200000000"));
    QCOMPARE(rig.soundNames(), (QStringList{QStringLiteral("clicksound"), QStringLiteral("wave108")}));
    QVERIFY(d.gamblewin->isVisible());
    QCOMPARE(d.gamblewin->pos(), QPoint(px(700), px(4800)));
    QVERIFY(d.cancelbet->isEnabled());

    d.cancelbet->setValue(1);
    // The collect books the kept amount: 100M + 1.2e9 = 1.3e9.
    QCOMPARE(rig.rec().bank, 700000000 - 600000000 + 1200000000);
}

void TestGamble::suitPickAboveAQuarterOfTheRange()
{
    Rig rig;
    rig.start();
    Design &d = rig.d();
    // 600M is above 2147483647 / 4, about 537M, so a ×4 suit win leaves atrisk unchanged. The WIN
    // picture is still shown, and lblblackred keeps the 1.2e9 set at entry.
    offer(rig, 600000000, 600000000);
    enter(rig);
    rig.draws->script = {4};
    press(rig, QStringLiteral("suit4"));
    QCOMPARE(rig.s().atrisk, 600000000);
    QCOMPARE(d.risklab->text(), QStringLiteral("At Risk  600000000"));
    QCOMPARE(d.lblblackred->text(), QStringLiteral("Black/Red Win = 1200000000"));
    QVERIFY(d.gamblewin->isVisible());
}

QTEST_MAIN(TestGamble)
#include "tst_gamble.moc"
