// SPDX-License-Identifier: MIT
#pragma once

#include <QProcessEnvironment>
#include <QStringList>

#include <optional>

// What the program answers on the command line instead of starting the game.
struct CommandLineAnswer
{
    int exitCode;
    QString text;
    bool isError;
};

// --help and -h, --version, or that there is no display to play on: read before Qt starts, so
// that none of them needs a display. None when the game can start.
std::optional<CommandLineAnswer> answerBeforeQt(const QStringList &arguments,
                                                const QProcessEnvironment &environment);
// An argument left once Qt has taken its own options (-platform, -reverse, -style...): the game
// takes none. None when nothing is left.
std::optional<CommandLineAnswer> answerLeftOver(const QStringList &argumentsAfterQt);

// Prints the answer to standard output, or to standard error for an error; gives its exit code.
int tell(const CommandLineAnswer &answer);
