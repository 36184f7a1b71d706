// mksounds OUTDIR: synthesises the 24 WAVE clips and writes OUTDIR/sounds.qrc.
#include "clips.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QtEndian>
#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

// Writes v as four little-endian bytes, the byte order RIFF sizes and WAVE format fields use;
// put16 does the same with two bytes.
void put32(QByteArray &b, quint32 v) { char c[4]; qToLittleEndian(v, c); b.append(c, 4); }
void put16(QByteArray &b, quint16 v) { char c[2]; qToLittleEndian(v, c); b.append(c, 2); }
// Builds one RIFF chunk: the four-character id, the body's unpadded length as a 32-bit size, the
// body, then one zero pad byte when that length is odd, so the next chunk starts on an even
// offset.
void chunk(QByteArray &b, const char *id, const QByteArray &body)
{
    b.append(id, 4);
    put32(b, quint32(body.size()));
    b.append(body);
    if (body.size() & 1)
        b.append('\0');
}

// A "DISP" chunk body: clipboard format 1 (text) and the text.
QByteArray disp(const char *text)
{
    QByteArray b;
    put32(b, 1);
    b.append(text);
    b.append('\0');
    return b;
}

// A "LIST" chunk body of type "INFO" with one text entry.
QByteArray info(const char *id, const char *text)
{
    QByteArray entry(text);
    entry.append('\0');
    QByteArray b("INFO");
    chunk(b, id, entry);
    return b;
}

// Each sample is clamped to -1..1 first. 8-bit output is unsigned around 128 (v = -1 gives 1, v =
// 1 gives 255); 16-bit output is signed and scaled by 32767.
QByteArray samples(const ClipFormat &c)
{
    QByteArray out;
    for (double v : renderClip(c)) {
        v = std::max(-1.0, std::min(1.0, v));
        if (c.bits == 8)
            out.append(char(quint8(std::lround(128 + 127 * v))));
        else
            put16(out, quint16(qint16(std::lround(32767 * v))));
    }
    return out;
}

QByteArray wave(const ClipFormat &c)
{
    // The "fmt " body holds PCM tag 1, one channel, the rate, bytes per second and bytes per
    // sample. Because there is one channel, 44100 Hz at 16 bits gives 88200 bytes per second and 2
    // bytes per sample.
    QByteArray fmt;
    put16(fmt, 1);
    put16(fmt, 1);
    put32(fmt, quint32(c.rate));
    put32(fmt, quint32(c.rate * c.bits / 8));
    put16(fmt, quint16(c.bits / 8));
    put16(fmt, quint16(c.bits));
    QByteArray body("WAVE");
    if (c.id == 124) {
        chunk(body, "DISP", disp("Click"));
        chunk(body, "DISP", disp("Button click"));
        chunk(body, "LIST", info("ICMT", "Button click"));
    }
    chunk(body, "fmt ", fmt);
    chunk(body, "data", samples(c));
    if (c.id == 117)
        chunk(body, "LIST", info("INAM", "Free-spin drums"));
    QByteArray file("RIFF");
    // The RIFF size counts everything after it, that is "WAVE" plus every chunk with its pad
    // bytes.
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
    for (const ClipFormat &c : kClipFormats) {
        const QString name = QStringLiteral("RESOURCE_ID_%1").arg(c.id);
        QFile f(out.filePath(name + QStringLiteral(".wav")));
        // The first file that fails to open or write stops the run with status 1, and no
        // sounds.qrc is written.
        if (!f.open(QIODevice::WriteOnly) || f.write(wave(c)) < 0)
            return 1;
        // The alias drops the ".wav", so under the "/wave" prefix each clip is reached as
        // "/wave/RESOURCE_ID_<id>".
        qrc += "    <file alias=\"" + name.toUtf8() + "\">" + name.toUtf8() + ".wav</file>\n";
    }
    qrc += "  </qresource>\n</RCC>\n";
    QFile q(out.filePath(QStringLiteral("sounds.qrc")));
    if (!q.open(QIODevice::WriteOnly))
        return 1;
    q.write(qrc);
    return 0;
}
