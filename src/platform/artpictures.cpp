#include "platform/artpictures.h"
#include "platform/packedpicture.h"

#include <QResource>
#include <cstring>

QImage artImage(const QString &name)
{
    const QResource res(QStringLiteral(":/art/%1.pix").arg(name));
    if (!res.isValid())
        return QImage();
    QByteArray unpacked; // only for a resource packed compressed, which the build never does
    const uchar *data = res.data();
    qint64 size = res.size();
    if (res.compressionAlgorithm() != QResource::NoCompression) {
        unpacked = res.uncompressedData();
        data = reinterpret_cast<const uchar *>(unpacked.constData());
        size = unpacked.size();
    }
    PackedPictureHeader h;
    if (!data || size < qint64(sizeof h))
        return QImage();
    std::memcpy(&h, data, sizeof h);
    const auto format = QImage::Format(h.format);
    if (h.magic != kPackedPictureMagic ||
        (format != QImage::Format_RGB32 && format != QImage::Format_ARGB32_Premultiplied) ||
        h.width == 0 || h.height == 0 || h.width > 65535 || h.height > 65535 ||
        size < qint64(sizeof h) + qint64(h.width) * h.height * 4)
        return QImage();
    const uchar *pixels = data + sizeof h;
    const QImage inPlace(pixels, int(h.width), int(h.height), int(h.width) * 4, format);
    // Rows must start on 32-bit boundaries to be used in place; the packing keeps them so.
    if (!unpacked.isEmpty() || reinterpret_cast<quintptr>(pixels) % 4 != 0)
        return inPlace.copy();
    return inPlace;
}

QPixmap artPixmap(const QString &name)
{
    // Already in the pixmap's format: the pixmap shares the image, no conversion, no copy.
    return QPixmap::fromImage(artImage(name), Qt::NoOpaqueDetection);
}
