// SPDX-License-Identifier: MIT
#include "marquee.h"

#include "platform/randomsource.h"

namespace {

// The line starts just outside the left edge of the play area.
constexpr int StartGapTwips = 120;
constexpr int ColorComponents = 255;

} // namespace

int drawColorComponent(double r)
{
    return drawWholeNumber(r, ColorComponents, 1);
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
    const int red = drawColorComponent(random.next());
    const int green = drawColorComponent(random.next());
    const int blue = drawColorComponent(random.next());
    // The position is tested before the step, so the line may end up past the edge for one tick:
    // in an area of 6000, 5990 becomes 6030 and the next tick restarts.
    m_left = m_left < m_areaWidth ? m_left + StepTwips : startLeft();
    return {red, green, blue};
}
