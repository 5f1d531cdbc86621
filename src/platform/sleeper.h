// SPDX-License-Identifier: MIT
#pragma once

#include <chrono>

// A blocking pause of the calling (user-interface) thread.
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
