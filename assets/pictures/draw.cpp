#include "draw.h"
#include <QFont>
#include <QPainter>

// Plain placeholder drawing: every picture shows its name.
void drawPicture(const QString &name, QImage &image)
{
    QPainter p(&image);
    p.fillRect(image.rect(), QColor(200, 180, 140));
    p.setPen(Qt::black);
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPixelSize(10);
    p.setFont(f);
    p.drawText(image.rect(), Qt::AlignCenter | Qt::TextWordWrap, name);
}
