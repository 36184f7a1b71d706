#pragma once
// The "Options" menu item: opens the options window afresh at each opening.
#include <QPointer>
#include <QWidget>

struct Game;
class QWidget;

class OptionsMenu {
public:
    explicit OptionsMenu(Game &g) : g(g) {}
    ~OptionsMenu();
    void mnuplayer_Click();
    QWidget *window() const { return m_window; } // the open frmquolvaneoptions, or nullptr

private:
    Game &g;
    QPointer<QWidget> m_window;
};
