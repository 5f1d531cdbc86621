// SPDX-License-Identifier: MIT
#include "commandline.h"

#include "version.h"

#include "platform/parentconsole.h"

#include <QFileInfo>

#include <cstdio>

namespace {

// Works out what the program answers on the command line in place of starting the game, and prints
// it. The arguments are split at a lone "--"; answerBeforeQt looks for help and version requests
// among the options, and answerLeftOver refuses what remains after Qt has taken its own. These
// functions return the exit code, text and output stream as a value, or nothing when there is no
// answer to give, and tell does the printing.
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

CommandLineAnswer refusal(const QString &program, const QString &what, const QString &argument)
{
    // All three values go in with one arg call, so a marker such as %1 typed by the user is
    // printed as it stands.
    return {UsageError,
            QStringLiteral("%1: %2 '%3'\nTry '%1 --help' for more information.\n")
                    .arg(program, what, argument),
            true};
}

} // namespace

SplitArguments splitAtOptionsEnd(const QStringList &arguments)
{
    // The search starts after the program's name. For "quorvex -h -- -x" the options are "quorvex
    // -h" and the operand is "-x"; a second "--" would be an operand too.
    const qsizetype end = arguments.indexOf(QStringLiteral("--"), 1);
    if (end < 0)
        return {arguments, {}};
    return {arguments.first(end), arguments.mid(end + 1)};
}

std::optional<CommandLineAnswer> answerBeforeQt(const QStringList &options)
{
    const QString program = programName(options);
    const QStringList given = options.mid(1);
    // Help is looked for first, so it wins when both are given. Other options pass without
    // complaint here, since Qt may still take them.
    if (given.contains(QStringLiteral("--help")) || given.contains(QStringLiteral("-h")))
        return CommandLineAnswer{0, help(program), false};
    if (given.contains(QStringLiteral("--version")))
        return CommandLineAnswer{0, program + QStringLiteral(" " QUORVEX_VERSION "\n"), false};
    return std::nullopt;
}

std::optional<CommandLineAnswer> answerLeftOver(const QStringList &optionsAfterQt,
                                                const QStringList &operands)
{
    const QString program = programName(optionsAfterQt);
    // The program's name is the first entry, so two entries mean something is left. The first
    // leftover is reported, ahead of any operand.
    if (optionsAfterQt.size() >= 2) {
        const QString argument = optionsAfterQt.at(1);
        return refusal(program,
                       argument.startsWith(u'-') ? QStringLiteral("unknown option")
                                                 : QStringLiteral("unexpected argument"),
                       argument);
    }
    if (!operands.isEmpty())
        return refusal(program, QStringLiteral("unexpected argument"), operands.first());
    return std::nullopt;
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
    // fputs adds no line break, so each answer's text has to end with its own.
    std::fputs(answer.text.toLocal8Bit().constData(), answer.isError ? stderr : stdout);
    return answer.exitCode;
}
