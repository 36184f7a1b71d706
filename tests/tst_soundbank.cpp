// The sound bank: the 24 clips as built, their load into the holders, the play rules of
// Game::playsound, and the chunk reader of the real sound output.
#include "app/soundbank.h"
#include "fakes/fakes.h"
#include "packs/resources.h"
#include "builtmodule.h"
#include "platform/audiooutput.h"

#include <QElapsedTimer>
#include <QAudioDevice>
#include <QMediaDevices>
#include <QtEndian>
#include <QResource>
#include <QtTest>
#include <algorithm>
#include <cmath>
#include <vector>

namespace {

struct Chunk {
    QByteArray id;
    // at is the offset just past the 8-byte chunk header, so the body runs from at to at + size.
    qsizetype at, size; // body offset and size
};

// An independent walk over a RIFF image's chunks (no checks beyond staying in bounds).
QList<Chunk> chunksOf(const QByteArray &img)
{
    // The walk starts at 12, past "RIFF", the size field and "WAVE". It stops when fewer than 8
    // bytes remain for a header. A size that runs past the end is still recorded, so callers must
    // bound it themselves.
    QList<Chunk> out;
    qsizetype at = 12;
    while (at + 8 <= img.size()) {
        const qsizetype size = qFromLittleEndian<quint32>(img.constData() + at + 4);
        out.append({img.mid(at, 4), at + 8, size});
        // Odd bodies carry one pad byte. For example, a 5-byte LIST body moves the walk 8 + 5 + 1
        // = 14 bytes.
        at += 8 + size + (size & 1);
    }
    return out;
}

quint32 le32(const QByteArray &b, qsizetype at) { return qFromLittleEndian<quint32>(b.constData() + at); }
quint16 le16(const QByteArray &b, qsizetype at) { return qFromLittleEndian<quint16>(b.constData() + at); }

// Sample k of a mono clip as -1..1.
double sampleAt(const QByteArray &img, const Chunk &data, int bits, qsizetype k)
{
    // 8-bit samples are unsigned and centred on 128, so 0x80 reads as 0 and 0x00 as -1. 16-bit
    // samples are signed little-endian, scaled by 32768.
    if (bits == 8)
        return (quint8(img[data.at + k]) - 128) / 128.0;
    return qint16(le16(img, data.at + 2 * k)) / 32768.0;
}

// The samples of a clip as built, -1..1, with its rate.
struct Samples {
    std::vector<double> v;
    int rate = 0;
};
Samples samplesOf(int id)
{
    // When several fmt or data chunks exist, the last one wins. If either is missing, an empty
    // Samples with rate 0 is returned.
    initGameResources();
    const QByteArray img = readWaveResource(QStringLiteral("RESOURCE_ID_%1").arg(id));
    const QList<Chunk> chunks = chunksOf(img);
    Chunk fmt{}, data{};
    for (const Chunk &c : chunks) {
        if (c.id == "fmt ")
            fmt = c;
        if (c.id == "data")
            data = c;
    }
    Samples s;
    if (!fmt.size || !data.size)
        return s;
    const int bits = le16(img, fmt.at + 14);
    s.rate = int(le32(img, fmt.at + 4));
    // The sample count treats every clip as mono: data bytes divided by bytes per sample.
    for (qsizetype k = 0; k < data.size / (bits / 8); ++k)
        s.v.push_back(sampleAt(img, data, bits, k));
    return s;
}

double rms(const std::vector<double> &v)
{
    double sum = 0;
    for (double x : v)
        sum += x * x;
    // An empty clip gives 0 rather than dividing by zero.
    return v.empty() ? 0 : std::sqrt(sum / v.size());
}

// In-place radix-2 FFT of re/im (size a power of two).
void fft(std::vector<double> &re, std::vector<double> &im)
{
    const size_t n = re.size();
    // This is the bit-reversal reordering. j counts in reversed bit order, and each pair is
    // swapped only once because of the i < j test.
    for (size_t i = 1, j = 0; i < n; ++i) {
        size_t bit = n >> 1;
        for (; j & bit; bit >>= 1)
            j ^= bit;
        j ^= bit;
        if (i < j) {
            std::swap(re[i], re[j]);
            std::swap(im[i], im[j]);
        }
    }
    // These are the butterfly passes, doubling the span from 2 up to n. The twiddle angle is -2π k
    // / len.
    for (size_t len = 2; len <= n; len <<= 1) {
        const double a = -2 * M_PI / len;
        for (size_t i = 0; i < n; i += len)
            for (size_t k = 0; k < len / 2; ++k) {
                const double wr = std::cos(a * k), wi = std::sin(a * k);
                const double xr = re[i + k + len / 2] * wr - im[i + k + len / 2] * wi;
                const double xi = re[i + k + len / 2] * wi + im[i + k + len / 2] * wr;
                re[i + k + len / 2] = re[i + k] - xr;
                im[i + k + len / 2] = im[i + k] - xi;
                re[i + k] += xr;
                im[i + k] += xi;
            }
    }
}

// Energy of a clip in the bands below 300 Hz, 300 Hz to 1 kHz, 1 to 4 kHz and above 4 kHz,
// in dB: Hann-windowed frames of 2048 samples, half overlapping, power summed.
QVector<double> bandLevels(const Samples &s)
{
    // Bins below 20 Hz fall outside every band. The 1e9 edge lets the top band take everything
    // above 4 kHz.
    const double edges[5] = {20, 300, 1000, 4000, 1e9};
    // Each band starts at 1e-20, so a silent band reads -200 dB rather than taking the log of
    // zero.
    QVector<double> energy(4, 1e-20);
    const size_t n = 2048;
    std::vector<double> padded = s.v;
    // A clip shorter than one frame is padded with silence, so at least one frame is analysed.
    if (padded.size() < n)
        padded.resize(n, 0.0);
    // The hop is 1024 samples. Any tail shorter than a full frame after the last hop is not
    // analysed.
    for (size_t at = 0; at + n <= padded.size(); at += n / 2) {
        std::vector<double> re(n), im(n, 0.0);
        // This is a Hann window over n - 1, so the first and last samples of each frame are
        // weighted 0.
        for (size_t k = 0; k < n; ++k)
            re[k] = padded[at + k] * (0.5 - 0.5 * std::cos(2 * M_PI * k / (n - 1)));
        fft(re, im);
        // Bin 0, the DC term, and the mirrored upper half are skipped.
        for (size_t k = 1; k < n / 2; ++k) {
            // At 44100 Hz one bin is about 21.5 Hz wide. At 11025 Hz bin 1 is about 5.4 Hz, below
            // 20, so it counts in no band.
            const double f = double(k) * s.rate / n;
            for (int b = 0; b < 4; ++b)
                if (f >= edges[b] && f < edges[b + 1])
                    energy[b] += re[k] * re[k] + im[k] * im[k];
        }
    }
    // The summed power is turned into dB with 10 log10.
    for (double &e : energy)
        e = 10 * std::log10(e);
    return energy;
}

// Building blocks for hand-made images.
QByteArray chunk(const char *id, const QByteArray &body)
{
    // The size field holds the body length without the pad byte added below.
    QByteArray c(id, 4);
    char n[4];
    qToLittleEndian(quint32(body.size()), n);
    c.append(n, 4);
    c.append(body);
    if (body.size() & 1)
        c.append('\0');
    return c;
}
QByteArray fmtBody(int tag, int channels, int rate, int bits)
{
    QByteArray f(16, '\0');
    qToLittleEndian(quint16(tag), f.data());
    qToLittleEndian(quint16(channels), f.data() + 2);
    qToLittleEndian(quint32(rate), f.data() + 4);
    // Byte rate and block align follow from the other fields. For example, 44100 Hz stereo 16-bit
    // gives 176400 and 4.
    qToLittleEndian(quint32(rate * channels * bits / 8), f.data() + 8);
    qToLittleEndian(quint16(channels * bits / 8), f.data() + 12);
    qToLittleEndian(quint16(bits), f.data() + 14);
    return f;
}
QByteArray riff(const QByteArray &chunks)
{
    QByteArray b("RIFF");
    char n[4];
    // The RIFF size counts the chunks plus the 4 bytes of "WAVE".
    qToLittleEndian(quint32(chunks.size() + 4), n);
    b.append(n, 4);
    b.append("WAVE");
    b.append(chunks);
    return b;
}

// This is the chunk layout expected of every clip except 117 and 124.
const QStringList kPlain = {"fmt ", "data"};

} // namespace

