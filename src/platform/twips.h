#pragma once
// The window designs are laid out in twips: 1/1440 inch, 15 twips to a pixel at 96 dpi.
// Every conversion between the designs and the screen goes through these two functions.
#include <QtGlobal>
#include <QRect>
#include <QPoint>
#include <cmath>

constexpr int kTwipsPerPixel = 15;

// Nearest pixel; halves round away from zero (1076 -> 72, -45 -> -3).
inline int px(double twips) { return int(std::lround(twips / kTwipsPerPixel)); }
inline int twips(int pixels) { return pixels * kTwipsPerPixel; }
inline QRect pxRect(int left, int top, int width, int height)
{
    return QRect(px(left), px(top), px(width), px(height));
}
