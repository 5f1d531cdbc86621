// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

class QLocale;

// Numbers in the sentences, in the form of the language the program's texts are written in.

// That language: English ("1,000,000") until the program's texts are set to another.
const QLocale &textLocale();
void setTextLocale(const QLocale &locale);

// "1,000" in English, "1.000" in German, "1000" but "10.000" in Spanish: grouped as the
// language groups numbers, whatever Qt's locale data does.
QString formatWhole(qint64 value);
// The same with `decimals` places after the decimal mark, or QLocale::FloatingPointShortest.
QString formatDecimal(double value, int decimals);
// "1,000", "10,000", ... "1,000,000,000,000", then "10¹³" and on.
QString formatPowerOfTen(int power);
