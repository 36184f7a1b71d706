// Real playback: the real sound output plays into a PulseAudio null sink started here, a
// recorder listens on its monitor, and the recording is checked against the clip. This test
// runs on a real clock (a few seconds in all): sound is real-time by nature. Every figure is
// read off the recording's own timeline (50 ms windows), never off a stopwatch of this
// thread, and its limits sit far from scheduler noise while still catching a stalled, cut
// or endless sound. Every process it starts is killed at the end.
#include "app/soundbank.h"
#include "packs/resources.h"
#include "builtmodule.h"
#include "platform/audiooutput.h"
#include "platform/realservices.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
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
// The tests sleep the user-interface thread for 3 s while a sound plays: a sound that thread
// feeds falls silent for all of it. With twice as many busy threads as cores the sound here
// dropped out for up to 300 ms. A silence of 750 ms (15 windows) inside a sound is a fault.
const int kSleep = 3000;
const int kGap = 15;

int firstSound(const QList<double> &w)
{
    for (int i = 0; i < w.size(); ++i)
        if (w[i] > kSilent)
            return i;
    return -1;
}

int lastSound(const QList<double> &w)
{
    for (int i = int(w.size()) - 1; i >= 0; --i)
        if (w[i] > kSilent)
            return i;
    return -1;
}

