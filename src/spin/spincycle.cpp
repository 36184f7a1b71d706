#include "spin/spincycle.h"
#include "app/game.h"

void SpinCycle::payline_Click(int) {}
void SpinCycle::play_Click(int) {}
void SpinCycle::Form_KeyPress(qint16 &) {}
void SpinCycle::spinreel1() {}
void SpinCycle::spinreel2() {}
void SpinCycle::spinreel3() {}
void SpinCycle::spinreel4() {}
void SpinCycle::spinreel5() {}
void SpinCycle::spinbusiness() {}
void SpinCycle::spinreel(int) {}
void SpinCycle::animatereels() {}
void SpinCycle::handoff() {}
