#include "platform/audiooutput.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFileInfo>
#include <QLibrary>
#include <QSemaphore>
#include <QTimer>
#include <QtEndian>
#include <atomic>
#include <cstring>
#include <optional>
#include <utility>
#include <vector>

// ---- the chunk reader -------------------------------------------------------------------

bool parseWave(const QByteArray &image, WaveClip *clip)
{
    const char *d = image.constData();
    const qsizetype n = image.size();
    if (n < 12 || std::memcmp(d, "RIFF", 4) != 0 || std::memcmp(d + 8, "WAVE", 4) != 0)
        return false;
    bool haveFmt = false, haveData = false;
    int tag = 0, channels = 0, rate = 0, bits = 0;
    qsizetype dataAt = 0, dataLen = 0;
    qsizetype at = 12;
    while (at < n) {
        if (n - at < 8)
            return false; // a cut chunk header
        const char *id = d + at;
        const qsizetype size = qFromLittleEndian<quint32>(d + at + 4);
        const qsizetype body = at + 8;
        if (size > n - body)
            return false; // the chunk runs past the end of the image
        if (std::memcmp(id, "fmt ", 4) == 0) {
            if (size < 16)
                return false;
            tag = qFromLittleEndian<quint16>(d + body);
            channels = qFromLittleEndian<quint16>(d + body + 2);
            rate = int(qFromLittleEndian<quint32>(d + body + 4));
            bits = qFromLittleEndian<quint16>(d + body + 14);
            haveFmt = true;
        } else if (std::memcmp(id, "data", 4) == 0) {
            dataAt = body;
            dataLen = size;
            haveData = true;
        }
        at = body + size + (size & 1); // chunks are padded to even length
    }
    if (!haveFmt || !haveData || tag != 1 || channels < 1 || channels > 2
        || (bits != 8 && bits != 16) || rate < 1000 || rate > 192000)
        return false;
    const int frame = channels * bits / 8;
    dataLen -= dataLen % frame;
    if (dataLen <= 0)
        return false;
    if (clip) {
        clip->rate = rate;
        clip->bits = bits;
        clip->channels = channels;
        clip->offset = dataAt;
        clip->length = dataLen;
    }
    return true;
}

// ---- the back-end module ----------------------------------------------------------------

std::unique_ptr<AudioBackend> loadAudioBackendModuleFrom(const QStringList &folders)
{
    for (const QString &folder : folders) {
        QLibrary module(folder + QStringLiteral("/" AUDIO_BACKEND_FILE));
        if (!module.load())
            continue;
        // the module stays loaded for the rest of the program: the back-end's code lives there
        if (auto make = reinterpret_cast<MakeAudioBackend>(module.resolve(AUDIO_BACKEND_ENTRY)))
            return std::unique_ptr<AudioBackend>(make());
    }
    return nullptr;
}

std::unique_ptr<AudioBackend> loadAudioBackendModule()
{
    // the running program's folder, read off the system rather than off the application
    // object, whose cached path the user-interface thread may be filling in at the same time
    const QString beside = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath();
    if (beside.isEmpty())
        return nullptr;
    return loadAudioBackendModuleFrom({beside});
}

// ---- the audio thread -------------------------------------------------------------------

class AudioWorker : public QObject {
public:
    explicit AudioWorker(AudioOutput::BackendLoader loader) : m_loader(std::move(loader)) {}

    std::atomic<quint64> latest{0}; // the newest play request; older ones still queued are stale

    // Runs on the audio thread: cut what plays, then start the new clip; before the back-end
    // is loaded, keep it to start once it is.
    void start(const QByteArray &image, bool loop, quint64 request)
    {
        if (request != latest.load())
            return; // a newer sound is already on its way and would cut this one at once
        m_waiting = {image, loop}; // it replaces any older one, as it would cut it
        playWaiting();
    }

    // Runs on the audio thread: loads the back-end once, then starts the sound that waited.
    void load()
    {
        if (m_loaded)
            return;
        m_loaded = true;
        if (m_loader)
            m_backend = m_loader();
        playWaiting();
    }

    // Runs on the audio thread: `then` now, or, while the back-end is at work further up this
    // thread's stack (a call delivered while a sink was stopped), once the sounds waiting then
    // have been played.
    void whenIdle(std::function<void()> then)
    {
        if (m_busy)
            m_whenIdle.push_back(std::move(then));
        else
            then();
    }

