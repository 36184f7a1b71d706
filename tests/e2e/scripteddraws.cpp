#include "scripteddraws.h"
#include <QString>
#include <QStringList>

int ScriptedDraws::draw(int n)
{
    if (m_script.isEmpty())
        return m_after->draw(n);
    const int v = m_script.takeFirst();
    return v < 1 ? 1 : (v > n ? n : v);
}

QList<int> ScriptedDraws::parse(const QString &text)
{
    QList<int> out;
    for (const QString &part : text.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        const int v = part.trimmed().toInt(&ok);
        if (!ok)
            return {};
        out.append(v);
    }
    return out;
}
