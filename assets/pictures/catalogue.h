#pragma once
// Every picture of the game with its exact size in pixels. The generator draws each
// one and writes it as ":/art/<name>.png".
#include <QSize>
#include <QString>
#include <QVector>

struct PictureEntry {
    QString name;  // resource name without ".png"
    QSize size;
};

QVector<PictureEntry> pictureCatalogue();
