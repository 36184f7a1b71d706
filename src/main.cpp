#include "app/quolvane.h"
#include "app/resources.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false); // the main window hides while other windows show
    initGameResources();
    Services services = Services::real();
    quolvane window(services);
    window.Form_Load(); // start-up shows the window itself
    return app.exec();
}
