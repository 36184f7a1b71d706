// Real playback: the real sound output plays into a PulseAudio null sink started here, a
// recorder listens on its monitor, and the recording is checked against the clip. This is
// the one test that runs on a real clock (a few seconds in all); every process it starts
// is killed at the end.
#include "app/soundbank.h"
#include "packs/resources.h"
#include "platform/audiooutput.h"
#include "platform/realservices.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>
#include <cmath>

namespace {

const int kRate = 22050;     // the recording's rate
const int kWindow = kRate / 20; // 50 ms windows

// Loudness (RMS, 0..1) of each 50 ms window of 16-bit mono samples.
QList<double> windowsOf(const QByteArray &raw)
{
    QList<double> out;
    const qsizetype n = raw.size() / 2;
    for (qsizetype w = 0; w + kWindow <= n; w += kWindow) {
        double sum = 0;
        for (qsizetype k = w; k < w + kWindow; ++k) {
            const double v = qint16(qFromLittleEndian<quint16>(raw.constData() + 2 * k)) / 32768.0;
            sum += v * v;
        }
        out.append(std::sqrt(sum / kWindow));
    }
    return out;
}

// Loudness of each 50 ms window of a mono WAVE image.
QList<double> windowsOfClip(const QByteArray &img, double *seconds)
{
    WaveClip c;
    if (!parseWave(img, &c))
        return {};
    const int bytes = c.bits / 8;
    const qsizetype frames = c.length / bytes;
    const qsizetype win = c.rate / 20;
    QList<double> out;
    for (qsizetype w = 0; w + win <= frames; w += win) {
        double sum = 0;
        for (qsizetype k = w; k < w + win; ++k) {
            const char *p = img.constData() + c.offset + k * bytes;
            const double v = bytes == 1 ? (quint8(*p) - 128) / 128.0
                                        : qint16(qFromLittleEndian<quint16>(p)) / 32768.0;
            sum += v * v;
        }
        out.append(std::sqrt(sum / win));
    }
    *seconds = double(frames) / c.rate;
    return out;
}

const double kSilent = 0.003;

int firstSound(const QList<double> &w)
{
    for (int i = 0; i < w.size(); ++i)
        if (w[i] > kSilent)
            return i;
    return -1;
}

QString describe(const QList<double> &w)
{
    QStringList s;
    for (double v : w)
        s << QString::number(v, 'f', 3);
    return s.join(QLatin1Char(' '));
}

QByteArray clip(int id) { return readWaveResource(QStringLiteral("RESOURCE_ID_%1").arg(id)); }

} // namespace

