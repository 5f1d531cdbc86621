// SPDX-License-Identifier: MIT
#pragma once

#include <QList>

#include <cmath>

// `count` guesses right at `rate`, spread evenly: after each guess, the right answers are the
// whole part of the guesses times the rate.
inline QList<bool> spreadEvenly(int count, double rate)
{
    QList<bool> guesses;
    for (int guess = 0; guess < count; ++guess)
        guesses.append(std::floor((guess + 1) * rate) > std::floor(guess * rate));
    return guesses;
}
