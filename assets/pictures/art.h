#pragma once
// The drawing kit shared by every picture: the palette of the game (earth tones,
// turquoise, coral and beadwork colours), fonts by installed family, outlined lettering,
// beads, feathers, beadwork bands and bevelled frames, and a seeded random source so
// that every rebuild gives the same bytes.
#include <QColor>
#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QRectF>
#include <QString>
#include <QVector>
#include <cstdint>

namespace art {

// ---- palette
extern const QColor kTurquoise, kTurquoiseDark, kCoral, kCoralDark, kOchre, kGold, kBuckskin, kBuckskinDark,
    kLeather, kLeatherDark, kBone, kCream, kNavy, kNightBlue, kBeadWhite, kBeadBlack, kBeadRed, kBeadBlue,
    kBeadYellow, kBeadGreen, kSkinChief, kSkinMaiden, kHair;

QColor mix(const QColor &a, const QColor &b, double t);
QColor lighter(const QColor &c, double t);  // towards white
QColor darker(const QColor &c, double t);   // towards black

// ---- deterministic random source (no clock, fixed seeds)
class Rng {
public:
    explicit Rng(std::uint32_t seed) : m_state(seed * 2654435761u + 12345u) {}
    std::uint32_t next();
    double real(double lo, double hi);  // in [lo, hi)
    int range(int lo, int hi);          // in [lo, hi]
private:
    std::uint32_t m_state;
};

// ---- fonts: only installed families, checked at start so no fallback can creep in
enum class Face { Serif, Sans, Comic };
QFont font(Face face, double pixelSize, bool bold = true, bool italic = false);
// True when every family the pictures use is installed; prints the missing ones.
bool fontsAvailable();

// ---- lettering
// The outline of a text, laid into box with the given alignment (by its ink bounds).
QPainterPath textPath(const QString &text, const QFont &f, const QRectF &box,
                      Qt::Alignment align = Qt::AlignCenter);
// Text filled with a brush and ringed by an outline pen, with an optional drop shadow.
void letter(QPainter &p, const QString &text, const QFont &f, const QRectF &box, const QBrush &fill,
            const QColor &outline, double outlineWidth, Qt::Alignment align = Qt::AlignCenter,
            double shadow = 0.0);
// Plain small text (no outline) for dense pictures, laid out by the font's metrics.
void plainText(QPainter &p, const QString &text, const QFont &f, const QRectF &box, const QColor &c,
               int flags = Qt::AlignCenter);
// A gradient from top to bottom of rect, from one colour to the other.
QLinearGradient verticalGradient(const QRectF &rect, const QColor &top, const QColor &bottom);
// A vertical gradient for lettering: light top, rich middle, dark foot.
QLinearGradient metalGradient(const QRectF &box, const QColor &base);

// ---- beadwork
// A diamond (rhombus) around c, rx wide and ry high from its centre.
QPainterPath diamond(const QPointF &c, double rx, double ry);
void bead(QPainter &p, const QPointF &c, double r, const QColor &colour);
// A row of square "lazy stitch" beads across a band, coloured by a pattern function.
void beadBand(QPainter &p, const QRectF &band, double beadSize, const QVector<QColor> &pattern,
              bool vertical = false);
// A band of stepped triangles (the classic beadwork motif) on a ground colour.
void triangleBand(QPainter &p, const QRectF &band, const QColor &ground, const QColor &a, const QColor &b,
                  double step);
// A beaded rosette: concentric rings of beads.
void rosette(QPainter &p, const QPointF &c, double r, const QVector<QColor> &rings);

// ---- feathers: base at 'base', pointing at 'angleDeg' (0 = straight up, clockwise)
void feather(QPainter &p, const QPointF &base, double angleDeg, double length, double width,
             const QColor &body, const QColor &tip, const QColor &fluff, double tipShare = 0.33);

// ---- frames
// A bevelled frame inside rect: light upper-left, dark lower-right.
void bevel(QPainter &p, const QRectF &rect, double width, const QColor &base, bool sunken = false);
// A rounded, bevelled plaque filled with a vertical gradient of base.
void plaque(QPainter &p, const QRectF &rect, double radius, const QColor &base, const QColor &rim);
// Fine leather grain over a rect (deterministic speckle).
void grain(QPainter &p, const QRectF &rect, std::uint32_t seed, int count, int alpha);
// A night sky's small round stars scattered over area, each of alpha alphaLo..alphaHi.
void starField(QPainter &p, const QRectF &area, std::uint32_t seed, int count, int alphaLo, int alphaHi,
               double radius);

// Maps a 100 x 100 drawing space onto rect.
void toUnitBox(QPainter &p, const QRectF &rect);

} // namespace art
