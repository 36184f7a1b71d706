#pragma once
// The window designs name Windows faces and sizes in points at 96 dpi. These give each
// design face its installed stand-in, at the design's size in pixels.
#include <QFont>

// Maps the Windows font names of the designs to installed look-alikes.
void installFontSubstitutes();

// The stand-in for a design font: "Comic Sans MS" 8.25 pt bold is Comic Neue, 11 pixels,
// bold, narrowed to 92 per cent.
QFont designFont(const char *family, double points, bool bold);
