#include "platform/designfonts.h"

namespace {

// The stand-ins draw at the design's pixel size, narrowed (per cent) where their letters or
// blanks run wider than the captions written for the design allow:
// - Liberation Sans at 97 % advances as MS Sans Serif 8 does, within a pixel on the options
//   window's captions: "Input Player Name" + 40 blanks + "Then Enter" ends at 259 of its
//   265-pixel label, "MAXIMILIANO1" takes 76 of a slot button's 83.
// - Comic Neue's blank, a third of its size, makes the options window's blank runs too wide:
//   at 92 % "<<<Faster" + 30 blanks + "Slower>>>" ends at 188 of its 193-pixel label.
// - Liberation Serif has the widths of Times New Roman.
struct StandIn {
    const char *design;
    const char *family;
    int stretch;
};

constexpr StandIn kStandIns[] = {
    {"MS Sans Serif", "Liberation Sans", 97},
    {"Comic Sans MS", "Comic Neue", 92},
    {"Times New Roman", "Liberation Serif", 100},
};

const StandIn *standIn(const char *family)
{
    for (const StandIn &s : kStandIns)
        if (qstrcmp(s.design, family) == 0)
            return &s;
    return nullptr;
}

} // namespace

void installFontSubstitutes()
{
    for (const StandIn &s : kStandIns)
        QFont::insertSubstitution(QString::fromLatin1(s.design), QString::fromLatin1(s.family));
}

QFont designFont(const char *family, double points, bool bold)
{
    const StandIn *s = standIn(family);
    QFont f(QString::fromLatin1(s ? s->family : family));
    // Windows draws 8.25 pt at 96 dpi as an 11-pixel face; the designs are laid out in pixels
    // of that screen, whatever the screen here says
    f.setPixelSize(qRound(points * 96.0 / 72.0));
    f.setBold(bold);
    if (s && s->stretch != 100)
        f.setStretch(s->stretch);
    return f;
}
