#pragma once
// The game's pictures, drawn at build time and packed as ":/art/<name>.pix": the pixels as a
// pixmap keeps them (RGB32, or premultiplied ARGB32 where the picture has transparency). A
// picture is used in place, straight from the packed resource: nothing is inflated, converted
// or copied when it is loaded, and its memory is only read in when it is first drawn.
#include <QImage>
#include <QPixmap>
#include <QString>

// The picture `name` (":/art/<name>.pix"), sharing the packed pixels; null when there is none.
QImage artImage(const QString &name);
QPixmap artPixmap(const QString &name);
