#pragma once
// Real sound output: plays WAVE images on an audio thread of its own, so that blocking
// pauses of the user-interface thread never starve it. Silence when no device exists.
//
// The audio back-end (Qt Multimedia, platform/audiobackend.h) is a shared module that the
// audio thread loads once a window of the program has had its first paint, so that the
// window shows without waiting for it; if no window paints, kLoadAtTheLatestMs after the
// event loop first runs. A sound played before the back-end is loaded is kept (the newest
// only: a newer sound cuts the older anyway) and starts once it is loaded: the start-up sound
// is heard. A module that cannot be loaded gives silence.
#include "platform/audiobackend.h"
#include "platform/services.h"

#include <QStringList>
#include <QThread>
#include <functional>
#include <memory>

// Reads the chunks of a WAVE image: "fmt " and "data", skipping any other chunk ("LIST",
// "DISP", ...). False for anything that is not plain PCM we can play: a damaged or cut
// chunk list, a missing chunk, a format other than 8/16-bit PCM, no samples.
bool parseWave(const QByteArray &image, WaveClip *clip);

// Loads the back-end module from beside the running program (where the build puts it, where
// an installed game keeps it, and where the three files copied together keep it), never from
// anywhere else; nullptr when it does not load or is not the one this program was built with.
std::unique_ptr<AudioBackend> loadAudioBackendModule();
// The same from the first of these folders that holds it (a test names the build's).
std::unique_ptr<AudioBackend> loadAudioBackendModuleFrom(const QStringList &folders);

class AudioWorker;

// The sink lives on its own thread; play() posts the image there and returns at once.
class AudioOutput : public SoundOutput {
public:
    // Makes the back-end on the audio thread; nullptr: silence.
    using BackendLoader = std::function<std::unique_ptr<AudioBackend>()>;
    static constexpr int kLoadAtTheLatestMs = 1000;

    explicit AudioOutput(BackendLoader loader = loadAudioBackendModule, int loadAtTheLatestMs = kLoadAtTheLatestMs);
    ~AudioOutput() override;
    void play(const QByteArray &image, bool loop) override;
    // Loads the back-end now, if it is not loaded yet (on the audio thread; returns at once).
    void load();
    // Waits until the audio thread has handled every play and load handed over so far, and has
    // played every sound waiting then (for tests).
    void settle();

private:
    QThread m_thread;
    AudioWorker *m_worker; // lives on m_thread, deleted there when it finishes
    std::unique_ptr<QObject> m_firstPaint; // watches for the first paint on the user-interface thread
};

std::unique_ptr<SoundOutput> makeAudioOutput();