class tst_audio_pulse : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    QProcess m_server;
    QProcess m_recorder;
    QString m_socket;
    QString m_parecord;
    QString m_pactl;
    QProcessEnvironment m_env;

    // Runs pactl against our server; false when it fails or takes too long.
    bool pactl(const QStringList &args, QByteArray *out = nullptr)
    {
        QProcess q;
        q.setProcessEnvironment(m_env);
        q.start(m_pactl, args);
        if (!q.waitForFinished(2000)) {
            q.kill();
            q.waitForFinished(1000);
            return false;
        }
        if (out)
            *out = q.readAllStandardOutput();
        return q.exitStatus() == QProcess::NormalExit && q.exitCode() == 0;
    }

    // Starts the recorder on the null sink's monitor and waits until its stream is up.
    bool startRecorder()
    {
        m_recorder.setProcessEnvironment(m_env);
        // straight into a file: a pipe would fill up while this thread sleeps
        QFile::remove(recordingPath());
        m_recorder.setStandardOutputFile(recordingPath());
        m_recorder.start(m_parecord, {"--raw", "--latency-msec=20", "-d", "nullsink.monitor",
                                      "--format=s16le", "--channels=1", QStringLiteral("--rate=%1").arg(kRate)});
        if (!m_recorder.waitForStarted(2000))
            return false;
        QElapsedTimer t;
        t.start();
        QByteArray outputs;
        while (outputs.trimmed().isEmpty()) {
            if (t.elapsed() > 2000 || !pactl({"list", "short", "source-outputs"}, &outputs))
                return false;
            QThread::msleep(10);
        }
        // An idle null sink renders up to two seconds of silence ahead of time, and a new
        // stream queues behind it. Suspending and resuming it starts it afresh, now on the
        // recorder's short latency.
        return pactl({"suspend-sink", "nullsink", "1"}) && pactl({"suspend-sink", "nullsink", "0"});
    }

    QByteArray stopRecorder()
    {
        m_recorder.terminate();
        if (!m_recorder.waitForFinished(1000)) {
            m_recorder.kill();
            m_recorder.waitForFinished(1000);
        }
        QFile f(recordingPath());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    QString recordingPath() const { return m_dir.path() + QStringLiteral("/recording.raw"); }

private slots:
    void initTestCase()
    {
        initGameResources();
        const QString pulse = QStandardPaths::findExecutable(QStringLiteral("pulseaudio"));
        m_parecord = QStandardPaths::findExecutable(QStringLiteral("parecord"));
        m_pactl = QStandardPaths::findExecutable(QStringLiteral("pactl"));
        if (pulse.isEmpty() || m_parecord.isEmpty() || m_pactl.isEmpty())
            QSKIP("pulseaudio, parecord or pactl is not installed (Debian: pulseaudio, pulseaudio-utils)");
        QVERIFY(m_dir.isValid());
        m_socket = m_dir.path() + QStringLiteral("/native");
        // a private server: its own runtime dir and home (we may run as root), no session
        // bus, no default script; just the socket and a null sink to record from
        m_env = QProcessEnvironment::systemEnvironment();
        m_env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_dir.path());
        m_env.insert(QStringLiteral("HOME"), m_dir.path());
        m_env.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
        m_server.setProcessEnvironment(m_env);
        m_server.setProcessChannelMode(QProcess::MergedChannels);
        m_server.start(pulse, {"-n", "--daemonize=no", "--exit-idle-time=-1", "--use-pid-file=no",
                               "--disable-shm=yes", "--log-target=stderr",
                               "--load=module-native-protocol-unix auth-anonymous=1 socket=" + m_socket,
                               "--load=module-null-sink sink_name=nullsink"});
        if (!m_server.waitForStarted(3000))
            QSKIP("PulseAudio could not be started");
        QElapsedTimer t;
        t.start();
        while (!QFileInfo::exists(m_socket) && m_server.state() == QProcess::Running && t.elapsed() < 3000)
            QThread::msleep(10);
        if (!QFileInfo::exists(m_socket)) {
            m_server.kill();
            m_server.waitForFinished(1000);
            const QByteArray log = m_server.readAll().right(300);
            QSKIP(qPrintable(QStringLiteral("PulseAudio did not start: ") + QString::fromLocal8Bit(log)));
        }
        const QByteArray server = "unix:" + QFile::encodeName(m_socket);
        m_env.insert(QStringLiteral("PULSE_SERVER"), QString::fromLocal8Bit(server));
        // before anything in this process looks for a sound device
        qputenv("PULSE_SERVER", server);
    }

    void cleanupTestCase()
    {
        for (QProcess *p : {&m_recorder, &m_server})
            if (p->state() != QProcess::NotRunning) {
                p->kill();
                p->waitForFinished(1000);
            }
    }

    // The clip plays to its end at its pace while the user-interface thread sleeps.
    void playsOnWhileTheUserInterfaceThreadBlocks()
    {
        const QByteArray img = clip(107);
        double seconds = 0;
        const QList<double> want = windowsOfClip(img, &seconds);
        QVERIFY(!want.isEmpty());
        QVERIFY2(startRecorder(), "the recorder did not connect");
        AudioOutput out;
        QElapsedTimer t;
        t.start();
        out.play(img, false);
        QVERIFY2(t.elapsed() < 50, "play must return at once");
        RealPacing().pause(1000);
        QTest::qWait(int(seconds * 1000) - 1000 + 600);
        const QList<double> got = windowsOf(stopRecorder());
        const int at = firstSound(got);
        QVERIFY2(at >= 0, "the recording is silent");
        QVERIFY2(at < 10, qPrintable(QStringLiteral("the clip started %1 ms late").arg(at * 50)));
        for (int w = 0; w < want.size(); ++w) {
            if (want[w] < 0.03)
                continue;
            // allow a window of slack either way for the alignment
            double best = 0;
            for (int d = -1; d <= 1; ++d)
                if (at + w + d >= 0 && at + w + d < got.size())
                    best = std::max(best, got[at + w + d]);
            QVERIFY2(best > 0.3 * want[w],
                     qPrintable(QStringLiteral("gap at %1 ms; recorded: %2").arg(w * 50).arg(describe(got))));
        }
        // and it ends when the clip ends: not stretched by a starved sink
        int last = at;
        for (int i = at; i < got.size(); ++i)
            if (got[i] > kSilent)
                last = i;
        const double heard = (last - at + 1) * 0.05;
        QVERIFY2(std::fabs(heard - seconds) < 0.25,
                 qPrintable(QStringLiteral("heard %1 s of a %2 s clip").arg(heard).arg(seconds)));
    }

    // A looped clip goes on past its end until the next sound cuts it; the next one plays
    // once, and then all is quiet.
    void newSoundCutsTheLoopedOne()
    {
        QVERIFY2(startRecorder(), "the recorder did not connect");
        AudioOutput out;
        out.play(clip(125), true); // 0.51 s, looped
        RealPacing().pause(1500);
        out.play(clip(124), false); // a 0.06 s click cuts the loop
        QTest::qWait(900);
        const QList<double> got = windowsOf(stopRecorder());
        const int at = firstSound(got);
        QVERIFY2(at >= 0, "the recording is silent");
        const QString rec = describe(got);
        // the loop sounds on well past the clip's 0.51 s, without a gap at the seam
        for (int w = at; w < at + 26 && w < got.size(); ++w)
            QVERIFY2(got[w] > kSilent, qPrintable(QStringLiteral("gap at %1 ms: %2").arg((w - at) * 50).arg(rec)));
        QVERIFY2(got.size() >= at + 26, qPrintable(rec));
        // cut: quiet again within half a second of the click
        const int cut = at + 30 + 10;
        QVERIFY2(got.size() > cut + 2, qPrintable(rec));
        for (int w = cut; w < got.size(); ++w)
            QVERIFY2(got[w] <= kSilent, qPrintable(QStringLiteral("still sounding at %1 ms: %2").arg((w - at) * 50).arg(rec)));
    }
};

QTEST_MAIN(tst_audio_pulse)
#include "tst_audio_pulse.moc"
