// SPDX-License-Identifier: MIT
#pragma once

#include "scoreboard.h"

#include <QString>

// What luck alone gives a player who guesses blindly, set beside the player's own count.

// log10 of the chance that `tries` blind guesses, each right with `chancePerTry`, are right at
// least `right` times. A logarithm, because over long runs that chance lies far below the
// smallest double.
double log10ChanceOfAtLeast(int right, int tries, double chancePerTry);
// The same for at most `right` times.
double log10ChanceOfAtMost(int right, int tries, double chancePerTry);

// "Pick The Right Color Card: 5 right in 7. Chance alone gives 3.5 on average"
QString countAgainstChance(const QString &testName, qint64 right, qint64 tries,
                           double chancePerTry);

// "Pick The Right Color Card: 5 right in 7. Chance alone gives 3.5 on average; 5 or more happens
// by luck 22.7 % of the time." Below what chance gives on average, how often luck alone does as
// badly: "…; 1 or fewer happens by luck 1.07 % of the time."
QString chanceSentence(const QString &testName, int right, int tries, double chancePerTry);

// One sentence per test with at least one attempt, a line each; empty before the first guess.
QString chanceNote(const ScoreBoard &board);
