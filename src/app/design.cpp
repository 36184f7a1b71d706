/*
 * Builds the main window from fixed design coordinates and stores each control in the Design
 * struct the handlers use. Small helpers make every widget, give it its design name and place it
 * in design units that pxRect converts. Order matters because a child made later stacks above its
 * earlier siblings. The reel windows own the flashers, the gamble panel owns its controls, and the
 * meter labels are lowered at the end. Timers and menu actions are made here too, and several
 * panels and labels start hidden or disabled.
 */
#include "app/design.h"
#include "platform/artpictures.h"
#include "platform/controls.h"
#include "platform/gametimer.h"
#include "platform/twips.h"

#include <QAction>
#include <QFont>
#include <QLabel>
#include <QLayout>
#include <QMainWindow>
#include <QMenuBar>

namespace {

// Gives the design name of an arrayed control: indexed("lin", 14) yields "lin(14)", matching
// Design's indexing from 1.
QString indexed(const char *name, int i) { return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(i); }

QPixmap art(const char *name) { return artPixmap(QLatin1String(name)); }

template <typename W>
W *place(W *w, const QString &name, int left, int top, int width, int height)
{
    // Every control keeps its design name as objectName, and its geometry is given in design units
    // that pxRect converts to pixels.
    w->setObjectName(name);
    w->setGeometry(pxRect(left, top, width, height));
    return w;
}

// A label with a transparent background; "auto" labels get the room to the right edge.
QLabel *label(QWidget *parent, const QString &name, int left, int top, int width, int height,
              const QFont &font, QColor colour, Qt::Alignment align = Qt::AlignLeft)
{
    auto *l = place(new QLabel(parent), name, left, top, width, height);
    l->setFont(font);
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, colour);
    l->setPalette(pal);
    setLabelAlignment(l, align);
    // Clicks pass through the label to whatever lies beneath it, such as a button it overlaps.
    l->setAttribute(Qt::WA_TransparentForMouseEvents);
    return l;
}

QLabel *autoLabel(QWidget *parent, const QString &name, int left, int top, const QFont &font, QColor colour)
{
    // This is the client width set below, so an auto label stretches to the right edge: PANELBANK
    // at left 795 gets 9690 - 795 = 8895 units of width and a height of 600.
    const int clientRight = 9690;
    return label(parent, name, left, top, clientRight - left, 600, font, colour);
}

QLabel *picture(QWidget *parent, const QString &name, int left, int top, int width, int height, const QPixmap &pm)
{
    auto *l = place(new QLabel(parent), name, left, top, width, height);
    l->setPixmap(pm);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return l;
}

PictureButton *button(QWidget *parent, const QString &name, int left, int top, int width, int height, const QPixmap &face)
{
    auto *b = place(new PictureButton(parent), name, left, top, width, height);
    b->setFace(face);
    return b;
}

} // namespace

