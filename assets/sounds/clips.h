#pragma once
// The game's 24 clips: their formats and their music.
#include <vector>

struct ClipFormat {
    int id;         // resource number: "RESOURCE_ID_<id>"
    int rate;       // samples per second
    int bits;       // 8 (unsigned) or 16 (signed)
    double seconds; // playing length of the samples
};

extern const ClipFormat kClipFormats[24];

// The clip's samples, -1..1, exactly round(seconds x rate) of them.
std::vector<double> renderClip(const ClipFormat &c);
