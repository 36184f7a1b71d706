#pragma once
// Money texts: credits as plain decimal, and dollars in the shortest decimal form.
#include <QString>
#include <QtGlobal>

// "$ " + credits / 100: at most 15 significant digits, no exponent, no trailing zeros,
// the user's decimal separator, no grouping (2050 -> "$ 20.5", 300 -> "$ 3", -40 -> "$ -0.4").
QString dollarText(qint64 credits);
// The dollar figure alone, without "$ ".
QString dollarFigure(qint64 credits);
