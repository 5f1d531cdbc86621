// SPDX-License-Identifier: MIT
#include "fakes/fakeplatform.h"

#include "outreach/updatereminder.h"
#include "outreach/webpages.h"
#include "settings/reminderdate.h"
#include "settings/scramble.h"
#include "settings/settingsstore.h"

#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#ifdef Q_OS_WIN
#    include <windows.h>
#endif

using namespace Qt::Literals::StringLiterals;

// Tests the path of a setting from plain text through scrambling into a store and back, and the
// update reminder that rests on the date kept there. Slots that check real storage go through
// QtSettingsBackend, and several then call laterRun() to read the entries back under a fresh name;
// most reminder slots use the in-memory fakes of ReminderFixture. The slots share one temporary
// config folder and a counter of names. init() sets the config path and the locale before each
// slot or data row, and cleanup() takes that locale away again.
class TestSettings : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void scramble_data();
    void scramble();
    void scrambleRoundTripsNarrowTexts();
    void qtBackendRoundTripsEveryCode();
    void qtBackendReportsUnreadableStore();
    void storeKeepsScrambledNameAndValue();
    void iniFileKeepsScrambledTexts_data();
    void iniFileKeepsScrambledTexts();
    void registryHoldsTheScrambledEntry();

    void reminderDateReadsBack_data();
    void reminderDateReadsBack();

    void reminder_data();
    void reminder();
    void firstRunStoresTodaySilently();
    void yesOpensDownloadPageAfterWriting();
    void failedWriteOpensNothingAndAsksOnce();
    void unreadableStoreOrDateStaysSilent();
    void reminderJudgesEveryStoredDayOfAYear_data();
    void reminderJudgesEveryStoredDayOfAYear();

private:
    QString laterRun(const QString &application);

    // Holds the INI files outside Windows and is removed with its contents when the test object is
    // destroyed, so the user's own settings stay out of it there.
    QTemporaryDir m_config;
    // Grows for the whole run and is not reset in init(): a name used twice would meet the cache
    // again, and QFile::copy() does not overwrite an existing file.
    int m_laterRuns = 0;
};

namespace {

#ifdef Q_OS_WIN
// Where Windows keeps an application's settings: HKEY_CURRENT_USER\Software\Quorvex\<name>.
std::wstring registryKey(const QString &application)
{
    return (u"Software\\Quorvex\\"_s + application).toStdWString();
}

// The registry key of one application, copied under another name.
bool copyRegistryKey(const QString &from, const QString &to)
{
    // Null until opened: if the first call fails, && skips the rest, and the closing calls below
    // get null handles instead of indeterminate ones.
    HKEY source = nullptr;
    HKEY target = nullptr;
    // The copy needs both keys open, hence the order. A null subkey name makes RegCopyTreeW take
    // the whole tree under the source, so the Settings group comes along.
    const bool copied = RegOpenKeyExW(HKEY_CURRENT_USER, registryKey(from).c_str(), 0, KEY_READ,
                                      &source) == ERROR_SUCCESS &&
            RegCreateKeyExW(HKEY_CURRENT_USER, registryKey(to).c_str(), 0, nullptr, 0,
                            KEY_ALL_ACCESS, nullptr, &target, nullptr) == ERROR_SUCCESS &&
            RegCopyTreeW(source, nullptr, target) == ERROR_SUCCESS;
    RegCloseKey(source);
    RegCloseKey(target);
    return copied;
}
#endif

} // namespace

// The program name under which a later run finds what this application wrote, as it is in the
// store: QSettings keeps the entries of an INI file it wrote in a per-process cache, so the file
// (on Windows, the registry key) is read again under a new name.
QString TestSettings::laterRun(const QString &application)
{
    const QString later = u"later-run-%1"_s.arg(++m_laterRuns);
#ifdef Q_OS_WIN
    const bool copied = copyRegistryKey(application, later);
#else
    const QString folder = m_config.path() + u"/Quorvex/"_s;
    const bool copied = QFile::copy(folder + application + u".ini"_s, folder + later + u".ini"_s);
#endif
    // QVERIFY cannot stand here: on failure it returns without a value, and this method returns a
    // QString. qFatal() ends the program, since after a failed copy the caller would have nothing
    // to read.
    if (!copied)
        qFatal("no settings written for %s", qPrintable(application));
    return later;
}

