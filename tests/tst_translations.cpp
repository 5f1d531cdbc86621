// SPDX-License-Identifier: MIT
// Every window in English and in each language the program ships: each label's and button's
// text fits its box at the window's fonts, and no access key stands twice in a window or a menu.
#include "fakes/fakeplatform.h"
#include "fakes/modal.h"
#include "fakes/windowfixture.h"
#include "guesspatterns.h"
#include "languageprobe.h"

#include "app/mainwindow.h"
#include "games/chance.h"
#include "games/testwindow.h"
#include "numbers/numbers.h"
#include "outreach/aboutwindow.h"
#include "outreach/exitpromowindow.h"
#include "outreach/updatereminder.h"
#include "record/guessrecord.h"
#include "record/luckchart.h"
#include "record/recordwindow.h"
#include "settings/settingsstore.h"
#include "widgets/classicbutton.h"
#include "widgets/focusmark.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// A caption as it shows: "&&" is an ampersand, a lone "&" marks the access key.
QString shownText(QString caption)
{
    caption.replace(u"&&"_s, u"\x01"_s);
    caption.remove(u'&');
    return caption.replace(u'\x01', u'&');
}

QString describe(const QWidget *widget, const QString &text)
{
    return u"%1 in %2: \"%3\""_s.arg(widget->objectName(), widget->window()->objectName(), text);
}

// Across, a button's caption stays between the lines of its focus frame, and within the style's
// margins where the button is the platform's own.
qreal captionRoom(const QAbstractButton *button)
{
    constexpr int FrameLines = 2;
    if (qobject_cast<const ClassicButton *>(button))
        return focusMarkRect(button->rect()).width() - FrameLines;
    if (const auto *checkBox = qobject_cast<const QCheckBox *>(button))
        return checkBox->width() - 4 - checkBox->style()->pixelMetric(QStyle::PM_IndicatorWidth) -
                checkBox->style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing);
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    const QStyle *style = button->style();
    return std::min(style->subElementRect(QStyle::SE_PushButtonContents, &option, button).width(),
                    style->subElementRect(QStyle::SE_PushButtonFocusRect, &option, button).width() -
                            FrameLines);
}

// Where a text the chart draws does not fit its box, leaves its panel, runs into another or
// across the plot's frame.
QStringList chartMisfits(const LuckChart *chart)
{
    QStringList found;
    const QFontMetricsF metrics(chart->font());
    for (const ChartPanel &panel : chart->panels()) {
        for (qsizetype k = 0; k < panel.texts.size(); ++k) {
            const ChartText &text = panel.texts[k];
            const QSizeF room = text.upright ? text.box.size().transposed() : text.box.size();
            const QSizeF needed =
                    metrics.boundingRect(QRectF(QPointF(), room), text.flags, text.text).size();
            bool fits = needed.width() <= room.width() && needed.height() <= room.height() &&
                    panel.place.contains(text.box) &&
                    (!text.box.intersects(panel.plot) || panel.plot.contains(text.box));
            for (qsizetype other = 0; other < k; ++other)
                fits = fits && !text.box.intersects(panel.texts[other].box);
            if (!fits)
                found.append(describe(chart, text.text));
        }
    }
    return found;
}

