// SPDX-License-Identifier: MIT
#pragma once

#include <QtGlobal>

// Uniform reals r with 0 <= r < 1; r is never 1.
class RandomSource
{
public:
    virtual ~RandomSource() = default;
    virtual double next() = 0;
};

// A value r of the source as a whole number from low to low + count - 1: floor(r x count) + low.
// Adding low before the floor could round an r just below 1 up past the top.
int drawWholeNumber(double r, int count, int low);

// The operating system's random source: no clock or seed can foretell a draw, so it takes none.
class QtRandomSource final : public RandomSource
{
public:
    double next() override;
};