void TestSettings::init()
{
    QVERIFY(m_config.isValid());
    // Outside Windows, QSettings looks for its files under this folder, so the path has to be set
    // before a slot uses a backend.
    qputenv("XDG_CONFIG_HOME", m_config.path().toLocal8Bit());
    // storeDate() and storedDate() pass no locale, so a fixed default keeps the reminder slots
    // from depending on the machine's language.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

void TestSettings::cleanup()
{
    // Runs after a failed row too, so a locale set by reminderJudgesEveryStoredDayOfAYear() does
    // not outlive its row.
    QLocale::setDefault(QLocale::c());
}

void TestSettings::scramble_data()
{
    QTest::addColumn<QString>("plain");
    QTest::addColumn<QString>("scrambled");
    // Each character moves up by 7 codes: D is 68 and becomes K, 75; u is 117 and becomes |, 124.
    QTest::newRow("entry name") << u"Duration"_s << u"K|yh{pvu"_s;
    QTest::newRow("empty") << QString() << QString();
    // The escape takes exactly four hex digits, so the text is a, U+00F8, U+00FA, b. 248 + 7 = 255
    // still fits and stays; 250 + 7 = 257 does not and is dropped, so a text with such a character
    // does not come back whole.
    QTest::newRow("top codes drop out") << u"a\u00f8\u00fab"_s << u"h\u00ffi"_s;
    // The euro sign lies outside Latin-1 and is taken as ?, which is 63; 63 + 7 = 70 is F.
    QTest::newRow("wide characters count as ?") << u"\u20ac"_s << u"F"_s;
}

void TestSettings::scramble()
{
    QFETCH(QString, plain);
    QFETCH(QString, scrambled);
    QCOMPARE(scrambleText(plain), scrambled);
}

// The loop ends at 248, the last code that still fits after the shift. The second check starts
// from the scrambled side: 3 and 6 would fall to -4 and -1 and drop out, while A, 65, becomes a
// colon, 58.
void TestSettings::scrambleRoundTripsNarrowTexts()
{
    QString every;
    for (int code = 0; code <= 255 - ScrambleShift; ++code)
        every += QChar(code);
    QCOMPARE(unscrambleText(scrambleText(every)), every);
    // Codes below the shift leave the range on the way back.
    QCOMPARE(unscrambleText(u"\u0003A\u0006"_s), u":"_s);
}

void TestSettings::qtBackendRoundTripsEveryCode()
{
    // "/" and "\\" separate groups in QSettings keys.
    QStringList texts{u"\u20ac \u65e5\u672c ; = #"_s};
    for (int code = 1; code <= 255; ++code) {
        // Each text is used in a name as well as in a value, so the two separators are left out
        // for the name's sake. iniFileKeepsScrambledTexts() has them in stored values.
        if (code != '/' && code != '\\')
            texts.append(u"t"_s + QChar(code));
    }
    // Numbered, as the registry's names know no case: "ta" and "tA" are one name there.
    const auto name = [&texts](qsizetype text) { return u"k%1 "_s.arg(text) + texts.at(text); };
    QtSettingsBackend backend;
    for (qsizetype text = 0; text < texts.size(); ++text)
        QVERIFY(backend.write({u"roundtrip"_s, u"Settings"_s, name(text)},
                              u"v"_s + texts.at(text)));
    // Copied once and after the last write, since the copy does not follow later changes to the
    // original.
    const QString later = laterRun(u"roundtrip"_s);
    for (qsizetype text = 0; text < texts.size(); ++text)
        QCOMPARE(backend.read({later, u"Settings"_s, name(text)}),
                 std::optional(u"v"_s + texts.at(text)));
    // A missing entry in a readable store is an empty string; std::nullopt means that the store
    // could not be read. The reminder depends on this difference to tell a first run from a
    // failure.
    QCOMPARE(backend.read({later, u"Settings"_s, u"absent"_s}), std::optional(QString()));
}

void TestSettings::qtBackendReportsUnreadableStore()
{
#ifdef Q_OS_WIN
    QSKIP("A registry key the player may not write stands for the INI file's folder on Windows, "
          "and Wine does not hold a key to its access rights");
#endif
    // A folder under the file's own name stands in the way, so the store can be neither read nor
    // written, even by a user whom file permissions do not stop.
    QDir(m_config.path()).mkpath(u"Quorvex/broken.ini"_s);
    QtSettingsBackend backend;
    QCOMPARE(backend.read({u"broken"_s, u"Settings"_s, u"name"_s}), std::nullopt);
    QVERIFY(!backend.write({u"broken"_s, u"Settings"_s, u"name"_s}, u"value"_s));
}

void TestSettings::storeKeepsScrambledNameAndValue()
{
    MemorySettings backend;
    SettingsStore store(backend, u"quorvex"_s);
    QVERIFY(store.writeSetting(u"Duration"_s, u"12/13/2026"_s));
    // The same shift on the value: 1 becomes 8, / becomes 6, 3 becomes a colon and 6 becomes =. In
    // the fake's key, application and group stay plain and the name alone is scrambled.
    QCOMPARE(backend.entries.value(u"quorvex/Settings/K|yh{pvu"_s), u"8968:6979="_s);
    QCOMPARE(store.readSetting(u"Duration"_s), std::optional(u"12/13/2026"_s));
    // Another program file name finds an empty store.
    QCOMPARE(SettingsStore(backend, u"renamed"_s).readSetting(u"Duration"_s),
             std::optional(QString()));
}

void TestSettings::iniFileKeepsScrambledTexts_data()
{
    QTest::addColumn<QString>("value");
    // Scrambled, "4" becomes ";" (an INI comment) and "6" becomes "=".
    QTest::newRow("a date holding 4 and 6") << u"11/14/2026"_s;
    QTest::newRow("INI syntax") << u"; = , \" \\ # [Settings]"_s;
    QTest::newRow("spaces at both ends") << u"  12/13/2026  "_s;
    QTest::newRow("Latin-1 letters") << u"Zo\u00eb \u00c5ngstr\u00f6m"_s;
    QString everyCode;
    for (int code = 1; code <= 255 - ScrambleShift; ++code)
        everyCode += QChar(code);
    // In the store these are the codes 8 to 255, with tab, line feed, space, comma and backslash
    // among them: U, 85, turns into the backslash, 92, and %, 37, into the comma, 44.
    QTest::newRow("every code the scrambling keeps") << everyCode;
}

void TestSettings::iniFileKeepsScrambledTexts()
{
    QFETCH(QString, value);
    QtSettingsBackend backend;
    QVERIFY(SettingsStore(backend, u"scrambled"_s).writeSetting(u"Duration"_s, value));
    // The write above must have reached the disk by now, since laterRun() copies the file and
    // stops the program when there is none.
    QCOMPARE(SettingsStore(backend, laterRun(u"scrambled"_s)).readSetting(u"Duration"_s),
             std::optional(value));
}

// Where the docs say, as the registry editor shows it: the scrambled name of "Duration" with
// its scrambled value, a string of the registry's own type.
void TestSettings::registryHoldsTheScrambledEntry()
{
#ifndef Q_OS_WIN
    QSKIP("The registry is Windows'");
#else
    QtSettingsBackend backend;
    QVERIFY(SettingsStore(backend, u"quorvex"_s).writeSetting(u"Duration"_s, u"12/13/2026"_s));
    wchar_t value[64] = {};
    // In bytes, not characters, as RegGetValueW expects. RRF_RT_REG_SZ makes that call fail for a
    // value of another type.
    DWORD size = sizeof value;
    QCOMPARE(RegGetValueW(HKEY_CURRENT_USER, (registryKey(u"quorvex"_s) + L"\\Settings").c_str(),
                          L"K|yh{pvu", RRF_RT_REG_SZ, nullptr, value, &size),
             LONG(ERROR_SUCCESS));
    QCOMPARE(QString::fromWCharArray(value), u"8968:6979="_s);
#endif
}

void TestSettings::reminderDateReadsBack_data()
{
    QTest::addColumn<QLocale>("locale");
    // What this and earlier versions store for 2026-12-13, and must go on reading.
    QTest::addColumn<QString>("stored");
    QTest::newRow("en_US two-digit year")
            << QLocale(QLocale::English, QLocale::UnitedStates) << u"12/13/2026"_s;
    QTest::newRow("de_DE two-digit year")
            << QLocale(QLocale::German, QLocale::Germany) << u"13.12.2026"_s;
    QTest::newRow("ar_EG Arabic digits")
            << QLocale(QLocale::Arabic, QLocale::Egypt) << u"13/12/2026"_s;
    QTest::newRow("fa_IR Persian digits")
            << QLocale(QLocale::Persian, QLocale::Iran) << u"2026/12/13"_s;
    // The stored text ends in a space and a dot and holds no Cyrillic letter; it has to parse in
    // just this form.
    QTest::newRow("bg_BG quoted letters")
            << QLocale(QLocale::Bulgarian, QLocale::Bulgaria) << u"13.12.2026 ."_s;
    QTest::newRow("ja_JP") << QLocale(QLocale::Japanese, QLocale::Japan) << u"2026/12/13"_s;
    QTest::newRow("hu_HU") << QLocale(QLocale::Hungarian, QLocale::Hungary) << u"2026. 12. 13."_s;
}

void TestSettings::reminderDateReadsBack()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, stored);
    QCOMPARE(formatReminderDate(QDate(2026, 12, 13), locale), stored);
    QCOMPARE(parseReminderDate(stored, locale), QDate(2026, 12, 13));
    // The dates catch different slips: 13 cannot be a month, 5 January turns into 1 May if day and
    // month change places, and 1999 beside 2031 needs the century kept.
    for (const QDate date : {QDate(2026, 12, 13), QDate(2031, 1, 5), QDate(1999, 7, 31)}) {
        const QString text = formatReminderDate(date, locale);
        for (const QChar c : text)
            QVERIFY2(c.unicode() < 128, qPrintable(text));
        // Through the store's scrambling and back.
        QCOMPARE(parseReminderDate(unscrambleText(scrambleText(text)), locale), date);
    }
}

