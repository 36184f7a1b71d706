// mkpictures OUTDIR: draws every picture of the game and writes OUTDIR/art.qrc.
// The game reads ":/art/<name>.pix": the pixels exactly as a pixmap keeps them, so start-up
// neither inflates nor converts a picture. "<name>.png" beside it is the same picture for
// people and for the end-to-end test; it is not packed.
#include "art.h"
#include "catalogue.h"
#include "draw.h"
#include "platform/packedpicture.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QTextStream>
#include <cstdio>

namespace {

// The packed picture (platform/packedpicture.h): RGB32 for a picture without transparency,
// premultiplied ARGB32 otherwise.
bool writePixels(const QImage &drawn, const QString &path)
{
    bool opaque = true;
    for (int y = 0; y < drawn.height() && opaque; ++y) {
        const QRgb *row = reinterpret_cast<const QRgb *>(drawn.constScanLine(y));
        for (int x = 0; x < drawn.width(); ++x)
            opaque = opaque && qAlpha(row[x]) == 255;
    }
    const QImage image = drawn.convertToFormat(opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    const PackedPictureHeader header{kPackedPictureMagic, quint32(image.width()), quint32(image.height()),
                                     quint32(image.format())};
    bool ok = f.write(reinterpret_cast<const char *>(&header), sizeof header) == qint64(sizeof header);
    for (int y = 0; y < image.height() && ok; ++y)
        ok = f.write(reinterpret_cast<const char *>(image.constScanLine(y)), image.width() * 4) == image.width() * 4;
    return ok;
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: mkpictures OUTDIR\n");
        return 2;
    }
    // Every picture names its font families; a missing one would be replaced by whatever the
    // system offers and the pictures would differ from machine to machine.
    if (!art::fontsAvailable())
        return 1;
    const QDir out(QString::fromLocal8Bit(argv[1]));
    QString qrc;
    QTextStream q(&qrc);
    q << "<RCC>\n  <qresource prefix=\"/art\">\n";
    for (const PictureEntry &entry : pictureCatalogue()) {
        QImage image(entry.size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        drawPicture(entry.name, image);
        const QString file = entry.name + QStringLiteral(".pix");
        if (!writePixels(image, out.filePath(file)) ||
            !image.convertToFormat(QImage::Format_ARGB32).save(out.filePath(entry.name + QStringLiteral(".png")), "PNG")) {
            std::fprintf(stderr, "mkpictures: cannot write %s\n", qPrintable(entry.name));
            return 1;
        }
        q << "    <file>" << file << "</file>\n";
    }
    q << "  </qresource>\n</RCC>\n";
    q.flush();
    QFile f(out.filePath(QStringLiteral("art.qrc")));
    if (!f.open(QIODevice::WriteOnly))
        return 1;
    f.write(qrc.toUtf8());
    return 0;
}
