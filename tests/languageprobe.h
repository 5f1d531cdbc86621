// SPDX-License-Identifier: MIT
#pragma once

#include "games/chance.h"

// What language_probe prints first, and tst_translations expects in the chosen language:
// "Test: 1,000 right in 8,001. Chance alone gives 1,000.125 on average" in English.
inline QString probedSentence()
{
    return countAgainstChance(QStringLiteral("Test"), 1000, 8001, 0.125);
}
