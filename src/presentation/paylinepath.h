#pragma once
// The drawn paths of paylines 1 to 20: six straight segments each, in twips of the main
// window's client area, and the colour each line is drawn in. The segments reach into
// the reel windows; only the pieces in the gaps between the reels and the stubs beside
// the outer reels are seen, because the reel windows lie above the surface they are
// drawn on. Paylines 21 to 25 have no path.
#include <QColor>

struct PathSegment {
    int x1, y1, x2, y2;
};

constexpr int kPathLines = 20;
constexpr int kPathSegments = 6;

// True for the lines that have a path (1 to 20).
inline bool hasPath(int line) { return line >= 1 && line <= kPathLines; }

// Segment 1..6 of the path of line 1..20 (drawn with Lineflash(segment)).
// Outside those ranges: an empty segment.
PathSegment paylinepath(int line, int segment);

// The colour of the path of line 1..20; an invalid colour outside that range.
QColor paylinecolour(int line);
