// SPDX-License-Identifier: MIT
#pragma once

#include <chrono>

// A pause of the user-interface thread in which the program takes no input.
class Sleeper
{
public:
    virtual ~Sleeper() = default;
    virtual void pause(std::chrono::milliseconds duration) = 0;
};

class QtSleeper final : public Sleeper
{
public:
    void pause(std::chrono::milliseconds duration) override;
};
