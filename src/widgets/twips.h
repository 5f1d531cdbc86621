// SPDX-License-Identifier: MIT
#pragma once

#include <QRect>
#include <QSize>

class QWidget;

// Window layouts are written in twips, 1/1440 inch: 15 twips make one pixel at 96 dpi.
constexpr int TwipsPerPixel = 15;

int twipsToPixels(int twips);

struct TwipsRect
{
    int left;
    int top;
    int width;
    int height;

    QRect toPixels() const;
};

struct TwipsSize
{
    int width;
    int height;

    QSize toPixels() const;
};

void placeTwips(QWidget *widget, const TwipsRect &rect);
void moveTwips(QWidget *widget, int left, int top);
