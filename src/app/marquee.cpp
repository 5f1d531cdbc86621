// SPDX-License-Identifier: MIT
#include "marquee.h"

#include "platform/randomsource.h"

#include <cmath>

namespace {

// The line starts just outside the left edge of the play area.
constexpr int StartGapTwips = 120;

} // namespace

int drawColourComponent(double r)
{
    return int(std::floor(r * 255)) + 1;
}

Marquee::Marquee(int lineWidthTwips, int areaWidthTwips)
    : m_lineWidth(lineWidthTwips), m_areaWidth(areaWidthTwips), m_left(startLeft())
{ }

int Marquee::startLeft() const
{
    return -(m_lineWidth + StartGapTwips);
}

QColor Marquee::tick(RandomSource &random)
{
    const int red = drawColourComponent(random.next());
    const int green = drawColourComponent(random.next());
    const int blue = drawColourComponent(random.next());
    m_left = m_left < m_areaWidth ? m_left + StepTwips : startLeft();
    return {red, green, blue};
}
