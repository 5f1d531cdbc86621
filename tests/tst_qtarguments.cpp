// SPDX-License-Identifier: MIT
#include "app/commandline.h"
#include "app/qtarguments.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;

// Checks, for made-up environments and command lines, which arguments Qt is handed and whether the
// program may start without a display. Each test runs once per row of its _data slot, which Qt
// Test pairs with it by name. environmentOf turns a row's entries into the environment that is
// passed on explicitly, so the outcome doesn't hang on the session the tests run in.
// platformChoice reads the arguments back from QtArguments, while displayNeeded looks at what
// answerBeforeQt returns.
class TestQtArguments : public QObject
{
    Q_OBJECT
private slots:
    void platformChoice_data();
    void platformChoice();
    void displayNeeded_data();
    void displayNeeded();
};

namespace {

QProcessEnvironment environmentOf(const QStringList &entries)
{
    QProcessEnvironment environment(QProcessEnvironment::InheritFromParent);
    environment.clear();
    // Splits at the first equals sign only: "DISPLAY=:0" gives DISPLAY and ":0", and a later
    // equals sign would stay in the value. "DISPLAY=" inserts the variable with an empty value,
    // which differs from leaving it out.
    for (const QString &entry : entries)
        environment.insert(entry.section(u'=', 0, 0), entry.section(u'=', 1));
    return environment;
}

} // namespace

// Expected lists include the program name. "-platform xcb" is added only when the row shows
// Wayland, DISPLAY has a value and no platform has been chosen; otherwise the list must come back
// unchanged.
void TestQtArguments::platformChoice_data()
{
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("expected");
    const QStringList program{u"quorvex"_s};
    const QStringList throughX11{u"quorvex"_s, u"-platform"_s, u"xcb"_s};
    QTest::newRow("Wayland with XWayland: X11")
            << QStringList{u"WAYLAND_DISPLAY=wayland-0"_s, u"DISPLAY=:0"_s} << program
            << throughX11;
    // Here the session type alone stands for Wayland, as WAYLAND_DISPLAY is absent.
    QTest::newRow("a Wayland session type with XWayland: X11")
            << QStringList{u"XDG_SESSION_TYPE=wayland"_s, u"DISPLAY=:1"_s} << program << throughX11;
    QTest::newRow("the player's own arguments stay first")
            << QStringList{u"WAYLAND_DISPLAY=wayland-0"_s, u"DISPLAY=:0"_s}
            << QStringList{u"quorvex"_s, u"-reverse"_s}
            << QStringList{u"quorvex"_s, u"-reverse"_s, u"-platform"_s, u"xcb"_s};
    QTest::newRow("Wayland without an X server: as Qt decides")
            << QStringList{u"WAYLAND_DISPLAY=wayland-0"_s} << program << program;
    QTest::newRow("X11 alone: as Qt decides") << QStringList{u"DISPLAY=:0"_s} << program << program;
    QTest::newRow("an empty WAYLAND_DISPLAY is no Wayland")
            << QStringList{u"WAYLAND_DISPLAY="_s, u"DISPLAY=:0"_s} << program << program;
    QTest::newRow("QT_QPA_PLATFORM chosen")
            << QStringList{u"WAYLAND_DISPLAY=wayland-0"_s, u"DISPLAY=:0"_s,
                           u"QT_QPA_PLATFORM=wayland"_s}
            << program << program;
    QTest::newRow("-platform chosen")
            << QStringList{u"WAYLAND_DISPLAY=wayland-0"_s, u"DISPLAY=:0"_s}
            << QStringList{u"quorvex"_s, u"-platform"_s, u"wayland"_s}
            << QStringList{u"quorvex"_s, u"-platform"_s, u"wayland"_s};
    // The spelling with two dashes must count as a choice too, or a second platform would follow
    // the player's.
    QTest::newRow("--platform chosen")
            << QStringList{u"WAYLAND_DISPLAY=wayland-0"_s, u"DISPLAY=:0"_s}
            << QStringList{u"quorvex"_s, u"--platform"_s, u"offscreen"_s}
            << QStringList{u"quorvex"_s, u"--platform"_s, u"offscreen"_s};
}

void TestQtArguments::platformChoice()
{
    QFETCH(QStringList, environment);
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, expected);
    const QProcessEnvironment processEnvironment = environmentOf(environment);
    // Owns the characters that argv points into, so it must outlive every use of those pointers.
    // They are taken in a second loop, once storage has stopped growing.
    std::vector<QByteArray> storage;
    std::vector<char *> argv;
    for (const QString &argument : arguments)
        storage.push_back(argument.toLocal8Bit());
    for (QByteArray &argument : storage)
        argv.push_back(argument.data());

    QtArguments qtArguments(int(argv.size()), argv.data(), processEnvironment);
    QStringList passed;
    for (int i = 0; i < qtArguments.argc(); ++i)
        passed.append(QString::fromLocal8Bit(qtArguments.argv()[i]));
    QCOMPARE(passed, expected);
    // The argv built above has no closing null, so this one has to come from QtArguments.
    QCOMPARE(qtArguments.argv()[qtArguments.argc()], nullptr);
}

void TestQtArguments::displayNeeded_data()
{
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("starts");
    const QStringList program{u"quorvex"_s};
    QTest::newRow("X11") << QStringList{u"DISPLAY=:0"_s} << program << true;
    QTest::newRow("Wayland") << QStringList{u"WAYLAND_DISPLAY=wayland-0"_s} << program << true;
    // Qt then looks for the compositor's default socket.
    QTest::newRow("a Wayland session without its variable")
            << QStringList{u"XDG_SESSION_TYPE=wayland"_s} << program << true;
    QTest::newRow("a platform of the player's choice")
            << QStringList{u"QT_QPA_PLATFORM=offscreen"_s} << program << true;
    QTest::newRow("-platform") << QStringList{}
                               << QStringList{u"quorvex"_s, u"-platform"_s, u"vnc"_s} << true;
    QTest::newRow("nothing") << QStringList{} << program << false;
    // Variables that are set but empty count as absent, so this row ends like the one before it.
    QTest::newRow("empty variables")
            << QStringList{u"DISPLAY="_s, u"WAYLAND_DISPLAY="_s} << program << false;
}

void TestQtArguments::displayNeeded()
{
    QFETCH(QStringList, environment);
    QFETCH(QStringList, arguments);
    QFETCH(bool, starts);
    const std::optional<CommandLineAnswer> answer =
            answerBeforeQt(arguments, environmentOf(environment));
    // No answer means that start-up goes on. For the row "nothing" an answer exists, so !answer is
    // false and matches starts.
    QCOMPARE(!answer, starts);
    // An empty optional must not be dereferenced, so the exit code is compared only for the rows
    // that refuse to start.
    if (answer)
        QCOMPARE(answer->exitCode, 1);
}

// Runs the tests without creating an application object, so nothing here may rely on one.
QTEST_APPLESS_MAIN(TestQtArguments)
#include "tst_qtarguments.moc"
