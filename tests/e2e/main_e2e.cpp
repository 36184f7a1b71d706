// The program as it ships, with one door for the end-to-end test: QUOLVANE_DRAWS="18,14,22"
// hands out these draws first (reel stops, the settlement's, multiplier and card draws,
// in the order the game asks), then real ones.
#include "program/program.h"
#include "scripteddraws.h"

#include <QtGlobal>

int main(int argc, char *argv[])
{
    return runQuolvane(argc, argv, [](Services &services) {
        const QList<int> script = ScriptedDraws::parse(qEnvironmentVariable("QUOLVANE_DRAWS"));
        if (!script.isEmpty())
            services.draws = std::make_unique<ScriptedDraws>(script, std::move(services.draws));
    });
}