    // Runs on the audio thread as the output goes: the back-end is destroyed while nothing
    // more may start, since destroying a sink runs the thread's waiting events.
    void close()
    {
        m_busy = true;
        m_waiting.reset();
        m_backend.reset();
    }

private:
    // Plays the sound that waits, and any that comes while the back-end is at work, one after
    // the other. Stopping or replacing a sink runs the audio thread's waiting events (Qt's sink
    // does as it is destroyed), so a play can be delivered here while the back-end is still at
    // work on the one before: it only leaves its sound waiting, and this loop plays it next.
    void playWaiting()
    {
        if (m_busy || !m_loaded)
            return;
        m_busy = true;
        while (m_waiting) {
            const auto [image, loop] = std::exchange(m_waiting, std::nullopt).value();
            playNow(image, loop);
        }
        m_busy = false;
        for (auto &then : std::exchange(m_whenIdle, {}))
            then();
    }

    void playNow(const QByteArray &image, bool loop)
    {
        if (!m_backend)
            return; // no back-end: silence
        WaveClip clip;
        if (parseWave(image, &clip))
            m_backend->play(image, clip, loop);
        else
            m_backend->stop(); // an image we cannot play gives silence
    }

    AudioOutput::BackendLoader m_loader;
    std::unique_ptr<AudioBackend> m_backend;
    bool m_loaded = false;
    bool m_busy = false; // the back-end is at work further up this thread's stack, or closed
    std::optional<std::pair<QByteArray, bool>> m_waiting;
    std::vector<std::function<void()>> m_whenIdle;
};

namespace {

// Calls `then` once, on the user-interface thread, right after the first paint of any widget
// (on the event loop's next turn, when the picture is on its way to the screen).
class FirstPaintWatch : public QObject {
public:
    explicit FirstPaintWatch(std::function<void()> then) : m_then(std::move(then))
    {
        QCoreApplication::instance()->installEventFilter(this);
    }
    ~FirstPaintWatch() override
    {
        if (QCoreApplication *app = QCoreApplication::instance())
            app->removeEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType()) {
            QCoreApplication::instance()->removeEventFilter(this);
            QTimer::singleShot(0, this, m_then);
        }
        return false;
    }

private:
    std::function<void()> m_then;
};

} // namespace

AudioOutput::AudioOutput(BackendLoader loader, int loadAtTheLatestMs) : m_worker(new AudioWorker(std::move(loader)))
{
    m_thread.setObjectName(QStringLiteral("audio"));
    m_worker->moveToThread(&m_thread);
    QObject::connect(&m_thread, &QThread::finished, m_worker, &QObject::deleteLater);
    m_thread.start();
    // The latest moment is counted on the audio thread, from the first turn of the
    // user-interface thread's event loop: neither a slow start before it nor that thread
    // blocking afterwards holds the sound back further.
    AudioWorker *w = m_worker;
    const auto countDown = [w, loadAtTheLatestMs] {
        QMetaObject::invokeMethod(
            w, [w, loadAtTheLatestMs] { QTimer::singleShot(loadAtTheLatestMs, w, [w] { w->load(); }); },
            Qt::QueuedConnection);
    };
    QCoreApplication *app = QCoreApplication::instance();
    if (app && app->thread() == QThread::currentThread()) {
        m_firstPaint = std::make_unique<FirstPaintWatch>([this] { load(); });
        QTimer::singleShot(0, m_firstPaint.get(), countDown);
    } else {
        countDown();
    }
}

AudioOutput::~AudioOutput()
{
    m_firstPaint.reset();
    AudioWorker *w = m_worker;
    QMetaObject::invokeMethod(w, [w] { w->close(); }, Qt::BlockingQueuedConnection);
    m_thread.quit();
    m_thread.wait();
}

void AudioOutput::play(const QByteArray &image, bool loop)
{
    AudioWorker *w = m_worker;
    const quint64 request = ++w->latest;
    QMetaObject::invokeMethod(
        w, [w, image, loop, request] { w->start(image, loop, request); }, Qt::QueuedConnection);
}

void AudioOutput::load()
{
    AudioWorker *w = m_worker;
    QMetaObject::invokeMethod(w, [w] { w->load(); }, Qt::QueuedConnection);
}

void AudioOutput::settle()
{
    QSemaphore idle;
    AudioWorker *w = m_worker;
    QMetaObject::invokeMethod(w, [w, &idle] { w->whenIdle([&idle] { idle.release(); }); }, Qt::QueuedConnection);
    idle.acquire();
}

std::unique_ptr<SoundOutput> makeAudioOutput() { return std::make_unique<AudioOutput>(); }
