#pragma once
// A tiny deterministic synthesiser for the game's clips: additive voices with envelopes,
// a few drums, filtered noise, an echo. Everything is plain double arithmetic in a fixed
// order, so the same build gives the same bytes.
#include <cstdint>
#include <vector>

namespace synth {

double midiHz(double midi);

// A mono mix bus. With `wrap` set, anything written past the end lands at the start
// (used for the looped drum piece, whose end must flow into its start).
struct Buf {
    Buf(int rate, double seconds, bool wrap = false);
    int rate;
    bool wrap;
    std::vector<double> s;
    double seconds() const { return double(s.size()) / rate; }
    void add(long long i, double v);
};

// Deterministic white noise (xorshift); each source gets its own seed.
struct Noise {
    explicit Noise(uint32_t seed) : state(seed ? seed : 0x9e3779b9u) {}
    double next(); // -1..1
    uint32_t state;
};

// One additive voice: partials at ratio x f, each with its own amplitude and decay.
struct Voice {
    std::vector<double> ratio, amp, decay; // decay: per-second exponential rate
    double attack = 0.004;   // seconds, raised-cosine rise
    double release = 0.06;   // seconds after the note's duration
    double vibDepth = 0.0;   // semitones
    double vibRate = 5.5;    // Hz
    double vibDelay = 0.12;  // seconds before vibrato sets in
    double glide = 0.0;      // semitones reached over the note's duration (negative: falls)
    double tremDepth = 0.0;  // amplitude tremolo 0..1
    double tremRate = 0.0;
    double detuneCents = 0.0;
};

// A voice of the listed partials (ratio, amplitude and decay rate each).
Voice partials(std::vector<double> ratio, std::vector<double> amp, std::vector<double> decay, double attack,
               double release);
// A voice of the harmonics 1..count: amplitude oddLevel / k on the odd ones, evenLevel / k on
// the even ones, decay rate decayBase + decayStep x k.
Voice harmonics(int count, double oddLevel, double evenLevel, double decayBase, double decayStep);

Voice bell();
Voice pluck();
Voice lead();
Voice brass();
Voice bass();
Voice padVoice();
Voice buzz();

// Renders a note from t0 for dur seconds (plus the voice's release) at midi pitch.
void tone(Buf &b, double t0, double dur, double midi, double vel, const Voice &v);
// A pad chord: three slightly detuned voices per note.
void pad(Buf &b, double t0, double dur, const std::vector<double> &midis, double vel);

// Drums.
void kick(Buf &b, double t0, double vel);
void snare(Buf &b, double t0, double vel);
void hat(Buf &b, double t0, double vel, bool open = false);
void crash(Buf &b, double t0, double vel);
void tom(Buf &b, double t0, double midi, double vel);
void shaker(Buf &b, double t0, double vel);
// A bright two-step coin blip.
void coin(Buf &b, double t0, double midi, double vel);

// Feedback echo in place.
void echo(Buf &b, double delay, double feedback);
// Scales so that the loudest sample reaches `peak`.
void normalise(Buf &b, double peak);
// Short raised-cosine fades at both ends (never on a looped clip).
void fadeEnds(Buf &b, double in, double out);

} // namespace synth
