// SPDX-License-Identifier: MIT
#pragma once

#include <QStringList>

#include <optional>

// What the program answers on the command line instead of starting the game.
struct CommandLineAnswer
{
    int exitCode;
    QString text;
    bool isError;
};

// The command line as GNU programs read it: a lone "--" ends the options, and every argument
// after it is an operand, whatever it looks like.
struct SplitArguments
{
    QStringList options; // the program's name first
    QStringList operands;
};
SplitArguments splitAtOptionsEnd(const QStringList &arguments);

// --help and -h, or --version, among the options: read before Qt starts, so that neither needs
// a display. None when the game can start.
std::optional<CommandLineAnswer> answerBeforeQt(const QStringList &options);
// An option left once Qt has taken its own (-platform, -style...), else an operand: the game
// takes none. None when nothing is left.
std::optional<CommandLineAnswer> answerLeftOver(const QStringList &optionsAfterQt,
                                                const QStringList &operands);
// That there is no display to play on, told once the options have been found right.
CommandLineAnswer noDisplayAnswer(const QStringList &arguments);

// Prints the answer to standard output, or to standard error for an error; gives its exit code.
int tell(const CommandLineAnswer &answer);
