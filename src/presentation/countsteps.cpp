/*
 * A reached value takes the steps of the first band whose upper end it does not exceed; values
 * above 1500 take 500 and 100.
 */
#include "presentation/countsteps.h"

namespace {

struct Band {
    qint32 upTo;
    qint16 base, series;
};

// value reached (upper end of the band), base-game step, series step
constexpr Band kBands[] = {
    {0, 0, 0},       {5, 1, 1},      {10, 2, 2},     {15, 4, 2},     {20, 8, 2},      {50, 10, 3},
    {100, 10, 4},    {120, 12, 4},   {150, 14, 4},   {200, 16, 8},   {300, 20, 5},    {450, 25, 5},
    {600, 30, 10},   {700, 35, 15},  {1000, 50, 20}, {1500, 150, 30},
};

const Band &bandOf(qint32 reached)
{
    static constexpr Band above{0, 500, 100};
    // Example: 16 passes the band up to 15 and stops at the one up to 20, giving base 8 and series
    // 2; 0 or less gives 0.
    for (const Band &b : kBands)
        if (reached <= b.upTo)
            return b;
    return above;
}

} // namespace

qint16 baseCountStep(qint32 reached) { return bandOf(reached).base; }
qint16 seriesCountStep(qint32 reached) { return bandOf(reached).series; }
