// The texts of the window designs: every fixed caption fits its control with the fonts
// that stand in for the design's faces, and labels draw their text from the top.
#include "app/design.h"
#include "fakes/fakes.h"
#include "platform/controls.h"
#include "platform/twips.h"
#include "records/statistics.h"

#include <QAction>
#include <QFontInfo>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOption>
#include <QtTest>

namespace {

// A long name a player types, as wide as the design's slot buttons were made for: twelve
// characters, mixed case, shown in upper case on the buttons (76 of their 83 pixels).
const QString kLongName = QStringLiteral("Maximiliano1");

// Used to measure how far the name label's text reaches once blanks follow its first words.
QString blanks(int n) { return QString(n, QLatin1Char(' ')); }

// Opens one of the windows over a started game and returns it.
QWidget *openWindow(Rig &rig, const QString &window)
{
    if (window == QLatin1String("main"))
        return rig.w.get();
    if (window == QLatin1String("options")) {
        rig.d().mnuplayer->trigger();
        return rig.w->options.window();
    }
    if (window == QLatin1String("about")) {
        rig.d().mnuabout->trigger();
        return rig.w->info.about();
    }
    rig.d().mnuptble->trigger();
    return rig.w->info.pays();
}

QString withoutTrailingBlanks(QString text)
{
    while (text.endsWith(QLatin1Char(' ')))
        text.chop(1);
    return text;
}

// Room the control gives its caption, and room the caption needs, in pixels.
struct Fit {
    // room is the space the control offers its caption and need is what the caption takes;
    // captionsFit compares width against width and, for most rows, height against height.
    QSize room, need;
};

// A label draws from its top: the ink of the text must end above the label's bottom edge.
int inkBottom(const QFontMetrics &fm, const QString &text) { return fm.ascent() + fm.tightBoundingRect(text).bottom() + 1; }

// The checks go from the most specific control to the plainest. Anything that matches none of the
// earlier casts must be a QLabel, which the assertion enforces.
Fit fitOf(QWidget *w)
{
    const QFontMetrics fm(w->font());
    // The room is the parent window's full width. The bar's size hint width is what all its items
    // take laid side by side in one row. The need height is zero because the menu bar rows are
    // only checked for width.
    if (auto *bar = qobject_cast<QMenuBar *>(w)) // one row of items across the window
        return {QSize(bar->parentWidget()->width(), bar->height()), QSize(bar->sizeHint().width(), 0)};
    if (auto *group = qobject_cast<QGroupBox *>(w))
        return {group->size(), group->minimumSizeHint()};
    // The room is the style's text area beside the round indicator, not the whole button.
    // TextShowMnemonic measures the text with its ampersand turned into an underline rather than
    // counted as a character.
    if (auto *option = qobject_cast<QRadioButton *>(w)) {
        QStyleOptionButton opt;
        opt.initFrom(option);
        opt.text = option->text();
        const QRect room = option->style()->subElementRect(QStyle::SE_RadioButtonContents, &opt, option);
        return {room.size(), fm.size(Qt::TextShowMnemonic, opt.text)};
    }
    if (auto *button = qobject_cast<QPushButton *>(w)) {
        QStyleOptionButton opt;
        opt.initFrom(button);
        opt.text = button->text();
        // The default-button feature is set to match what the button itself draws, since a style
        // may give a default button a thicker frame and so a smaller contents rect.
        if (button->isDefault())
            opt.features |= QStyleOptionButton::DefaultButton;
        const QRect room = button->style()->subElementRect(QStyle::SE_PushButtonContents, &opt, button);
        return {room.size(), fm.size(Qt::TextShowMnemonic, opt.text)};
    }
    // Picture buttons leave one pixel of bevel on each side. Flags 0 measure the caption exactly
    // as written, with no mnemonic handling.
    if (auto *button = qobject_cast<PictureButton *>(w)) // the caption inside the bevel
        return {button->rect().adjusted(1, 1, -1, -1).size(), fm.size(0, button->text())};
    auto *label = qobject_cast<QLabel *>(w);
    Q_ASSERT(label);
    const QString text = label->text();
    const QRect inside = label->contentsRect();
    // For a wrapping label, the text is laid out inside the contents rect with the label's own
    // alignment. A word too long to break makes the bounding rect wider than the contents, which
    // the width check then catches.
    if (label->wordWrap()) {
        const QRect wrapped = fm.boundingRect(inside, int(label->alignment()) | Qt::TextWordWrap, text);
        return {inside.size(), QSize(wrapped.width(), wrapped.height())};
    }
    // the label's own size hint holds the frame and its indent beside the frame
    const QSize frame = label->size() - inside.size();
    // A top-aligned label only needs room down to its last ink row. Any other alignment is given
    // the font's full line height.
    const int height = label->alignment() & Qt::AlignTop ? inkBottom(fm, text) : fm.height();
    return {label->size(), QSize(label->sizeHint().width(), height + frame.height())};
}

// Controls that are neither buttons nor labels keep the caption the window gave them.
void setCaption(QWidget *w, const QString &text)
{
    if (auto *button = qobject_cast<QAbstractButton *>(w))
        button->setText(text);
    else if (auto *label = qobject_cast<QLabel *>(w))
        label->setText(text);
}

// The ink rows of a label's text, in the coordinates of the label's parent.
QPair<int, int> inkRows(QLabel *label)
{
    // Without DrawWindowBackground the background is not painted, so only pixels the label
    // actually draws leave the image non-transparent.
    QImage image(label->size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    label->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    int top = -1, bottom = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > 0) {
                if (top < 0)
                    top = y;
                bottom = y;
                break;
            }
    // The offset by the label's y puts both rows in the parent's coordinates, so two labels, or a
    // label and a fixed row of the panel, can be compared directly.
    return {label->y() + top, label->y() + bottom};
}

} // namespace

