// mksounds OUTDIR: synthesises the 24 WAVE clips and writes OUTDIR/sounds.qrc.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QtEndian>
#include <cmath>
#include <cstdio>

namespace {

struct Clip {
    int id;
    int rate;
    int bits;
    double seconds;
};

const Clip kClips[] = {
    {101, 11025, 8, 0.24}, {102, 11025, 8, 0.55}, {103, 11025, 8, 0.71}, {104, 11025, 8, 0.71},
    {105, 44100, 16, 1.93}, {106, 11025, 8, 1.76}, {107, 11025, 8, 1.95}, {108, 11025, 8, 1.95},
    {109, 11025, 8, 2.36}, {110, 11025, 8, 2.41}, {111, 11025, 8, 2.93}, {112, 11025, 16, 1.62},
    {113, 11025, 8, 4.92}, {114, 11025, 8, 13.95}, {115, 44100, 8, 14.50}, {116, 44100, 8, 0.28},
    {117, 22050, 8, 16.94}, {119, 44100, 8, 0.52}, {120, 44100, 8, 0.47}, {121, 44100, 8, 0.44},
    {122, 44100, 8, 0.41}, {123, 44100, 8, 0.37}, {124, 22050, 16, 0.06}, {125, 11025, 8, 0.51},
};

void put32(QByteArray &b, quint32 v) { char c[4]; qToLittleEndian(v, c); b.append(c, 4); }
void put16(QByteArray &b, quint16 v) { char c[2]; qToLittleEndian(v, c); b.append(c, 2); }
void chunk(QByteArray &b, const char *id, const QByteArray &body)
{
    b.append(id, 4);
    put32(b, quint32(body.size()));
    b.append(body);
    if (body.size() & 1)
        b.append('\0');
}

QByteArray samples(const Clip &c)
{
    const int n = int(std::lround(c.seconds * c.rate));
    QByteArray out;
    for (int i = 0; i < n; ++i) {
        const double t = double(i) / c.rate;
        const double env = std::exp(-3.0 * t / c.seconds);
        const double v = 0.4 * env * std::sin(2 * M_PI * (220.0 + 2 * (c.id - 100)) * t);
        if (c.bits == 8)
            out.append(char(quint8(std::lround(128 + 127 * v))));
        else
            put16(out, quint16(qint16(std::lround(32767 * v))));
    }
    return out;
}

QByteArray wave(const Clip &c)
{
    QByteArray fmt;
    put16(fmt, 1);
    put16(fmt, 1);
    put32(fmt, quint32(c.rate));
    put32(fmt, quint32(c.rate * c.bits / 8));
    put16(fmt, quint16(c.bits / 8));
    put16(fmt, quint16(c.bits));
    QByteArray body("WAVE");
    if (c.id == 124) {
        chunk(body, "DISP", QByteArray("\x01\x00\x00\x00click", 9));
        chunk(body, "DISP", QByteArray("\x08\x00\x00\x00", 4));
        chunk(body, "LIST", QByteArray("INFOICMT\x06\x00\x00\x00click\0", 18));
    }
    chunk(body, "fmt ", fmt);
    chunk(body, "data", samples(c));
    if (c.id == 117)
        chunk(body, "LIST", QByteArray("INFOINAM\x06\x00\x00\x00drums\0", 18));
    QByteArray file("RIFF");
    put32(file, quint32(body.size()));
    file.append(body);
    return file;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: mksounds OUTDIR\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    QByteArray qrc("<RCC>\n  <qresource prefix=\"/wave\">\n");
    for (const Clip &c : kClips) {
        const QString name = QStringLiteral("RESOURCE_ID_%1").arg(c.id);
        QFile f(out.filePath(name + QStringLiteral(".wav")));
        if (!f.open(QIODevice::WriteOnly) || f.write(wave(c)) < 0)
            return 1;
        qrc += "    <file alias=\"" + name.toUtf8() + "\">" + name.toUtf8() + ".wav</file>\n";
    }
    qrc += "  </qresource>\n</RCC>\n";
    QFile q(out.filePath(QStringLiteral("sounds.qrc")));
    if (!q.open(QIODevice::WriteOnly))
        return 1;
    q.write(qrc);
    return 0;
}
