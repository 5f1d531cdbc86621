// SPDX-License-Identifier: MIT
#include "app/qtarguments.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;

class TestQtArguments : public QObject
{
    Q_OBJECT
private slots:
    void platformChoice_data();
    void platformChoice();
};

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
    QProcessEnvironment processEnvironment(QProcessEnvironment::InheritFromParent);
    processEnvironment.clear();
    for (const QString &entry : environment)
        processEnvironment.insert(entry.section(u'=', 0, 0), entry.section(u'=', 1));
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
    QCOMPARE(qtArguments.argv()[qtArguments.argc()], nullptr);
}

QTEST_APPLESS_MAIN(TestQtArguments)
#include "tst_qtarguments.moc"
