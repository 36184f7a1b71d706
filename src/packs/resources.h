#pragma once
// Registers the pictures and sounds packed into the library `packs`, in place: one copy on
// disk and in memory, shared by the programs and the tests that draw or play.
void initGameResources();
