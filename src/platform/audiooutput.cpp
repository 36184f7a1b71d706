#include "platform/audiooutput.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QIODevice>
#include <QMediaDevices>
#include <QtEndian>
#include <atomic>
#include <cstring>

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

// ---- the audio thread -------------------------------------------------------------------

namespace {

// Hands the sink a clip's samples; looped, it wraps around to the start without end.
class ClipDevice : public QIODevice {
public:
    ClipDevice(const QByteArray &image, const WaveClip &clip, bool loop)
        : m_image(image), m_begin(clip.offset), m_length(clip.length), m_loop(loop) {}
    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override
    {
        return (m_loop ? qint64(1) << 30 : m_length - m_pos) + QIODevice::bytesAvailable();
    }
    bool atEnd() const override { return !m_loop && m_pos >= m_length; }

protected:
    qint64 readData(char *data, qint64 maxlen) override
    {
        qint64 done = 0;
        while (done < maxlen) {
            if (m_pos >= m_length) {
                if (!m_loop)
                    break;
                m_pos = 0;
            }
            const qint64 n = qMin(maxlen - done, m_length - m_pos);
            std::memcpy(data + done, m_image.constData() + m_begin + m_pos, size_t(n));
            m_pos += n;
            done += n;
        }
        return done;
    }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    QByteArray m_image; // shares the holder's bytes
    qsizetype m_begin;
    qint64 m_length;
    qint64 m_pos = 0;
    bool m_loop;
};

} // namespace

class AudioWorker : public QObject {
public:
    std::atomic<quint64> latest{0}; // the newest play request; older ones still queued are stale

    ~AudioWorker() override { stopCurrent(); }

    // Runs on the audio thread: cut what plays, then start the new clip.
    void start(const QByteArray &image, bool loop, quint64 request)
    {
        if (request != latest.load())
            return; // a newer sound is already on its way and would cut this one at once
        stopCurrent();
        WaveClip clip;
        if (!parseWave(image, &clip))
            return; // an image we cannot play gives silence
        const QAudioDevice device = QMediaDevices::defaultAudioOutput();
        if (device.isNull())
            return; // no sound device: silence
        QAudioFormat format;
        format.setSampleRate(clip.rate);
        format.setChannelCount(clip.channels);
        format.setSampleFormat(clip.bits == 8 ? QAudioFormat::UInt8 : QAudioFormat::Int16);
        m_device = std::make_unique<ClipDevice>(image, clip, loop);
        m_device->open(QIODevice::ReadOnly);
        m_sink = std::make_unique<QAudioSink>(device, format);
        // a short buffer keeps the reel thud on the reel's stop
        m_sink->setBufferSize(format.bytesForDuration(80000));
        m_sink->start(m_device.get());
        if (m_sink->error() != QAudio::NoError)
            stopCurrent();
    }

private:
    void stopCurrent()
    {
        if (m_sink) {
            m_sink->stop();
            m_sink.reset();
        }
        m_device.reset();
    }

    std::unique_ptr<QAudioSink> m_sink;
    std::unique_ptr<ClipDevice> m_device;
};

AudioOutput::AudioOutput() : m_worker(new AudioWorker)
{
    m_thread.setObjectName(QStringLiteral("audio"));
    m_worker->moveToThread(&m_thread);
    QObject::connect(&m_thread, &QThread::finished, m_worker, &QObject::deleteLater);
    m_thread.start();
}

AudioOutput::~AudioOutput()
{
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

void AudioOutput::settle()
{
    QMetaObject::invokeMethod(m_worker, [] {}, Qt::BlockingQueuedConnection);
}

std::unique_ptr<SoundOutput> makeAudioOutput() { return std::make_unique<AudioOutput>(); }
