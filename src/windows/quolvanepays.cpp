/*
 * Builds the pay table window: a resizable window whose client surface shows the pay table picture
 * and a close button, laid out so the client follows the window's size. Closing it by the button
 * or the close box runs Form_QueryUnload once to show the main window again, and the window then
 * deletes itself.
 */
#include "windows/quolvanepays.h"
#include "app/design.h"
#include "app/game.h"
#include "platform/artpictures.h"
#include "platform/controls.h"
#include "platform/topwindows.h"
#include "platform/frameplacement.h"
#include "platform/twips.h"

#include <QCloseEvent>
#include <QMainWindow>
#include <QVBoxLayout>

quolvanepays::quolvanepays(Game &game)
    : QWidget(nullptr, titleAndCloseOnly(Qt::Window)),
      g(game)
{
    setObjectName(QStringLiteral("quolvanepays"));
    setAttribute(Qt::WA_DeleteOnClose);
    activateWhenShown(this);
    setWindowTitle(QStringLiteral("QUOLVANE  PAYTABLE"));
    setWindowIcon(QIcon(artPixmap(QStringLiteral("icon"))));
    setFont(designFont("Comic Sans MS", 8.25, true));
    resize(px(7515), px(5685));

    surface = new Surface(this);
    surface->setObjectName(QStringLiteral("client"));
    surface->setBackground(artPixmap(QStringLiteral("paytable")));
    auto *layout = new QVBoxLayout(this); // the sizable border: the client follows the window
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(surface);

    btnunloadpays = new PictureButton(surface);
    btnunloadpays->setObjectName(QStringLiteral("btnunloadpays"));
    btnunloadpays->setGeometry(pxRect(4500, 5295, 2475, 315));
    btnunloadpays->setText(QStringLiteral("Close Paytable"));
    btnunloadpays->setFace(artPixmap(QStringLiteral("btnunloadpays")));
    connect(btnunloadpays, &QAbstractButton::clicked, this, [this] { btnunloadpays_Click(); });
}

void quolvanepays::CenterForm(QWidget *window)
{
    placeAtCorner(window);
}

void quolvanepays::btnunloadpays_Click()
{
    if (g.main)
        g.main->setVisible(true);
    // close goes through closeEvent, so the main window is shown a second time there, which
    // changes nothing.
    close();
}

void quolvanepays::Form_QueryUnload()
{
    if (g.main)
        g.main->setVisible(true);
    hide();
}

void quolvanepays::closeEvent(QCloseEvent *event)
{
    if (!m_unloading) {
        // m_unloading limits Form_QueryUnload to one run per window.
        m_unloading = true;
        Form_QueryUnload();
    }
    // The close is always accepted; the window is then deleted and the QPointer in InfoWindows
    // goes null.
    event->accept();
}
