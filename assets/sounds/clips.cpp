// The music of the machine. Everything sits in C major (pentatonic for the sparkles), the
// melodic clips share one tempo feel, and the win jingles grow with the size of the win:
// a single ding for the smallest, a whole tune with band and cymbals for the grand one.
#include "clips.h"
#include "synth.h"

#include <cmath>

using namespace synth;

const ClipFormat kClipFormats[24] = {
    {101, 11025, 8, 0.24}, {102, 11025, 8, 0.55}, {103, 11025, 8, 0.71}, {104, 11025, 8, 0.71},
    {105, 44100, 16, 1.93}, {106, 11025, 8, 1.76}, {107, 11025, 8, 1.95}, {108, 11025, 8, 1.95},
    {109, 11025, 8, 2.36}, {110, 11025, 8, 2.41}, {111, 11025, 8, 2.93}, {112, 11025, 16, 1.62},
    {113, 11025, 8, 4.92}, {114, 11025, 8, 13.95}, {115, 44100, 8, 14.50}, {116, 44100, 8, 0.28},
    {117, 22050, 8, 16.94}, {119, 44100, 8, 0.52}, {120, 44100, 8, 0.47}, {121, 44100, 8, 0.44},
    {122, 44100, 8, 0.41}, {123, 44100, 8, 0.37}, {124, 22050, 16, 0.06}, {125, 11025, 8, 0.51},
};

