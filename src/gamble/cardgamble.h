#pragma once
// The card gamble: entry with the double-up button, colour and suit picks with the card
// history, collect or loss.
struct Game;

class CardGamble {
public:
    explicit CardGamble(Game &g) : g(g) {}

    void doublebutton_Click();
    void cancelbet_Click();
    void betred_Click();
    void betblack_Click();
    void suitbet_Click(int Index);

private:
    Game &g;
};