// Where a text does not fit the box it is shown in.
QStringList misfits(const QWidget *window)
{
    QStringList found;
    for (const QLabel *label : window->findChildren<QLabel *>()) {
        if (label->text().isEmpty() || !label->isVisibleTo(window))
            continue;
        const QRect box = label->contentsRect();
        const int flags = int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
        const QRect needed = label->fontMetrics().boundingRect(box, flags, label->text());
        // A label sized to its text grows to the right: it must end within its panel.
        const bool sizedToText = !label->wordWrap() && label->width() == label->sizeHint().width();
        const bool cutOff =
                sizedToText && label->geometry().right() > label->parentWidget()->width();
        if (needed.width() > box.width() || needed.height() > box.height() || cutOff)
            found.append(describe(label, label->text()));
    }
    for (const QAbstractButton *button : window->findChildren<QAbstractButton *>()) {
        if (button->text().isEmpty() || !button->isVisibleTo(window))
            continue;
        const QString text = shownText(button->text());
        if (QFontMetricsF(button->font()).horizontalAdvance(text) > captionRoom(button))
            found.append(describe(button, text));
    }
    for (const LuckChart *chart : window->findChildren<LuckChart *>()) {
        if (chart->isVisibleTo(window))
            found += chartMisfits(chart);
    }
    for (const QGroupBox *panel : window->findChildren<QGroupBox *>()) {
        if (panel->isVisibleTo(window) &&
            panel->fontMetrics().horizontalAdvance(panel->title()) > panel->width() - 16)
            found.append(describe(panel, panel->title()));
    }
    for (const QLineEdit *box : window->findChildren<QLineEdit *>()) {
        if (box->isVisibleTo(window) &&
            box->fontMetrics().horizontalAdvance(box->text()) > box->width() - 6)
            found.append(describe(box, box->text()));
    }
    return found;
}

QString accessKey(const QString &caption)
{
    return QKeySequence::mnemonic(caption).toString();
}

// Access keys that stand twice: among the window's buttons, panels and menu titles, and among
// the entries of each of its menus.
QStringList repeatedAccessKeys(const QWidget *window)
{
    QStringList found;
    auto checkOnce = [&found](const QStringList &captions, const QString &where) {
        QMap<QString, QString> taken;
        for (const QString &caption : captions) {
            const QString key = accessKey(caption);
            if (key.isEmpty())
                continue;
            if (taken.contains(key))
                found.append(u"%1 in %2: \"%3\" and \"%4\""_s.arg(key, where, taken[key], caption));
            taken.insert(key, caption);
        }
    };
    QStringList captions;
    for (const QAbstractButton *button : window->findChildren<QAbstractButton *>()) {
        if (button->isVisibleTo(window))
            captions.append(button->text());
    }
    for (const QGroupBox *panel : window->findChildren<QGroupBox *>()) {
        if (panel->isVisibleTo(window))
            captions.append(panel->title());
    }
    if (const auto *bar = window->findChild<QMenuBar *>()) {
        for (const QAction *menu : bar->actions())
            captions.append(menu->text());
    }
    checkOnce(captions, window->objectName());
    for (const QMenu *menu : window->findChildren<QMenu *>()) {
        QStringList entries;
        for (const QAction *entry : menu->actions())
            entries.append(entry->text());
        checkOnce(entries, menu->objectName());
    }
    return found;
}

QStringList problemsOf(const QWidget *window)
{
    return misfits(window) + repeatedAccessKeys(window);
}

} // namespace

class TestTranslations : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();

    void everyWindowFits_data();
    void everyWindowFits();
    void recordFileNamedInTheLanguage_data();
    void recordFileNamedInTheLanguage();
    void desktopLanguageChosen_data();
    void desktopLanguageChosen();

private:
    void speak(const QString &language);
    QList<std::shared_ptr<QTranslator>> m_translators;
    // A record whose figures are widest, which this run cannot add to.
    QTemporaryDir m_wideRecord;
};

// Over a hundred thousand guesses: the colour test well below chance, its figures up to
// "−3,000"; the eight-card test above it over 40,000 guesses, five figures across up to "40,000".
// Written by a newer version, as far as this run can tell.
void TestTranslations::initTestCase()
{
    FixedClock clock;
    {
        GuessRecord record(m_wideRecord.path(), clock, [](const RecordTrouble &) {});
        for (bool right : spreadEvenly(105000, 0.4745))
            record.keep(CardTest::ColorCard, right);
        for (bool right : spreadEvenly(40000, 0.135))
            record.keep(CardTest::RightCard, right);
    }
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(u"QSQLITE"_s, u"newer"_s);
        database.setDatabaseName(QDir(m_wideRecord.path()).filePath(u"record.sqlite"_s));
        QVERIFY(database.open());
        QVERIFY(QSqlQuery(database).exec(
                u"PRAGMA user_version = %1"_s.arg(GuessRecord::SchemaVersion + 1)));
        database.close();
    }
    QSqlDatabase::removeDatabase(u"newer"_s);
}

