#pragma once
// A fixed list of pictures addressed from 1, with an optional mask colour for overlays.
#include <QColor>
#include <QPixmap>
#include <QString>
#include <QVector>

class PictureList {
public:
    PictureList() = default;
    // The pictures "<prefix>_<nn>" for i = 1..count (nn with two digits), used in place; each
    // is looked up when it is first asked for.
    PictureList(const QString &prefix, int count, QColor mask = QColor());

    int count() const { return m_images.size(); }
    bool has(int i) const { return i >= 1 && i <= m_images.size() && !image(i).isNull(); }
    // Image i; a null pixmap for an index outside the list (the caller's statement then fails).
    QPixmap picture(int i) const;
    // Image j drawn over image i, with the mask colour of j transparent. Null if either is missing.
    QPixmap overlay(int i, int j) const;

    void setImages(QVector<QPixmap> images)
    {
        m_images = std::move(images);
        m_prefix.clear();
    }
    void setMaskColor(QColor c) { m_mask = c; }
    QColor maskColor() const { return m_mask; }

private:
    const QPixmap &image(int i) const; // 1..count
    mutable QVector<QPixmap> m_images;
    mutable QVector<bool> m_looked;
    QString m_prefix; // empty once the images are given
    QColor m_mask;
};