namespace {

// Members are built in the order they are declared, and later ones refer to earlier ones: pages to
// the fake browser, store to the fake settings, reminder to the store, the pages and two more
// fakes. Moving reminder up would hand it objects that are not built yet.
struct ReminderFixture
{
    FakePlatform fake;
    WebPages pages{fake.browser, TestSite};
    SettingsStore store{fake.settings, u"quorvex"_s};
    UpdateReminder reminder{store, fake.clock, fake.messageBoxes, pages};

    void storeDate(const QDate &date)
    {
        store.writeSetting(u"Duration"_s, formatReminderDate(date));
    }
    // Takes the value out of the optional unchecked, so it is for tests whose store can be read.
    QDate storedDate() { return parseReminderDate(*store.readSetting(u"Duration"_s)); }
};

} // namespace

void TestSettings::reminder_data()
{
    QTest::addColumn<int>("daysFromToday");
    QTest::addColumn<bool>("asks");
    // The quiet span is 14 days on both sides of today, ends included. A date ahead of today, as
    // after a clock was set back, counts by its distance, so 15 days ahead asks just as 15 days
    // ago does.
    QTest::newRow("14 days ago is quiet") << -14 << false;
    QTest::newRow("today is quiet") << 0 << false;
    QTest::newRow("14 days ahead is quiet") << 14 << false;
    QTest::newRow("15 days ago asks") << -15 << true;
    QTest::newRow("a year ago asks") << -365 << true;
    QTest::newRow("15 days ahead asks") << 15 << true;
}

