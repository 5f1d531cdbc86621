// SPDX-License-Identifier: MIT
#include "numbers/numbers.h"

#include <QLocale>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// How each language of the game writes a number: English and German group every number of four
// digits and more, French with a narrow no-break space; Spanish leaves four digits whole.
struct Forms
{
    // The rows fill these four by position, and addRows() pairs them with Languages by index, so
    // the order here must match that list.
    const char16_t *english;
    const char16_t *german;
    const char16_t *french;
    const char16_t *spanish;
};

// Locale names, handed to QLocale as they stand. A further language needs a field in Forms and an
// entry in the list inside addRows() as well, at the same position.
const QStringList Languages{u"en_US"_s, u"de"_s, u"fr"_s, u"es"_s};

// Turns one value into four rows, one for each language, tagged for instance "de, 1,000". The
// calling _data function must have added the columns language, value and written before, in that
// order. The value travels as a QVariant, so that whole numbers, decimals and exponents can share
// this helper.
void addRows(const QString &what, const QVariant &value, const Forms &forms)
{
    const QList<const char16_t *> written{forms.english, forms.german, forms.french, forms.spanish};
    for (qsizetype language = 0; language < Languages.size(); ++language) {
        QTest::addRow("%s, %s", qPrintable(Languages[language]), qPrintable(what))
                << Languages[language] << value << QString::fromUtf16(written[language]);
    }
}

} // namespace

// Each check sets the text locale, calls one formatting function and compares the result with the
// row's text. The locale is shared state that outlasts a test, so every check has to set it before
// formatting.
class TestNumbers : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();
    void wholeNumbers_data();
    void wholeNumbers();
    void decimals_data();
    void decimals();
    void powersOfTen_data();
    void powersOfTen();
};

// Puts US English back after each row. Done here and not at the end of the tests, because a failed
// QCOMPARE returns from its function at once.
void TestNumbers::cleanup()
{
    setTextLocale(QLocale(QLocale::English, QLocale::UnitedStates));
}

void TestNumbers::wholeNumbers_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("written");
    // Three digits: no language puts in a separator.
    addRows(u"999"_s, 999LL, {u"999", u"999", u"999", u"999"});
    addRows(u"1,000"_s, 1000LL, {u"1,000", u"1.000", u"1\u202f000", u"1000"});
    addRows(u"9,999"_s, 9999LL, {u"9,999", u"9.999", u"9\u202f999", u"9999"});
    // The first size at which Spanish groups too: 1000 and 9999 stay whole, 10.000 does not.
    addRows(u"10,000"_s, 10000LL, {u"10,000", u"10.000", u"10\u202f000", u"10.000"});
    addRows(u"100,000"_s, 100000LL, {u"100,000", u"100.000", u"100\u202f000", u"100.000"});
    addRows(u"10^6"_s, 1000000LL,
            {u"1,000,000", u"1.000.000", u"1\u202f000\u202f000", u"1.000.000"});
    addRows(u"1,234,567"_s, 1234567LL,
            {u"1,234,567", u"1.234.567", u"1\u202f234\u202f567", u"1.234.567"});
    addRows(u"10^7"_s, 10000000LL,
            {u"10,000,000", u"10.000.000", u"10\u202f000\u202f000", u"10.000.000"});
    addRows(u"10^8"_s, 100000000LL,
            {u"100,000,000", u"100.000.000", u"100\u202f000\u202f000", u"100.000.000"});
    addRows(u"10^9"_s, 1000000000LL,
            {u"1,000,000,000", u"1.000.000.000", u"1\u202f000\u202f000\u202f000",
             u"1.000.000.000"});
    // From here on the values no longer fit in 32 bits.
    addRows(u"10^10"_s, 10000000000LL,
            {u"10,000,000,000", u"10.000.000.000", u"10\u202f000\u202f000\u202f000",
             u"10.000.000.000"});
    addRows(u"10^11"_s, 100000000000LL,
            {u"100,000,000,000", u"100.000.000.000", u"100\u202f000\u202f000\u202f000",
             u"100.000.000.000"});
    addRows(u"10^12"_s, 1000000000000LL,
            {u"1,000,000,000,000", u"1.000.000.000.000", u"1\u202f000\u202f000\u202f000\u202f000",
             u"1.000.000.000.000"});
    // The sign does not count as a digit: -1000 still has four and stays whole in Spanish.
    addRows(u"-1,000"_s, -1000LL, {u"-1,000", u"-1.000", u"-1\u202f000", u"-1000"});
    addRows(u"-12,345"_s, -12345LL, {u"-12,345", u"-12.345", u"-12\u202f345", u"-12.345"});
}

