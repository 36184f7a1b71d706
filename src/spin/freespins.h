#pragma once
// The free-spin series: multiplier draw, feature arrow and music, automatic restart
// and collection with the take-win button.
struct Game;

class FreeSpinSeries {
public:
    explicit FreeSpinSeries(Game &g) : g(g) {}

    void freespinbusiness();
    void timerarrow_Timer();
    void arrowsound();
    void Timerrespin_Timer();
    void takewin_Click();

private:
    Game &g;
};
