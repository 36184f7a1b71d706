// The About and pay table windows, and the web link of the About window.
#include "fakes/fakes.h"
#include "platform/controls.h"
#include "platform/twips.h"
#include "windows/aboutquolvane.h"
#include "windows/quolvanepays.h"
#include "windows/url.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

// Each test builds a Rig, starts it and opens a window from its menu action, then checks sounds,
// placement, size, texts, how the window closes and that it is disposed of afterwards.
class TestInfoWindows : public QObject {
    Q_OBJECT
private slots:
    void aboutOpensAtTheCorner();
    void aboutCloses_data();
    void aboutCloses();
    void paytableOpensAndCloses_data();
    void paytableOpensAndCloses();
    void link_data();
    void link();
};

void TestInfoWindows::aboutOpensAtTheCorner()
{
    // Clearing the played list after start means the one expected clicksound comes from the menu
    // trigger alone.
    Rig rig;
    rig.start();
    rig.sound->played.clear();
    rig.d().mnuabout->trigger();
    auto *about = qobject_cast<aboutquolvane *>(rig.w->info.about());
    QVERIFY(about);
    QVERIFY(about->isVisible());
    QVERIFY(!rig.w->isVisible());
    QCOMPARE(rig.soundNames(), QStringList{"clicksound"});
    QCOMPARE(about->windowTitle(), QStringLiteral("About rirer_quolvane"));
    QCOMPARE(about->frameGeometry().topLeft(), QPoint(0, 0));
    QCOMPARE(about->frameGeometry().height(), px(1815)); // the test platform's frame included
    // The height is checked on the frame geometry and the width on the widget, so only the height
    // takes in the test platform's frame.
    QCOMPARE(about->width(), px(5730));
    QVERIFY(about->lblTitle->text().contains(QStringLiteral("1.1")));
    // the credit line is the maker's, and says nothing of how the program was made
    QVERIFY(about->lblTitle->text().contains(QStringLiteral("Tarnel-Rirer")));
    QVERIFY(!about->lblTitle->text().contains(QStringLiteral("Qt")));
    QCOMPARE(about->Label2->text(), QStringLiteral("See More Rirer At :-"));
    QCOMPARE(about->cmdtarnel->text(), QStringLiteral("Tarnel-Rirer"));
    QCOMPARE(about->cmdtarnel->face().size(), about->cmdtarnel->size()); // a face of its own
    // the link button is in view, the etched rule below it is not
    QVERIFY(about->cmdtarnel->geometry().bottom() < about->height());
    QVERIFY(px(2445) > about->height());
}

// Four ways of closing: the OK button, the Return key, the Escape key and a plain close().
// aboutCloses picks one by the string in the how column.
void TestInfoWindows::aboutCloses_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("OK") << "ok";
    QTest::newRow("Enter") << "enter";
    QTest::newRow("Escape") << "escape";
    QTest::newRow("close box") << "close";
}

void TestInfoWindows::aboutCloses()
{
    QFETCH(QString, how);
    Rig rig;
    rig.start();
    rig.d().mnuabout->trigger();
    auto *about = qobject_cast<aboutquolvane *>(rig.w->info.about());
    QVERIFY(about);
    // Any value other than ok, enter or escape falls through to close().
    if (how == "ok")
        QTest::mouseClick(about->cmdok, Qt::LeftButton);
    else if (how == "enter")
        QTest::keyClick(about, Qt::Key_Return);
    else if (how == "escape")
        QTest::keyClick(about, Qt::Key_Escape);
    else
        about->close();
    QVERIFY(!about->isVisible());
    QVERIFY(rig.w->isVisible());
    // Flushing the DeferredDelete events carries out any pending deleteLater now, so the following
    // check sees that closing also disposed of the window: info.about() must then return null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!rig.w->info.about());
}

void TestInfoWindows::paytableOpensAndCloses_data()
{
    QTest::addColumn<bool>("byButton");
    QTest::newRow("Close Paytable") << true;
    QTest::newRow("close box") << false;
}

