/*
 * Builds and runs the player options window: a name box, six player slots with their statistics, a
 * delete button, and exclusive groups for the win counter, screen size and reel speed. Each
 * handler writes straight into the shared record g.rec and the main window's design. Records reach
 * the settings store through saveplayer. Form_Load must run after construction, since it fills the
 * captions and selections. Closing, by the close box or the O.K. button, runs Form_QueryUnload at
 * most once, and WA_DeleteOnClose then destroys the window.
 */
#include "records/frmquolvaneoptions.h"
#include "app/design.h"
#include "app/game.h"
#include "platform/artpictures.h"
#include "platform/controls.h"
#include "platform/topwindows.h"
#include "platform/frameplacement.h"
#include "platform/twips.h"
#include "records/statistics.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>

// ------------------------------------------------------------------ the name box
void NameBox::keyPressEvent(QKeyEvent *event)
{
    // Turns the key into a character code: 13 for Return or Enter, otherwise the first character
    // of its text, as long as neither Ctrl nor Alt is held.
    qint16 code = 0;
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        code = 13;
    else if (!event->text().isEmpty() && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
        code = qint16(event->text().at(0).unicode());
    else {
        QLineEdit::keyPressEvent(event); // arrows, Home, shortcuts: no character
        return;
    }
    // Kept so that, once the handler returns, the code can be told apart as unchanged, dropped (0)
    // or replaced.
    const qint16 typed = code;
    // The handler may change code in place. With no handler set, the key passes unchanged.
    if (onKeyPress)
        onKeyPress(code);
    if (code == 0) {
        event->accept(); // consumed
        return;
    }
    // When unchanged, the line edit gets the original event, so the key's own details stay intact.
    if (code == typed) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    // A replacement event carries only the new character with key 0; for example, a handler
    // turning 97 into 65 makes the box insert 'A' instead of 'a'.
    QKeyEvent replaced(QEvent::KeyPress, 0, Qt::NoModifier, QString(QChar(ushort(code))));
    QLineEdit::keyPressEvent(&replaced);
}

// ------------------------------------------------------------------ the design
namespace {

// Builds a control name with its index in brackets; for example, indexed("machine", 3) gives
// "machine(3)".
QString indexed(const char *name, int i) { return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(i); }

// Names the widget and sets its geometry, with the four design numbers converted by pxRect.
// Returning the widget lets creation and placing happen in one expression.
template <typename W>
W *place(W *w, const QString &name, int left, int top, int width, int height)
{
    w->setObjectName(name);
    w->setGeometry(pxRect(left, top, width, height));
    return w;
}

// Sets one colour for all three palette roles that labels, buttons and text fields draw text with,
// so the same call colours any of them.
void setTextColour(QWidget *w, QColor colour)
{
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, colour);
    p.setColor(QPalette::ButtonText, colour);
    p.setColor(QPalette::Text, colour);
    w->setPalette(p);
}

// The blue set here colours the group's caption; children are coloured by their own calls.
QGroupBox *frame(QWidget *parent, const char *name, const char *caption, int l, int t, int w, int h)
{
    auto *f = place(new QGroupBox(QString::fromLatin1(caption), parent), QString::fromLatin1(name), l, t, w, h);
    f->setFont(designFont("Comic Sans MS", 9.75, true));
    setTextColour(f, QColor(0, 0, 255)); // the caption; the controls inside set their own colour
    return f;
}

// Exclusivity among these buttons comes from the QButtonGroups built at the end of the
// constructor, not from their common parent.
OptionButton *option(QWidget *parent, const QString &name, const QString &caption, int l, int t, int w, int h,
                     const QFont &font)
{
    auto *b = place(new OptionButton(parent), name, l, t, w, h);
    b->setText(caption);
    b->setFont(font);
    setTextColour(b, Qt::black);
    return b;
}

// Every statistics label sits at left 2000 and is 300 high, dark blue on white; only the top and
// width differ between the six.
QLabel *statistic(QWidget *parent, const char *name, int top, int width)
{
    auto *l = place(new QLabel(parent), QString::fromLatin1(name), 2000, top, width, 300);
    l->setFrameStyle(QFrame::Box | QFrame::Plain);
    l->setLineWidth(1);
    l->setAutoFillBackground(true);
    QPalette p = l->palette();
    p.setColor(QPalette::Window, Qt::white);
    p.setColor(QPalette::WindowText, QColor(0, 0, 192));
    l->setPalette(p);
    l->setFont(designFont("Comic Sans MS", 8.25, false));
    return l;
}

} // namespace

