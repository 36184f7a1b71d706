#include "packs/resources.h"
#include <QResource>
#include <QtGlobal>

#include <cstdlib>

// The pictures and the sounds, packed by the build and carried in this library as they are.
extern "C" const unsigned char quolvane_art_rcc[];
extern "C" const unsigned char quolvane_sounds_rcc[];

// Taken back as the process ends, before the toolkit's list of resources goes: what the toolkit
// made for them is then freed, not left behind.
static void releaseGameResources()
{
    QResource::unregisterResource(quolvane_sounds_rcc);
    QResource::unregisterResource(quolvane_art_rcc);
}

void initGameResources()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    QResource::registerResource(quolvane_art_rcc);
    QResource::registerResource(quolvane_sounds_rcc);
    std::atexit(releaseGameResources);
}
