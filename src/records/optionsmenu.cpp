#include "records/optionsmenu.h"
#include "app/game.h"

OptionsMenu::~OptionsMenu() = default;
void OptionsMenu::mnuplayer_Click() {}
