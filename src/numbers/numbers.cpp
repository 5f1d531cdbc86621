// SPDX-License-Identifier: MIT
#include "numbers.h"

#include <QLocale>

#include <cmath>

namespace {

constexpr int LargestWrittenOutPower = 12;
constexpr int DigitsInAGroup = 3;

QLocale &textLanguage()
{
    static QLocale locale(QLocale::English, QLocale::UnitedStates);
    return locale;
}

// The fewest digits a whole part has before it is grouped. Spanish leaves four digits whole
// ("1000", "10.000"), as the Spanish Academy writes numbers; Qt 6.4's Spanish data leaves every
// group of four whole instead ("1000.000").
int fewestDigitsGrouped(const QLocale &locale)
{
    return locale.language() == QLocale::Spanish ? 5 : 4;
}

QLocale ungroupedTextLocale()
{
    QLocale locale = textLocale();
    locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    return locale;
}

// A number as the text's language writes it without group marks, its whole part then grouped.
QString grouped(QString number)
{
    const QLocale &locale = textLocale();
    const qsizetype start =
            number.startsWith(locale.negativeSign()) ? locale.negativeSign().size() : 0;
    qsizetype end = start;
    while (end < number.size() && number[end].isDigit())
        ++end;
    if (end - start < fewestDigitsGrouped(locale))
        return number;
    for (qsizetype at = end - DigitsInAGroup; at > start; at -= DigitsInAGroup)
        number.insert(at, locale.groupSeparator());
    return number;
}

// "¹³" for 13: a power as the languages write one after its base.
QString superscript(int power)
{
    static const QString Digits = QStringLiteral("⁰¹²³⁴⁵⁶⁷⁸⁹");
    QString written;
    for (QChar digit : QString::number(power))
        written += Digits[digit.digitValue()];
    return written;
}

} // namespace

const QLocale &textLocale()
{
    return textLanguage();
}

void setTextLocale(const QLocale &locale)
{
    textLanguage() = locale;
}

QString formatWhole(qint64 value)
{
    return grouped(ungroupedTextLocale().toString(value));
}

QString formatDecimal(double value, int decimals)
{
    return grouped(ungroupedTextLocale().toString(value, 'f', decimals));
}

QString formatPowerOfTen(int power)
{
    if (power <= LargestWrittenOutPower)
        return formatWhole(qint64(std::llround(std::pow(10.0, power))));
    return QStringLiteral("10") + superscript(power);
}