void TestNumbers::wholeNumbers()
{
    QFETCH(QString, language);
    QFETCH(QVariant, value);
    QFETCH(QString, written);
    setTextLocale(QLocale(language));
    QCOMPARE(formatWhole(value.toLongLong()), written);
}

void TestNumbers::decimals_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("written");
    addRows(u"0.125"_s, 0.125, {u"0.125", u"0,125", u"0,125", u"0,125"});
    // Only the digits before the decimal sign decide on grouping, so Spanish leaves 4095 whole,
    // and the three decimals are not grouped.
    addRows(u"4,095.875"_s, 4095.875, {u"4,095.875", u"4.095,875", u"4\u202f095,875", u"4095,875"});
    addRows(u"16,383.5"_s, 16383.5, {u"16,383.5", u"16.383,5", u"16\u202f383,5", u"16.383,5"});
    // A decimal value without a fraction must come out with neither a decimal sign nor an
    // exponent.
    addRows(u"500,000"_s, 500000.0, {u"500,000", u"500.000", u"500\u202f000", u"500.000"});
    addRows(u"1,234,567.5"_s, 1234567.5,
            {u"1,234,567.5", u"1.234.567,5", u"1\u202f234\u202f567,5", u"1.234.567,5"});
}

// Shortest form, as the means are written.
void TestNumbers::decimals()
{
    QFETCH(QString, language);
    QFETCH(QVariant, value);
    QFETCH(QString, written);
    setTextLocale(QLocale(language));
    // Shortest means the fewest digits that still read back as the same double, so 0.125 gets
    // three decimals and 16383.5 one.
    QCOMPARE(formatDecimal(value.toDouble(), QLocale::FloatingPointShortest), written);
}

void TestNumbers::powersOfTen_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("written");
    // The value is the exponent, not the number: 3 stands for 1,000, with the same grouping as a
    // whole number.
    addRows(u"10^3"_s, 3, {u"1,000", u"1.000", u"1\u202f000", u"1000"});
    addRows(u"10^6"_s, 6, {u"1,000,000", u"1.000.000", u"1\u202f000\u202f000", u"1.000.000"});
    // The largest power still written out in full; 13 is the first to take the raised form.
    addRows(u"10^12"_s, 12,
            {u"1,000,000,000,000", u"1.000.000.000.000", u"1\u202f000\u202f000\u202f000\u202f000",
             u"1.000.000.000.000"});
    // Beyond a trillion, the power written up, as every one of the languages writes it.
    addRows(u"10^13"_s, 13, {u"10¹³", u"10¹³", u"10¹³", u"10¹³"});
    addRows(u"10^55"_s, 55, {u"10⁵⁵", u"10⁵⁵", u"10⁵⁵", u"10⁵⁵"});
    // The raised digits are not grouped, even in an exponent of six digits.
    addRows(u"10^765,995"_s, 765995, {u"10⁷⁶⁵⁹⁹⁵", u"10⁷⁶⁵⁹⁹⁵", u"10⁷⁶⁵⁹⁹⁵", u"10⁷⁶⁵⁹⁹⁵"});
    addRows(u"10^20,480"_s, 20480, {u"10²⁰⁴⁸⁰", u"10²⁰⁴⁸⁰", u"10²⁰⁴⁸⁰", u"10²⁰⁴⁸⁰"});
}

void TestNumbers::powersOfTen()
{
    QFETCH(QString, language);
    QFETCH(QVariant, value);
    QFETCH(QString, written);
    setTextLocale(QLocale(language));
    QCOMPARE(formatPowerOfTen(value.toInt()), written);
}

// Runs without an application object, as QLocale needs none.
QTEST_APPLESS_MAIN(TestNumbers)
#include "tst_numbers.moc"
