/*
 * Opens the About and pay table windows from the menus and hides the main window while one is
 * shown; both do nothing during a free-spin series. Each window is held in a QPointer, which goes
 * null when the window deletes itself on close, so the next click builds a new one.
 */
#include "windows/infowindows.h"
#include "app/game.h"
#include "platform/controls.h"
#include "platform/frameplacement.h"
#include "windows/aboutquolvane.h"
#include "windows/quolvanepays.h"

#include <QMainWindow>

InfoWindows::~InfoWindows()
{
    // For a window that is already gone the QPointer is null, so deleting through data() does
    // nothing.
    delete m_about.data();
    delete m_pays.data();
}

void InfoWindows::mnuabout_Click()
{
    if (g.s.freespinsawarded >= 1)
        return;
    g.playsound(g.snd.clicksound);
    g.main->hide();
    auto *about = qobject_cast<aboutquolvane *>(m_about.data());
    if (!about || about->isHidden()) { // loading runs Form_Load; an open window is only shown again
        about = new aboutquolvane(g);
        m_about = about;
        about->Form_Load();
    }
    about->show();
    setOuterHeight(about, 1815, about->cmdtarnel->geometry().bottom() + 1); // the link button stays in view
    aboutquolvane::centreform(about);
}

void InfoWindows::mnuptble_Click()
{
    if (g.s.freespinsawarded >= 1)
        return;
    g.playsound(g.snd.clicksound);
    g.d.pannomoney->hide();
    g.main->hide();
    auto *pays = qobject_cast<quolvanepays *>(m_pays.data());
    if (!pays || pays->isHidden()) {
        pays = new quolvanepays(g);
        m_pays = pays;
    }
    pays->show();
    quolvanepays::CenterForm(pays);
}
