// SPDX-License-Identifier: MIT
#pragma once

#include "guessrecord.h"

#include <QList>
#include <QPolygonF>

// One test's course as the chart draws it, in guesses across and right answers above chance up:
// the player's line, the luck lines, and the ticks of a scale of its own.
struct LuckPlot
{
    qint64 tries = 0;
    QPolygonF courseLine;
    QPolygonF lowerLuckLine;
    QPolygonF upperLuckLine;
    // Evenly spaced from the bottom of the plot to its top, chance among them; none when there
    // are no guesses.
    QList<double> ticksUp;
    // Evenly spaced from no guesses to at most `tries`.
    QList<double> ticksAcross;

    double top() const { return ticksUp.isEmpty() ? 1 : ticksUp.last(); }
};

// `path` is the running tally after each stretch of guesses, as GuessRecord::path gives it.
LuckPlot plotCourse(const QList<Tally> &path, double chancePerTry);

// A tick's figure as the sentences write numbers: "+1,000", "0", "−1,000" up; "1,000" across.
QString figureUp(double value);
QString figureAcross(double value);
