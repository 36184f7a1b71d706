#pragma once
// The About window: the title, an OK button and a link to the maker's web page.
#include <QWidget>

struct Game;
class QLabel;
class QPushButton;
class PictureButton;
class Surface;

class aboutquolvane : public QWidget {
    Q_OBJECT
public:
    explicit aboutquolvane(Game &g);

    QLabel *picIcon = nullptr;
    QLabel *lblTitle = nullptr;
    QPushButton *cmdok = nullptr;
    QLabel *Label2 = nullptr;
    PictureButton *cmdtarnel = nullptr;
    Surface *surface = nullptr; // the client, with the etched rule Line1(0..1)

    void Form_Load();
    void cmdok_Click();
    void cmdtarnel_Click();
    void Form_QueryUnload();
    // Moves the given window to the top-left corner of the screen.
    static void centreform(QWidget *window);

protected:
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    Game &g;
    bool m_unloading = false;
};