class tst_soundbank : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Keep these tests silent on a machine that has a sound server: point the sound
        // system at a server that does not exist.
        qputenv("PULSE_SERVER", "unix:/nonexistent/quolvane-test-socket");
    }

    // ---- the clips as built ----
    void clipFormat_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<int>("bytes");
        QTest::addColumn<int>("rate");
        QTest::addColumn<int>("bits");
        QTest::addColumn<double>("seconds");
        QTest::addColumn<QStringList>("layout");
        // Clip 117 carries a LIST after its samples, and clip 124 has two DISP chunks and a LIST
        // before fmt.
        const QStringList after117 = {"fmt ", "data", "LIST"};
        const QStringList before124 = {"DISP", "DISP", "LIST", "fmt ", "data"};
        struct Row { int id, bytes, rate, bits; double seconds; };
        // Each row gives id, size in bytes, rate, bits per sample and length in seconds. 118 has
        // no clip.
        const Row rows[] = {
            {101, 2696, 11025, 8, 0.24}, {102, 6132, 11025, 8, 0.55}, {103, 7844, 11025, 8, 0.71},
            {104, 7844, 11025, 8, 0.71}, {105, 170684, 44100, 16, 1.93}, {106, 19456, 11025, 8, 1.76},
            {107, 21496, 11025, 8, 1.95}, {108, 21508, 11025, 8, 1.95}, {109, 26068, 11025, 8, 2.36},
            {110, 26632, 11025, 8, 2.41}, {111, 32336, 11025, 8, 2.93}, {112, 35660, 11025, 16, 1.62},
            {113, 54296, 11025, 8, 4.92}, {114, 153796, 11025, 8, 13.95}, {115, 639284, 44100, 8, 14.50},
            {116, 12420, 44100, 8, 0.28}, {117, 373604, 22050, 8, 16.94}, {119, 23152, 44100, 8, 0.52},
            {120, 20600, 44100, 8, 0.47}, {121, 19292, 44100, 8, 0.44}, {122, 18088, 44100, 8, 0.41},
            {123, 16148, 44100, 8, 0.37}, {124, 4512, 22050, 16, 0.06}, {125, 5668, 11025, 8, 0.51},
        };
        for (const Row &r : rows)
            QTest::addRow("%d", r.id) << r.id << r.bytes << r.rate << r.bits << r.seconds
                                      << (r.id == 117 ? after117 : r.id == 124 ? before124 : kPlain);
    }
    void clipFormat()
    {
        QFETCH(int, id);
        QFETCH(int, bytes);
        QFETCH(int, rate);
        QFETCH(int, bits);
        QFETCH(double, seconds);
        QFETCH(QStringList, layout);
        initGameResources();
        const QByteArray img = readWaveResource(QStringLiteral("RESOURCE_ID_%1").arg(id));
        QVERIFY(img.size() > 44);
        QCOMPARE(img.left(4), QByteArray("RIFF"));
        QCOMPARE(img.mid(8, 4), QByteArray("WAVE"));
        // The RIFF size field must equal the whole image less its first 8 bytes.
        QCOMPARE(qsizetype(le32(img, 4)), img.size() - 8);
        // no bigger than the clip it stands for (its length is checked below)
        QVERIFY2(img.size() <= bytes + bytes / 20 + 100, qPrintable(QString::number(img.size())));

        const QList<Chunk> chunks = chunksOf(img);
        QStringList ids;
        for (const Chunk &c : chunks)
            ids << QString::fromLatin1(c.id);
        QCOMPARE(ids, layout);
        // fmt and data are picked by their place in the expected layout, so a layout mismatch
        // fails above before any indexing.
        const Chunk fmt = chunks[layout.indexOf("fmt ")];
        const Chunk data = chunks[layout.indexOf("data")];
        // The data body, with its pad byte, must lie inside the image.
        QCOMPARE(data.at + data.size + (data.size & 1) <= img.size(), true);
        QCOMPARE(fmt.size, qsizetype(16));
        QCOMPARE(int(le16(img, fmt.at)), 1);      // PCM
        QCOMPARE(int(le16(img, fmt.at + 2)), 1);  // mono
        QCOMPARE(int(le32(img, fmt.at + 4)), rate);
        QCOMPARE(int(le32(img, fmt.at + 8)), rate * bits / 8);
        QCOMPARE(int(le16(img, fmt.at + 12)), bits / 8);
        QCOMPARE(int(le16(img, fmt.at + 14)), bits);
        const qsizetype frames = data.size / (bits / 8);
        // Length may be off by 10 ms plus 2%. For the 16.94 s clip that allows about 0.35 s.
        QVERIFY2(std::abs(double(frames) / rate - seconds) <= 0.01 + seconds * 0.02,
                 qPrintable(QString::number(double(frames) / rate)));

        // sensible level, and no click where the clip starts, ends or (looped) wraps around
        double peak = 0;
        for (qsizetype k = 0; k < frames; ++k)
            peak = std::max(peak, std::fabs(sampleAt(img, data, bits, k)));
        // The peak must reach 0.3 of full scale and stay at or below 0.95.
        QVERIFY2(peak >= 0.3 && peak <= 0.95, qPrintable(QString::number(peak)));
        const double first = sampleAt(img, data, bits, 0), last = sampleAt(img, data, bits, frames - 1);
        // Clip 117 loops, so its last sample must be near its first. The other clips must start
        // and end near silence.
        if (id == 117) {
            QVERIFY2(std::fabs(last - first) < 0.1, "the drum loop must flow from its end into its start");
        } else {
            QVERIFY(std::fabs(first) < 0.02);
            QVERIFY(std::fabs(last) < 0.02);
        }
    }

    void clipsAreDistinct()
    {
        initGameResources();
        QSet<QByteArray> seen;
        // There are 25 ids less the absent 118. A duplicate image would make the set smaller than
        // 24.
        for (int k = 101; k <= 125; ++k)
            if (k != 118)
                seen.insert(readWaveResource(QStringLiteral("RESOURCE_ID_%1").arg(k)));
        QCOMPARE(seen.size(), 24);
    }

    // Laptop speakers give little below 300 Hz: the sounds heard most often must carry
    // enough of themselves between 1 and 4 kHz to be heard there.
    void clipsReachSmallSpeakers_data()
    {
        QTest::addColumn<int>("id");
        QTest::newRow("reel stop") << 116;
        QTest::newRow("free-spin drums") << 117;
    }
    void clipsReachSmallSpeakers()
    {
        QFETCH(int, id);
        const QVector<double> level = bandLevels(samplesOf(id));
        const double strongest = *std::max_element(level.begin(), level.end());
        const QString bands = QStringLiteral("bands (dB): <300 %1, 300-1k %2, 1k-4k %3, >4k %4")
                                  .arg(level[0], 0, 'f', 1).arg(level[1], 0, 'f', 1)
                                  .arg(level[2], 0, 'f', 1).arg(level[3], 0, 'f', 1);
        qInfo("%s", qPrintable(bands));
        // The 1 to 4 kHz band must be within 15 dB of the strongest band.
        QVERIFY2(level[2] >= strongest - 15.0, qPrintable(bands));
        // and they keep their weight: the low band still carries the most
        QVERIFY2(level[0] >= strongest - 6.0, qPrintable(bands));
    }

    // A lost pick or a refused spin must not shout louder than any win.
    void buzzIsQuieterThanEveryWin()
    {
        // Clip 125 is the buzz. It is compared against each win clip listed below by RMS level.
        const double buzz = rms(samplesOf(125).v);
        qInfo("buzz RMS %.4f", buzz);
        for (int id : {101, 102, 103, 104, 106, 107, 108, 109, 110, 111, 112, 113, 114, 115}) {
            const double win = rms(samplesOf(id).v);
            QVERIFY2(buzz < win, qPrintable(QStringLiteral("buzz %1, win %2: %3").arg(buzz).arg(id).arg(win)));
        }
        QVERIFY2(buzz > 0.03, qPrintable(QString::number(buzz))); // still clearly heard
    }

    // ---- the bank ----
    void bankHoldsEveryClip()
    {
        Rig rig;
        rig.start();
        SoundBank &snd = rig.g().snd;
        int filled = 0;
        for (int k = 101; k <= 125; ++k) {
            // holder maps a resource id to its byte holder, or to null for 118.
            QByteArray *h = snd.holder(k);
            if (k == 118) {
                QVERIFY(!h);
                continue;
            }
            QVERIFY(h);
            QVERIFY2(!h->isEmpty(), qPrintable(QString::number(k)));
            QCOMPARE(*h, readWaveResource(QStringLiteral("RESOURCE_ID_%1").arg(k)));
            // the holder shares the packed bytes: nothing is copied at start-up
            const QResource packed(QStringLiteral(":/wave/RESOURCE_ID_%1").arg(k));
            // Equal data pointers show the holder refers to the resource's bytes rather than to a
            // copy.
            QCOMPARE(static_cast<const void *>(h->constData()), static_cast<const void *>(packed.data()));
            ++filled;
        }
        QCOMPARE(filled, 24);
        // Clip 124 is held in clicksound, not in a holder named after its id.
        QCOMPARE(snd.holder(124), &snd.clicksound);
        QCOMPARE(snd.holder(101), &snd.wave101);
        QCOMPARE(snd.holder(117), &snd.wave117);
        QCOMPARE(snd.holder(119), &snd.wave119);
        QCOMPARE(snd.holder(125), &snd.wave125);
    }

    void missingResourceLeavesHolderEmpty()
    {
        // Id 118 has no resource, and reading it gives an empty image.
        QVERIFY(readWaveResource(QStringLiteral("RESOURCE_ID_118")).isEmpty());
    }

    // ---- the play rules ----
    void playsound_data()
    {
        QTest::addColumn<int>("flags");
        QTest::addColumn<bool>("loop");
        // Flags 7 and 15 differ only by 8, and only 15 plays looped.
        QTest::newRow("once") << 7 << false;
        QTest::newRow("looped") << 15 << true;
    }
    void playsound()
    {
        QFETCH(int, flags);
        QFETCH(bool, loop);
        Rig rig;
        rig.start();
        rig.sound->played.clear();
        rig.g().playsound(rig.g().snd.wave117, flags);
        QCOMPARE(rig.sound->played.size(), 1);
        QCOMPARE(rig.sound->played[0].loop, loop);
        // The output receives the holder's bytes unchanged.
        QCOMPARE(rig.sound->played[0].image, rig.g().snd.wave117);
        QCOMPARE(rig.soundNames(), QStringList{"wave117"});
    }

    void emptyHolderMakesNoCall()
    {
        Rig rig;
        rig.start();
        rig.sound->played.clear();
        // This starts the looped music first, so an empty holder can be seen not to replace it.
        rig.g().playsound(rig.g().snd.wave117, 15);
        rig.g().snd.wave116.clear();
        // An emptied holder is tried with the default flags and with looping, and neither reaches
        // the output.
        rig.g().playsound(rig.g().snd.wave116);
        rig.g().playsound(rig.g().snd.wave116, 15);
        // nothing reached the output, so the looped music goes on
        QCOMPARE(rig.soundNames(), QStringList{"wave117"});
    }

    // ---- the chunk reader of the real output ----
    void parseWave_data()
    {
        QTest::addColumn<QByteArray>("image");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<int>("rate");
        QTest::addColumn<int>("bits");
        QTest::addColumn<int>("channels");
        QTest::addColumn<int>("offset");
        QTest::addColumn<int>("length");

        const QByteArray fmt8 = chunk("fmt ", fmtBody(1, 1, 11025, 8));
        const QByteArray fmt16 = chunk("fmt ", fmtBody(1, 1, 22050, 16));
        const QByteArray samples7(7, '\x80');
        const QByteArray plain = riff(fmt8 + chunk("data", samples7));
        // The data body sits at 44: a 12-byte RIFF header, a 24-byte fmt chunk and an 8-byte data
        // header.
        QTest::newRow("plain 8-bit") << plain << true << 11025 << 8 << 1 << 44 << 7;
        QTest::newRow("16-bit, odd data keeps whole frames")
            << riff(fmt16 + chunk("data", samples7)) << true << 22050 << 16 << 1 << 44 << 6;
        // Ten bytes of 4-byte stereo frames give two whole frames, 8 bytes.
        QTest::newRow("stereo 16-bit")
            << riff(chunk("fmt ", fmtBody(1, 2, 44100, 16)) + chunk("data", QByteArray(10, 0)))
            << true << 44100 << 16 << 2 << 44 << 8;
        // fmt (24) + LIST (8 + 5 + pad) + DISP (8 + 4) before the samples
        QTest::newRow("chunks skipped, odd one padded")
            << riff(fmt8 + chunk("LIST", "INFOx") + chunk("DISP", "abcd") + chunk("data", samples7))
            << true << 11025 << 8 << 1 << 12 + 24 + 14 + 12 + 8 << 7;
        // The 3-byte junk body is padded to 4, so data's body starts at 12 + 12 + 8 = 32. fmt is
        // still found after data.
        QTest::newRow("unknown chunk first, data before fmt")
            << riff(chunk("junk", QByteArray(3, 'j')) + chunk("data", samples7) + fmt8)
            << true << 11025 << 8 << 1 << 12 + 12 + 8 << 7;
        // An 18-byte fmt body is accepted: 8 + 18 = 26 bytes before the data header.
        QTest::newRow("extended fmt chunk")
            << riff(chunk("fmt ", fmtBody(1, 1, 8000, 8) + QByteArray(2, 0)) + chunk("data", samples7))
            << true << 8000 << 8 << 1 << 12 + 26 + 8 << 7;
        // plain's 7-byte data ends on a pad byte. Dropping it still parses, since the samples are
        // whole.
        QTest::newRow("last pad byte missing") << plain.left(plain.size() - 1) << true << 11025 << 8 << 1
                                               << 44 << 7;

        // Rows that must fail fill the unused columns with zeros.
        const auto bad = [](const char *name, const QByteArray &img) {
            QTest::newRow(name) << img << false << 0 << 0 << 0 << 0 << 0;
        };
        bad("empty", QByteArray());
        bad("not RIFF", QByteArray("RIFX") + plain.mid(4));
        bad("not WAVE", plain.left(8) + "AVI " + plain.mid(12));
        // The first 40 bytes end inside the data chunk's header, before any samples.
        bad("samples cut off", plain.left(40));
        // The three stray bytes after data are too short for a chunk header, and the image is
        // refused.
        bad("chunk header cut", riff(fmt8 + chunk("data", samples7) + "LIS"));
        // A LIST claiming 255 bytes past the end is refused even though fmt and data came earlier.
        bad("chunk runs past the end", riff(fmt8 + chunk("data", samples7) + QByteArray("LIST\xff\0\0\0", 8)));
        bad("no fmt", riff(chunk("data", samples7)));
        bad("no data", riff(fmt8));
        bad("no samples", riff(fmt8 + chunk("data", QByteArray())));
        bad("float samples", riff(chunk("fmt ", fmtBody(3, 1, 11025, 16)) + chunk("data", samples7)));
        bad("24-bit", riff(chunk("fmt ", fmtBody(1, 1, 11025, 24)) + chunk("data", QByteArray(9, 0))));
        bad("no channels", riff(chunk("fmt ", fmtBody(1, 0, 11025, 8)) + chunk("data", samples7)));
        bad("short fmt", riff(chunk("fmt ", fmtBody(1, 1, 11025, 8).left(14)) + chunk("data", samples7)));
    }
    // A refused image stops after the result check, so the other columns are read only for images
    // that parse.
    void parseWave()
    {
        QFETCH(QByteArray, image);
        QFETCH(bool, ok);
        WaveClip clip;
        QCOMPARE(::parseWave(image, &clip), ok);
        if (!ok)
            return;
        QFETCH(int, rate);
        QFETCH(int, bits);
        QFETCH(int, channels);
        QFETCH(int, offset);
        QFETCH(int, length);
        QCOMPARE(clip.rate, rate);
        QCOMPARE(clip.bits, bits);
        QCOMPARE(clip.channels, channels);
        QCOMPARE(int(clip.offset), offset);
        QCOMPARE(int(clip.length), length);
    }

    void parseWaveReadsTheBank_data()
    {
        QTest::addColumn<int>("id");
        QTest::newRow("plain") << 116;
        QTest::newRow("LIST after the samples") << 117;
        QTest::newRow("DISP and LIST before fmt") << 124;
        QTest::newRow("16-bit") << 105;
    }
    // Offsets and lengths are checked against the independent walk above, over real clips with
    // extra chunks placed before and after the samples.
    void parseWaveReadsTheBank()
    {
        QFETCH(int, id);
        initGameResources();
        const QByteArray img = readWaveResource(QStringLiteral("RESOURCE_ID_%1").arg(id));
        const QList<Chunk> chunks = chunksOf(img);
        Chunk data{};
        for (const Chunk &c : chunks)
            if (c.id == "data")
                data = c;
        WaveClip clip;
        QVERIFY(::parseWave(img, &clip));
        QCOMPARE(clip.offset, data.at);
        QCOMPARE(clip.length, data.size);
        QCOMPARE(clip.channels, 1);
    }

    // ---- the real output without a sound server ----
    void outputWithoutDeviceStaysQuietAndQuick()
    {
        initGameResources();
        QElapsedTimer clock;
        clock.start();
        {
            // This uses the real back-end loader, with PULSE_SERVER pointing at no server.
            AudioOutput out(loadBuiltAudioBackend);
            out.load(); // the back-end, at once: no window paints here
            // A garbage image and an empty looped one are handed over without blocking.
            out.play(QByteArray("garbage"), false);
            out.play(QByteArray(), true);
            // Only 117 is played looped, as in the game.
            for (int k : {124, 117, 116})
                out.play(readWaveResource(QStringLiteral("RESOURCE_ID_%1").arg(k)), k == 117);
            // All plays so far must return within 200 ms, before any device search finishes.
            QVERIFY2(clock.elapsed() < 200, "play must hand over and return at once");
            // settle waits until the audio thread has searched for a device.
            out.settle(); // the audio thread has looked for a device and found none
            QVERIFY(QMediaDevices::defaultAudioOutput().isNull());
            // A play is queued right before the output is destroyed, so destruction must cope with
            // pending work.
            out.play(readWaveResource(QStringLiteral("RESOURCE_ID_125")), false);
        } // destroyed with a play still queued
        // The whole run, destruction included, must finish within 3 s.
        QVERIFY2(clock.elapsed() < 3000, "no sound device must never make anyone wait");
    }
};

QTEST_MAIN(tst_soundbank)
#include "tst_soundbank.moc"