// No parent makes this a top-level window with only a title and a close box. WA_DeleteOnClose
// means a close destroys the object.
frmquolvaneoptions::frmquolvaneoptions(Game &game)
    : QWidget(nullptr, titleAndCloseOnly(Qt::Window)),
      g(game)
{
    setObjectName(QStringLiteral("frmquolvaneoptions"));
    setAttribute(Qt::WA_DeleteOnClose);
    activateWhenShown(this);
    setWindowTitle(QStringLiteral("Quolvane Options"));
    setWindowIcon(QIcon(artPixmap(QStringLiteral("icon"))));
    const QFont sans = designFont("MS Sans Serif", 8.25, false);
    const QFont comic = designFont("Comic Sans MS", 8.25, false);
    setFont(sans);
    // These are design units, like every number passed to place, and are converted to pixels.
    resize(px(8880), px(4530));

    // Every other control is created inside this group box, so their coordinates are relative to
    // it.
    Framemain = place(new QGroupBox(QStringLiteral("Quolvane Options"), this), QStringLiteral("Framemain"), 0, 120,
                      9255, 4335);
    Framemain->setFont(comic);
    QWidget *m = Framemain;

    lblplayername = place(new QLabel(m), QStringLiteral("lblplayername"), 240, 360, 3975, 255);
    // The 40 blanks push "Then Enter" past the name box, which starts at left 1750 on the same
    // row; PlainText, set at the end, keeps those blanks.
    lblplayername->setText(QStringLiteral("Input Player Name") + QString(40, QLatin1Char(' ')) +
                           QStringLiteral("Then Enter"));
    lblplayername->setFont(sans);
    player1 = place(new NameBox(m), QStringLiteral("player1"), 1750, 240, 1455, 375);
    player1->setFont(sans);
    // Each key typed in the name box reaches player1_KeyPress before the box itself handles it.
    player1->onKeyPress = [this](qint16 &code) { player1_KeyPress(code); };

    lblcurrentplayer = place(new QLabel(m), QStringLiteral("lblcurrentplayer"), 100, 720, 3375, 300);
    lblcurrentplayer->setFont(sans);
    lblcurrentplayer->setFrameStyle(QFrame::Box | QFrame::Plain);
    lblcurrentplayer->setAutoFillBackground(true);
    {
        QPalette p = lblcurrentplayer->palette();
        p.setColor(QPalette::Window, p.color(QPalette::HighlightedText)); // the title-bar text colour
        p.setColor(QPalette::WindowText, QColor(255, 0, 0));
        lblcurrentplayer->setPalette(p);
    }

    // The slot buttons are 360 apart from top 1200, so slot n sits at 1200 + 360 × (n − 1). Slot 6
    // lands at 3000, level with lblinvested.
    for (int n = 1; n <= 6; ++n) {
        machine[n] = option(m, indexed("machine", n), QStringLiteral(" "), 100, 1200 + 360 * (n - 1), 1500, 300, sans);
        machine[n]->setFocusPolicy(Qt::ClickFocus); // skipped by the Tab key
        connect(machine[n], &QAbstractButton::clicked, this, [this, n] { machine_Click(n); });
    }

    // The six statistics labels share the slot rows, one per row, and are filled by
    // showStatistics.
    lblgames = statistic(m, "lblgames", 1200, 2505);
    lblwager = statistic(m, "lblwager", 1560, 2500);
    lbltotalwon = statistic(m, "lbltotalwon", 1920, 2500);
    lblwinlose = statistic(m, "lblwinlose", 2280, 2500);
    lblreturned = statistic(m, "lblreturned", 2640, 2500);
    lblinvested = statistic(m, "lblinvested", 3000, 2500);

    Btndeletedetails = place(new QPushButton(m), QStringLiteral("Btndeletedetails"), 120, 3600, 4335, 375);
    Btndeletedetails->setFont(comic);
    connect(Btndeletedetails, &QPushButton::clicked, this, [this] { Btndeletedetails_Click(); });

    // The win counter buttons start with no caption; selectWinCounter and wincounter_Click write
    // text only on the chosen one.
    Framecounter = frame(m, "Framecounter", "Win Counter", 4680, 240, 2055, 1695);
    for (int i = 1; i <= 2; ++i) {
        wincounter[i] = option(Framecounter, indexed("wincounter", i), QString(), 120, i == 1 ? 480 : 1080, 1500,
                               300, sans);
        connect(wincounter[i], &QAbstractButton::clicked, this, [this, i] { wincounter_Click(i); });
    }

    Frame1 = frame(m, "Frame1", "Screen Size", 6840, 240, 2175, 1695);
    SSOption1 = option(Frame1, QStringLiteral("SSOption1"), QStringLiteral("800 X 600 Small"), 120, 260, 1650, 300,
                       comic);
    SSOption2 = option(Frame1, QStringLiteral("SSOption2"), QStringLiteral("640 X 480  Large"), 120, 480, 1650, 300,
                       comic);
    connect(SSOption1, &QAbstractButton::clicked, this, [this] { SSOption1_Click(); });
    connect(SSOption2, &QAbstractButton::clicked, this, [this] { SSOption2_Click(); });
    Label5 = place(new QLabel(Frame1), QStringLiteral("Label5"), 120, 720, 1920, 780);
    Label5->setText(QStringLiteral("Note:- Some machines  may not support this function."));
    Label5->setWordWrap(true);
    Label5->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label5->setFont(designFont("Comic Sans MS", 9, false));
    setTextColour(Label5, QColor(192, 64, 0));

    // setspeed[n] is captioned n + 1, so index 0 reads "1". speedOfIndex and speedIndex convert
    // between index and reel speed.
    Framespeed = frame(m, "Framespeed", "Reel Speed", 4680, 1920, 4335, 1575);
    for (int n = 0; n <= 4; ++n) {
        setspeed[n] = option(Framespeed, indexed("setspeed", n), QString::number(n + 1), 120 + 600 * n, 360, 375, 300,
                             sans);
        connect(setspeed[n], &QAbstractButton::clicked, this, [this, n] { setspeed_Click(n); });
    }
    fastslow = place(new QLabel(Framespeed), QStringLiteral("fastslow"), 120, 720, 2895, 255);
    fastslow->setText(QStringLiteral("<<<Faster") + QString(30, QLatin1Char(' ')) + QStringLiteral("Slower>>>"));
    fastslow->setFont(comic);
    setTextColour(fastslow, Qt::black);
    speedlab = place(new QLabel(Framespeed), QStringLiteral("speedlab"), 120, 960, 2535, 375);
    speedlab->setFont(comic);
    setTextColour(speedlab, QColor(0, 0, 255));

    btnokplayer = place(new QPushButton(QStringLiteral("O.K. Close and save changes"), m),
                        QStringLiteral("btnokplayer"), 5400, 3720, 2895, 375);
    btnokplayer->setFont(comic);
    connect(btnokplayer, &QPushButton::clicked, this, [this] { btnokplayer_Click(); });

    // The four option groups are independent, each an exclusive group of its own. Left to
    // themselves, option buttons look for their selected sibling among all the option
    // buttons under their parent, frames included, and a click on the selected slot button
    // would then find a win counter button and let go of the slot.
    const auto exclusiveGroup = [this](std::initializer_list<OptionButton *> buttons) {
        // Each group is owned by the window and is exclusive by QButtonGroup's default, so only
        // one button per group stays checked.
        auto *group = new QButtonGroup(this);
        for (OptionButton *b : buttons)
            group->addButton(b);
    };
    exclusiveGroup({machine[1], machine[2], machine[3], machine[4], machine[5], machine[6]});
    exclusiveGroup({wincounter[1], wincounter[2]});
    exclusiveGroup({SSOption1, SSOption2});
    exclusiveGroup({setspeed[0], setspeed[1], setspeed[2], setspeed[3], setspeed[4]});

    // blank runs are part of the texts: never let a label squeeze them; text from the top
    for (QLabel *l : findChildren<QLabel *>()) {
        l->setTextFormat(Qt::PlainText);
        setLabelAlignment(l, l->alignment());
    }
}

