#include "gamble/cardgamble.h"
#include "app/game.h"

void CardGamble::doublebutton_Click() {}
void CardGamble::cancelbet_Click() {}
void CardGamble::betred_Click() {}
void CardGamble::betblack_Click() {}
void CardGamble::suitbet_Click(int) {}