void TestTranslations::cleanup()
{
    for (const auto &translator : std::as_const(m_translators))
        QCoreApplication::removeTranslator(translator.get());
    m_translators.clear();
    setTextLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    QVERIFY(!QApplication::activeModalWidget());
}

void TestTranslations::speak(const QString &language)
{
    const QLocale locale(language);
    setTextLocale(locale);
    for (const auto &[name, folder] :
         {std::pair{u"quorvex"_s, u":/i18n"_s},
          std::pair{u"qtbase"_s, QLibraryInfo::path(QLibraryInfo::TranslationsPath)}}) {
        auto translator = std::make_shared<QTranslator>();
        if (translator->load(locale, name, u"_"_s, folder)) {
            QCoreApplication::installTranslator(translator.get());
            m_translators.append(translator);
        }
    }
}

void TestTranslations::everyWindowFits_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("yes");
    QTest::newRow("en") << u"en_US"_s << u"&Yes"_s;
    const QStringList catalogues = QDir(u":/i18n"_s).entryList({u"quorvex_*.qm"_s});
    QVERIFY(!catalogues.isEmpty());
    for (const QString &catalogue : catalogues) {
        const QString language = catalogue.mid(8).chopped(3);
        QTest::newRow(qPrintable(language)) << language << QString();
    }
}

