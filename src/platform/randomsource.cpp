// SPDX-License-Identifier: MIT
#include "randomsource.h"

#include <QRandomGenerator>

#include <cmath>

namespace {

constexpr int MantissaBits = 53;
constexpr double UnitPerStep = 1.0 / double(quint64(1) << MantissaBits);

} // namespace

int drawWholeNumber(double r, int count, int low)
{
    return int(std::floor(r * count)) + low;
}

double QtRandomSource::next()
{
    // The top 53 bits fill a double's mantissa exactly, so the largest value is 1 - 2^-53.
    return double(QRandomGenerator::system()->generate64() >> (64 - MantissaBits)) * UnitPerStep;
}