class TestDesignTexts : public QObject {
    Q_OBJECT
private slots:
    void standInsResolve_data();
    void standInsResolve();
    void captionsFit_data();
    void captionsFit();
    void playerNameLabelLeavesTheNameBoxItsBlanks();
    void labelsDrawFromTheTop_data();
    void labelsDrawFromTheTop();
    void gambleAmountsStayApart();
};

void TestDesignTexts::standInsResolve_data()
{
    QTest::addColumn<QString>("face");
    QTest::addColumn<double>("points");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("pixels");
    QTest::newRow("MS Sans Serif 8.25") << "MS Sans Serif" << 8.25 << false << "Liberation Sans" << 11;
    QTest::newRow("MS Sans Serif 9.75 bold") << "MS Sans Serif" << 9.75 << true << "Liberation Sans" << 13;
    QTest::newRow("Comic Sans MS 8.25") << "Comic Sans MS" << 8.25 << false << "Comic Neue" << 11;
    QTest::newRow("Comic Sans MS 8.25 bold") << "Comic Sans MS" << 8.25 << true << "Comic Neue" << 11;
    QTest::newRow("Comic Sans MS 14.25 bold") << "Comic Sans MS" << 14.25 << true << "Comic Neue" << 19;
    QTest::newRow("Times New Roman 9") << "Times New Roman" << 9.0 << true << "Liberation Serif" << 12;
}

void TestDesignTexts::standInsResolve()
{
    QFETCH(QString, face);
    QFETCH(double, points);
    QFETCH(bool, bold);
    QFETCH(QString, family);
    QFETCH(int, pixels);
    // designFont takes the face as a C string, hence the Latin-1 conversion of the test's QString.
    const QFont f = designFont(face.toLatin1().constData(), points, bold);
    const QFontInfo info(f);
    QCOMPARE(info.family(), family); // the font package is installed and found
    QCOMPARE(info.bold(), bold);
    QCOMPARE(info.pixelSize(), pixels); // the design's 96-dpi size, whatever the screen
}

