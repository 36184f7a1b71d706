#pragma once
// Every picture of the game with its exact size in pixels. The generator draws each
// one and writes it as ":/art/<name>.pix" (see main.cpp).
#include <QSize>
#include <QString>
#include <QVector>

struct PictureEntry {
    QString name;  // resource name without ".pix"
    QSize size;
};

QVector<PictureEntry> pictureCatalogue();
