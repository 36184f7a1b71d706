#pragma once
// The game's seams to the outside world. Each is one small interface; the real
// implementations live beside it (realservices.cpp), the fakes beside the tests.
#include <QByteArray>
#include <QString>
#include <memory>

// Blocking pauses and "let pending events run".
class Pacing {
public:
    virtual ~Pacing() = default;
    virtual void pause(int ms) = 0;   // nothing is drawn or handled meanwhile
    virtual void doEvents() = 0;      // waiting clicks, keys and timer ticks run nested here
};

// A draw of 1..n, uniform: the generator is reseeded from the clock, then the draw is 1 plus
// the whole part of n times a fraction in [0, 1).
class Draws {
public:
    virtual ~Draws() = default;
    virtual int draw(int n) = 0;
};

// Plays a complete WAVE image from memory; returns at once; a new sound cuts the old one.
class SoundOutput {
public:
    virtual ~SoundOutput() = default;
    virtual void play(const QByteArray &image, bool loop) = 0;
};

// The screen: its logical pixels per inch and the display-mode switch.
class ScreenMode {
public:
    virtual ~ScreenMode() = default;
    virtual int logicalDpi() = 0;
    // Switch the display to width x height; 0 x 0 returns to the mode found before the first change.
    virtual void changeMode(int width, int height) = 0;
};

// Modal message boxes. icon: 64 information, 0 none. Text lines are separated by
// carriage returns (and line feeds), exactly as the game builds them.
class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;
    virtual void show(const QString &title, const QString &text, int icon) = 0;
};

// The per-user settings store: application "velkaran", section, key, text value.
class SettingsStore {
public:
    virtual ~SettingsStore() = default;
    virtual QString read(const QString &section, const QString &key) = 0; // missing -> empty text
    virtual bool write(const QString &section, const QString &key, const QString &value) = 0;
    virtual void sync() = 0;
};

// The shell: opening a web address and the program-wide mouse pointer.
class Shell {
public:
    virtual ~Shell() = default;
    virtual bool openUrl(const QString &address) = 0; // false: the address could not be opened
    virtual int lastError() = 0;                       // why the last openUrl failed: 2, or 0 after a success
    virtual void setPointer(int pointer) = 0;          // 11 hourglass, 0 default
};

// Ends the program at once: no further handler runs.
class Ender {
public:
    virtual ~Ender() = default;
    [[noreturn]] virtual void endProgram() = 0;
};

struct Services {
    std::unique_ptr<Pacing> pacing;
    std::unique_ptr<Draws> draws;
    std::unique_ptr<SoundOutput> sound;
    std::unique_ptr<ScreenMode> screen;
    std::unique_ptr<MessageBoxes> messages;
    std::unique_ptr<SettingsStore> settings;
    std::unique_ptr<Shell> shell;
    std::unique_ptr<Ender> ender;

    static Services real();
};