// An empty text leaves the window's own caption in place. Rows that set text build it with the
// program's own text functions or fixed worst cases, such as the twelve-letter name in upper case.
// That way the widest caption the program can show is the one measured.
void TestDesignTexts::captionsFit_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("text"); // empty: the caption the window gave it
    QTest::addColumn<bool>("heightToo");

    const QString longName = kLongName.toUpper();
    auto row = [](const char *window, const char *control, const QString &text = QString(), bool heightToo = true,
                  const char *tag = "") {
        // Row tags join the window, the control, the trimmed text and a suffix, so one control
        // tested with several texts or variants still gets a distinct tag.
        QTest::addRow("%s %s %s%s", window, control, qPrintable(text.trimmed()), tag)
            << window << control << text << heightToo;
    };

    // the main window
    row("main", "menubar", QString(), false);
    row("main", "pannomoney");
    row("main", "Lblpasthistory");
    row("main", "risklab", QStringLiteral("At Risk  12500"));
    row("main", "risklab", QStringLiteral("No Win  "));
    row("main", "lblsuit", QStringLiteral("Suit Win = 50000"));
    row("main", "lblblackred", QStringLiteral("Black/Red Win = 25000"));

    // the options window
    row("options", "Framemain");
    row("options", "lblplayername");
    row("options", "lblcurrentplayer", currentPlayerText(kLongName, 4));
    for (int n = 1; n <= 6; ++n)
        row("options", qPrintable(QStringLiteral("machine(%1)").arg(n)), longName);
    row("options", "machine(1)", QStringLiteral("JACQUELINE12"));
    row("options", "machine(1)", QStringLiteral("ELIZABETH123"));
    row("options", "machine(1)", slotCaption(QString()));
    const char *stats[6] = {"lblgames", "lblwager", "lbltotalwon", "lblwinlose", "lblreturned", "lblinvested"};
    // Records with the largest counts the statistics labels are meant for give their longest
    // texts. Each of the three statistics variants is then measured in all six labels.
    PlayerRecord big;
    big.games = 99999, big.wager = 999999, big.total = 999999, big.bank = 999999, big.amountinvested = 99999;
    const QPair<StatsVariant, const char *> variants[3] = {
        {StatsVariant::Opening, " (opening)"}, {StatsVariant::SlotChoice, " (slot choice)"}, {StatsVariant::Values, ""}};
    for (const auto &v : variants) {
        const StatsTexts t = statisticsTexts(big, v.first);
        // The six optional texts are listed in the same order as the label names in stats, so
        // index i pairs each text with its label.
        const std::optional<QString> texts[6] = {t.games, t.wager, t.totalwon, t.winlose, t.returned, t.invested};
        for (int i = 0; i < 6; ++i)
            row("options", stats[i], *texts[i], true, v.second);
    }
    row("options", "Btndeletedetails", deleteCaption(kLongName));
    row("options", "Framecounter");
    row("options", "wincounter(1)", QStringLiteral("Wincounter ON "));
    row("options", "wincounter(2)", QStringLiteral("Wincounter OFF"));
    row("options", "Frame1");
    row("options", "SSOption1");
    row("options", "SSOption2");
    row("options", "Label5");
    row("options", "Framespeed");
    for (int n = 0; n <= 4; ++n)
        row("options", qPrintable(QStringLiteral("setspeed(%1)").arg(n)));
    row("options", "fastslow");
    row("options", "speedlab", speedText(4));
    row("options", "btnokplayer");

    // the About window
    row("about", "lblTitle");
    row("about", "cmdok");
    row("about", "Label2");
    row("about", "cmdtarnel");

    // the pay table window
    row("pays", "btnunloadpays");
}

void TestDesignTexts::captionsFit()
{
    QFETCH(QString, window);
    QFETCH(QString, control);
    QFETCH(QString, text);
    QFETCH(bool, heightToo);
    Rig rig;
    rig.start();
    QWidget *top = openWindow(rig, window);
    QVERIFY(top);
    auto *w = top->findChild<QWidget *>(control);
    QVERIFY2(w, qPrintable(control));
    // Setting the caption before measuring makes fitOf read the row's text from the control
    // itself.
    if (!text.isEmpty())
        setCaption(w, text);
    const Fit fit = fitOf(w);
    QVERIFY2(fit.need.width() <= fit.room.width(),
             qPrintable(QStringLiteral("needs %1 pixels, has %2").arg(fit.need.width()).arg(fit.room.width())));
    // Width is always checked; height is skipped only for rows that pass false, such as the menu
    // bar.
    if (heightToo)
        QVERIFY2(fit.need.height() <= fit.room.height(),
                 qPrintable(QStringLiteral("needs %1 rows, has %2").arg(fit.need.height()).arg(fit.room.height())));
}