void TestInfoWindows::paytableOpensAndCloses()
{
    QFETCH(bool, byButton);
    Rig rig;
    rig.start();
    rig.d().pannomoney->show(); // a spin was refused for lack of credit
    rig.sound->played.clear();
    rig.d().mnuptble->trigger();
    // The window is fetched through the info holder and cast, so a missing or wrongly typed window
    // fails the QVERIFY below rather than crashing.
    auto *pays = qobject_cast<quolvanepays *>(rig.w->info.pays());
    QVERIFY(pays);
    QCOMPARE(rig.soundNames(), QStringList{"clicksound"});
    QVERIFY(pays->isVisible());
    QVERIFY(!rig.w->isVisible());
    QCOMPARE(pays->windowTitle(), QStringLiteral("QUOLVANE  PAYTABLE"));
    QCOMPARE(pays->frameGeometry().topLeft(), QPoint(0, 0));
    QCOMPARE(pays->size(), QSize(px(7515), px(5685)));
    QCOMPARE(pays->btnunloadpays->text(), QStringLiteral("Close Paytable"));
    QCOMPARE(pays->btnunloadpays->geometry(), pxRect(4500, 5295, 2475, 315));
    QCOMPARE(pays->btnunloadpays->face().size(), pays->btnunloadpays->size()); // a face of its own
    // Opening the pay table hides pannomoney, which was shown before the trigger.
    QVERIFY(rig.d().pannomoney->isHidden());
    if (byButton)
        pays->btnunloadpays->setValue(1);
    else
        pays->close();
    QVERIFY(!pays->isVisible());
    QVERIFY(rig.w->isVisible());
    // The same deferred-delete flush as in aboutCloses, so that info.pays() can be checked for
    // null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!rig.w->info.pays());
}

void TestInfoWindows::link_data()
{
    // opens sets what the fake shell reports: true for a successful open, false for the zero
    // result that must bring up the error box.
    QTest::addColumn<bool>("opens");
    QTest::newRow("address opened") << true;
    QTest::newRow("zero result") << false;
}

void TestInfoWindows::link()
{
    QFETCH(bool, opens);
    Rig rig;
    rig.start();
    rig.d().mnuabout->trigger();
    auto *about = qobject_cast<aboutquolvane *>(rig.w->info.about());
    QVERIFY(about);
    // The fake's lists are set and emptied after the About window is open, so only the link
    // press's pointer changes, sounds and messages are recorded.
    rig.shell->opens = opens;
    rig.shell->pointers.clear();
    rig.sound->played.clear();
    about->cmdtarnel->setValue(1);

    QCOMPARE(rig.shell->opened, QStringList{QString::fromLatin1(kTarnelAddress)});
    QVERIFY(QString::fromLatin1(kTarnelAddress).contains(QStringLiteral("example.com")));
    QCOMPARE(rig.shell->pointerDuringOpen, 11); // the hourglass during the call
    QCOMPARE(rig.shell->pointer, 0);            // the default pointer after it
    // The link press plays no sound of its own and leaves the About window open in both rows.
    QVERIFY(rig.sound->played.isEmpty());
    QVERIFY(about->isVisible());
    if (opens) {
        QVERIFY(rig.messages->shown.isEmpty());
    } else {
        QCOMPARE(rig.messages->shown.size(), 1);
        const ShownMessage &m = rig.messages->shown.first();
        QCOMPARE(m.title, QStringLiteral("ExecuteLink"));
        // The expected text is the fixed prefix, then the address, then two CR LF pairs, then 5.
        QCOMPARE(m.text, QStringLiteral("error Opening Link to ") + QString::fromLatin1(kTarnelAddress) +
                             QStringLiteral("\r\n\r\n5"));
        QCOMPARE(m.icon, 0);
        // On failure three pointer settings are recorded, where the success row is checked only
        // through the last pointer value.
        QCOMPARE(rig.shell->pointers, (QList<int>{11, 0, 0})); // the box comes with the default pointer
    }
}

QTEST_MAIN(TestInfoWindows)
#include "tst_infowindows.moc"