// ------------------------------------------------------------------ helpers
int frmquolvaneoptions::currentSlot() const
{
    // Trims and reads playerslot as a number. Anything outside 1 to 6 gives 0: " 3 " gives 3, "7"
    // gives 0. Callers treat 0 as no slot to select.
    bool ok = false;
    const int k = g.rec.playerslot.trimmed().toInt(&ok);
    return ok && k >= 1 && k <= 6 ? k : 0;
}

bool frmquolvaneoptions::showStatistics(StatsVariant variant)
{
    // statisticsTexts returns one optional text per label, and put writes only those that are
    // present.
    const StatsTexts t = statisticsTexts(g.rec, variant);
    auto put = [](QLabel *l, const std::optional<QString> &text) {
        if (text) // a statement that failed leaves the label as it was
            l->setText(*text);
    };
    put(lblgames, t.games);
    put(lblwager, t.wager);
    put(lbltotalwon, t.totalwon);
    put(lblwinlose, t.winlose);
    put(lblreturned, t.returned);
    put(lblinvested, t.invested);
    // This is false when any statement failed; machine_Click then sets the reel speed to 1.
    return !t.failed();
}

void frmquolvaneoptions::selectWinCounter()
{
    // winroll 1 selects ON, and every other value selects OFF. Only the selected button's caption
    // is written; the other keeps what it had.
    if (g.rec.winroll == 1) {
        wincounter[1]->setText(QStringLiteral("Wincounter ON "));
        wincounter[1]->select();
    } else {
        wincounter[2]->setText(QStringLiteral("Wincounter OFF"));
        wincounter[2]->select();
    }
}