namespace {

// Pitches (MIDI numbers).
enum : int {
    G1 = 31, C2 = 36, F2 = 41, G2 = 43, A2 = 45, B2 = 47, C3 = 48, D3 = 50, E3 = 52, F3 = 53,
    G3 = 55, A3 = 57, B3 = 59, C4 = 60, D4 = 62, E4 = 64, F4 = 65, G4 = 67, A4 = 69, B4 = 71,
    C5 = 72, D5 = 74, E5 = 76, F5 = 77, G5 = 79, A5 = 81, B5 = 83, C6 = 84, D6 = 86, E6 = 88,
    F6 = 89, G6 = 91, A6 = 93, C7 = 96, E7 = 100
};

using Chord = std::vector<double>;
const Chord kC = {C4, E4, G4}, kAm = {A3, C4, E4}, kF = {F3, A3, C4}, kG = {G3, B3, D4};

// A diatonic third below a note of C major (for harmony voices).
int thirdBelow(int m)
{
    static const int scale[7] = {0, 2, 4, 5, 7, 9, 11};
    const int pc = m % 12, oct = m / 12;
    int deg = 0;
    while (deg < 7 && scale[deg] != pc)
        ++deg;
    if (deg == 7)
        return m - 3;
    int d2 = deg - 2, o2 = oct;
    if (d2 < 0) { d2 += 7; --o2; }
    return o2 * 12 + scale[d2];
}

// Plays a chord of notes (bell or pluck) together.
void chordTone(Buf &b, double t, double dur, const Chord &c, double vel, const Voice &v)
{
    for (double m : c)
        tone(b, t, dur, m, vel, v);
}

Chord up(const Chord &c, int semis)
{
    Chord r;
    for (double m : c)
        r.push_back(m + semis);
    return r;
}

// ---- the short dings --------------------------------------------------------------------

// 101: the smallest win, a two-note ding.
void win101(Buf &b)
{
    tone(b, 0.00, 0.05, E6, 0.7, bell());
    tone(b, 0.07, 0.10, G6, 0.8, bell());
    tone(b, 0.07, 0.10, G5, 0.3, pluck());
}

// 102: a rising arpeggio that rings.
void win102(Buf &b)
{
    const int n[4] = {C5, E5, G5, C6};
    for (int i = 0; i < 4; ++i) {
        tone(b, 0.07 * i, i == 3 ? 0.3 : 0.06, n[i], 0.7, bell());
        tone(b, 0.07 * i, 0.06, n[i] - 12, 0.3, pluck());
    }
}

// 103: up the triad into a ringing chord (also a won colour pick).
void win103(Buf &b)
{
    const int n[3] = {G5, C6, E6};
    for (int i = 0; i < 3; ++i)
        tone(b, 0.08 * i, 0.06, n[i], 0.6, bell());
    chordTone(b, 0.26, 0.35, {C6, E6, G6}, 0.4, bell());
    chordTone(b, 0.26, 0.30, {C4, G4}, 0.35, pluck());
}

// 104: a brighter cousin of 103 with a little trill on top.
void win104(Buf &b)
{
    const int n[3] = {A5, C6, E6};
    for (int i = 0; i < 3; ++i)
        tone(b, 0.07 * i, 0.05, n[i], 0.6, bell());
    for (int i = 0; i < 5; ++i)
        tone(b, 0.22 + 0.06 * i, 0.04, i % 2 ? E6 : G6, 0.45 - 0.05 * i, bell());
    chordTone(b, 0.22, 0.35, {C5, E5, G5}, 0.3, pluck());
    tone(b, 0.22, 0.35, C3, 0.5, bass());
}

// ---- the fanfares -----------------------------------------------------------------------

const double kBeat = 0.4; // 150 beats a minute: the machine's tempo

// 106: "ta-ta-ta-taaa".
void win106(Buf &b)
{
    const double e = kBeat / 2;
    for (int i = 0; i < 3; ++i) {
        tone(b, e * i, e * 0.6, G5, 0.5, lead());
        tone(b, e * i, e * 0.6, G6, 0.2, bell());
    }
    tone(b, 3 * e, 0.75, C6, 0.6, lead());
    tone(b, 3 * e, 0.6, C7, 0.3, bell());
    tone(b, 0, 3 * e - 0.02, G2, 0.6, bass());
    tone(b, 3 * e, 0.8, C3, 0.7, bass());
    chordTone(b, 3 * e, 0.7, {E5, G5}, 0.25, pluck());
    tone(b, 1.2, 0.1, E6, 0.25, bell());
    tone(b, 1.3, 0.2, G6, 0.25, bell());
    echo(b, 0.15, 0.2);
}

// 107: a short phrase landing on the tonic (also the gamble collect and a won spade).
void win107(Buf &b)
{
    const double e = kBeat / 2;
    const int mel[6] = {C5, E5, G5, C6, B5, G5};
    for (int i = 0; i < 6; ++i)
        tone(b, e * i, e * 0.8, mel[i], 0.45, pluck());
    tone(b, 6 * e, 0.65, C6, 0.55, lead());
    chordTone(b, 6 * e, 0.7, {C5, E5, G5}, 0.25, bell());
    tone(b, 0, 4 * e, C3, 0.55, bass());
    tone(b, 4 * e, 2 * e, G2, 0.55, bass());
    tone(b, 6 * e, 0.7, C3, 0.6, bass());
    echo(b, 0.3, 0.18);
}

// 108: the same length, over IV - V - I (also a won red pick).
void win108(Buf &b)
{
    const double e = kBeat / 2;
    const int mel[4] = {E5, G5, A5, C6};
    for (int i = 0; i < 4; ++i)
        tone(b, e * i, e * 0.8, mel[i], 0.45, lead());
    tone(b, 4 * e, e * 0.9, D6, 0.5, lead());
    tone(b, 5 * e, 0.85, E6, 0.55, lead());
    tone(b, 5 * e, 0.85, C7, 0.2, bell());
    tone(b, 0, 4 * e, F2, 0.55, bass());
    tone(b, 4 * e, e, G2, 0.55, bass());
    tone(b, 5 * e, 0.85, C3, 0.6, bass());
    chordTone(b, 5 * e, 0.8, {C5, G5}, 0.25, pluck());
    echo(b, 0.2, 0.2);
}

// 109: a scale run up into two chord stabs.
void win109(Buf &b)
{
    const int run[8] = {C5, D5, E5, F5, G5, A5, B5, C6};
    for (int i = 0; i < 8; ++i)
        tone(b, 0.1 * i, 0.08, run[i], 0.6, pluck());
    chordTone(b, 0.8, 0.25, {C5, E5, G5}, 0.3, brass());
    chordTone(b, 1.2, 0.8, {E5, G5, C6}, 0.32, brass());
    tone(b, 1.2, 0.8, C7, 0.25, bell());
    tone(b, 0.8, 0.3, C3, 0.6, bass());
    tone(b, 1.2, 0.9, C2, 0.7, bass());
    echo(b, 0.2, 0.2);
}

// 110: a shower of coins and a G - C cadence (also the free-spin total collected).
void win110(Buf &b)
{
    const int sparkle[8] = {C6, E6, G6, D6, A6, E6, G6, C7};
    for (int i = 0; i < 8; ++i)
        coin(b, 0.1 * i, sparkle[i], 0.45);
    chordTone(b, 0.8, 0.35, {G4, B4, D5}, 0.3, brass());
    tone(b, 0.8, 0.35, G2, 0.6, bass());
    chordTone(b, 1.2, 0.9, {C5, E5, G5}, 0.32, brass());
    tone(b, 1.2, 0.9, C6, 0.35, lead());
    tone(b, 1.2, 1.0, C2, 0.7, bass());
    pad(b, 1.2, 0.8, kC, 0.25);
    echo(b, 0.3, 0.2);
}

// 111: I - IV - V - I in arpeggios, pad underneath (also a won club or diamond).
void win111(Buf &b)
{
    const double e = kBeat / 2;
    const int mel[9] = {C5, E5, G5, F5, A5, C6, G5, B5, D6};
    const int roots[3] = {C3, F2, G2};
    const Chord chords[3] = {kC, kF, kG};
    for (int i = 0; i < 9; ++i)
        tone(b, e * i, e * 0.8, mel[i], 0.4, lead());
    for (int i = 0; i < 3; ++i) {
        tone(b, 3 * e * i, 3 * e - 0.02, roots[i], 0.5, bass());
        pad(b, 3 * e * i, 3 * e - 0.05, chords[i], 0.18);
    }
    tone(b, 9 * e, 1.0, C6, 0.5, lead());
    chordTone(b, 9 * e, 1.0, {C6, E6, G6}, 0.2, bell());
    tone(b, 9 * e, 1.1, C3, 0.6, bass());
    pad(b, 9 * e, 0.9, kC, 0.2);
    echo(b, 0.3, 0.2);
}

// 112: a two-octave sweep into a big shimmering chord (also a won heart).
void win112(Buf &b)
{
    const int sweep[7] = {C5, E5, G5, C6, E6, G6, C7};
    for (int i = 0; i < 7; ++i)
        tone(b, 0.05 * i, 0.05, sweep[i], 0.35, bell());
    chordTone(b, 0.4, 0.85, {C5, E5, G5, C6}, 0.25, brass());
    tone(b, 0.4, 1.0, C2, 0.6, bass());
    pad(b, 0.4, 0.9, up(kC, 12), 0.2);
    for (int i = 0; i < 10; ++i)
        tone(b, 0.45 + 0.08 * i, 0.05, i % 2 ? G6 : E6, 0.22 * (1 - 0.07 * i), bell());
    echo(b, 0.24, 0.22);
}

// ---- the tune ---------------------------------------------------------------------------

struct Note {
    double beat, len;
    int midi;
};

// Eight bars over C | Am | F | G | C | Am | F G | C.
const Note kTune[] = {
    {0, .5, E5}, {.5, .5, G5}, {1, 1, C6}, {2, .5, B5}, {2.5, .5, C6}, {3, 1, G5},
    {4, .5, A5}, {4.5, .5, G5}, {5, 1, E5}, {6, .5, C5}, {6.5, .5, E5}, {7, 1, A5},
    {8, .5, A5}, {8.5, .5, C6}, {9, 1, F5}, {10, .5, A5}, {10.5, .5, G5}, {11, 1, F5},
    {12, .5, G5}, {12.5, .5, B5}, {13, 1, D6}, {14, .5, B5}, {14.5, .5, A5}, {15, 1, G5},
    {16, .5, E5}, {16.5, .5, G5}, {17, 1, C6}, {18, .5, B5}, {18.5, .5, C6}, {19, 1, E6},
    {20, .5, C6}, {20.5, .5, B5}, {21, 1, A5}, {22, .5, E5}, {22.5, .5, A5}, {23, 1, C6},
    {24, .5, A5}, {24.5, .5, C6}, {25, 1, F6}, {26, .5, D6}, {26.5, .5, B5}, {27, 1, G5},
    {28, 3.5, C6},
};

struct Span {
    double beat, len;
    Chord chord;
    int root;
};
const Span kChanges[] = {
    {0, 4, kC, C3}, {4, 4, kAm, A2}, {8, 4, kF, F2}, {12, 4, kG, G2},
    {16, 4, kC, C3}, {20, 4, kAm, A2}, {24, 2, kF, F2}, {26, 2, kG, G2},
};

// Bass, pad and drums under `beats` beats of the changes, starting at t0 with beat length bt.
void band(Buf &b, double t0, double bt, double beats, double level, bool richer)
{
    for (const Span &s : kChanges) {
        if (s.beat >= beats)
            break;
        const double t = t0 + s.beat * bt;
        pad(b, t, s.len * bt - 0.05, s.chord, 0.16 * level);
        for (int i = 0; i < int(s.len * 2); ++i) {
            const int m = (i % 4 == 2) ? s.root + 12 : s.root;
            tone(b, t + i * bt / 2, bt / 2 * 0.8, m, 0.45 * level, bass());
        }
    }
    for (int q = 0; q < int(beats); ++q) {
        const double t = t0 + q * bt;
        if (q % 2 == 0) kick(b, t, 0.75 * level);
        else snare(b, t, 0.5 * level);
        hat(b, t, 0.35 * level);
        hat(b, t + bt / 2, 0.25 * level, q % 4 == 3);
        if (richer) {
            shaker(b, t + bt / 4, 0.2 * level);
            shaker(b, t + 3 * bt / 4, 0.2 * level);
        }
    }
}

void melody(Buf &b, double t0, double bt, double fromBeat, double toBeat, const Voice &v,
            double vel, int shift = 0)
{
    for (const Note &n : kTune)
        if (n.beat >= fromBeat && n.beat < toBeat)
            tone(b, t0 + (n.beat - fromBeat) * bt, n.len * bt * 0.9, n.midi + shift, vel, v);
}

// 113: two bars of the tune with the band, then a ringing chord.
void win113(Buf &b)
{
    const double bt = kBeat;
    melody(b, 0, bt, 0, 4, lead(), 0.4);
    melody(b, 0, bt, 0, 4, bell(), 0.15, 12);
    const Note bar2[6] = {{4, .5, G5}, {4.5, .5, B5}, {5, 1, D6}, {6, .5, B5}, {6.5, .5, D6}, {7, 1, G6}};
    for (const Note &n : bar2)
        tone(b, n.beat * bt, n.len * bt * 0.9, n.midi, 0.4, lead());
    for (int q = 0; q < 8; ++q) {
        const double t = q * bt;
        if (q % 2 == 0) kick(b, t, 0.6);
        else snare(b, t, 0.4);
        hat(b, t + bt / 2, 0.25);
    }
    pad(b, 0, 4 * bt - 0.05, kC, 0.15);
    pad(b, 4 * bt, 4 * bt - 0.05, kG, 0.15);
    for (int i = 0; i < 16; ++i)
        tone(b, i * bt / 2, bt / 2 * 0.8, (i < 8 ? C3 : G2) + (i % 4 == 2 ? 12 : 0), 0.4, bass());
    const double end = 8 * bt;
    tone(b, end, 1.3, C6, 0.45, lead());
    chordTone(b, end, 1.4, {C5, E5, G5}, 0.25, brass());
    chordTone(b, end, 1.4, {E6, G6, C7}, 0.15, bell());
    tone(b, end, 1.5, C2, 0.7, bass());
    crash(b, end, 0.5);
    kick(b, end, 0.7);
    echo(b, 0.3, 0.15);
}

// The ending of the big tunes: a tom fill into a final stab with a cymbal.
void finale(Buf &b, double tEnd, double bt, double level)
{
    const int toms[4] = {E3, C3, A2, G2};
    for (int i = 0; i < 4; ++i)
        tom(b, tEnd - bt + i * bt / 4, toms[i], 0.6 * level);
    crash(b, tEnd, 0.6 * level);
    kick(b, tEnd, 0.9 * level);
    chordTone(b, tEnd, 1.0, {C5, E5, G5, C6}, 0.2 * level, brass());
    chordTone(b, tEnd, 1.2, {E6, G6, C7}, 0.15 * level, bell());
    tone(b, tEnd, 1.2, C2, 0.7 * level, bass());
}

// 114: the whole tune with the band.
void win114(Buf &b)
{
    const double bt = kBeat;
    band(b, 0, bt, 32, 1.0, false);
    melody(b, 0, bt, 0, 32, lead(), 0.42);
    melody(b, 0, bt, 16, 32, bell(), 0.15, 12);
    crash(b, 0, 0.4);
    crash(b, 16 * bt, 0.35);
    for (int i = 0; i < 12; ++i)
        coin(b, (16 + 1.5 * i) * bt, (i % 3 == 0 ? C7 : i % 3 == 1 ? G6 : E6), 0.12);
    finale(b, 32 * bt, bt, 1.0);
    echo(b, 0.3, 0.12);
}

// 115: the grand one: a drum-roll and brass pick-up, then the tune with harmony, brass,
// bells and coins, and the big finish.
void win115(Buf &b)
{
    const double bt = 60.0 / 160.0;
    // pick-up: snare roll growing, brass G - G - G
    for (int i = 0; i < 16; ++i)
        snare(b, i * bt / 4, 0.35 + 0.05 * i);
    const double pick[3] = {2, 2.5, 3};
    for (double p : pick)
        chordTone(b, p * bt, bt * 0.4, {G4, B4, D5}, 0.4, brass());
    tone(b, 3.5 * bt, bt * 0.4, G5, 0.55, brass());
    const double t0 = 4 * bt;
    band(b, t0, bt, 32, 1.0, true);
    melody(b, t0, bt, 0, 32, lead(), 0.38);
    melody(b, t0, bt, 0, 32, bell(), 0.12, 12);
    melody(b, t0 + 16 * bt, bt, 16, 32, brass(), 0.2, -12);
    for (const Note &n : kTune)
        if (n.beat >= 16 && n.beat < 28)
            tone(b, t0 + n.beat * bt, n.len * bt * 0.9, thirdBelow(n.midi), 0.22, lead());
    crash(b, t0, 0.5);
    crash(b, t0 + 16 * bt, 0.5);
    for (int i = 0; i < 24; ++i)
        coin(b, t0 + (8 + i) * bt + (i % 2) * bt / 2, (i % 4 == 0 ? C7 : i % 4 == 1 ? G6 : i % 4 == 2 ? E7 : A6), 0.1);
    finale(b, t0 + 32 * bt, bt, 1.1);
    echo(b, 0.375, 0.15);
}

// ---- the machine's other sounds -------------------------------------------------------

// A dry wooden knock: inharmonic partials between 1 and 3 kHz that die within a few
// hundredths of a second, the attack a small speaker can still play.
void knock(Buf &b, double t0, double hz, double vel)
{
    const Voice wood = partials({1.0, 1.47, 2.09}, {1.0, 0.55, 0.3}, {38.0, 52.0, 70.0}, 0.0006, 0.02);
    tone(b, t0, 0.06, 69 + 12 * std::log2(hz / 440.0), vel, wood);
}

// 116: a reel coming to rest: a soft low thud with a wooden knock on top.
void thud(Buf &b)
{
    kick(b, 0, 1.0);
    tom(b, 0.0, C3, 0.35);
    knock(b, 0.0, 1250, 0.7);
}

// 119..123: a scatter landing: a bright chime a notch higher on each reel.
void scatter(Buf &b, int root)
{
    tone(b, 0.000, 0.05, root, 0.6, bell());
    tone(b, 0.045, 0.05, root + 7, 0.55, bell());
    tone(b, 0.090, 0.25, root + 12, 0.5, bell());
    tone(b, 0.0, 0.15, root - 24, 0.3, pluck());
    Voice shimmer = partials({1.0}, {1.0}, {4.0}, 0.03, 0.08);
    shimmer.tremDepth = 0.6;
    shimmer.tremRate = 17;
    tone(b, 0.09, b.seconds() - 0.2, root + 24, 0.18, shimmer);
}

// 124: a short click.
void click(Buf &b)
{
    const Voice tick = partials({1.0, 2.0}, {1.0, 0.3}, {90.0, 140.0}, 0.0008, 0.01);
    tone(b, 0, 0.04, C7, 0.5, tick);
    tone(b, 0, 0.03, C6, 0.3, tick);
    hat(b, 0, 0.6);
}

// 125: a spin refused or a pick lost: a falling buzz. Each note dies away quickly, so the
// buzz is heard clearly but never louder than the smallest win.
void loseBuzz(Buf &b)
{
    Voice v = buzz();
    for (size_t k = 0; k < v.decay.size(); ++k)
        v.decay[k] += 7.0;
    tone(b, 0.0, 0.15, D3, 0.5, v);
    v.glide = -3;
    tone(b, 0.2, 0.24, C3, 0.5, v);
}

// A band-pass (state-variable filter) sweep over noise.
void whoosh(Buf &b, double t0, double len)
{
    Noise n(0xa770b0u);
    const long long start = std::llround(t0 * b.rate), cnt = std::llround(len * b.rate);
    double low = 0, band = 0;
    for (long long i = 0; i < cnt; ++i) {
        const double x = double(i) / cnt;
        const double fc = 3200.0 * std::pow(500.0 / 3200.0, x);
        const double f = 2 * std::sin(M_PI * fc / b.rate);
        const double q = 0.35;
        const double high = n.next() - low - q * band;
        band += f * high;
        low += f * band;
        const double env = std::pow(x, 1.6) * (1 - std::pow(x, 12)) + 0.05 * (1 - x);
        b.add(start + i, 2.0 * env * band);
    }
}

// 105: the feature arrow flies in, sticks with a thunk, and the flames shimmer.
void arrow(Buf &b)
{
    whoosh(b, 0, 0.62);
    Voice whistle = partials({1.0}, {1.0}, {0.0}, 0.3, 0.04);
    whistle.glide = -7;
    tone(b, 0.1, 0.5, G6, 0.06, whistle);
    const double hit = 0.62;
    tom(b, hit, G2, 0.9);
    kick(b, hit, 0.6);
    tone(b, hit, 0.08, C4, 0.3, pluck());
    const int arp[6] = {C5, E5, G5, C6, E6, G6};
    for (int i = 0; i < 6; ++i)
        tone(b, hit + 0.1 + 0.07 * i, 0.05, arp[i], 0.3, bell());
    pad(b, hit + 0.1, 0.9, up(kC, 12), 0.22);
    // crackling flames
    Noise n(0xf1a3e5u);
    for (int i = 0; i < 40; ++i) {
        const double t = hit + 0.05 + 1.2 * (n.next() * 0.5 + 0.5);
        hat(b, t, 0.12 + 0.06 * (n.next() * 0.5 + 0.5));
    }
}

// 117: the free-spin drum piece, eight bars that loop: the last bar's fill runs into the
// first bar's crash. The mix bus wraps, so tails at the end ring on at the start.
void drums(Buf &b)
{
    const double bar = b.seconds() / 8, st = bar / 16; // sixteenths
    const int roots[8] = {C2, C2, F2, G2, C2, C2, F2, G2};
    for (int k = 0; k < 8; ++k) {
        const double t = k * bar;
        const bool fill = (k == 3 || k == 7);
        if (k == 0) crash(b, t, 0.45);
        tone(b, t, bar * 0.45, roots[k], 0.45, bass());
        tone(b, t + 8 * st, bar * 0.3, roots[k] + 7, 0.35, bass());
        const int kicks[4] = {0, 6, 8, 10};
        for (int s : kicks)
            if (!fill || s < 8) kick(b, t + s * st, s == 0 ? 0.8 : 0.6);
        snare(b, t + 4 * st, 0.5);
        for (int s = 0; s < (fill ? 8 : 16); s += 2)
            hat(b, t + s * st, s % 4 ? 0.22 : 0.3, s == 14);
        for (int s = 1; s < (fill ? 8 : 16); s += 2)
            shaker(b, t + s * st, 0.15);
        tom(b, t + 3 * st, C3, 0.3);
        tom(b, t + 7 * st, E3, 0.25);
        // clapsticks on the off-beats: the pulse a small speaker carries
        for (int s = 2; s < (fill ? 8 : 16); s += 4)
            knock(b, t + s * st, s % 8 == 2 ? 1500 : 2000, 0.55);
        if (!fill) {
            snare(b, t + 12 * st, 0.5);
            tom(b, t + 11 * st, C3, 0.3);
            tom(b, t + 15 * st, G2, 0.25);
        } else if (k == 3) {
            const int f[8] = {E3, E3, C3, C3, A2, A2, G2, G2};
            for (int s = 0; s < 8; ++s)
                tom(b, t + (8 + s) * st, f[s], 0.35 + 0.03 * s);
        } else {
            for (int s = 8; s < 12; ++s)
                snare(b, t + s * st, 0.25 + 0.06 * (s - 8));
            const int f[4] = {E3, C3, A2, G2};
            for (int s = 0; s < 4; ++s)
                tom(b, t + (12 + s) * st, f[s], 0.5);
        }
    }
}

} // namespace

