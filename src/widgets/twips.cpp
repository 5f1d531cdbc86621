// SPDX-License-Identifier: MIT
#include "twips.h"

#include <QWidget>

#include <cmath>

// Converts twips to whole pixels, rounding to the nearest, and places widgets by the result: 22
// twips give 1 pixel, 23 give 2.
int twipsToPixels(int twips)
{
    return int(std::lround(double(twips) / TwipsPerPixel));
}

QRect TwipsRect::toPixels() const
{
    // Each value is rounded by itself, so a left of 7 and a width of 7 both become 0, though their
    // sum of 14 would round to 1.
    return {twipsToPixels(left), twipsToPixels(top), twipsToPixels(width), twipsToPixels(height)};
}

QSize TwipsSize::toPixels() const
{
    return {twipsToPixels(width), twipsToPixels(height)};
}

void placeTwips(QWidget *widget, const TwipsRect &rect)
{
    widget->setGeometry(rect.toPixels());
}

void moveTwips(QWidget *widget, int left, int top)
{
    widget->move(twipsToPixels(left), twipsToPixels(top));
}
