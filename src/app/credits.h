#pragma once
// Credit insertion: the coin button, "Quick Credit" and "&Zero Credit".
struct Game;

class Credits {
public:
    explicit Credits(Game &g) : g(g) {}
    void COINSIN_Click();
    void mnuquickcredit_Click();
    void mnuzerocredit_Click();

private:
    Game &g;
};
