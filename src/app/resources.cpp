/*
 * Registers the art and sound resources on the first call only; a static flag turns later calls
 * into no-ops.
 */
#include "app/resources.h"
#include <QtGlobal>

static void initArt() { Q_INIT_RESOURCE(art); }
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
