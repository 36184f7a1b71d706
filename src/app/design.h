#pragma once
// The main window's design: every control by its design name. Arrays are indexed as the
// design indexes them ("play(1)" is play[1]; entry 0 is unused). Every control also
// carries its design name as objectName ("play(1)", "flasher(15)", "LABWIN").
#include "platform/designfonts.h"
#include "platform/picturelist.h"

class QAction;
class QLabel;
class QWidget;
class GameTimer;
class LineSegment;
class Panel3D;
class PictureButton;
class Surface;

struct Design {
    Surface *client = nullptr;            // the client area with the background picture

    // reel area
    QWidget *Picture[6] = {};             // reel windows 1..5
    QLabel *reel[6] = {};                 // strip pictures reel1..reel5
    QLabel *flasher[16] = {};             // highlight boxes over cells 1..15
    QLabel *lin[27] = {};                 // line tags 1..26
    LineSegment *Lineflash[7] = {};       // path segments 1..6

    // meters
    QLabel *PANELBANK = nullptr, *Lblcredit = nullptr;
    QLabel *LABWIN = nullptr, *lblwin = nullptr;
    QLabel *LABLASTBET = nullptr, *LABTHISWIN = nullptr;
    QLabel *lbllast = nullptr, *Lblcurrentwin = nullptr;
    QLabel *spinsleft = nullptr;

    // buttons
    PictureButton *payline[6] = {};
    PictureButton *play[7] = {};
    PictureButton *COINSIN = nullptr;
    PictureButton *doublebutton = nullptr;
    PictureButton *takewin = nullptr;

    // panels and pictures
    Panel3D *pannomoney = nullptr;
    QLabel *pandouble = nullptr;
    QLabel *arrowpicture = nullptr;

    // the gamble panel's controls (children of pandouble)
    QLabel *risklab = nullptr, *lblsuit = nullptr, *lblblackred = nullptr;
    PictureButton *suitbet[5] = {};
    QLabel *piccardholder = nullptr;
    PictureButton *betred = nullptr, *cancelbet = nullptr, *betblack = nullptr;
    PictureButton *historypic[6] = {};
    QLabel *Lblpasthistory = nullptr;
    QLabel *gamblewin = nullptr, *gamblelose = nullptr;

    // timers
    GameTimer *Timer1 = nullptr, *Timerscatters = nullptr, *Timer4 = nullptr, *timerwild = nullptr;
    GameTimer *Timerwincounter = nullptr, *timerarrow = nullptr, *Timerrespin = nullptr;
    GameTimer *timerfreespins = nullptr;

    // picture lists
    PictureList linepics, ImageList1, ImageList2, imagelistcards, imglistarrow;

    // menu bar
    QAction *mnuabout = nullptr, *mnuzerocredit = nullptr, *mnuptble = nullptr;
    QAction *mnuplayer = nullptr, *mnuquickcredit = nullptr, *mnuexit = nullptr;
};

class QMainWindow;
// Builds the whole design into the main window: controls, pictures, fonts, timers, menus.
void buildDesign(Design &d, QMainWindow *window);
