#include "scripteddraws.h"
#include <QDebug>
#include <QString>
#include <QStringList>

// Says on the error output when the script runs out and when the game first draws past it,
// so the end-to-end test can tell a game played wholly from its script.
int ScriptedDraws::draw(int n)
{
    if (m_script.isEmpty()) {
        if (!m_pastTheEnd)
            qWarning("quolvane_e2e: a draw past the end of the script");
        m_pastTheEnd = true;
        return m_after->draw(n);
    }
    const int v = m_script.takeFirst();
    if (m_script.isEmpty())
        qInfo("quolvane_e2e: the last scripted draw handed out");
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
