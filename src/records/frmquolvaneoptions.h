#pragma once
// The options window: player slots, the player's name and statistics, reel speed, win
// counter and screen size. Created afresh at each opening, destroyed at closing.
#include <QLineEdit>
#include <QWidget>
#include <functional>

struct Game;
class QGroupBox;
class QLabel;
class QPushButton;
class OptionButton;
enum class StatsVariant;

// The name box: delivers each typed character's code to its KeyPress handler first (Enter
// is 13); the handler may consume the key (0) or replace it.
class NameBox : public QLineEdit {
    Q_OBJECT
public:
    explicit NameBox(QWidget *parent = nullptr) : QLineEdit(parent) {}
    std::function<void(qint16 &)> onKeyPress;

protected:
    void keyPressEvent(QKeyEvent *event) override;
};

class frmquolvaneoptions : public QWidget {
    Q_OBJECT
public:
    explicit frmquolvaneoptions(Game &g);

    // the design (arrays indexed as the design indexes them)
    QGroupBox *Framemain = nullptr;
    QLabel *lblplayername = nullptr;
    NameBox *player1 = nullptr;
    QLabel *lblcurrentplayer = nullptr;
    OptionButton *machine[7] = {};
    QLabel *lblgames = nullptr, *lblwager = nullptr, *lbltotalwon = nullptr;
    QLabel *lblwinlose = nullptr, *lblreturned = nullptr, *lblinvested = nullptr;
    QPushButton *Btndeletedetails = nullptr;
    QGroupBox *Framecounter = nullptr;
    OptionButton *wincounter[3] = {};
    QGroupBox *Frame1 = nullptr;
    OptionButton *SSOption1 = nullptr, *SSOption2 = nullptr;
    QLabel *Label5 = nullptr;
    QGroupBox *Framespeed = nullptr;
    OptionButton *setspeed[5] = {};
    QLabel *fastslow = nullptr, *speedlab = nullptr;
    QPushButton *btnokplayer = nullptr;

    // handlers
    void Form_Load();
    void machine_Click(int k);
    void player1_KeyPress(qint16 &KeyAscii);
    void Btndeletedetails_Click();
    void setspeed_Click(int index);
    void wincounter_Click(int index);
    void SSOption1_Click();
    void SSOption2_Click();
    void btnokplayer_Click();
    void Form_QueryUnload();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    // Writes the six statistics labels; returns false when one of them failed.
    bool showStatistics(StatsVariant variant);
    void selectWinCounter();
    void selectSpeed();
    void hideFlashers();
    void resizeMainWindow();
    int currentSlot() const; // 1..6 from playerslot, 0 for any other text

    Game &g;
    bool m_unloading = false;
};
