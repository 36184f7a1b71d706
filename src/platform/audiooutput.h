#pragma once
// Real sound output: plays WAVE images on an audio thread of its own, so that blocking
// pauses of the user-interface thread never starve it. Silence when no device exists.
#include "platform/services.h"
#include <QThread>
#include <memory>

// What a RIFF WAVE image holds: the PCM format and where its samples lie.
struct WaveClip {
    int rate = 0;
    int bits = 0;        // 8 (unsigned) or 16 (signed)
    int channels = 0;
    qsizetype offset = 0; // first sample byte in the image
    qsizetype length = 0; // sample bytes, whole frames only
};

// Reads the chunks of a WAVE image: "fmt " and "data", skipping any other chunk ("LIST",
// "DISP", ...). False for anything that is not plain PCM we can play: a damaged or cut
// chunk list, a missing chunk, a format other than 8/16-bit PCM, no samples.
bool parseWave(const QByteArray &image, WaveClip *clip);

class AudioWorker;

// The sink lives on its own thread; play() posts the image there and returns at once.
class AudioOutput : public SoundOutput {
public:
    AudioOutput();
    ~AudioOutput() override;
    void play(const QByteArray &image, bool loop) override;
    // Waits until the audio thread has handled every play handed over so far (for tests).
    void settle();

private:
    QThread m_thread;
    AudioWorker *m_worker; // lives on m_thread, deleted there when it finishes
};

std::unique_ptr<SoundOutput> makeAudioOutput();
