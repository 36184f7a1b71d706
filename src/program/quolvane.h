#pragma once
// The main game window: owns the design, the members, the services' use and the
// subsystems, and connects every control to its handler.
#include "app/credits.h"
#include "app/game.h"
#include "gamble/cardgamble.h"
#include "presentation/wincounter.h"
#include "presentation/winpresentation.h"
#include "records/optionsmenu.h"
#include "spin/freespins.h"
#include "spin/spincycle.h"
#include "windows/infowindows.h"

#include <QMainWindow>

class quolvane : public QMainWindow {
    Q_OBJECT
public:
    explicit quolvane(Services &services, QWidget *parent = nullptr);
    ~quolvane() override;

    Game g;
    Credits credits;
    FreeSpinSeries freespins;
    SpinCycle spin;
    WinPresentation presentation;
    WinCounter wincounter;
    CardGamble gamble;
    OptionsMenu options;
    InfoWindows info;

    // start-up and shut-down
    void Form_Load();
    void Form_QueryUnload();
    void mnuexit_Click();

    // The key preview: runs Form_KeyPress for a character typed into this window or
    // any of its controls while the keyboard spin switch is on. Returns true when the
    // key was dropped or replaced.
    bool keyPreview(QObject *target, QKeyEvent *event);

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void shutdown();
    bool m_replacing = false;
    QEvent *m_previewed = nullptr; // the key press just previewed, while it goes on to the parents
};
