// The real sound output and its back-end: the back-end is loaded after the first paint of a
// window (or, when none paints, a bounded time after the event loop first runs, even while the
// user-interface thread then blocks); a sound played before it is loaded starts once it is
// (the newest only, as a newer sound cuts the older anyway); no back-end gives silence. The
// back-end here is a fake that writes down what it is told; the real module is loaded once.
#include "builtmodule.h"
#include "platform/audiooutput.h"

#include <QDeadlineTimer>
#include <QSemaphore>
#include <QWidget>
#include <QtEndian>
#include <QtTest>
#include <atomic>
#include <functional>

namespace {

// A mono 8-bit WAVE image of `samples` samples: clips told apart by their length.
QByteArray wave(int samples)
{
    QByteArray img("RIFF....WAVEfmt ");
    char fmt[20];
    qToLittleEndian<quint32>(16, fmt);
    qToLittleEndian<quint16>(1, fmt + 4);     // PCM
    qToLittleEndian<quint16>(1, fmt + 6);     // mono
    qToLittleEndian<quint32>(8000, fmt + 8);  // samples a second
    qToLittleEndian<quint32>(8000, fmt + 12); // bytes a second
    qToLittleEndian<quint16>(1, fmt + 16);    // bytes a frame
    qToLittleEndian<quint16>(8, fmt + 18);    // bits a sample
    img.append(fmt, 20);
    char data[8] = {'d', 'a', 't', 'a'};
    qToLittleEndian<quint32>(quint32(samples), data + 4);
    img.append(data, 8);
    img.append(QByteArray(samples, char(128)));
    qToLittleEndian<quint32>(quint32(img.size() - 8), img.data() + 4);
    return img;
}

// The clips of the tables by name; "junk" is no WAVE at all.
QByteArray clipNamed(const QString &name)
{
    if (name == QLatin1String("junk"))
        return QByteArray("junk");
    return wave(100 * (name.at(0).unicode() - 'a' + 1));
}

// What the fake back-ends of one output were told, in order: "play b", "play c loop", "stop".
struct Told {
    std::atomic<int> loads{0};
    std::function<void()> atLoad; // runs on the audio thread as the back-end is made
    QStringList calls;             // read by the test only after settle()
};

class FakeBackend : public AudioBackend {
public:
    explicit FakeBackend(Told *told) : m_told(told) {}
    void play(const QByteArray &image, const WaveClip &clip, bool loop) override
    {
        QCOMPARE(clip.offset + clip.length, image.size());
        const QString name(QChar(char('a' + clip.length / 100 - 1)));
        m_told->calls << QStringLiteral("play ") + name + (loop ? QStringLiteral(" loop") : QString());
    }
    void stop() override { m_told->calls << QStringLiteral("stop"); }

private:
    Told *m_told;
};

AudioOutput::BackendLoader fakeLoader(Told *told, bool loads = true)
{
    return [told, loads]() -> std::unique_ptr<AudioBackend> {
        ++told->loads;
        if (told->atLoad)
            told->atLoad();
        if (!loads)
            return nullptr;
        return std::make_unique<FakeBackend>(told);
    };
}

const int kNever = 24 * 3600 * 1000; // a latest moment no test reaches: the test loads itself

// Plays "b", "c loop" or "junk".
void playAll(AudioOutput &out, const QStringList &plays)
{
    for (const QString &p : plays)
        out.play(clipNamed(p.section(QLatin1Char(' '), 0, 0)), p.endsWith(QLatin1String(" loop")));
}

class PaintCounter : public QWidget {
public:
    std::atomic<int> paints{0};

protected:
    void paintEvent(QPaintEvent *) override { ++paints; }
};

} // namespace

class tst_audiooutput : public QObject {
    Q_OBJECT

private slots:
    void soundsBeforeTheLoadStartOnceLoaded_data()
    {
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QStringList>("atLoad");
        QTest::newRow("none") << QStringList{} << QStringList{};
        QTest::newRow("the start-up sound") << QStringList{"a"} << QStringList{"play a"};
        QTest::newRow("the newest of three") << QStringList{"a", "b loop", "c"} << QStringList{"play c"};
        QTest::newRow("a looped one") << QStringList{"a", "b loop"} << QStringList{"play b loop"};
        QTest::newRow("one we cannot play, last") << QStringList{"a", "junk"} << QStringList{"stop"};
    }
    void soundsBeforeTheLoadStartOnceLoaded()
    {
        QFETCH(QStringList, before);
        QFETCH(QStringList, atLoad);
        Told told;
        AudioOutput out(fakeLoader(&told), kNever);
        playAll(out, before);
        out.settle();
        QCOMPARE(told.loads.load(), 0); // nothing painted, nothing loaded: the sounds wait
        out.load();
        out.settle();
        QCOMPARE(told.loads.load(), 1);
        QCOMPARE(told.calls, atLoad);
        // once loaded, each sound starts as it is played
        told.calls.clear();
        for (const QString &p : {"d loop", "junk", "e"}) {
            playAll(out, {p});
            out.settle();
        }
        QCOMPARE(told.calls, (QStringList{"play d loop", "stop", "play e"}));
    }

    void loadsOnce()
    {
        Told told;
        AudioOutput out(fakeLoader(&told), 0);
        out.load();
        out.load();
        QTRY_COMPARE(told.loads.load(), 1); // the latest moment passes too
        out.load();
        out.settle();
        QCOMPARE(told.loads.load(), 1);
    }

