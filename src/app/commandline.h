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

// --help and -h, or --version: read before Qt starts, so that neither needs a display. None
// when the game can start.
std::optional<CommandLineAnswer> answerBeforeQt(const QStringList &arguments);
// An argument left once Qt has taken its own options (-platform, -style...): the game takes
// none. None when nothing is left.
std::optional<CommandLineAnswer> answerLeftOver(const QStringList &argumentsAfterQt);
// That there is no display to play on, told once the options have been found right.
CommandLineAnswer noDisplayAnswer(const QStringList &arguments);

// Prints the answer to standard output, or to standard error for an error; gives its exit code.
int tell(const CommandLineAnswer &answer);