void TestTranslations::everyWindowFits()
{
    QFETCH(QString, language);
    QFETCH(QString, yes);
    speak(language);
    if (language != u"en_US")
        QVERIFY2(m_translators.size() == 2, "the program's catalogue and Qt's own both load");
    QStringList problems;

    // The main window, in both views, with the hover caption up and long counts.
    FakePlatform fake;
    ScoreBoard scores({32767, 32767}, {32767, 32767});
    WebPages pages(fake.browser, TestSite);
    SettingsStore store(fake.settings, u"quorvex"_s);
    UpdateReminder reminder(store, fake.clock, fake.messageBoxes, pages);
    {
        MainWindow main({scores, fake.random, reminder, pages});
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        // From elsewhere first: the pointer rests where the last language's window left it.
        QTest::mouseMove(&main, QPoint(1, 1));
        QTest::mouseMove(main.findChild<QWidget *>(u"cmdRightCard"_s));
        problems += problemsOf(&main);
        main.findChild<QPushButton *>(u"cmdScore"_s)->click();
        problems += problemsOf(&main);
        // The hover caption stays up, and the score view covers it whole.
        const QWidget *caption = main.findChild<QWidget *>(u"lblCaption"_s);
        const QWidget *scoreView = main.findChild<QWidget *>(u"fraScore"_s);
        const QRect covered(scoreView->mapTo(&main, QPoint()), scoreView->size());
        if (!covered.contains(QRect(caption->mapTo(&main, QPoint()), caption->size())))
            problems += u"lblCaption peeks out beside fraScore"_s;
    }

    // Both tests, each with a verdict of either kind.
    FakeGuessLog log;
    for (CardTest test : AllCardTests) {
        for (bool right : {true, false}) {
            TestWindow window({scores, fake.random, fake.sleeper, pages, log});
            window.prepareTest(test);
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            problems += problemsOf(&window);
            onNextModal([&problems](QWidget *result) {
                problems += problemsOf(result);
                result->findChild<QPushButton *>(u"cmdTry"_s)->click();
            });
            // The colour test draws card 1, a black one; the eight-card test the first place.
            fake.random.script = {0.0};
            const char *choice = test == CardTest::ColorCard
                    ? (right ? "cmdBlackCard" : "cmdRedCard")
                    : (right ? "picCard0" : "picCard1");
            QTest::mouseClick(window.findChild<QWidget *>(QLatin1StringView(choice)),
                              Qt::LeftButton, {}, QPoint(5, 5));
        }
    }

    // The exit window with each of its forum texts, and the About window.
    for (double r : {0.0, 0.25, 0.5, 0.75}) {
        fake.random.script = {r};
        ExitPromoWindow exit({fake.random, fake.messageBoxes, pages, QIcon()});
        problems += problemsOf(&exit);
    }
    problems += problemsOf(std::make_unique<AboutWindow>(pages).get());

    // The record window empty, then with the longest sentences it writes.
    GuessRecord record(fake.dataFolder.path(), fake.clock, [](const RecordTrouble &) {});
    problems += problemsOf(
            std::make_unique<RecordWindow>(record, fake.messageBoxes, fake.files, nullptr).get());
    // Each test crossed a luck line early and stands elsewhere now, with counts in thousands.
    for (int guess = 0; guess < 11; ++guess)
        record.keep(CardTest::ColorCard, true);
    for (int guess = 0; guess < 5; ++guess)
        record.keep(CardTest::RightCard, true);
    for (int guess = 0; guess < 2000; ++guess) {
        record.keep(CardTest::ColorCard, guess % 2 == 0);
        record.keep(CardTest::RightCard, false);
    }
    problems += problemsOf(
            std::make_unique<RecordWindow>(record, fake.messageBoxes, fake.files, nullptr).get());
    GuessRecord wide(m_wideRecord.path(), fake.clock, [](const RecordTrouble &) {});
    auto wideWindow = std::make_unique<RecordWindow>(wide, fake.messageBoxes, fake.files, nullptr);
    QCOMPARE(wide.state(), GuessRecord::State::ReadOnly);
    problems += problemsOf(wideWindow.get());
    // A record that cannot be kept says so in its place.
    QFile blocker(fake.dataFolder.filePath(u"blocked"_s));
    blocker.open(QIODevice::WriteOnly);
    GuessRecord notKept(blocker.fileName(), fake.clock, [](const RecordTrouble &) {});
    problems += problemsOf(
            std::make_unique<RecordWindow>(notKept, fake.messageBoxes, fake.files, nullptr).get());

    // A question in a message box answers in the language's own words.
    QtMessageBoxes boxes;
    QString shownYes;
    onNextModal([&shownYes](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        QVERIFY(box);
        shownYes = box->button(QMessageBox::Yes)->text();
        box->button(QMessageBox::No)->click();
    });
    boxes.show({.text = u"?"_s, .title = u"Quorvex"_s, .buttons = MessageButtons::YesNo});
    if (yes.isEmpty())
        QVERIFY2(shownYes != u"&Yes", "Qt's own words are translated");
    else
        QCOMPARE(shownYes, yes);

    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
}

void TestTranslations::recordFileNamedInTheLanguage_data()
{
    everyWindowFits_data();
}

// The save dialog offers a name in the player's language, a name any file system takes, of the
// type the record is saved in.
void TestTranslations::recordFileNamedInTheLanguage()
{
    QFETCH(QString, language);
    speak(language);
    FakePlatform fake;
    GuessRecord record(fake.dataFolder.path(), fake.clock, [](const RecordTrouble &) {});
    RecordWindow window(record, fake.messageBoxes, fake.files, nullptr);
    window.findChild<QPushButton *>(u"cmdSave"_s)->click();
    QCOMPARE(fake.files.suggestedNames.size(), 1);
    const QString name = fake.files.suggestedNames.first();
    QVERIFY2(name.endsWith(u".csv"_s) && !name.contains(u'/') && !name.contains(u'\\') &&
                     (name == u"quorvex-record.csv"_s) == (language == u"en_US"),
             qPrintable(name));
}

