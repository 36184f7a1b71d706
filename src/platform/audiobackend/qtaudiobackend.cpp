// The audio back-end module: clips played through a Qt Multimedia audio sink. Built as a shared
// module of its own (libaudiobackend.so), loaded by the audio thread (platform/audiooutput.h).
#include "platform/audiobackend.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QIODevice>
#include <QMediaDevices>
#include <cstring>
#include <memory>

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

class QtAudioBackend : public AudioBackend {
public:
    ~QtAudioBackend() override { stop(); }

    void play(const QByteArray &image, const WaveClip &clip, bool loop) override
    {
        stop();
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
            stop();
    }

    // Destroying a sink runs this thread's waiting events (Qt 6.4), so the members are cleared
    // first and the old sink goes before the device it reads from.
    void stop() override
    {
        std::unique_ptr<QAudioSink> sink = std::move(m_sink);
        std::unique_ptr<ClipDevice> device = std::move(m_device);
        if (sink)
            sink->stop();
        sink.reset();
        device.reset();
    }

private:
    std::unique_ptr<QAudioSink> m_sink;
    std::unique_ptr<ClipDevice> m_device;
};

} // namespace

extern "C" Q_DECL_EXPORT AudioBackend *makeAudioBackend_1() { return new QtAudioBackend; }