// The longest run of silent windows in [from, to].
int longestSilence(const QList<double> &w, int from, int to)
{
    int longest = 0, run = 0;
    for (int i = qMax(from, 0); i <= to && i < w.size(); ++i) {
        run = w[i] <= kSilent ? run + 1 : 0;
        longest = qMax(longest, run);
    }
    return longest;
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
        if (!q.waitForFinished(10000)) {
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
        if (!m_recorder.waitForStarted(10000))
            return false;
        QElapsedTimer t;
        t.start();
        QByteArray outputs;
        while (outputs.trimmed().isEmpty()) {
            if (t.elapsed() > 10000 || !pactl({"list", "short", "source-outputs"}, &outputs))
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

    // Where the recording stands now, in 50 ms windows: a mark on its timeline.
    double recordingNow() const { return QFileInfo(recordingPath()).size() / 2 / double(kWindow); }

    // The recording so far, in 50 ms windows.
    QList<double> recorded() const
    {
        QFile f(recordingPath());
        return f.open(QIODevice::ReadOnly) ? windowsOf(f.readAll()) : QList<double>();
    }

    // Lets the event loop run until the recording so far satisfies `done`, or until `ms` of
    // waiting have passed (a deadline for a fault, never reached when all is well).
    template <typename Done>
    bool waitForRecording(Done done, int ms)
    {
        QDeadlineTimer deadline(ms);
        while (!deadline.hasExpired()) {
            if (done(recorded()))
                return true;
            QTest::qWait(50);
        }
        return done(recorded());
    }

    // Sleeps the user-interface thread 3 s while the clip plays, then lets events run until
    // the clip has been heard and a second of quiet has followed it, longer than any dropout
    // allowed inside a sound (the deadline is for a clip that never comes or never ends).
    // Stops the recorder and gives what it recorded; *ended says whether the clip ended.
    QList<double> sleepThenRecordTheClip(double seconds, bool *ended)
    {
        RealPacing().pause(kSleep);
        const int quietAfter = 20;
        *ended = waitForRecording([&](const QList<double> &got) {
            return firstSound(got) >= 0 && got.size() - 1 - lastSound(got) >= quietAfter;
        }, int(seconds * 1000) + 10000);
        return windowsOf(stopRecorder());
    }

    // What is wrong with a clip of `seconds` heard from window `at` of the recording: a gap
    // inside it, or a length not its own (cut short, or stretched by the 3 s a stalled sink
    // would add; dropouts on a busy machine added up to 0.5 s). Empty when nothing is.
    static QString wrongWithTheClip(const QList<double> &got, int at, double seconds)
    {
        const int last = lastSound(got);
        const int gap = longestSilence(got, at, last);
        if (gap >= kGap)
            return QStringLiteral("a %1 ms gap; recorded: %2").arg(gap * 50).arg(describe(got));
        const double heard = (last - at + 1) * 0.05;
        if (heard <= seconds - 0.25 || heard >= seconds + 1.0)
            return QStringLiteral("heard %1 s of a %2 s clip; recorded: %3").arg(heard).arg(seconds).arg(describe(got));
        return {};
    }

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
        if (!m_server.waitForStarted(10000))
            QSKIP("PulseAudio could not be started");
        QElapsedTimer t;
        t.start();
        while (!QFileInfo::exists(m_socket) && m_server.state() == QProcess::Running && t.elapsed() < 10000)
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

    // The clip starts when played and plays to its end at its pace while the user-interface
    // thread sleeps: no silent stretch inside it and no stretching of its length, as a sink
    // starved by the sleeping thread would show (a gap, and a clip longer by the 3 s it
    // slept).
    void playsOnWhileTheUserInterfaceThreadBlocks()
    {
        const QByteArray img = clip(107);
        double seconds = 0;
        const QList<double> want = windowsOfClip(img, &seconds);
        QVERIFY(!want.isEmpty());
        QCOMPARE(longestSilence(want, 0, int(want.size()) - 1), 0); // the clip itself has no pause
        QVERIFY2(startRecorder(), "the recorder did not connect");
        AudioOutput out(loadBuiltAudioBackend);
        out.load(); // no window paints here: the back-end is loaded at once
        out.settle();
        const double played = recordingNow();
        out.play(img, false);
        const double returned = recordingNow();
        bool ended = false;
        const QList<double> got = sleepThenRecordTheClip(seconds, &ended);
        const int at = firstSound(got);
        QVERIFY2(at >= 0, "the recording is silent");
        QVERIFY2(ended, qPrintable(QStringLiteral("the clip did not play out and end; recorded: %1").arg(describe(got))));
        // play hands the clip over and returns (a play that waited for the clip would take its
        // 1.95 s), and the clip starts at once, not when the thread wakes 3 s later
        QVERIFY2(returned - played < 10, qPrintable(QStringLiteral("play took %1 ms").arg((returned - played) * 50)));
        QVERIFY2(at - played < 20, qPrintable(QStringLiteral("the clip started %1 ms after play; recorded: %2")
                                                  .arg((at - played) * 50).arg(describe(got))));
        // no gap, and it ends when the clip ends
        const QString wrong = wrongWithTheClip(got, at, seconds);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
        const int last = lastSound(got);
        // and what is heard is the clip at its loudness: samples read in the wrong format
        // sound several times louder or near silent
        double sumWant = 0, sumGot = 0;
        for (double v : want)
            sumWant += v;
        for (int w = at; w <= last; ++w)
            sumGot += got[w];
        const double ratio = (sumGot / (last - at + 1)) / (sumWant / want.size());
        QVERIFY2(ratio > 0.5 && ratio < 2,
                 qPrintable(QStringLiteral("heard at %1 times the clip's loudness; recorded: %2").arg(ratio).arg(describe(got))));
    }

    // A sound played before the back-end is loaded, as the start-up sound is (before the
    // window's first paint), is kept: nothing is heard until the back-end is loaded, then it
    // starts and plays whole, while the user-interface thread sleeps.
    void soundPlayedBeforeTheBackEndPlaysOnceLoaded()
    {
        const QByteArray img = clip(107);
        double seconds = 0;
        QVERIFY(!windowsOfClip(img, &seconds).isEmpty());
        QVERIFY2(startRecorder(), "the recorder did not connect");
        AudioOutput out(loadBuiltAudioBackend, 24 * 3600 * 1000); // loaded when the test says
        out.play(img, false);
        // a second of recording with the sound waiting for its back-end
        const double played = recordingNow();
        QVERIFY2(waitForRecording([&](const QList<double> &got) { return got.size() >= played + 20; }, 10000),
                 "the recording stalled");
        const double loaded = recordingNow();
        out.load();
        bool ended = false;
        const QList<double> got = sleepThenRecordTheClip(seconds, &ended);
        const QString rec = describe(got);
        const int at = firstSound(got);
        QVERIFY2(at >= 0, "the recording is silent: the sound played before the load was lost");
        QVERIFY2(ended, qPrintable(QStringLiteral("the clip did not play out and end; recorded: %1").arg(rec)));
        QVERIFY2(at >= int(loaded) - 1, qPrintable(QStringLiteral("heard before the back-end was loaded; recorded: %1").arg(rec)));
        // loading Qt Multimedia and reaching the sound server take a few tenths of a second on a
        // busy machine; 2 s is far from that, and a sound kept until some later play is not
        QVERIFY2(at - loaded < 40, qPrintable(QStringLiteral("the clip started %1 ms after the load; recorded: %2")
                                                  .arg((at - loaded) * 50).arg(rec)));
        const QString wrong = wrongWithTheClip(got, at, seconds);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    }

    // A looped clip goes on past its end, without a gap at the seam, while the
    // user-interface thread sleeps, until the next sound cuts it; the next one plays once,
    // and then all is quiet.
    void newSoundCutsTheLoopedOne()
    {
        QVERIFY2(startRecorder(), "the recorder did not connect");
        AudioOutput out(loadBuiltAudioBackend);
        out.load();
        out.play(clip(125), true); // 0.51 s, looped
        // the sleep starts once the loop is heard, so the loop sounds through all of it
        QVERIFY2(waitForRecording([](const QList<double> &got) { return firstSound(got) >= 0; }, 10000),
                 "the loop was never heard");
        RealPacing().pause(kSleep);
        out.play(clip(124), false); // a 0.06 s click cuts the loop
        // quiet for longer than the loop's own length (0.51 s): a loop still running would
        // sound in every window of it; the deadline is for a loop that is never cut
        const int quietAfter = 14;
        const bool cut = waitForRecording([&](const QList<double> &got) {
            const int last = lastSound(got);
            return last >= 0 && got.size() - 1 - last >= quietAfter;
        }, 10000);
        const QList<double> got = windowsOf(stopRecorder());
        const QString rec = describe(got);
        QVERIFY2(cut, qPrintable(QStringLiteral("still sounding 10 s after the click: %1").arg(rec)));
        const int at = firstSound(got);
        const int last = lastSound(got);
        QVERIFY2(at >= 0, "the recording is silent");
        // the loop sounds on well past the clip's 0.51 s, for the whole sleep
        QVERIFY2(last - at + 1 >= 50, qPrintable(QStringLiteral("heard for %1 ms only: %2").arg((last - at + 1) * 50).arg(rec)));
        const int gap = longestSilence(got, at, last);
        QVERIFY2(gap < kGap, qPrintable(QStringLiteral("a %1 ms gap: %2").arg(gap * 50).arg(rec)));
    }

    // Hundreds of sounds played back to back, 0 to 5 ms apart, one-shots and loops mixed, as
    // fast clicks do: each cuts the one before, and the game lives through it. The last one,
    // a one-shot, is heard whole, and then all is quiet: no loop of the burst runs on.
    void hundredsOfSoundsBackToBack()
    {
        const QByteArray last = clip(107);
        double seconds = 0;
        QVERIFY(!windowsOfClip(last, &seconds).isEmpty());
        QList<QByteArray> clips;
        for (int id = 101; id <= 125; ++id)
            if (id != 118)
                clips << clip(id);
        QVERIFY2(startRecorder(), "the recorder did not connect");
        AudioOutput out(loadBuiltAudioBackend);
        out.load();
        out.settle();
        QRandomGenerator draws(29);
        for (int k = 0; k < 400; ++k) {
            out.play(clips.at(int(draws.bounded(clips.size()))), draws.bounded(3) == 0);
            QThread::usleep(draws.bounded(5001));
        }
        const double played = recordingNow();
        out.play(last, false);
        bool ended = false;
        const QList<double> got = sleepThenRecordTheClip(seconds, &ended);
        const QString rec = describe(got.mid(int(played)));
        QVERIFY2(ended, qPrintable(QStringLiteral("still sounding long after the last sound; recorded since: %1").arg(rec)));
        // heard from the last play on (a sound of the burst may still be sounding as it comes)
        int at = int(played);
        while (at < got.size() && got[at] <= kSilent)
            ++at;
        QVERIFY2(at < got.size(), "nothing was heard after the last play");
        QVERIFY2(at - played < 20, qPrintable(QStringLiteral("the last sound started %1 ms after play; recorded since: %2")
                                                  .arg((at - played) * 50).arg(rec)));
        const QString wrong = wrongWithTheClip(got, at, seconds);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    }
};

QTEST_MAIN(tst_audio_pulse)
#include "tst_audio_pulse.moc"
