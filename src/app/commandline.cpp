// SPDX-License-Identifier: MIT
#include "commandline.h"

#include "version.h"

#include "platform/parentconsole.h"

#include <QFileInfo>

#include <cstdio>

namespace {

constexpr int UsageError = 2;
constexpr int NoDisplay = 1;

QString programName(const QStringList &arguments)
{
    return arguments.isEmpty() ? QStringLiteral("quorvex")
                               : QFileInfo(arguments.first()).fileName();
}

QString help(const QString &program)
{
    return QStringLiteral("Usage: %1 [OPTION]... [QT OPTION]...\n"
                          "Quorvex: try your intuition in two card tests.\n"
                          "\n"
                          "  -h, --help     print this help and exit\n"
                          "  --version      print the version and exit\n"
                          "\n"
                          "Qt's own options work as in every Qt program, for example -platform "
                          "wayland.\n")
            .arg(program);
}

} // namespace

std::optional<CommandLineAnswer> answerBeforeQt(const QStringList &arguments)
{
    const QString program = programName(arguments);
    const QStringList options = arguments.mid(1);
    if (options.contains(QStringLiteral("--help")) || options.contains(QStringLiteral("-h")))
        return CommandLineAnswer{0, help(program), false};
    if (options.contains(QStringLiteral("--version")))
        return CommandLineAnswer{0, program + QStringLiteral(" " QUORVEX_VERSION "\n"), false};
    return std::nullopt;
}

std::optional<CommandLineAnswer> answerLeftOver(const QStringList &argumentsAfterQt)
{
    if (argumentsAfterQt.size() < 2)
        return std::nullopt;
    const QString program = programName(argumentsAfterQt);
    const QString argument = argumentsAfterQt.at(1);
    const QString what = argument.startsWith(u'-') ? QStringLiteral("unknown option")
                                                   : QStringLiteral("unexpected argument");
    return CommandLineAnswer{UsageError,
                             QStringLiteral("%1: %2 '%3'\nTry '%1 --help' for more information.\n")
                                     .arg(program, what, argument),
                             true};
}

CommandLineAnswer noDisplayAnswer(const QStringList &arguments)
{
    return {NoDisplay,
            programName(arguments) +
                    QStringLiteral(": no display to show the game on: neither DISPLAY nor "
                                   "WAYLAND_DISPLAY is set\n"),
            true};
}

int tell(const CommandLineAnswer &answer)
{
#ifdef Q_OS_WIN
    reachParentConsole();
#endif
    std::fputs(answer.text.toLocal8Bit().constData(), answer.isError ? stderr : stdout);
    return answer.exitCode;
}
