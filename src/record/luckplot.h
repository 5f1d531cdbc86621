// SPDX-License-Identifier: MIT
#pragma once

#include "guessrecord.h"

#include <QList>
#include <QPolygonF>

#include <optional>

class LuckEvidence;
struct RecordVerdict;

// One test's course as the chart draws it, in guesses across and right answers above chance up:
// the player's line, the luck lines, where the course first crossed one and where the evidence
// on that side was strongest since, and the ticks of a scale of its own.
struct LuckPlot
{
    qint64 tries = 0;
    // The luck lines are taken at the course's corners, so that the course crosses a line on the
    // chart exactly where the record did; the points marked are corners of the course.
    QPolygonF courseLine;
    QPolygonF lowerLuckLine;
    QPolygonF upperLuckLine;
    std::optional<QPointF> crossing;
    // Where the evidence on the side crossed was strongest since, which the verdict names.
    std::optional<QPointF> strongest;
    // Evenly spaced from the bottom of the plot to its top, chance among them, beyond the
    // furthest line so that no line runs along the frame; none when there are no guesses.
    QList<double> ticksUp;
    // Evenly spaced from no guesses to at most `tries`.
    QList<double> ticksAcross;

    double top() const { return ticksUp.isEmpty() ? 1 : ticksUp.last(); }

    bool hasLuckLines() const { return !lowerLuckLine.isEmpty() || !upperLuckLine.isEmpty(); }
};

// The running tally after each stretch of guesses, oldest first, in at most `stretches`
// stretches of equal length (the last may be shorter); the first guess is one stretch's end
// only when the guesses are fewer than the stretches.
QList<Tally> thinnedPath(const QList<bool> &guesses, int stretches);

// `path` as thinnedPath gives it, of the record `verdict` was given on.
LuckPlot plotCourse(const QList<Tally> &path, const RecordVerdict &verdict,
                    const LuckEvidence &evidence);

// A tick's figure as the sentences write numbers: "+1,000", "0", "−1,000" up; "1,000" across.
QString figureUp(double value);
QString figureAcross(double value);
