#include "packs/resources.h"
#include <QResource>
#include <QtGlobal>

// The pictures and the sounds, packed by the build and carried in this library as they are.
extern "C" const unsigned char quolvane_art_rcc[];
extern "C" const unsigned char quolvane_sounds_rcc[];

static void initArt() { QResource::registerResource(quolvane_art_rcc); }
static void initSounds() { QResource::registerResource(quolvane_sounds_rcc); }

void initGameResources()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    initArt();
    initSounds();
}
