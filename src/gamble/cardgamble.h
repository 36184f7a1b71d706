#pragma once
// The card gamble: entry with the double-up button, colour and suit picks with the card
// history, collect or loss.
#include <QtGlobal>
#include <initializer_list>

class QByteArray;
class QLabel;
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
    // One pick: draws the card, adds it to the history row, then wins (the amount at risk
    // times `multiplier`, `winSound`) when the card value is one of `winning`, or loses.
    void pick(std::initializer_list<int> winning, int multiplier, const QByteArray &winSound);
    void putInHistory(int cardimage);
    void slide(QLabel *picture);
    void showPayLabels();
    void backToBaseGame();

    Game &g;
};
