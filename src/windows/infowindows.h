#pragma once
// The About window and the pay table window, opened from the main window's menus.
#include <QPointer>
#include <QWidget>

struct Game;
class QWidget;

class InfoWindows {
public:
    explicit InfoWindows(Game &g) : g(g) {}
    ~InfoWindows();
    void mnuabout_Click();
    void mnuptble_Click();

    // the open windows (aboutquolvane, quolvanepays), or nullptr
    QWidget *about() const { return m_about; }
    QWidget *pays() const { return m_pays; }

private:
    Game &g;
    QPointer<QWidget> m_about;
    QPointer<QWidget> m_pays;
};
