/*
 * Credits become dollar text: credits / 100 printed in 'g' form with 15 significant digits, with
 * the point replaced by the system decimal separator.
 */
#include "app/money.h"
#include <QLocale>

QString dollarFigure(qint64 credits)
{
    QString s = QString::number(double(credits) / 100.0, 'g', 15);
    const QString point = QLocale::system().decimalPoint();
    if (point != QLatin1String("."))
        s.replace(QLatin1Char('.'), point);
    return s;
}

QString dollarText(qint64 credits) { return QStringLiteral("$ ") + dollarFigure(credits); }
