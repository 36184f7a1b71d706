#pragma once
// The 24 WAVE images of the game, loaded once at start-up and kept until the end.
#include <QByteArray>

struct SoundBank {
    QByteArray wave101, wave102, wave103, wave104, wave105, wave106, wave107, wave108, wave109,
        wave110, wave111, wave112, wave113, wave114, wave115, wave116, wave117;
    QByteArray wave119, wave120, wave121, wave122, wave123;
    QByteArray clicksound; // "RESOURCE_ID_124": program-wide, the options window plays it too
    QByteArray wave125;

    // Reads "RESOURCE_ID_101".."RESOURCE_ID_125" (no 118) in order, one read and one move each;
    // a resource that cannot be read leaves its holder empty.
    void load();
    // The holder of resource k (101..125), or nullptr.
    QByteArray *holder(int k);
};

// Reads one WAVE resource by name ("RESOURCE_ID_101"); empty when it cannot be read.
QByteArray readWaveResource(const QString &name);
