#pragma once
// The twelve reel symbols, drawn once here and used by the reel strips, the scatter and
// wild frames, the badges' wild underneath and the pay table.
#include <QPainter>
#include <QRectF>

// The symbol codes are those of the reel geometry (J = 1 .. maiden = 10, scatter 11, wild 12).
//
// variant:
//   scatter: 0..14 the frame of the dusk animation (frame colour, sky and flames change)
//   wild:    0 on the reel cell's ground, 1..8 on the coloured grounds of the wild pulse
//   others:  ignored
// withGround: paint the reel cell's ground first (the strips); the pay table draws the
// symbols on its own boxes without it.
void drawSymbol(int symbol, QPainter &p, const QRectF &rect, int variant = 0, bool withGround = true);

// The ground of one reel cell (100 x 100 space mapped onto rect).
void drawCellGround(QPainter &p, const QRectF &rect);
