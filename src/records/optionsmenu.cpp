#include "records/optionsmenu.h"
#include "app/game.h"
#include "platform/controls.h"
#include "records/frmquolvaneoptions.h"

#include <QLabel>
#include <QMainWindow>

OptionsMenu::~OptionsMenu() { delete m_window.data(); }

void OptionsMenu::mnuplayer_Click()
{
    if (g.s.freespinsawarded >= 1)
        return;
    // the gamble panel's own visibility: it stays "visible" while the main window is hidden
    if (!g.d.pandouble->isHidden())
        return;
    g.playsound(g.snd.clicksound);
    g.d.doublebutton->setEnabled(false);
    g.main->hide();
    if (m_window && !m_window->isHidden())
        return; // already loaded: loading it again does nothing
    auto *w = new frmquolvaneoptions(g);
    m_window = w;
    w->Form_Load();
}
