#pragma once
// The pay table window: the pay table as one picture and a close button.
#include <QWidget>

struct Game;
class PictureButton;
class Surface;

class quolvanepays : public QWidget {
    Q_OBJECT
public:
    explicit quolvanepays(Game &g);

    Surface *surface = nullptr; // the client with the pay table picture
    PictureButton *btnunloadpays = nullptr;

    void btnunloadpays_Click();
    void Form_QueryUnload();
    // Moves the given window to the top-left corner of the screen.
    static void CenterForm(QWidget *window);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    Game &g;
    bool m_unloading = false;
};
