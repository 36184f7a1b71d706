/*
 * Renders sound into a Buf by additive synthesis. A note is a sum of sine partials, each with its
 * own exponential decay, shaped by attack and release ramps, and it can also have glide, vibrato,
 * tremolo or detune. The drums are pitch-swept sines and filtered noise bursts. Every voice writes
 * through Buf::add: a wrapping buffer folds samples that fall outside it back in, and other
 * buffers drop them. echo, normalise and fadeEnds then act on the finished sample vector. The
 * noise seeds come from one shared counter, so each burst sounds different depending on how many
 * bursts came before it.
 */
#include "synth.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace synth {

namespace {
const double kTwoPi = 6.283185307179586;

// Raised-cosine ramp 0..1 over x in 0..1.
double ramp(double x)
{
    if (x <= 0) return 0;
    if (x >= 1) return 1;
    return 0.5 - 0.5 * std::cos(M_PI * x);
}

// This is a linear congruential generator. Each noiseBurst takes the next value, so results depend
// on the order of all earlier calls.
uint32_t seedCounter = 12345;
uint32_t nextSeed() { seedCounter = seedCounter * 1664525u + 1013904223u; return seedCounter; }

// Renders a decaying noise burst through a one-pole low-pass (lp 0..1, 1 = open) and
// high-pass (hp 0..1, 0 = off).
void noiseBurst(Buf &b, double t0, double vel, double attack, double decayRate, double length,
                double lp, double hp)
{
    Noise n(nextSeed());
    const long long start = std::llround(t0 * b.rate);
    const long long len = std::llround(length * b.rate);
    double low = 0, prevIn = 0, high = 0;
    for (long long i = 0; i < len; ++i) {
        const double t = double(i) / b.rate;
        const double x = n.next();
        // A one-pole low-pass: lp = 1 passes the noise unchanged. The high-pass acts on the
        // low-passed signal, and hp = 0 skips it.
        low += lp * (x - low);
        high = hp > 0 ? (1 - hp) * (high + low - prevIn) : low;
        prevIn = low;
        // The last factor starts falling 10 ms before `length` and reaches zero at it, so the
        // burst never stops on a step.
        const double env = ramp(t / attack) * std::exp(-decayRate * t) * (1 - ramp((t - length + 0.01) / 0.01));
        b.add(start + i, vel * env * high);
    }
}
} // namespace

double midiHz(double midi) { return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0); }

// The sample count is round(seconds × rate); for example 0.24 s at 11025 Hz gives 2646 samples.
Buf::Buf(int r, double seconds, bool w) : rate(r), wrap(w), s(size_t(std::llround(seconds * r)), 0.0) {}

void Buf::add(long long i, double v)
{
    const long long n = (long long)s.size();
    // With wrap set, any index is folded into range: for n = 100, -3 becomes 97 and 105 becomes 5.
    // Otherwise out-of-range writes are dropped.
    if (wrap)
        i = ((i % n) + n) % n;
    if (i >= 0 && i < n)
        s[size_t(i)] += v;
}

double Noise::next()
{
    // These are the xorshift 13/17/5 steps. A state of zero stays zero. Dividing by 2^31 and
    // subtracting 1 spreads a 32-bit state over -1 to just under 1.
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return double(state) / 2147483648.0 - 1.0;
}

Voice partials(std::vector<double> ratio, std::vector<double> amp, std::vector<double> decay, double attack,
               double release)
{
    Voice v;
    v.ratio = std::move(ratio);
    v.amp = std::move(amp);
    v.decay = std::move(decay);
    v.attack = attack;
    v.release = release;
    return v;
}

// Partial k sits at ratio k, with amplitude level/k and decay decayBase + decayStep × k. For
// lead(), k = 2 gives amplitude 0.35/2 = 0.175 and decay 0.6 + 0.3 = 0.9.
Voice harmonics(int count, double oddLevel, double evenLevel, double decayBase, double decayStep)
{
    Voice v;
    for (int k = 1; k <= count; ++k) {
        v.ratio.push_back(k);
        v.amp.push_back((k % 2 ? oddLevel : evenLevel) / k);
        v.decay.push_back(decayBase + decayStep * k);
    }
    return v;
}

Voice bell()
{
    return partials({1.0, 2.0, 3.0, 4.16, 5.43}, {1.0, 0.45, 0.22, 0.14, 0.06}, {3.2, 5.0, 8.0, 12.0, 16.0}, 0.002,
                    0.08);
}

