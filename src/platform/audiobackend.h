#pragma once
// The audio back-end: what plays a clip's samples on the sound device. It is a shared module of
// its own (libaudiobackend.so, built from platform/audiobackend/ and linked to Qt Multimedia),
// which the program does not link: Qt Multimedia brings Qt Network, PulseAudio and a dozen
// codecs, tens of shared objects that would be loaded before the window could show. The audio
// thread loads it once the window has been painted (platform/audiooutput.h).
#include <QByteArray>

// What a RIFF WAVE image holds: the PCM format and where its samples lie.
struct WaveClip {
    int rate = 0;
    int bits = 0;        // 8 (unsigned) or 16 (signed)
    int channels = 0;
    qsizetype offset = 0; // first sample byte in the image
    qsizetype length = 0; // sample bytes, whole frames only
};

// Made, used and destroyed on the audio thread alone.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    // Cuts what plays, then plays the clip: the samples of `image` as `clip` describes them,
    // once or looped without end. Silence when there is no sound device.
    virtual void play(const QByteArray &image, const WaveClip &clip, bool loop) = 0;
    // Cuts what plays.
    virtual void stop() = 0;
};

// The module's one entry point, by this name: makes its back-end. The name carries the
// version of this interface, so a module built against another one is not used.
using MakeAudioBackend = AudioBackend *(*)();
#define AUDIO_BACKEND_ENTRY "makeAudioBackend_1"
