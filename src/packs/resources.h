#pragma once
// Registers the pictures and sounds compiled into the game library.
void initGameResources();
