#include "program/program.h"
#include "program/quolvane.h"
#include "packs/resources.h"
#include "platform/endsignals.h"
#include "platform/fontconfiguration.h"

#include <QApplication>
#include <QThreadPool>

void closeOnEndSignals(quolvane &window)
{
    auto *watcher = new EndSignals(&window);
    auto *close = new CloseWhenFree(&window);
    QObject::connect(watcher, &EndSignals::requested, close, &CloseWhenFree::request);
}

int runQuolvane(int &argc, char **argv, const std::function<void(Services &)> &adjust)
{
    QApplication app(argc, argv); // the toolkit's own options only (-platform, -display)
    const FontConfigurationLoad fonts; // beside the window's making, done before it shows
    QApplication::setQuitOnLastWindowClosed(false); // the main window hides while other windows show
    // The raster engine hands large clipped fills (the main surface's picture around the reels)
    // to the global thread pool, which would start a thread per core for the first paint, each
    // with its own event dispatcher and heap: one helper thread does the same work for this window.
    QThreadPool::globalInstance()->setMaxThreadCount(1);
    initGameResources();
    Services services = Services::real();
    if (adjust)
        adjust(services);
    quolvane window(services);
    closeOnEndSignals(window);
    window.Form_Load(); // start-up shows the window itself
    return app.exec();
}
