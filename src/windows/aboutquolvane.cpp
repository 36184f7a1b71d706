/*
 * Builds a fixed-size About dialog in code: an icon, the title text, an OK button and a picture
 * button that opens the maker's web page through ExecuteLink, all over a client surface with an
 * etched rule. OK, Enter, Escape and the close box all end in closeEvent. It runs Form_QueryUnload
 * once to hide the dialog and show the main window again, and the dialog then deletes itself.
 */
#include "windows/aboutquolvane.h"
#include "app/design.h"
#include "app/game.h"
#include "platform/artpictures.h"
#include "platform/controls.h"
#include "platform/topwindows.h"
#include "platform/frameplacement.h"
#include "platform/twips.h"
#include "windows/url.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>

namespace {
const char *const kTitle = "rirer_quolvane"; // the program's title
// Client sizes are in twips; px converts them to pixels.
constexpr int kClientWidth = 5730;
constexpr int kDesignClientHeight = 2580; // the etched rule lies below the part the window shows
} // namespace

aboutquolvane::aboutquolvane(Game &game)
    : QWidget(nullptr, titleAndCloseOnly(Qt::Dialog) | Qt::MSWindowsFixedSizeDialogHint),
      g(game)
{
    setObjectName(QStringLiteral("aboutquolvane"));
    // The dialog is destroyed once closed; InfoWindows holds it in a QPointer, which then reads
    // null, so the next menu click builds a new one.
    setAttribute(Qt::WA_DeleteOnClose);
    activateWhenShown(this); // with the main window hidden, Enter and Esc must reach it at once
    keepOutOfTaskBar(this);
    setWindowIcon(QIcon(artPixmap(QStringLiteral("icon"))));
    setFont(designFont("MS Sans Serif", 8.25, false));
    // The client is pinned to the full design height here; mnuabout_Click later sets a shorter
    // outer height once the window is shown.
    setFixedSize(px(kClientWidth), px(kDesignClientHeight));

    surface = new Surface(this);
    surface->setObjectName(QStringLiteral("client"));
    surface->setGeometry(0, 0, px(kClientWidth), px(kDesignClientHeight));

    picIcon = new QLabel(surface);
    picIcon->setObjectName(QStringLiteral("picIcon"));
    picIcon->setGeometry(pxRect(120, 240, 525, 525));
    picIcon->setPixmap(artPixmap(QStringLiteral("icon")));
    picIcon->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    lblTitle = new QLabel(surface);
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    lblTitle->setGeometry(pxRect(840, 120, 2982, 825));
    lblTitle->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblTitle->setWordWrap(true);
    QPalette tp = lblTitle->palette();
    tp.setColor(QPalette::WindowText, Qt::black);
    lblTitle->setPalette(tp);
    lblTitle->setText(QString::fromLatin1(kTitle) + QStringLiteral("\nVersion 1.1\nA game by Tarnel-Rirer"));

    cmdok = new QPushButton(QStringLiteral("OK"), surface);
    cmdok->setObjectName(QStringLiteral("cmdok"));
    cmdok->setGeometry(pxRect(4080, 360, 1260, 345));
    // Being the default button, OK is what Enter presses; keyPressEvent also routes Escape to it.
    cmdok->setDefault(true);
    connect(cmdok, &QPushButton::clicked, this, [this] { cmdok_Click(); });

    Label2 = new QLabel(QStringLiteral("See More Rirer At :-"), surface);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setGeometry(pxRect(180, 960, 2175, 375));
    Label2->setFont(designFont("MS Sans Serif", 9.75, true));
    Label2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QPalette lp = Label2->palette();
    lp.setColor(QPalette::WindowText, QColor(0, 0, 255));
    Label2->setPalette(lp);

    cmdtarnel = new PictureButton(surface);
    cmdtarnel->setObjectName(QStringLiteral("cmdtarnel"));
    cmdtarnel->setGeometry(pxRect(2400, 960, 2715, 333));
    cmdtarnel->setText(QStringLiteral("Tarnel-Rirer"));
    cmdtarnel->setFace(artPixmap(QStringLiteral("cmdtarnel")));
    connect(cmdtarnel, &QAbstractButton::clicked, this, [this] { cmdtarnel_Click(); });

    // Line1(0): grey; Line1(1): white, two pixels wide, 15 twips lower: an etched rule
    LineSegment *grey = surface->addLine(1);
    grey->setColor(QColor(128, 128, 128));
    // Coordinates are in twips; the white line starts 15 twips to the right of the grey one as
    // well as 15 lower.
    grey->setX1(90), grey->setX2(5654), grey->setY1(2445), grey->setY2(2445);
    grey->show();
    LineSegment *white = surface->addLine(2);
    white->setColor(Qt::white);
    white->setX1(105), white->setX2(5654), white->setY1(2460), white->setY2(2460);
    white->show();
}

// The title is set on load rather than in the constructor; mnuabout_Click calls this right after
// creating the window.
void aboutquolvane::Form_Load() { setWindowTitle(QStringLiteral("About ") + QString::fromLatin1(kTitle)); }

void aboutquolvane::centreform(QWidget *window)
{
    placeAtCorner(window);
}

void aboutquolvane::cmdok_Click()
{
    close(); // unloading runs Form_QueryUnload first
    // Shows the main window that mnuabout_Click hid; Form_QueryUnload has already done the same
    // during close, so this second call changes nothing.
    if (g.main)
        g.main->setVisible(true);
}

void aboutquolvane::cmdtarnel_Click() { ExecuteLink(g, QString::fromLatin1(kTarnelAddress)); }

void aboutquolvane::Form_QueryUnload()
{
    // the close box does what OK does; the window is already on its way out
    hide();
    if (g.main)
        g.main->setVisible(true);
}

void aboutquolvane::closeEvent(QCloseEvent *event)
{
    // m_unloading limits Form_QueryUnload to one run per window.
    if (!m_unloading) {
        m_unloading = true;
        Form_QueryUnload();
    }
    // The close is always accepted, and the dialog is then deleted.
    event->accept();
}

void aboutquolvane::keyPressEvent(QKeyEvent *event)
{
    // OK is the default and the cancel button: Enter and Escape press it
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
        cmdok->click();
        return;
    default:
        // Every other key gets QWidget's default handling.
        QWidget::keyPressEvent(event);
    }
}