void TestSettings::reminder()
{
    QFETCH(int, daysFromToday);
    QFETCH(bool, asks);
    ReminderFixture f;
    const QDate stored = f.fake.clock.date.addDays(daysFromToday);
    f.storeDate(stored);
    f.reminder.check();
    QCOMPARE(f.fake.messageBoxes.shown.size(), asks ? 1 : 0);
    // Asking renews the date even though the answer here is No; a quiet check leaves the old date,
    // so the days go on counting from it.
    QCOMPARE(f.storedDate(), asks ? f.fake.clock.date : stored);
    QVERIFY(f.fake.browser.opened.isEmpty()); // answered No
    if (asks) {
        const MessageBoxRequest &box = f.fake.messageBoxes.shown.first();
        QCOMPARE(box.text,
                 u"There maybe an update to this software available\r"
                 u"Do you want to check for an update?"_s);
        QCOMPARE(box.title, u"Quorvex"_s);
        QCOMPARE(box.icon, MessageIcon::Information);
        QCOMPARE(box.buttons, MessageButtons::YesNo);
        // Answered today: the next check stays quiet.
        f.reminder.check();
        QCOMPARE(f.fake.messageBoxes.shown.size(), 1);
    }
}

void TestSettings::firstRunStoresTodaySilently()
{
    ReminderFixture f;
    f.reminder.check();
    QVERIFY(f.fake.messageBoxes.shown.isEmpty());
    // An empty entry counts as a first run: today is written without a question, and the days
    // count from here.
    QCOMPARE(f.storedDate(), f.fake.clock.date);
    QVERIFY(f.fake.settings.entries.contains(u"quorvex/Settings/"_s + scrambleText(u"Duration"_s)));
}

