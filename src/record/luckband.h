// SPDX-License-Identifier: MIT
#pragma once

#include "guessrecord.h"

// How a run of guesses stands against luck: right answers above what chance alone gives, and
// the band chance stays inside 95 % of the time, 1.96 standard deviations either side, which
// grows with the square root of the guesses.

double aboveChance(const Tally &tally, double chancePerTry);
double luckBandHalfWidth(qint64 tries, double chancePerTry);

// "After 240 guesses you are 9 above chance, inside the luck band."
QString describeStanding(const Tally &tally, double chancePerTry);
