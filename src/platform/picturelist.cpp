/*
 * Loads each prefixed picture through artPixmap on its first request and keeps the result, a null
 * one included, so a missing picture is looked up once. picture() and overlay() check the 1-based
 * index before image() uses it on the 0-based vectors.
 */
#include "platform/picturelist.h"
#include "platform/artpictures.h"
#include <QBitmap>
#include <QPainter>

PictureList::PictureList(const QString &prefix, int count, QColor mask)
    : m_images(count), m_looked(count, false), m_prefix(prefix), m_mask(mask)
{
}

const QPixmap &PictureList::image(int i) const
{
    if (!m_prefix.isEmpty() && !m_looked[i - 1]) {
        m_looked[i - 1] = true;
        m_images[i - 1] = artPixmap(QStringLiteral("%1_%2").arg(m_prefix).arg(i, 2, 10, QLatin1Char('0')));
    }
    return m_images[i - 1];
}

QPixmap PictureList::picture(int i) const
{
    if (i < 1 || i > m_images.size())
        return QPixmap();
    return image(i);
}

QPixmap PictureList::overlay(int i, int j) const
{
    QPixmap under = picture(i), over = picture(j);
    if (under.isNull() || over.isNull())
        return QPixmap();
    QPixmap top = over;
    // Pixels of j in the mask colour become transparent; with no valid mask colour, j covers i
    // whole.
    if (m_mask.isValid())
        top.setMask(over.createMaskFromColor(m_mask, Qt::MaskInColor));
    QPixmap out = under;
    QPainter p(&out);
    p.drawPixmap(0, 0, top);
    p.end();
    return out;
}
