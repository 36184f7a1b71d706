/*
 * Fills the SoundBank's holders from the WAVE resources under ":/wave/". load walks the numbers
 * 101 to 125, and holder maps each number to its member, giving nullptr for 118, which is skipped.
 */
#include "app/soundbank.h"

#include <QFile>
#include <QResource>

QByteArray readWaveResource(const QString &name)
{
    // The sounds are packed uncompressed: a holder shares the bytes in the program image.
    const QResource res(QStringLiteral(":/wave/") + name);
    // Uncompressed bytes are wrapped by fromRawData, which does not copy them, so the holder reads
    // the resource in place.
    if (res.isValid() && res.compressionAlgorithm() == QResource::NoCompression && res.data())
        return QByteArray::fromRawData(reinterpret_cast<const char *>(res.data()), res.size());
    // A compressed resource is read through QFile instead, which gives a copy. A failed open
    // leaves an empty array, which playsound then skips.
    QFile f(QStringLiteral(":/wave/") + name);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    return f.readAll();
}

QByteArray *SoundBank::holder(int k)
{
    switch (k) {
    case 101: return &wave101;
    case 102: return &wave102;
    case 103: return &wave103;
    case 104: return &wave104;
    case 105: return &wave105;
    case 106: return &wave106;
    case 107: return &wave107;
    case 108: return &wave108;
    case 109: return &wave109;
    case 110: return &wave110;
    case 111: return &wave111;
    case 112: return &wave112;
    case 113: return &wave113;
    case 114: return &wave114;
    case 115: return &wave115;
    case 116: return &wave116;
    case 117: return &wave117;
    case 119: return &wave119;
    case 120: return &wave120;
    case 121: return &wave121;
    case 122: return &wave122;
    case 123: return &wave123;
    case 124: return &clicksound;
    case 125: return &wave125;
    default: return nullptr;
    }
}

void SoundBank::load()
{
    for (int k = 101; k <= 125; ++k)
        if (QByteArray *h = holder(k))
            *h = readWaveResource(QStringLiteral("RESOURCE_ID_%1").arg(k));
}
