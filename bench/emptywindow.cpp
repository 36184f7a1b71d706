// The reference for the start-up benchmark: an empty Qt main window of the game window's
// size (a 646 x 446 pixel client area, fixed), with its caption and its six-item menu bar,
// shown at the top-left corner. Nothing else: no pictures, no sounds, no settings.
#include <QApplication>
#include <QLayout>
#include <QMainWindow>
#include <QMenuBar>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    auto *client = new QWidget(&window);
    client->setFixedSize(646, 446);
    window.setCentralWidget(client);
    for (const char *caption : {"&about", "&Zero Credit", "&Paytable", "Options", "Quick Credit", "&exit"})
        window.menuBar()->addAction(QString::fromLatin1(caption));
    window.layout()->setSizeConstraint(QLayout::SetFixedSize);
    window.move(0, 0);
    window.show();
    window.setWindowTitle(QStringLiteral("Current Player       "));
    return app.exec();
}
