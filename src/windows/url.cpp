/*
 * Opens a web address through the game's shell service. The pointer is set to 11 for the call, and
 * a message with the shell's last error code appears when the address cannot be opened.
 */
#include "windows/url.h"
#include "app/game.h"

const char *const kTarnelAddress = "https://www.tarnel-rirer.example.com/";

void ExecuteLink(Game &g, const QString &address)
{
    Shell &shell = *g.svc.shell;
    shell.setPointer(11);
    const bool opened = shell.openUrl(address);
    if (!opened) { // the zero result: nothing could take the address
        const int error = shell.lastError();
        shell.setPointer(0);
        g.svc.messages->show(QStringLiteral("ExecuteLink"),
                             QStringLiteral("error Opening Link to ") + address + QStringLiteral("\r\n\r\n") +
                                 QString::number(error),
                             0);
    }
    // The pointer is reset to 0 on both paths.
    shell.setPointer(0);
}
