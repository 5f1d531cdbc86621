// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>

class ClickableLabel;
class QWidget;
class RandomSource;
class WebPages;

// The two overlapping branding links at the foot of the main and the test window; only the one
// in front is seen and clicked.
class BrandingLabels
{
public:
    // Places lblFullBrand in front of lblCobrand in the bottom bar.
    BrandingLabels(QWidget *bottomBar, WebPages &pages);

    // The start-up draw (CoBrand_Randomize): 1, 3 or 5 brings the co-branding label to the front,
    // 2, 4 or 6 the full-branding label, 7 changes nothing.
    void applyDraw(int draw);

private:
    ClickableLabel *m_fullBrand;
    ClickableLabel *m_coBrand;
};

// r x 6 + 1 rounded to the nearest whole number, halves to even: 1..7.
int coBrandDraw(double r);
void coBrandRandomize(RandomSource &random, BrandingLabels &labels);
