#pragma once
// Draws one picture of the catalogue by name into an image of its size.
#include <QImage>
#include <QString>

void drawPicture(const QString &name, QImage &image);