Voice pluck()
{
    Voice v = harmonics(12, 0.8, 0.8, 4.0, 2.2);
    v.attack = 0.003;
    v.release = 0.05;
    return v;
}

Voice lead()
{
    Voice v = harmonics(14, 1.0, 0.35, 0.6, 0.15);
    v.attack = 0.01;
    v.release = 0.07;
    v.vibDepth = 0.12;
    return v;
}

Voice brass()
{
    Voice v = harmonics(16, 1.0, 1.0, 0.3, 0.12);
    v.attack = 0.025;
    v.release = 0.09;
    v.vibDepth = 0.08;
    v.vibDelay = 0.2;
    return v;
}

Voice bass()
{
    return partials({1, 2, 3, 4}, {1.0, 0.5, 0.22, 0.08}, {2.0, 3.5, 6.0, 9.0}, 0.006, 0.06);
}

Voice padVoice()
{
    Voice v = harmonics(7, 0.7, 0.7, 0.2, 0.1);
    v.attack = 0.12;
    v.release = 0.35;
    return v;
}

Voice buzz()
{
    Voice v = harmonics(24, 1.0, 1.0, 1.0, 0.05);
    v.attack = 0.008;
    v.release = 0.05;
    v.tremDepth = 0.35;
    v.tremRate = 28;
    return v;
}

void tone(Buf &b, double t0, double dur, double midi, double vel, const Voice &v)
{
    // The detune is in cents: -7 multiplies the frequency by 2^(-7/1200).
    const double f0 = midiHz(midi) * std::pow(2.0, v.detuneCents / 1200.0);
    const double nyq = 0.45 * b.rate;
    const double total = dur + v.release;
    const long long start = std::llround(t0 * b.rate);
    const long long len = std::llround(total * b.rate);
    const size_t np = v.ratio.size();
    std::vector<double> gain(np, 0.0);
    for (size_t k = 0; k < np; ++k) {
        // The gain is measured at the top of any upward glide. Here nyq is 0.45 × rate, and
        // partials fade out between 0.7 and 1.0 of it. At 11025 Hz that is from about 3473 Hz to
        // 4961 Hz.
        const double f = f0 * v.ratio[k] * std::pow(2.0, std::max(0.0, v.glide) / 12.0);
        // partials near the top of the band fade out instead of folding back
        gain[k] = v.amp[k] * (1.0 - ramp((f - 0.7 * nyq) / (0.3 * nyq)));
    }
    double phase = 0;
    for (long long i = 0; i < len; ++i) {
        const double t = double(i) / b.rate;
        // The glide moves linearly in semitones across dur and then holds. The 1 ms floor prevents
        // a division by zero when dur is zero.
        double semis = v.glide * std::min(1.0, t / std::max(dur, 1e-3));
        if (v.vibDepth > 0)
            semis += v.vibDepth * ramp((t - v.vibDelay) / 0.15) * std::sin(kTwoPi * v.vibRate * t);
        // The phase is accumulated rather than computed from t, so pitch changes stay continuous.
        // Partial k reads ratio × phase.
        phase += kTwoPi * f0 * std::pow(2.0, semis / 12.0) / b.rate;
        double x = 0;
        for (size_t k = 0; k < np; ++k)
            if (gain[k] > 0)
                x += gain[k] * std::exp(-v.decay[k] * t) * std::sin(v.ratio[k] * phase);
        double env = ramp(t / v.attack);
        if (t > dur)
            env *= 1.0 - ramp((t - dur) / v.release);
        if (v.tremDepth > 0)
            env *= 1.0 - v.tremDepth * (0.5 + 0.5 * std::sin(kTwoPi * v.tremRate * t));
        b.add(start + i, vel * env * x);
    }
}

void pad(Buf &b, double t0, double dur, const std::vector<double> &midis, double vel)
{
    Voice v = padVoice();
    for (double m : midis)
        for (double cents : {-7.0, 0.0, 6.0}) {
            v.detuneCents = cents;
            tone(b, t0, dur, m, vel / 3.0, v);
        }
}

