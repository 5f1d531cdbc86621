// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>

class RandomSource;

// The welcome line's colour: floor(r x 255 + 1), a component 1..255, never 0.
int drawColorComponent(double r);

// The welcome line's run across the play area, kept in twips so that 40-twip steps
// (2.67 pixels) never add up rounding errors.
class Marquee
{
public:
    static constexpr int StepTwips = 40;

    Marquee(int lineWidthTwips, int areaWidthTwips);

    int left() const { return m_left; }
    // Moves one step, or back to the start once past the area, and draws the next color.
    QColor tick(RandomSource &random);

private:
    int startLeft() const;

    int m_lineWidth;
    int m_areaWidth;
    int m_left;
};
