// Every window the game shows can take the keyboard focus under any window manager: a normal
// window or a dialog with a title bar and the close box, never a tool window (which many
// window managers do not focus, and with the main window hidden the keys would reach nothing).
#include "fakes/fakes.h"
#include "platform/realservices.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <QtTest>

class TestTopWindows : public QObject {
    Q_OBJECT
private slots:
    void windowTakesTheFocus_data();
    void windowTakesTheFocus();
};

namespace {
struct Shown {
    Qt::WindowType type = Qt::Widget;
    Qt::WindowFlags flags;
    bool withoutActivating = true;
    bool found = false;
};

Shown describe(const QWidget *w)
{
    Shown s;
    if (!w)
        return s;
    s.found = true;
    s.type = w->windowType();
    s.flags = w->windowFlags();
    s.withoutActivating = w->testAttribute(Qt::WA_ShowWithoutActivating);
    return s;
}

// The real message box: looked at while it is up, then closed with its OK button.
Shown messageBox()
{
    Shown seen;
    QTimer::singleShot(0, qApp, [&seen] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        seen = describe(box);
        if (box)
            box->button(QMessageBox::Ok)->click();
    });
    QtMessageBoxes().show(QStringLiteral("Rirer_Quolvane"), QStringLiteral("Nothing Entered"), 64);
    return seen;
}
} // namespace

void TestTopWindows::windowTakesTheFocus_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<int>("type"); // Qt::Window or Qt::Dialog
    QTest::newRow("main window") << "main" << int(Qt::Window);
    QTest::newRow("About") << "about" << int(Qt::Dialog);
    QTest::newRow("pay table") << "paytable" << int(Qt::Window);
    QTest::newRow("Options") << "options" << int(Qt::Window);
    QTest::newRow("message box") << "messagebox" << int(Qt::Dialog);
}

void TestTopWindows::windowTakesTheFocus()
{
    QFETCH(QString, window);
    QFETCH(int, type);
    Rig rig;
    rig.start();
    Shown s;
    if (window == "main") {
        s = describe(rig.w.get());
    } else if (window == "about") {
        rig.d().mnuabout->trigger();
        s = describe(rig.w->info.about());
    } else if (window == "paytable") {
        rig.d().mnuptble->trigger();
        s = describe(rig.w->info.pays());
    } else if (window == "options") {
        rig.d().mnuplayer->trigger();
        s = describe(rig.w->options.window());
    } else {
        s = messageBox();
    }
    QVERIFY(s.found);
    QCOMPARE(int(s.type), type); // neither a tool window nor any other kind
    QVERIFY(s.flags & Qt::WindowTitleHint);
    QVERIFY(s.flags & Qt::WindowCloseButtonHint);
    QVERIFY(!(s.flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    QVERIFY(!(s.flags & (Qt::WindowDoesNotAcceptFocus | Qt::WindowStaysOnTopHint | Qt::FramelessWindowHint)));
    QVERIFY(!s.withoutActivating);
}

QTEST_MAIN(TestTopWindows)
#include "tst_topwindows.moc"
