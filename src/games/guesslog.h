// SPDX-License-Identifier: MIT
#pragma once

#include "scoreboard.h"

// Where every guess is kept beyond the score board's sitting, once its verdict is known.
class GuessLog
{
public:
    virtual ~GuessLog() = default;
    // Keeps the guess at once; any trouble keeping it waits for reportTrouble().
    virtual void keep(CardTest test, bool right) = 0;
    // Reports trouble met while keeping guesses; called once the verdict has been read.
    virtual void reportTrouble() = 0;
};
