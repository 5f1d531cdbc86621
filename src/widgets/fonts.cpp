// SPDX-License-Identifier: MIT
#include "fonts.h"

#include <QFontMetrics>
#include <QLabel>

namespace {

// Builds the fonts for labels. Point sizes are converted to fixed pixel sizes, and a label whose
// text is too wide can later change to a condensed family without losing its size or style.
constexpr qreal LayoutDpi = 96;
constexpr qreal PointsPerInch = 72;
const QStringList VerdanaFamilies{"Verdana", "DejaVu Sans"};
const QStringList CondensedFamilies{"Verdana", "DejaVu Sans Condensed"};

} // namespace

QFont fontFamilies(const QStringList &families, qreal points, Weight weight)
{
    QFont font;
    font.setFamilies(families);
    // 12 points become 12 * 96 / 72 = 16 pixels; 10 points come to 13.33 and round to 13.
    font.setPixelSize(qRound(points * LayoutDpi / PointsPerInch));
    font.setBold(weight == Weight::Bold);
    return font;
}

QFont verdana(qreal points, Weight weight, Underline underline)
{
    QFont font = fontFamilies(VerdanaFamilies, points, weight);
    font.setUnderline(underline == Underline::Yes);
    return font;
}

void keepOnOneLine(QLabel *label)
{
    if (QFontMetrics(label->font()).horizontalAdvance(label->text()) <= label->width())
        return;
    // Working on a copy of the label's font keeps its pixel size, weight and underline; just the
    // family list changes.
    QFont condensed = label->font();
    condensed.setFamilies(CondensedFamilies);
    label->setFont(condensed);
}
