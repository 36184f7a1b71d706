#include "app/quolvane.h"
#include "app/resources.h"
#include "platform/scripteddraws.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false); // the main window hides while other windows show
    initGameResources();
    Services services = Services::real();
    // The end-to-end test plays a known game: its draws come first, then the real ones.
    const QList<int> script = ScriptedDraws::parse(qEnvironmentVariable("QUOLVANE_DRAWS"));
    if (!script.isEmpty())
        services.draws = std::make_unique<ScriptedDraws>(script, std::move(services.draws));
    quolvane window(services);
    window.Form_Load(); // start-up shows the window itself
    return app.exec();
}