void TestTranslations::desktopLanguageChosen_data()
{
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<QString>("language");
#ifdef Q_OS_WIN
    // Windows' own user language, which Wine sets from LANG: a desktop language list of
    // LANGUAGE and LC_ variables is Linux's.
    QTest::newRow("German") << QStringList{u"LANG=de_DE.UTF-8"_s} << u"de"_s;
    QTest::newRow("a country of the language") << QStringList{u"LANG=de_AT.UTF-8"_s} << u"de"_s;
    QTest::newRow("French") << QStringList{u"LANG=fr_FR.UTF-8"_s} << u"fr"_s;
    QTest::newRow("Spanish") << QStringList{u"LANG=es_ES.UTF-8"_s} << u"es"_s;
    QTest::newRow("English") << QStringList{u"LANG=en_GB.UTF-8"_s} << u"en_US"_s;
    QTest::newRow("no catalogue") << QStringList{u"LANG=ja_JP.UTF-8"_s} << u"en_US"_s;
#else
    // The first of LANGUAGE's list with a catalogue, even where the locale is C: Qt's own
    // words follow LANGUAGE so, and the program's must agree with them.
    QTest::newRow("LANGUAGE, locale C") << QStringList{u"LANGUAGE=de"_s, u"LANG=C"_s} << u"de"_s;
    QTest::newRow("LANGUAGE's list")
            << QStringList{u"LANGUAGE=xx:fr:de"_s, u"LANG=es_ES.UTF-8"_s} << u"fr"_s;
    QTest::newRow("LANGUAGE over LC_ALL")
            << QStringList{u"LANGUAGE=es"_s, u"LC_ALL=de_DE.UTF-8"_s} << u"es"_s;
    QTest::newRow("English first in LANGUAGE")
            << QStringList{u"LANGUAGE=en_GB:de"_s, u"LANG=de_DE.UTF-8"_s} << u"en_US"_s;
    QTest::newRow("LC_ALL over LC_MESSAGES and LANG")
            << QStringList{u"LC_ALL=es_ES.UTF-8"_s, u"LC_MESSAGES=fr_FR.UTF-8"_s,
                           u"LANG=de_DE.UTF-8"_s}
            << u"es"_s;
    QTest::newRow("LC_MESSAGES over LANG")
            << QStringList{u"LC_MESSAGES=fr_FR.UTF-8"_s, u"LANG=de_DE.UTF-8"_s} << u"fr"_s;
    QTest::newRow("LANG, a country of the language")
            << QStringList{u"LANG=de_AT.UTF-8"_s} << u"de"_s;
    QTest::newRow("no catalogue") << QStringList{u"LANG=ja_JP.UTF-8"_s} << u"en_US"_s;
    QTest::newRow("locale C") << QStringList{u"LANG=C"_s} << u"en_US"_s;
#endif
}

// Through the program's own loading, in a process of its own under each desktop's settings:
// its sentence and Qt's Yes as the language's catalogues give them, numbers in its form.
void TestTranslations::desktopLanguageChosen()
{
    QFETCH(QStringList, environment);
    QFETCH(QString, language);
    QProcessEnvironment desktop = QProcessEnvironment::systemEnvironment();
    for (const QString &name : {u"LANGUAGE"_s, u"LC_ALL"_s, u"LC_MESSAGES"_s, u"LANG"_s})
        desktop.remove(name);
    for (const QString &setting : std::as_const(environment))
        desktop.insert(setting.section(u'=', 0, 0), setting.section(u'=', 1));
    QProcess probe;
    probe.setProcessEnvironment(desktop);
    // As text: on Windows its lines end in CR LF.
    probe.start(QStringLiteral(LANGUAGE_PROBE), {}, QIODevice::ReadOnly | QIODevice::Text);
    QVERIFY2(probe.waitForFinished(-1), qPrintable(probe.errorString()));
    QCOMPARE(probe.exitCode(), 0);
    const QStringList printed = QString::fromUtf8(probe.readAllStandardOutput()).split(u'\n');

    speak(language);
    QCOMPARE(printed.value(0), probedSentence());
    QCOMPARE(printed.value(1), QCoreApplication::translate("QPlatformTheme", "&Yes"));
}

QTEST_MAIN(TestTranslations)
#include "tst_translations.moc"
