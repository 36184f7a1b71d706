#pragma once
// The win presentation: winning-payline display, scatter animation, base-game wild pulse
// and the free-spin wild with its multiplier badge. Plays nothing, changes no money.
struct Game;

class WinPresentation {
public:
    explicit WinPresentation(Game &g) : g(g) {}

    void Timer1_Timer();
    void Timerscatters_Timer();
    void Timer4_Timer();
    void timerwild_Timer();

private:
    Game &g;
};
