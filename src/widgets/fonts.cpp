// SPDX-License-Identifier: MIT
#include "fonts.h"

#include <QDir>
#include <QFontDatabase>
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
    font.setPixelSize(qRound(points * LayoutDpi / PointsPerInch));
    font.setBold(weight == Weight::Bold);
    // Hinted up and down only, as Linux desktops hint by default: Windows' font engines would
    // otherwise fit every advance to whole pixels, and a text would need more room in its
    // fixed box there than here (a line more in the About window's).
    font.setHintingPreference(QFont::PreferVerticalHinting);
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

int addShippedFonts(const QString &folder)
{
    int added = 0;
    const QDir faces(folder, QStringLiteral("*.ttf"));
    for (const QString &face : faces.entryList(QDir::Files)) {
        if (QFontDatabase::addApplicationFont(faces.filePath(face)) != -1)
            ++added;
    }
    return added;
}
