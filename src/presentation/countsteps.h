#pragma once
// The win counter's step tables: the credits the next tick adds, chosen from the value
// the count has reached. The series counts in smaller steps than the base game.
#include <QtGlobal>

qint16 baseCountStep(qint32 reached);
qint16 seriesCountStep(qint32 reached);