void buildDesign(Design &d, QMainWindow *w)
{
    const QFont windowFont = designFont("Comic Sans MS", 8.25, true);
    w->setFont(windowFont);
    w->setWindowTitle(QStringLiteral("rirer_Quolvane"));
    w->setWindowIcon(QIcon(art("icon")));

    d.client = new Surface(w);
    d.client->setObjectName(QStringLiteral("quolvane"));
    // The client's size is fixed at 9690 by 6690 design units, and autoLabel's right edge assumes
    // this width.
    d.client->setFixedSize(px(9690), px(6690));
    QPalette pal = d.client->palette();
    pal.setColor(QPalette::Window, Qt::white);
    d.client->setPalette(pal);
    d.client->setBackground(art("background"));
    w->setCentralWidget(d.client);
    QWidget *c = d.client;

    // picture lists
    d.linepics = PictureList(QStringLiteral("linepics"), 50);
    d.ImageList1 = PictureList(QStringLiteral("ImageList1"), 21);
    d.ImageList2 = PictureList(QStringLiteral("ImageList2"), 24, Qt::white);
    d.imagelistcards = PictureList(QStringLiteral("imagelistcards"), 9);
    d.imglistarrow = PictureList(QStringLiteral("imglistarrow"), 14);

    // path segments: drawn on the client surface beneath every child window
    for (int i = 1; i <= 6; ++i)
        d.Lineflash[i] = d.client->addLine(6);

    // line tags, two columns of thirteen
    static const int tops[13] = {720, 1076, 1432, 1788, 2144, 2500, 2856, 3212, 3568, 3924, 4280, 4636, 4992};
    // Row i of a column holds the tag named in that column's table, so the top row shows lin(6) on
    // the left and lin(14) on the right; between them the two tables name each tag from 1 to 26
    // once.
    static const int leftColumn[13] = {6, 2, 4, 12, 11, 9, 1, 8, 10, 7, 5, 3, 13};
    static const int rightColumn[13] = {14, 18, 25, 22, 21, 23, 26, 15, 17, 20, 16, 19, 24};
    for (int row = 0; row < 13; ++row) {
        // The last two rows are 360 high and the others 356, the same as the step between tops.
        const int h = row >= 11 ? 360 : 356;
        const int l = leftColumn[row], r = rightColumn[row];
        d.lin[l] = picture(c, indexed("lin", l), 120, tops[row], 450, h, d.linepics.picture(l));
        // Tag 26 is given picture 1 of linepics rather than a picture 26.
        d.lin[r] = picture(c, indexed("lin", r), 9070, tops[row], 450, h, d.linepics.picture(r == 26 ? 1 : r));
    }

    // reel windows with their strips and highlight boxes
    static const int reelLeft[6] = {0, 800, 2430, 4090, 5750, 7390};
    // Entry 0 is unused; reel 1's window gets orange and reels 2 to 5 get red.
    static const QColor reelBack[6] = {QColor(), QColor(255, 128, 0), QColor(255, 0, 0), QColor(255, 0, 0),
                                       QColor(255, 0, 0), QColor(255, 0, 0)};
    for (int r = 1; r <= 5; ++r) {
        // Each reel window is 1500 wide and 4500 high, three cells of 1500, starting at top 800.
        auto *win = place(new QWidget(c), QStringLiteral("Picture%1").arg(r), reelLeft[r], 800, 1500, 4500);
        win->setAutoFillBackground(true);
        QPalette rp = win->palette();
        rp.setColor(QPalette::Window, reelBack[r]);
        win->setPalette(rp);
        d.Picture[r] = win;
        const QString strip = QStringLiteral("reel%1").arg(r);
        // The strip is 43500 high (29 cells of 1500) and is a child of its reel window. Reel 1's
        // strip starts at top 0 and the others at -45. The art name is the strip's own name, such
        // as reel3.
        d.reel[r] = picture(win, strip, 0, r == 1 ? 0 : -45, 1500, 43500, art(strip.toLatin1().constData()));
        // The strip's picture is opaque and fills it: its window is filled only where no strip
        // covers it, and a moved strip's pixels are shifted rather than drawn again.
        d.reel[r]->setAttribute(Qt::WA_OpaquePaintEvent);
    }
    for (int cell = 1; cell <= 15; ++cell) {
        // Cells run three per reel: cells 1 to 3 are reel 1, cells 4 to 6 are reel 2 and so on,
        // with k the position within the reel.
        const int r = (cell - 1) / 3 + 1, k = (cell - 1) % 3;
        const int row = (r % 2 == 0) ? 2 - k : k; // reels 2 and 4 count bottom to top
        // Worked case: cell 4 gives reel 2, k 0 and row 2, so its box sits at top 3000 in reel 2's
        // window. Cell 7 gives reel 3, row 0 and top 0. The boxes start empty and hidden.
        d.flasher[cell] = picture(d.Picture[r], indexed("flasher", cell), 0, 1500 * row, 1500, 1500, QPixmap());
        d.flasher[cell]->hide();
    }

    // meters along the top
    d.LABLASTBET = picture(c, QStringLiteral("LABLASTBET"), 6000, 0, 1650, 375, art("LABLASTBET"));
    d.LABTHISWIN = picture(c, QStringLiteral("LABTHISWIN"), 6000, 0, 2415, 375, art("LABTHISWIN"));
    d.LABTHISWIN->hide();
    const QFont meter = designFont("Comic Sans MS", 14.25, true);
    const QFont small = designFont("Comic Sans MS", 9.75, true);
    const QFont big = designFont("Comic Sans MS", 15.75, true);
    d.PANELBANK = autoLabel(c, QStringLiteral("PANELBANK"), 795, 300, meter, Qt::black);
    d.Lblcredit = label(c, QStringLiteral("Lblcredit"), 2000, 50, 1095, 255, small, QColor(0, 0, 255));
    d.LABWIN = autoLabel(c, QStringLiteral("LABWIN"), 3600, 300, meter, QColor(0, 0, 128));
    d.lblwin = label(c, QStringLiteral("lblwin"), 4200, 50, 855, 255, small, QColor(0, 0, 255));
    d.lbllast = autoLabel(c, QStringLiteral("lbllast"), 6495, 300, big, QColor(64, 0, 64));
    d.Lblcurrentwin = autoLabel(c, QStringLiteral("Lblcurrentwin"), 6645, 300, big, QColor(0, 0, 255));
    d.Lblcurrentwin->hide();

    // buttons
    static const int rowLeft[7] = {0, 135, 1450, 2770, 4090, 5415, 6735};
    // Entry 0 of both face tables is null and never read, since the loops start at 1.
    static const char *paylineFaces[6] = {nullptr, "payline1", "payline2", "payline3", "payline4", "payline5"};
    static const char *playFaces[7] = {nullptr, "play1", "play2", "play3", "play4", "play5", "play6"};
    for (int i = 1; i <= 5; ++i)
        d.payline[i] = button(c, indexed("payline", i), rowLeft[i], 5400, 1330, 600, art(paylineFaces[i]));
    // The coin button takes the sixth place of the upper row, at the left used by play(6) in the
    // row below.
    d.COINSIN = button(c, QStringLiteral("COINSIN"), 6735, 5400, 1330, 600, art("COINSIN"));
    for (int i = 1; i <= 6; ++i)
        d.play[i] = button(c, indexed("play", i), rowLeft[i], 6000, 1330, 600, art(playFaces[i]));
    d.doublebutton = button(c, QStringLiteral("doublebutton"), 8040, 5400, 1395, 1200, art("doublebutton"));
    d.doublebutton->setEnabled(false); // offered only after a win
    d.takewin = button(c, QStringLiteral("takewin"), 6000, 5640, 2115, 600, art("takewin"));
    d.takewin->hide();

    // free-spin texts
    d.spinsleft = autoLabel(c, QStringLiteral("spinsleft"), 4000, 5500, designFont("Times New Roman", 21.75, true),
                            QColor(128, 64, 0));

    // the "Not enough credit !" panel
    d.pannomoney = place(new Panel3D(c), QStringLiteral("pannomoney"), 2280, 2640, 4935, 615);
    d.pannomoney->setText(QStringLiteral("Not enough credit !"));
    d.pannomoney->setFace(art("pannomoney"));
    d.pannomoney->setFont(designFont("Comic Sans MS", 18, true));
    QPalette np = d.pannomoney->palette();
    np.setColor(QPalette::WindowText, QColor(255, 232, 150));
    d.pannomoney->setPalette(np);
    d.pannomoney->hide();

    // the gamble panel
    d.pandouble = picture(c, QStringLiteral("pandouble"), 3000, 0, 3840, 5280, art("pandouble"));
    d.pandouble->setAutoFillBackground(true);
    QPalette gp = d.pandouble->palette();
    gp.setColor(QPalette::Window, QColor(0, 0, 192));
    d.pandouble->setPalette(gp);
    QWidget *p = d.pandouble;
    const QColor white(255, 255, 255);
    d.risklab = label(p, QStringLiteral("risklab"), 480, 50, 2895, 400, designFont("Comic Sans MS", 18, true), white,
                      Qt::AlignHCenter);
    d.lblsuit = label(p, QStringLiteral("lblsuit"), 240, 525, 2610, 405, designFont("Times New Roman", 9.75, true), white);
    d.lblsuit->hide();
    d.lblblackred = label(p, QStringLiteral("lblblackred"), 240, 750, 2055, 255,
                          designFont("Times New Roman", 9, true), white);
    // Entry 0 of each table is unused. The four suit buttons take the corners around the card
    // holder, two at top 1080 and two at 2640.
    static const int suitLeft[5] = {0, 240, 2680, 240, 2680};
    static const int suitTop[5] = {0, 1080, 1080, 2640, 2640};
    for (int i = 1; i <= 4; ++i)
        d.suitbet[i] = button(p, indexed("suitbet", i), suitLeft[i], suitTop[i], 810, 810, d.imagelistcards.picture(i + 5));
    // The holder starts on picture 5 of the card list, while suit button i shows picture i + 5.
    d.piccardholder = picture(p, QStringLiteral("piccardholder"), 1080, 1080, 1560, 2355, d.imagelistcards.picture(5));
    d.betred = button(p, QStringLiteral("betred"), 60, 3480, 1020, 450, art("betred"));
    d.cancelbet = button(p, QStringLiteral("cancelbet"), 1100, 3480, 1560, 450, art("cancelbet"));
    d.betblack = button(p, QStringLiteral("betblack"), 2680, 3480, 1020, 450, art("betblack"));
    for (int k = 1; k <= 5; ++k) {
        // History places sit 600 apart from 360, giving 360, 960, 1560, 2160 and 2760, the same
        // lefts the gamble code uses when it moves the row round.
        d.historypic[k] = button(p, indexed("historypic", k), 360 + 600 * (k - 1), 3960, 495, 495, QPixmap());
        d.historypic[k]->setEnabled(false);
        // The history buttons take no clicks but are drawn without the disabled dimming.
        d.historypic[k]->setDimmedWhenDisabled(false);
        d.historypic[k]->hide();
    }
    d.Lblpasthistory = label(p, QStringLiteral("Lblpasthistory"), 600, 4440, 2535, 300,
                             designFont("Comic Sans MS", 12, true), white, Qt::AlignHCenter);
    d.Lblpasthistory->setText(QStringLiteral("past history"));
    d.gamblewin = picture(p, QStringLiteral("gamblewin"), 705, 4740, 2250, 450, art("gamblewin"));
    d.gamblewin->hide();
    // gamblelose starts 15 units right of gamblewin, but sliding brings both to rest at left 700.
    d.gamblelose = picture(p, QStringLiteral("gamblelose"), 720, 4740, 2250, 450, art("gamblelose"));
    d.gamblelose->hide();
    d.pandouble->hide();

    // Labels are drawn on the window's own surface, beneath every button and picture box.
    for (QLabel *l : {d.PANELBANK, d.Lblcredit, d.LABWIN, d.lblwin, d.lbllast, d.Lblcurrentwin, d.spinsleft})
        l->lower();

    // the free-spin arrow strip, over the bet-button row
    d.arrowpicture = picture(c, QStringLiteral("arrowpicture"), 10, 6000, 9585, 420, d.imglistarrow.picture(1));
    d.arrowpicture->hide();

    // timers, all off
    d.Timer1 = new GameTimer(QStringLiteral("Timer1"), 150, w);
    d.Timerscatters = new GameTimer(QStringLiteral("Timerscatters"), 150, w);
    d.Timer4 = new GameTimer(QStringLiteral("Timer4"), 100, w);
    d.timerwild = new GameTimer(QStringLiteral("timerwild"), 100, w);
    d.Timerwincounter = new GameTimer(QStringLiteral("Timerwincounter"), 100, w);
    d.timerarrow = new GameTimer(QStringLiteral("timerarrow"), 100, w);
    d.Timerrespin = new GameTimer(QStringLiteral("Timerrespin"), 4000, w);
    d.timerfreespins = new GameTimer(QStringLiteral("timerfreespins"), 100, w);

    // menu bar: six items, one level
    QMenuBar *bar = w->menuBar();
    bar->setObjectName(QStringLiteral("menubar"));
    bar->setFont(designFont("MS Sans Serif", 8.25, false));
    // Each action goes straight onto the menu bar, so every item is a top-level entry with no
    // drop-down. The ampersand marks its access key, and the object name is its design name.
    auto item = [bar](const char *name, const char *caption) {
        QAction *a = bar->addAction(QString::fromLatin1(caption));
        a->setObjectName(QString::fromLatin1(name));
        return a;
    };
    d.mnuabout = item("mnuabout", "&about");
    d.mnuzerocredit = item("mnuzerocredit", "&Zero Credit");
    d.mnuptble = item("mnuptble", "&Paytable");
    d.mnuplayer = item("mnuplayer", "Options");
    d.mnuquickcredit = item("mnuquickcredit", "Quick Credit");
    d.mnuexit = item("mnuexit", "&exit");

    // With a fixed size constraint the window takes its layout's size hint (the fixed client plus
    // the menu bar) and cannot be resized.
    w->layout()->setSizeConstraint(QLayout::SetFixedSize);
}
