#include "program/quolvane.h"
#include "packs/resources.h"
#include "platform/controls.h"
#include "platform/frameplacement.h"
#include "platform/gametimer.h"
#include "platform/typedcharacter.h"
#include "platform/topwindows.h"
#include "records/playerrecord.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>

quolvane::quolvane(Services &services, QWidget *parent)
    : QMainWindow(parent, titleAndCloseOnly(Qt::Window) | Qt::MSWindowsFixedSizeDialogHint),
      g(services), credits(g), freespins(g), spin(g, freespins), presentation(g), wincounter(g), gamble(g),
      options(g), info(g)
{
    setObjectName(QStringLiteral("quolvane"));
    initGameResources();
    installFontSubstitutes();
    installApplicationStyle();
    g.main = this;
    activateWhenShown(this); // back from the other windows, the keys reach the game at once
    buildDesign(g.d, this);
    Design &d = g.d;

    // buttons
    for (int i = 1; i <= 5; ++i)
        connect(d.payline[i], &QAbstractButton::clicked, this, [this, i] { spin.payline_Click(i); });
    for (int i = 1; i <= 6; ++i)
        connect(d.play[i], &QAbstractButton::clicked, this, [this, i] { spin.play_Click(i); });
    connect(d.COINSIN, &QAbstractButton::clicked, this, [this] { credits.COINSIN_Click(); });
    connect(d.takewin, &QAbstractButton::clicked, this, [this] { freespins.takewin_Click(); });
    connect(d.doublebutton, &QAbstractButton::clicked, this, [this] { gamble.doublebutton_Click(); });
    connect(d.cancelbet, &QAbstractButton::clicked, this, [this] { gamble.cancelbet_Click(); });
    connect(d.betred, &QAbstractButton::clicked, this, [this] { gamble.betred_Click(); });
    connect(d.betblack, &QAbstractButton::clicked, this, [this] { gamble.betblack_Click(); });
    for (int i = 1; i <= 4; ++i)
        connect(d.suitbet[i], &QAbstractButton::clicked, this, [this, i] { gamble.suitbet_Click(i); });

    // timers
    d.Timer1->onTick([this] { presentation.Timer1_Timer(); });
    d.Timerscatters->onTick([this] { presentation.Timerscatters_Timer(); });
    d.Timer4->onTick([this] { presentation.Timer4_Timer(); });
    d.timerwild->onTick([this] { presentation.timerwild_Timer(); });
    d.Timerwincounter->onTick([this] { wincounter.Timerwincounter_Timer(); });
    d.timerarrow->onTick([this] { freespins.timerarrow_Timer(); });
    d.Timerrespin->onTick([this] { freespins.Timerrespin_Timer(); });

    // menus
    connect(d.mnuabout, &QAction::triggered, this, [this] { info.mnuabout_Click(); });
    connect(d.mnuzerocredit, &QAction::triggered, this, [this] { credits.mnuzerocredit_Click(); });
    connect(d.mnuptble, &QAction::triggered, this, [this] { info.mnuptble_Click(); });
    connect(d.mnuplayer, &QAction::triggered, this, [this] { options.mnuplayer_Click(); });
    connect(d.mnuquickcredit, &QAction::triggered, this, [this] { credits.mnuquickcredit_Click(); });
    connect(d.mnuexit, &QAction::triggered, this, [this] { mnuexit_Click(); });

    if (qApp)
        qApp->installEventFilter(this);
}

quolvane::~quolvane()
{
    if (qApp)
        qApp->removeEventFilter(this);
}

// ------------------------------------------------------------------ start-up
void quolvane::Form_Load()
{
    Design &d = g.d;
    // the screen must be at 96 logical pixels per inch, or the game refuses to run
    g.IsScreenFontSmall();
    if (g.screendpi != 96) {
        const QString cr = QStringLiteral("\r");
        const QString text = QStringLiteral("You are still using Large Fonts!!,This Game Will Not Run Correctly.") + cr +
                             QStringLiteral("There is no facility in this software to change them.") + cr +
                             QStringLiteral("To Change Manually :-") + cr + QStringLiteral("Right Click On DeskTop") + cr +
                             QStringLiteral("Select Properties") + cr + QStringLiteral("Select Settings") + cr +
                             QStringLiteral("Click Advanced Button") + cr +
                             QStringLiteral("Select SMALL Fonts (or 96 DPI)") + cr +
                             QStringLiteral("A Re-Boot Is Then Required") + cr + cr +
                             QStringLiteral("To Change Back After Do The Reverse :-") + cr;
        g.svc.messages->show(QStringLiteral("               LARGE FONTS BEING USED !!!"), text, 64);
        g.svc.ender->endProgram();
    }
    // the display at 800 x 600, the window at the top-left corner, shown
    g.ChangeRes(800, 600);
    placeAtCorner(this);
    show();
    // the sound bank
    g.snd.load();
    // player 1, the caption and the credit meters
    loadstartplayer(g.rec, *g.svc.settings);
    setWindowTitle(QStringLiteral("Current Player       ") + g.rec.currentplayer);
    g.refreshcreditmeters();
    // the default pointer, 25 lines played and their coloured tags
    g.svc.shell->setPointer(0);
    g.s.linesplayed = 25;
    for (int k = 1; k <= 25; ++k)
        d.lin[k]->setPixmap(d.linepics.picture(k));
    d.lin[26]->setPixmap(d.linepics.picture(1));
    // a missing or zero speed becomes the fastest
    if (g.rec.reelspeed < 1)
        g.rec.reelspeed = 1;
    // the start-up sound, the corner again, the focus on Bet 1
    g.playsound(g.snd.wave101);
    placeAtCorner(this);
    d.play[1]->setFocus();
}