void TestDesignTexts::playerNameLabelLeavesTheNameBoxItsBlanks()
{
    // "Input Player Name" ends left of the name box, "Then Enter" begins right of it
    Rig rig;
    rig.start();
    QWidget *options = openWindow(rig, QStringLiteral("options"));
    QVERIFY(options);
    auto *label = options->findChild<QLabel *>(QStringLiteral("lblplayername"));
    auto *box = options->findChild<QWidget *>(QStringLiteral("player1"));
    QVERIFY(label && box);
    const QFontMetrics fm(label->font());
    const QString head = QStringLiteral("Input Player Name");
    QVERIFY(label->text().startsWith(head));
    // The first words must end at or before the box's left edge. Once 40 blanks follow them, the
    // text must reach at least the box's right edge, so whatever comes after the blanks starts
    // clear of the box.
    QVERIFY(label->x() + fm.horizontalAdvance(head) <= box->x());
    QVERIFY(label->x() + fm.horizontalAdvance(head + blanks(40)) >= box->geometry().right());
}

void TestDesignTexts::labelsDrawFromTheTop_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("horizontal");
    // Each label's horizontal alignment is stated on its own row, separately from the vertical
    // one, which must be top for every row. Only risklab and Lblpasthistory are centred.
    const int left = Qt::AlignLeft, centre = Qt::AlignHCenter;
    auto row = [](const char *window, const char *control, int horizontal) {
        QTest::addRow("%s %s", window, control) << window << control << horizontal;
    };
    for (const char *name : {"PANELBANK", "Lblcredit", "LABWIN", "lblwin", "lbllast", "Lblcurrentwin", "spinsleft",
                             "lblsuit", "lblblackred"})
        row("main", name, left);
    row("main", "risklab", centre);
    row("main", "Lblpasthistory", centre);
    for (const char *name : {"lblplayername", "lblcurrentplayer", "lblgames", "lblwager", "lbltotalwon", "lblwinlose",
                             "lblreturned", "lblinvested", "Label5", "fastslow", "speedlab"})
        row("options", name, left);
    row("about", "lblTitle", left);
    row("about", "Label2", left);
}

void TestDesignTexts::labelsDrawFromTheTop()
{
    QFETCH(QString, window);
    QFETCH(QString, control);
    QFETCH(int, horizontal);
    Rig rig;
    rig.start();
    QWidget *top = openWindow(rig, window);
    QVERIFY(top);
    auto *label = top->findChild<QLabel *>(control);
    QVERIFY2(label, qPrintable(control));
    // The masks split the alignment into its two directions, so each direction can be compared on
    // its own.
    QCOMPARE(int(label->alignment() & Qt::AlignVertical_Mask), int(Qt::AlignTop));
    QCOMPARE(int(label->alignment() & Qt::AlignHorizontal_Mask), horizontal);
}

void TestDesignTexts::gambleAmountsStayApart()
{
    // the two pay lines of the gamble panel, one under the other above the card table
    Rig rig;
    rig.start();
    Design &d = rig.d();
    d.lblsuit->setText(QStringLiteral("Suit Win = 50000"));
    // Only the suit label is shown explicitly, since it is the one whose visibility the game may
    // have changed. Both labels get the longest amounts of the data rows above.
    d.lblsuit->show();
    d.lblblackred->setText(QStringLiteral("Black/Red Win = 25000"));
    const QPair<int, int> suit = inkRows(d.lblsuit), blackred = inkRows(d.lblblackred);
    QVERIFY(suit.first >= 0 && blackred.first >= 0);
    // three blank rows or more between the lines
    QVERIFY2(blackred.first - suit.second - 1 >= 3,
             qPrintable(QStringLiteral("suit ink ends at row %1, black/red begins at %2").arg(suit.second).arg(blackred.first)));
    // two blank rows or more above the gold frame of the card table, 64 rows down the panel
    const int cardTableTop = 64;
    QVERIFY2(cardTableTop - blackred.second - 1 >= 2,
             qPrintable(QStringLiteral("black/red ink ends at row %1, the card table at %2").arg(blackred.second).arg(cardTableTop)));
}

QTEST_MAIN(TestDesignTexts)
#include "tst_designtexts.moc"
