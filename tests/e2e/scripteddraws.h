#pragma once
// Draws that first hand out a fixed list, then defer to another generator. The
// end-to-end test sets QUOLVANE_DRAWS="3,17,..." to play a known game in quolvane_e2e.
#include "platform/services.h"
#include <QList>
#include <memory>

class ScriptedDraws : public Draws {
public:
    ScriptedDraws(QList<int> script, std::unique_ptr<Draws> after)
        : m_script(std::move(script)), m_after(std::move(after)) {}
    int draw(int n) override;
    // Parses "3,17,1" (blanks allowed); anything else than whole numbers gives an empty list.
    static QList<int> parse(const QString &text);

private:
    QList<int> m_script;
    std::unique_ptr<Draws> m_after;
    bool m_pastTheEnd = false;
};
