// SPDX-License-Identifier: MIT
#pragma once

#include "scoreboard.h"

// Where every guess is kept beyond the score board's sitting, once its verdict is known.
class GuessLog
{
public:
    virtual ~GuessLog() = default;
    // Keeps the guess at once; any trouble keeping it waits for tellTrouble().
    virtual void keep(CardTest test, bool right) = 0;
    // Tells the player of trouble met while keeping guesses, once the verdict has been read.
    virtual void tellTrouble() = 0;
};
