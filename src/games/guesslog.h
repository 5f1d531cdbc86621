// SPDX-License-Identifier: MIT
#pragma once

#include "scoreboard.h"

// Where every guess is kept beyond the score board's sitting, once its verdict is known.
class GuessLog
{
public:
    virtual ~GuessLog() = default;
    virtual void keep(CardTest test, bool right) = 0;
};