// ------------------------------------------------------------------ shut-down
void quolvane::shutdown()
{
    g.playsound(g.snd.clicksound);
    saveplayer(g.rec, *g.svc.settings);
    g.svc.settings->sync(); // the record reaches the disk before the program ends
    g.RestoreRes(0, 0);
    g.svc.ender->endProgram();
}

void quolvane::Form_QueryUnload() { shutdown(); }
void quolvane::mnuexit_Click() { shutdown(); }

void quolvane::closeEvent(QCloseEvent *event)
{
    event->ignore();
    Form_QueryUnload();
}

// ------------------------------------------------------------------ key preview
namespace {
// After Alt is pressed and released, an access letter runs its menu item at once: every item
// of the game's menu bar is a command without a menu of its own, which Qt would only
// highlight. The menu bar is left first, so the item runs as from the mouse.
bool runAccessLetter(QMenuBar *bar, const QKeyEvent &event)
{
    const QString text = event.text();
    if (text.size() != 1 || (event.modifiers() & (Qt::ControlModifier | Qt::MetaModifier)))
        return false;
    const QChar letter = text.at(0).toUpper();
    for (QAction *item : bar->actions()) {
        const QString caption = item->text();
        const int amp = caption.indexOf(QLatin1Char('&'));
        if (amp < 0 || amp + 1 >= caption.size() || caption.at(amp + 1).toUpper() != letter)
            continue;
        if (item->menu() || !item->isEnabled() || !item->isVisible())
            return false;
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(bar, &escape); // the menu bar gives the focus back
        item->trigger();
        return true;
    }
    return false;
}
} // namespace

bool quolvane::keyPreview(QObject *target, QKeyEvent *event)
{
    auto *w = qobject_cast<QWidget *>(target);
    if (!w || w->window() != this)
        return false;
    // Keys for the menus are theirs alone: after Alt is pressed and released the menu bar
    // holds the focus (an open menu is a window of its own, so its keys never come here).
    if (auto *bar = qobject_cast<QMenuBar *>(w))
        return runAccessLetter(bar, *event);
    if (!g.keyPreview || m_replacing)
        return false;
    const int typed = typedCharacter(*event); // Ctrl+A is 1; Alt+letter opens the menus
    if (typed < 0)
        return false; // only characters reach the key preview
    qint16 code = qint16(typed);
    const qint16 original = code;
    spin.Form_KeyPress(code);
    if (code == original)
        return false;
    if (code == 0)
        return true; // dropped
    // replaced: the focused control receives the new character instead
    if (QWidget *focus = QApplication::focusWidget()) {
        m_replacing = true;
        QKeyEvent replaced(QEvent::KeyPress, code == 32 ? Qt::Key_Space : 0, Qt::NoModifier, QString(QChar(code)));
        QApplication::sendEvent(focus, &replaced);
        m_replacing = false;
    }
    return true;
}

bool quolvane::eventFilter(QObject *watched, QEvent *event)
{
    // An ignored key press goes on to the parents of its control. A Space spin disables the
    // focused bet button and so moves the focus away: the parents must not preview it again.
    if (event != m_previewed)
        m_previewed = nullptr;
    if (event->type() == QEvent::KeyPress && event != m_previewed) {
        // a key goes to the focused control first (then perhaps to its parents): look at it once
        auto *w = qobject_cast<QWidget *>(watched);
        QWidget *focus = QApplication::focusWidget();
        if (w && (w == focus || (!focus && w == this))) {
            const bool handled = keyPreview(w, static_cast<QKeyEvent *>(event));
            m_previewed = event;
            return handled;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}