    // A back-end that cannot be loaded: silence, and nothing waits, then or at the end.
    void noBackEndGivesSilence()
    {
        Told told;
        {
            AudioOutput out(fakeLoader(&told, false), kNever);
            playAll(out, {"a", "b loop"});
            out.load();
            playAll(out, {"c", "junk"});
            out.settle();
            QCOMPARE(told.loads.load(), 1);
            playAll(out, {"d"});
        } // destroyed with a play still queued
        QVERIFY(told.calls.isEmpty());
        {
            AudioOutput out(fakeLoader(&told), kNever);
            playAll(out, {"a"});
        } // destroyed with a sound waiting for a back-end never loaded
        QCOMPARE(told.loads.load(), 1);
    }

    // The window is painted first; the back-end is loaded right after, and the start-up sound
    // played before then starts.
    void loadsAfterTheFirstPaint()
    {
        Told told;
        PaintCounter window;
        std::atomic<int> paintsAtLoad{-1};
        told.atLoad = [&] { paintsAtLoad = window.paints.load(); };
        AudioOutput out(fakeLoader(&told), kNever);
        playAll(out, {"a"});
        QCoreApplication::processEvents();
        out.settle();
        QCOMPARE(told.loads.load(), 0); // the event loop ran, nothing was painted
        window.resize(200, 100);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTRY_COMPARE(told.loads.load(), 1);
        QVERIFY2(paintsAtLoad >= 1, "the back-end was loaded before the window was painted");
        out.settle();
        QCOMPARE(told.calls, QStringList{"play a"});
    }

    // No window paints: the back-end loads a bounded time after the event loop first runs,
    // counted on the audio thread, so a user-interface thread that blocks from then on (a
    // message box's wait, a long start) does not hold the start-up sound back.
    void loadsAtTheLatestWhenNothingPaints()
    {
        Told told;
        AudioOutput out(fakeLoader(&told), 20);
        playAll(out, {"a"});
        out.settle();
        QCOMPARE(told.loads.load(), 0); // counted from the event loop's first turn
        QCoreApplication::processEvents();
        // no more events run here; the deadline is for a fault
        const QDeadlineTimer deadline(10000);
        while (told.loads.load() == 0 && !deadline.hasExpired())
            QThread::msleep(5);
        QCOMPARE(told.loads.load(), 1);
        out.settle();
        QCOMPARE(told.calls, QStringList{"play a"});
    }

    // Stopping a sink runs the audio thread's waiting events (Qt's own sink does, as it is
    // destroyed), so a play that arrives meanwhile is delivered while the back-end is still at
    // work on the one before. It waits until that is done: the back-end is never entered twice,
    // and the newest sound is the one that plays in the end.
    void theBackEndIsNeverEnteredTwice()
    {
        struct Nesting {
            std::atomic<int> depth{0};
            std::atomic<int> deepest{0};
            QSemaphore inside, posted; // the handshake that puts a play in the middle of a stop
            std::atomic<bool> handshake{true};
            QStringList calls;
        } n;
        class StopRunsEvents : public AudioBackend {
        public:
            explicit StopRunsEvents(Nesting *n) : m_n(n) {}
            void play(const QByteArray &, const WaveClip &clip, bool loop) override
            {
                Enter e(m_n);
                stopHere();
                m_n->calls << QStringLiteral("play %1%2").arg(clip.length).arg(loop ? " loop" : "");
            }
            void stop() override
            {
                Enter e(m_n);
                stopHere();
                m_n->calls << QStringLiteral("stop");
            }

        private:
            struct Enter {
                explicit Enter(Nesting *n) : n(n) { n->deepest = qMax(n->deepest.load(), ++n->depth); }
                ~Enter() { --n->depth; }
                Nesting *n;
            };
            void stopHere()
            {
                const bool first = m_n->handshake.exchange(false);
                if (first) {
                    m_n->inside.release();
                    m_n->posted.acquire(); // the next play is queued now
                    QThread::msleep(100); // and, but for a stalled thread, the test's settle() too
                }
                QCoreApplication::sendPostedEvents(); // as a sink's destructor does
                if (first)
                    QThread::msleep(100); // a settle() answered in there would be read meanwhile
            }
            Nesting *m_n;
        };
        AudioOutput out([&n] { return std::make_unique<StopRunsEvents>(&n); }, kNever);
        out.load();
        out.settle();
        out.play(wave(100), false);
        QVERIFY(n.inside.tryAcquire(1, 10000)); // a deadline for a fault only
        out.play(wave(200), true);              // arrives while the first is being started
        n.posted.release();
        out.settle(); // returns once the sound that waited has been played too
        QCOMPARE(n.calls, (QStringList{"play 100", "play 200 loop"}));
        // and many more back to back: none may enter while another is at work
        for (int k = 1; k <= 300; ++k)
            out.play(wave(100 * (k % 7 + 1)), k % 3 == 0);
        out.play(wave(900), false);
        out.settle();
        QCOMPARE(n.deepest.load(), 1);
        QCOMPARE(n.calls.last(), QStringLiteral("play 900"));
    }

    // The module built beside the programs loads when its folder is named, and is the one this
    // program was built with.
    void theModuleLoads()
    {
        std::unique_ptr<AudioBackend> backend = loadBuiltAudioBackend();
        QVERIFY(backend);
        backend->stop();
    }
};

QTEST_MAIN(tst_audiooutput)
#include "tst_audiooutput.moc"
