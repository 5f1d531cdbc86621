// SPDX-License-Identifier: MIT
#include "app/qtarguments.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;

// Checks how QtArguments turns a command line and an environment into the argument list meant for
// Qt, and whether it reports a display. The data slot builds one row per situation, with separate
// tables for Windows and for other systems. The test slot then runs once per row: it makes a real
// argc/argv pair and an environment from the row, builds a QtArguments and reads its answers back.
// Expected lists are compared whole, so order counts as well as content.
class TestQtArguments : public QObject
{
    Q_OBJECT
private slots:
    void platformChoice_data();
    void platformChoice();
};

namespace {

// Lookups in the result see just the listed entries, so the desktop running the test can't sway a
// row. If a name is listed twice, the later entry wins.
QProcessEnvironment environmentOf(const QStringList &entries)
{
    QProcessEnvironment environment(QProcessEnvironment::InheritFromParent);
    environment.clear();
    // Splits at the first equals sign only: "DISPLAY=" gives a variable that is present but empty,
    // and a value may itself contain equals signs.
    for (const QString &entry : entries)
        environment.insert(entry.section(u'=', 0, 0), entry.section(u'=', 1));
    return environment;
}

} // namespace

void TestQtArguments::platformChoice_data()
{
    // Names and types here must match the QFETCH lines, and each row must stream its values in
    // this order.
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<bool>("display");
    const QStringList program{u"quorvex"_s};
#ifdef Q_OS_WIN
    // A desktop always, and the command line to Qt as it is.
    QTest::newRow("no display variables") << QStringList{} << program << program << true;
    QTest::newRow("X11's and Wayland's variables change nothing")
            << QStringList{u"WAYLAND_DISPLAY=wayland-0"_s, u"DISPLAY=:0"_s} << program << program
            << true;
    QTest::newRow("empty X11 variables are no missing display")
            << QStringList{u"DISPLAY="_s, u"WAYLAND_DISPLAY="_s} << program << program << true;
    const QStringList offscreenChosen{u"quorvex"_s, u"-platform"_s, u"offscreen"_s};
    QTest::newRow("-platform chosen")
            << QStringList{} << offscreenChosen << offscreenChosen << true;
    // Elsewhere, without a display, -name and -nograb are dropped; here they must survive.
    const QStringList x11Options{u"quorvex"_s, u"-name"_s,  u"game"_s,
                                 u"-nograb"_s, u"-style"_s, u"Fusion"_s};
    QTest::newRow("X11's own options left to Qt")
            << QStringList{} << x11Options << x11Options << true;
#else
    const QStringList throughX11{u"quorvex"_s, u"-platform"_s, u"xcb"_s};
    QTest::newRow("Wayland with XWayland: X11")
            << QStringList{u"WAYLAND_DISPLAY=wayland-0"_s, u"DISPLAY=:0"_s} << program << throughX11
            << true;
    // The session type alone marks Wayland here, with WAYLAND_DISPLAY unset.
    QTest::newRow("a Wayland session type with XWayland: X11")
            << QStringList{u"XDG_SESSION_TYPE=wayland"_s, u"DISPLAY=:1"_s} << program << throughX11
            << true;
    QTest::newRow("the player's own arguments stay first")
            << QStringList{u"WAYLAND_DISPLAY=wayland-0"_s, u"DISPLAY=:0"_s}
            << QStringList{u"quorvex"_s, u"-reverse"_s}
            << QStringList{u"quorvex"_s, u"-reverse"_s, u"-platform"_s, u"xcb"_s} << true;
    QTest::newRow("Wayland without an X server: as Qt decides")
            << QStringList{u"WAYLAND_DISPLAY=wayland-0"_s} << program << program << true;
    QTest::newRow("X11 alone: as Qt decides")
            << QStringList{u"DISPLAY=:0"_s} << program << program << true;
    QTest::newRow("an empty WAYLAND_DISPLAY is no Wayland")
            << QStringList{u"WAYLAND_DISPLAY="_s, u"DISPLAY=:0"_s} << program << program << true;
    // Nothing may be appended: a -platform argument would override the variable in Qt.
    QTest::newRow("QT_QPA_PLATFORM chosen")
            << QStringList{u"WAYLAND_DISPLAY=wayland-0"_s, u"DISPLAY=:0"_s,
                           u"QT_QPA_PLATFORM=wayland"_s}
            << program << program << true;
    QTest::newRow("-platform chosen")
            << QStringList{u"WAYLAND_DISPLAY=wayland-0"_s, u"DISPLAY=:0"_s}
            << QStringList{u"quorvex"_s, u"-platform"_s, u"wayland"_s}
            << QStringList{u"quorvex"_s, u"-platform"_s, u"wayland"_s} << true;
    QTest::newRow("--platform chosen")
            << QStringList{u"WAYLAND_DISPLAY=wayland-0"_s, u"DISPLAY=:0"_s}
            << QStringList{u"quorvex"_s, u"--platform"_s, u"offscreen"_s}
            << QStringList{u"quorvex"_s, u"--platform"_s, u"offscreen"_s} << true;
    // Qt picks the compositor's default socket.
    QTest::newRow("a Wayland session without its variable")
            << QStringList{u"XDG_SESSION_TYPE=wayland"_s} << program << program << true;
    // The environment names no display, yet one is reported, because the platform was picked
    // explicitly.
    QTest::newRow("-platform alone")
            << QStringList{} << QStringList{u"quorvex"_s, u"-platform"_s, u"vnc"_s}
            << QStringList{u"quorvex"_s, u"-platform"_s, u"vnc"_s} << true;
    QTest::newRow("-display alone")
            << QStringList{} << QStringList{u"quorvex"_s, u"-display"_s, u":1"_s}
            << QStringList{u"quorvex"_s, u"-display"_s, u":1"_s} << true;
    const QStringList offscreen{u"quorvex"_s, u"-platform"_s, u"offscreen"_s};
    QTest::newRow("no display: offscreen, to take Qt's options")
            << QStringList{} << program << offscreen << false;
    QTest::newRow("empty variables are no display")
            << QStringList{u"DISPLAY="_s, u"WAYLAND_DISPLAY="_s} << program << offscreen << false;
    // Ten arguments become seven: -name and --visual go with their values and -nograb goes alone,
    // which leaves five, then the offscreen pair is added. The last -name has no value after it
    // and stays, as do -style and the unknown --bogus.
    QTest::newRow("no display: the X11 platform's own options set aside")
            << QStringList{}
            << QStringList{u"quorvex"_s, u"-name"_s,  u"game"_s,   u"--visual"_s, u"33"_s,
                           u"-nograb"_s, u"-style"_s, u"Fusion"_s, u"--bogus"_s,  u"-name"_s}
            << QStringList{u"quorvex"_s, u"-style"_s,    u"Fusion"_s,   u"--bogus"_s,
                           u"-name"_s,   u"-platform"_s, u"offscreen"_s}
            << false;
#endif
}

