// SPDX-License-Identifier: MIT
#pragma once

#include "widgets/windowtable.h"

#include <QObject>
#include <QString>

class ClickableLabel;
class QWidget;
class RandomSource;
class WebPages;

// The full-branding offer and the link that follows it, at the foot of the main and the test
// window and in the About window.
QString fullBrandOffer();
QString moreDetailsLink();

// The two overlapping branding links at the foot of the main and the test window; only the one
// in front is seen and clicked. The labels belong to their bottom bar; this reorders them.
class BrandingLabels
{
public:
    BrandingLabels(ClickableLabel *fullBrand, ClickableLabel *coBrand);

    // Brings one label to the front, or neither, by drawCoBrand's number.
    void applyDraw(int draw);

private:
    ClickableLabel *m_fullBrand;
    ClickableLabel *m_coBrand;
};

// Makes both labels in the bottom bar, each where its row says, lblFullBrand in front of
// lblCobrand.
BrandingLabels addBrandingLabels(QWidget *bottomBar, const ControlRow &fullBrand,
                                 const ControlRow &coBrand, WebPages &pages);

// r x 6 + 1 rounded to the nearest whole number, halves to even, 1..7. 1, 3 and 5 bring the
// co-branding label to the front, 2, 4 and 6 the full-branding one, and 7 changes nothing.
int drawCoBrand(double r);
void coBrandRandomize(RandomSource &random, BrandingLabels &labels);