void frmquolvaneoptions::selectSpeed()
{
    // A negative index, for a speed with no button, selects nothing and leaves the group as it
    // was.
    const int i = speedIndex(g.rec.reelspeed);
    if (i >= 0)
        setspeed[i]->select();
}

void frmquolvaneoptions::hideFlashers()
{
    // Hides flasher boxes 1 to 15 of the main design. An entry that was never created is skipped.
    for (int i = 1; i <= 15; ++i)
        if (g.d.flasher[i])
            g.d.flasher[i]->hide();
}

void frmquolvaneoptions::resizeMainWindow()
{
    QWidget *w = g.main;
    if (!w)
        return;
    // The design's outer size 9765 x 7365 twips is the cabinet and the menu bar inside one
    // particular window frame. Frames differ from one window manager to the next: the client
    // area keeps its design size, and the frame's corner goes to the screen's corner, which
    // is what that outer size was for.
    placeAtCorner(w);
}

// ------------------------------------------------------------------ handlers
void frmquolvaneoptions::Form_Load()
{
    SettingsStore &store = *g.svc.settings;
    // The window is shown before the work below, so it is up while names and statistics are read.
    show();
    g.playsound(g.snd.clicksound);
    // The current record is saved first, because the loop reuses g.rec.currentplayer to read each
    // slot's stored name. The delete caption still names the player from before the loop.
    saveplayer(g.rec, store);
    Btndeletedetails->setText(deleteCaption(g.rec.currentplayer));
    for (int n = 1; n <= 6; ++n) {
        g.rec.currentplayer = store.read(QStringLiteral("player%1").arg(n), QStringLiteral("currentplayer"));
        machine[n]->setText(slotCaption(g.rec.currentplayer));
    }
    if (const int k = currentSlot())
        machine[k]->select(); // the slot choice reloads the whole record
    selectWinCounter();
    selectSpeed();
    // The number picks the wording of currentPlayerText: 4 here and for a slot with no games, 3
    // after other slot choices and a delete, 2 from the name box.
    lblcurrentplayer->setText(currentPlayerText(g.rec.currentplayer, 4));
    // A record with no games gets the Opening texts; any other count gets the values.
    showStatistics(g.rec.games == 0 ? StatsVariant::Opening : StatsVariant::Values);
}

void frmquolvaneoptions::machine_Click(int k)
{
    // from the load on, a step that fails also sets the reel speed to 1
    loadplayer(g.rec, *g.svc.settings, k);
    // Focus goes to the name box so a name can be typed at once, and doEvents lets pending events
    // run before captions and statistics change.
    player1->setFocus();
    g.doEvents();
    const QString &name = g.rec.currentplayer;
    // Set here with wording 3, then set again below once the record's game count is known.
    lblcurrentplayer->setText(currentPlayerText(name, 3));
    g.refreshcreditmeters();
    if (g.main)
        g.main->setWindowTitle(mainCaption(name));
    machine[k]->setText(slotCaption(name));
    Btndeletedetails->setText(deleteCaption(name));
    bool shown;
    // A slot whose record has no games gets wording 4 and the SlotChoice texts instead of values.
    if (g.rec.games == 0) {
        lblcurrentplayer->setText(currentPlayerText(name, 4));
        shown = showStatistics(StatsVariant::SlotChoice);
    } else {
        lblcurrentplayer->setText(currentPlayerText(name, 3));
        shown = showStatistics(StatsVariant::Values);
    }
    // A failed statistics read sets speed 1 before selectSpeed shows it, so the speed buttons
    // display 1.
    if (!shown)
        g.rec.reelspeed = 1;
    selectWinCounter();
    selectSpeed();
}