void TestQtArguments::platformChoice()
{
    QFETCH(QStringList, environment);
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, expected);
    QFETCH(bool, display);
    const QProcessEnvironment processEnvironment = environmentOf(environment);
    std::vector<QByteArray> storage;
    std::vector<char *> argv;
    for (const QString &argument : arguments)
        storage.push_back(argument.toLocal8Bit());
    // Pointers are taken once storage is complete. They point into its byte arrays, so storage
    // must stay unchanged while argv is in use.
    for (QByteArray &argument : storage)
        argv.push_back(argument.data());

    // This argv has no closing null, so the count alone marks its end.
    QtArguments qtArguments(int(argv.size()), argv.data(), processEnvironment);
    QStringList passed;
    for (int i = 0; i < qtArguments.argc(); ++i)
        passed.append(QString::fromLocal8Bit(qtArguments.argv()[i]));
    QCOMPARE(passed, expected);
    // By C convention argv[argc] is null, and code that walks the list without a count depends on
    // it.
    QCOMPARE(qtArguments.argv()[qtArguments.argc()], nullptr);
    QCOMPARE(qtArguments.hasDisplay(), display);
}

// No application object is created, so the rows run even on a machine without a display.
QTEST_APPLESS_MAIN(TestQtArguments)
#include "tst_qtarguments.moc"
