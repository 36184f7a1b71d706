#pragma once
// The win counter: counts a win up into the win meter, one step per tick.
struct Game;

class WinCounter {
public:
    explicit WinCounter(Game &g) : g(g) {}
    void Timerwincounter_Timer();

private:
    Game &g;
};
