/*
 * Builds the fixed list of picture names and their pixel sizes in the order appended: the single
 * pictures first, then the numbered runs, then the button and label faces. Names in the numbered
 * runs come from nn and have the form prefix, underscore and a two-digit index, which is the form
 * drawPicture recognises. The reel, payline and play names have no underscore and go to its
 * by-name branch.
 */
#include "catalogue.h"

static QString nn(const char *prefix, int i)
{
    // Pads the index to at least two digits with zeros, so nn("linepics", 7) gives "linepics_07".
    return QStringLiteral("%1_%2").arg(QLatin1String(prefix)).arg(i, 2, 10, QLatin1Char('0'));
}

QVector<PictureEntry> pictureCatalogue()
{
    QVector<PictureEntry> c;
    c.append({QStringLiteral("background"), QSize(645, 476)});
    c.append({QStringLiteral("icon"), QSize(32, 32)});
    for (int r = 1; r <= 5; ++r)
        c.append({QStringLiteral("reel%1").arg(r), QSize(100, 2900)});
    for (int i = 1; i <= 50; ++i)
        c.append({nn("linepics", i), QSize(30, 20)});
    for (int i = 1; i <= 21; ++i)
        c.append({nn("ImageList1", i), QSize(100, 100)});
    for (int i = 1; i <= 24; ++i)
        c.append({nn("ImageList2", i), QSize(100, 100)});
    for (int i = 1; i <= 9; ++i)
        c.append({nn("imagelistcards", i), i <= 5 ? QSize(100, 153) : QSize(50, 50)});
    for (int i = 1; i <= 14; ++i)
        c.append({nn("imglistarrow", i), QSize(645, 40)});
    for (int i = 1; i <= 5; ++i)
        c.append({QStringLiteral("payline%1").arg(i), QSize(89, 40)});
    for (int i = 1; i <= 6; ++i)
        c.append({QStringLiteral("play%1").arg(i), QSize(89, 40)});
    c.append({QStringLiteral("COINSIN"), QSize(89, 40)});
    c.append({QStringLiteral("doublebutton"), QSize(93, 80)});
    c.append({QStringLiteral("takewin"), QSize(141, 40)});
    c.append({QStringLiteral("LABLASTBET"), QSize(110, 25)});
    c.append({QStringLiteral("LABTHISWIN"), QSize(161, 25)});
    c.append({QStringLiteral("pandouble"), QSize(254, 350)});
    c.append({QStringLiteral("betred"), QSize(68, 30)});
    c.append({QStringLiteral("cancelbet"), QSize(104, 30)});
    c.append({QStringLiteral("betblack"), QSize(68, 30)});
    c.append({QStringLiteral("gamblewin"), QSize(150, 30)});
    c.append({QStringLiteral("gamblelose"), QSize(150, 30)});
    c.append({QStringLiteral("paytable"), QSize(500, 378)});
    c.append({QStringLiteral("pannomoney"), QSize(329, 41)});
    c.append({QStringLiteral("btnunloadpays"), QSize(165, 21)});
    c.append({QStringLiteral("cmdtarnel"), QSize(181, 22)});
    return c;
}