void kick(Buf &b, double t0, double vel)
{
    const long long start = std::llround(t0 * b.rate);
    const long long len = std::llround(0.35 * b.rate);
    double phase = 0;
    for (long long i = 0; i < len; ++i) {
        const double t = double(i) / b.rate;
        // The pitch falls from 143 Hz toward 48 Hz. The envelope fades to zero between 0.30 s and
        // 0.35 s, where the loop ends.
        phase += kTwoPi * (48.0 + 95.0 * std::exp(-t * 28.0)) / b.rate;
        const double env = ramp(t / 0.002) * std::exp(-t * 9.0) * (1 - ramp((t - 0.3) / 0.05));
        b.add(start + i, vel * env * std::sin(phase));
    }
    noiseBurst(b, t0, vel * 0.25, 0.001, 120.0, 0.02, 0.3, 0.0);
}

void snare(Buf &b, double t0, double vel)
{
    noiseBurst(b, t0, vel * 0.7, 0.001, 16.0, 0.22, 0.6, 0.15);
    const Voice body = partials({1.0, 1.6}, {1.0, 0.4}, {22.0, 30.0}, 0.001, 0.02);
    tone(b, t0, 0.12, 54.5, vel * 0.5, body); // about 185 Hz
}

void hat(Buf &b, double t0, double vel, bool open)
{
    noiseBurst(b, t0, vel * 0.35, 0.0008, open ? 9.0 : 55.0, open ? 0.3 : 0.07, 1.0, 0.75);
}

void crash(Buf &b, double t0, double vel)
{
    noiseBurst(b, t0, vel * 0.4, 0.002, 2.2, 2.0, 0.9, 0.55);
}

void tom(Buf &b, double t0, double midi, double vel)
{
    const long long start = std::llround(t0 * b.rate);
    const long long len = std::llround(0.45 * b.rate);
    const double f = midiHz(midi);
    double phase = 0;
    for (long long i = 0; i < len; ++i) {
        const double t = double(i) / b.rate;
        // The tom starts half again above its pitch and settles within a few tens of milliseconds.
        phase += kTwoPi * f * (1.0 + 0.5 * std::exp(-t * 25.0)) / b.rate;
        const double env = ramp(t / 0.002) * std::exp(-t * 7.5) * (1 - ramp((t - 0.4) / 0.05));
        b.add(start + i, vel * env * (std::sin(phase) + 0.2 * std::sin(2 * phase)));
    }
    noiseBurst(b, t0, vel * 0.15, 0.001, 60.0, 0.04, 0.5, 0.0);
}

void shaker(Buf &b, double t0, double vel)
{
    noiseBurst(b, t0, vel * 0.25, 0.012, 40.0, 0.08, 0.8, 0.6);
}

void coin(Buf &b, double t0, double midi, double vel)
{
    const Voice v = partials({1.0, 3.0}, {1.0, 0.15}, {6.0, 9.0}, 0.002, 0.04);
    tone(b, t0, 0.05, midi, vel, v);
    tone(b, t0 + 0.05, 0.18, midi + 5, vel, v);
}

void echo(Buf &b, double delay, double feedback)
{
    const long long d = std::llround(delay * b.rate);
    const long long n = (long long)b.s.size();
    // The echo runs forward in place, so samples that already hold an echo feed later ones.
    // Feedback 0.2 therefore gives repeats at 0.2, 0.04 and so on. Echoes past the end are lost.
    for (long long i = d; i < n; ++i)
        b.s[size_t(i)] += feedback * b.s[size_t(i - d)];
}

void normalise(Buf &b, double peak)
{
    double m = 0;
    for (double x : b.s)
        m = std::max(m, std::fabs(x));
    // A silent buffer is left as it is. Otherwise the largest magnitude is scaled to exactly peak.
    if (m <= 0)
        return;
    for (double &x : b.s)
        x *= peak / m;
}

void fadeEnds(Buf &b, double in, double out)
{
    const long long n = (long long)b.s.size();
    const long long ni = std::llround(in * b.rate), no = std::llround(out * b.rate);
    // Fade-in lengths that round to zero samples skip their loop. The fade-out ramps from the last
    // sample back, mirroring the fade-in; 0.001 s at 11025 Hz is 11 samples.
    for (long long i = 0; i < ni && i < n; ++i)
        b.s[size_t(i)] *= ramp(double(i) / ni);
    for (long long i = 0; i < no && i < n; ++i)
        b.s[size_t(n - 1 - i)] *= ramp(double(i) / no);
}

} // namespace synth