void TestSettings::yesOpensDownloadPageAfterWriting()
{
    ReminderFixture f;
    f.storeDate(f.fake.clock.date.addDays(-30));
    f.fake.messageBoxes.answers = {MessageAnswer::Yes};
    f.reminder.check();
    QCOMPARE(f.fake.browser.openedAddresses(),
             QStringList{u"https://site.example/quorvex/ssd.php?page=download-web-page"_s});
    // The order of writing and opening does not show here; failedWriteOpensNothingAndAsksOnce()
    // shows it by making the write fail.
    QCOMPARE(f.storedDate(), f.fake.clock.date);
}

void TestSettings::failedWriteOpensNothingAndAsksOnce()
{
    ReminderFixture f;
    f.storeDate(f.fake.clock.date.addDays(-30));
    // Set after storeDate(), which needs a working write to put the old date in place.
    f.fake.settings.failWrites = true;
    f.fake.messageBoxes.answers = {MessageAnswer::Yes};
    f.reminder.check();
    QCOMPARE(f.fake.messageBoxes.shown.size(), 1);
    QVERIFY(f.fake.browser.opened.isEmpty());
    // The date stays old, yet the question comes once a run, not at every window's start.
    f.reminder.check();
    f.reminder.check();
    // The store still says 30 days ago, so it is the reminder object that has to remember having
    // asked.
    QCOMPARE(f.fake.messageBoxes.shown.size(), 1);
}

void TestSettings::unreadableStoreOrDateStaysSilent()
{
    ReminderFixture garbled;
    garbled.store.writeSetting(u"Duration"_s, u"not a date"_s);
    // Counted after the garbled text went in, so the comparison below catches a write by check()
    // alone. A text that is no date is left as it is, unlike an empty entry, which is filled with
    // today.
    const int writes = garbled.fake.settings.writes;
    garbled.reminder.check();
    QVERIFY(garbled.fake.messageBoxes.shown.isEmpty());
    QCOMPARE(garbled.fake.settings.writes, writes);

    ReminderFixture unreadable;
    unreadable.fake.settings.failReads = true;
    unreadable.reminder.check();
    QVERIFY(unreadable.fake.messageBoxes.shown.isEmpty());
    QCOMPARE(unreadable.fake.settings.writes, 0);
}

void TestSettings::reminderJudgesEveryStoredDayOfAYear_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::newRow("en_US") << QLocale(QLocale::English, QLocale::UnitedStates);
    QTest::newRow("de_DE") << QLocale(QLocale::German, QLocale::Germany);
    QTest::newRow("ar_EG") << QLocale(QLocale::Arabic, QLocale::Egypt);
    QTest::newRow("hu_HU") << QLocale(QLocale::Hungarian, QLocale::Hungary);
}

// Every day of a leap year, stored by one run and judged by a later one 14 and 15 days on.
void TestSettings::reminderJudgesEveryStoredDayOfAYear()
{
    QFETCH(QLocale, locale);
    // Neither formatReminderDate(day) nor check() is given a locale below, so the row's locale can
    // reach them only as the default.
    QLocale::setDefault(locale);
    QtSettingsBackend backend;
    SettingsStore writer(backend, u"year"_s);
    // 2028 has 366 days and each is judged twice, so one locale makes 732 copies of the store.
    for (QDate day(2028, 1, 1); day.year() == 2028; day = day.addDays(1)) {
        QVERIFY(writer.writeSetting(ReminderDateEntry, formatReminderDate(day)));
        for (const int daysLater : {14, 15}) {
            // New for each judgement, so the list of shown message boxes starts empty.
            FakePlatform fake;
            fake.clock.date = day.addDays(daysLater);
            WebPages pages(fake.browser, TestSite);
            // Each judgement gets its own copy: on day 15 check() asks and writes a new date,
            // which must not land in the writer's store.
            SettingsStore store(backend, laterRun(u"year"_s));
            UpdateReminder(store, fake.clock, fake.messageBoxes, pages).check();
            QVERIFY2(fake.messageBoxes.shown.size() == (daysLater == 15 ? 1 : 0),
                     qPrintable(u"%1 judged %2 days later"_s.arg(day.toString(Qt::ISODate))
                                        .arg(daysLater)));
        }
    }
}

QTEST_GUILESS_MAIN(TestSettings)
#include "tst_settings.moc"