void frmquolvaneoptions::player1_KeyPress(qint16 &KeyAscii)
{
    // Any key other than Enter keeps its character for the box, and only the delete caption is
    // refreshed.
    if (KeyAscii != 13) {
        Btndeletedetails->setText(deleteCaption(g.rec.currentplayer));
        return;
    }
    // Enter is dropped, so the box never receives it, and the typed text is taken as the new name.
    KeyAscii = 0;
    const QString typed = player1->text();
    // Names of 1 to 12 characters are accepted; a 13-character name gets "Name Too Long". Either
    // refusal clears the box and keeps the current player.
    if (typed.isEmpty() || typed.size() > 12) {
        g.svc.messages->show(QStringLiteral("Rirer_Quolvane"),
                             typed.isEmpty() ? QStringLiteral("Nothing Entered") : QStringLiteral("Name Too Long"), 64);
        player1->clear();
        lblcurrentplayer->setText(currentPlayerText(g.rec.currentplayer, 2));
        return;
    }
    g.rec.currentplayer = typed; // as typed: blanks count, nothing trimmed
    player1->clear();
    lblcurrentplayer->setText(currentPlayerText(g.rec.currentplayer, 2));
    g.refreshcreditmeters();
    if (g.main)
        g.main->setWindowTitle(mainCaption(g.rec.currentplayer));
    // The current slot's button shows the new name in capitals; with no valid slot, no button
    // changes.
    if (const int k = currentSlot())
        machine[k]->setText(g.rec.currentplayer.toUpper());
    // The new name is saved at once, under the current record.
    saveplayer(g.rec, *g.svc.settings);
    Btndeletedetails->setText(deleteCaption(g.rec.currentplayer));
}

void frmquolvaneoptions::Btndeletedetails_Click()
{
    // Only these five money and game counts are cleared; the name, reel speed and win counter
    // setting are left as they were.
    g.rec.amountinvested = 0;
    g.rec.wager = 0;
    g.rec.total = 0;
    g.rec.bank = 0;
    g.rec.games = 0;
    saveplayer(g.rec, *g.svc.settings);
    lblcurrentplayer->setText(currentPlayerText(g.rec.currentplayer, 3));
    showStatistics(StatsVariant::Deleted);
    // The main window's credit and bank meters are blanked, not set to 0.
    g.d.Lblcredit->setText(QString());
    g.d.PANELBANK->setText(QString());
}

void frmquolvaneoptions::setspeed_Click(int index)
{
    // Only the record changes here; the store is written on O.K. or on close.
    g.rec.reelspeed = speedOfIndex(index);
    speedlab->setText(speedText(index));
}

void frmquolvaneoptions::wincounter_Click(int index)
{
    if (index == 1) {
        // Only the chosen button carries a caption, so the choice shows as text as well as by
        // selection.
        g.rec.winroll = 1;
        wincounter[1]->setText(QStringLiteral("Wincounter ON"));
        wincounter[2]->setText(QString());
    } else if (index == 2) {
        g.rec.winroll = 0;
        wincounter[2]->setText(QStringLiteral("Wincounter OFF"));
        wincounter[1]->setText(QString());
    }
}

void frmquolvaneoptions::SSOption1_Click()
{
    // ChangeRes sets the display mode, then resizeMainWindow puts the main window's frame back at
    // the corner.
    g.ChangeRes(800, 600);
    resizeMainWindow();
}

void frmquolvaneoptions::SSOption2_Click()
{
    g.ChangeRes(640, 480);
    resizeMainWindow();
}

// The steps here repeat in Form_QueryUnload, which close() also runs, so the record is saved twice
// and the flashers are hidden twice.
void frmquolvaneoptions::btnokplayer_Click()
{
    g.playsound(g.snd.clicksound);
    saveplayer(g.rec, *g.svc.settings);
    player1->clear();
    if (g.main) {
        g.main->setVisible(true);
        g.main->show();
    }
    hideFlashers();
    // A zero speed is turned into 1 before the window goes.
    if (g.rec.reelspeed == 0)
        g.rec.reelspeed = 1;
    close(); // runs Form_QueryUnload, then the window goes
}

void frmquolvaneoptions::Form_QueryUnload()
{
    g.playsound(g.snd.clicksound);
    if (g.main)
        g.main->setVisible(true);
    hideFlashers();
    // The main window's double button is disabled on every close of this window.
    g.d.doublebutton->setEnabled(false);
    if (g.rec.reelspeed == 0)
        g.rec.reelspeed = 1;
    saveplayer(g.rec, *g.svc.settings);
    player1->clear();
    if (g.main) {
        g.main->setVisible(true);
        g.main->show();
    }
    hideFlashers();
    if (g.rec.reelspeed == 0)
        g.rec.reelspeed = 1;
    hide();
}

void frmquolvaneoptions::closeEvent(QCloseEvent *event)
{
    // m_unloading limits Form_QueryUnload to one run per window, however many close events arrive.
    if (!m_unloading) {
        m_unloading = true;
        Form_QueryUnload();
    }
    event->accept(); // never refused; the window is destroyed
}
