#pragma once
// A packed picture (":/art/<name>.pix"), as the picture generator (assets/pictures) writes it
// and the game reads it: this header, then the rows, 4 bytes a pixel, exactly as a pixmap
// keeps them: RGB32 for a picture without transparency, premultiplied ARGB32 otherwise.
#include <QtGlobal>

struct PackedPictureHeader {
    quint32 magic; // kPackedPictureMagic ("QPIX")
    quint32 width, height;
    quint32 format; // the QImage format of the rows
};
constexpr quint32 kPackedPictureMagic = 0x58495051u;
static_assert(sizeof(PackedPictureHeader) == 16, "the rows start 16 bytes in, on a 32-bit boundary");
