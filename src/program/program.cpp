#include "program/program.h"
#include "packs/resources.h"
#include "program/quolvane.h"

#include <QApplication>

int runQuolvane(int &argc, char **argv, const std::function<void(Services &)> &adjust)
{
    QApplication app(argc, argv); // the toolkit's own options only (-platform, -display)
    QApplication::setQuitOnLastWindowClosed(false); // the main window hides while other windows show
    initGameResources();
    Services services = Services::real();
    if (adjust)
        adjust(services);
    quolvane window(services);
    window.Form_Load(); // start-up shows the window itself
    return app.exec();
}
