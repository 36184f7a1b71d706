// mkpictures OUTDIR: draws every picture of the game and writes OUTDIR/art.qrc.
#include "art.h"
#include "catalogue.h"
#include "draw.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QTextStream>
#include <cstdio>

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
        const QString file = entry.name + QStringLiteral(".png");
        if (!image.convertToFormat(QImage::Format_ARGB32).save(out.filePath(file), "PNG")) {
            std::fprintf(stderr, "mkpictures: cannot write %s\n", qPrintable(file));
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
