#include "platform/designfonts.h"

#include <QtMath>

namespace {

// The stand-ins draw at the design's pixel size. Where a stand-in's letters or blanks run
// wider than the face it replaces, its glyphs are narrowed by the stretch (per cent), so the
// captions written for the design keep to their controls: "Input Player Name" + 40 blanks +
// "Then Enter" still ends inside its 265-pixel label, "<<<Faster" + 30 blanks + "Slower>>>"
// inside its 193-pixel one.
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

QString standInFamily(const char *family)
{
    const StandIn *s = standIn(family);
    return QString::fromLatin1(s ? s->family : family);
}

QFont designFont(const char *family, double points, bool bold)
{
    const StandIn *s = standIn(family);
    QFont f(standInFamily(family));
    // Windows draws 8.25 pt at 96 dpi as an 11-pixel face; the designs are laid out in pixels
    // of that screen, whatever the screen here says
    f.setPixelSize(qRound(points * 96.0 / 72.0));
    f.setBold(bold);
    if (s && s->stretch != 100)
        f.setStretch(s->stretch);
    return f;
}
