#pragma once
// The painters of the picture families; draw.cpp picks one by the picture's name.
#include <QImage>
#include <QString>

void paintReelStrip(QImage &image, int reel);
void paintLineTag(QImage &image, int index);        // linepics 1..50
void paintScatterFrame(QImage &image, int index);   // ImageList1 1..21
void paintWildFrame(QImage &image, int index);      // ImageList2 1..24
void paintCard(QImage &image, int index);           // imagelistcards 1..9
void paintArrowFrame(QImage &image, int index);     // imglistarrow 1..14

void paintBackground(QImage &image);
void paintIcon(QImage &image);
void paintButtonFace(QImage &image, const QString &name);
void paintHeading(QImage &image, const QString &name); // LABLASTBET, LABTHISWIN
void paintGamblePanel(QImage &image);
void paintPayTable(QImage &image);

// The colour of payline 1..25's tag (lines 1..20 as their paths are drawn).
QColor lineColour(int line);
