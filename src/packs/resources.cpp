#include "app/resources.h"
#include <QResource>
#include <QtGlobal>

// The pictures, packed by the build and carried in the program image as they are.
extern "C" const unsigned char quolvane_art_rcc[];

static void initArt() { QResource::registerResource(quolvane_art_rcc); }
static void initSounds() { Q_INIT_RESOURCE(sounds); }

void initGameResources()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    initArt();
    initSounds();
}