std::vector<double> renderClip(const ClipFormat &c)
{
    Buf b(c.rate, c.seconds, c.id == 117);
    double peak = 0.8;
    switch (c.id) {
    case 101: win101(b); break;
    case 102: win102(b); break;
    case 103: win103(b); break;
    case 104: win104(b); break;
    case 105: arrow(b); break;
    case 106: win106(b); break;
    case 107: win107(b); break;
    case 108: win108(b); break;
    case 109: win109(b); break;
    case 110: win110(b); break;
    case 111: win111(b); break;
    case 112: win112(b); break;
    case 113: win113(b); break;
    case 114: win114(b); break;
    case 115: win115(b); break;
    case 116: thud(b); peak = 0.85; break;
    case 117: drums(b); peak = 0.75; break;
    case 119: scatter(b, C5); break;
    case 120: scatter(b, D5); break;
    case 121: scatter(b, E5); break;
    case 122: scatter(b, G5); break;
    case 123: scatter(b, A5); break;
    case 124: click(b); peak = 0.5; break;
    case 125: loseBuzz(b); peak = 0.42; break;
    default: break;
    }
    normalise(b, peak);
    if (c.id != 117)
        fadeEnds(b, 0.001, std::min(0.04, c.seconds / 5));
    return b.s;
}
