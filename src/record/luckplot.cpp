// SPDX-License-Identifier: MIT
#include "luckplot.h"

#include "luckevidence.h"

#include "numbers/numbers.h"

#include <algorithm>
#include <cmath>

namespace {

// Ticks either side of chance at most, and across.
constexpr int MostTicksUp = 3;
constexpr int MostTicksAcross = 4;
// Room above the furthest line, as a share of it: more than the crossing's ring needs.
constexpr double Headroom = 0.08;

// The smallest of 1, 2, 5, 10, 20, 50... that spans `extent` in at most `mostTicks` steps.
double tickStep(double extent, int mostTicks)
{
    // Zero or less fits the first try, so the step is never below 1. With 150 guesses and 4 ticks,
    // 20 spans only 80, so 50 is returned.
    for (double power = 1;; power *= 10) {
        for (double factor : {1.0, 2.0, 5.0}) {
            if (extent <= factor * power * mostTicks)
                return factor * power;
        }
    }
}

double largestHeight(const QPolygonF &line)
{
    // Starting from zero lets a luck line with no points yet count as flat.
    double largest = 0;
    for (const QPointF &point : line)
        largest = std::max(largest, std::abs(point.y()));
    return largest;
}

QPointF aboveChance(const Tally &tally, double chancePerTry)
{
    // With 0 right in 150 at a chance of 0.125 this gives (150, -18.75).
    return {double(tally.tries), double(tally.right) - double(tally.tries) * chancePerTry};
}

// The guesses at which the luck lines are taken: every corner of the course, and where each
// line first becomes reachable.
QList<double> lineSamples(const LuckPlot &plot, const LuckEvidence &evidence)
{
    QList<double> samples;
    for (const QPointF &corner : plot.courseLine)
        samples.append(corner.x());
    for (Departure side : {Departure::AboveChance, Departure::BelowChance}) {
        const qint64 first = evidence.firstReach(side);
        if (first <= plot.tries)
            samples.append(double(first));
    }
    // std::unique drops only neighbouring equals, so the sort must come first; a first reach may
    // fall on a corner.
    std::sort(samples.begin(), samples.end());
    samples.erase(std::unique(samples.begin(), samples.end()), samples.end());
    return samples;
}

} // namespace

QList<Tally> thinnedPath(const QList<bool> &guesses, int stretches)
{
    QList<Tally> steps;
    if (stretches < 1)
        return steps;
    const qint64 count = guesses.size();
    Tally running;
    for (qint64 k = 0; k < count; ++k) {
        ++running.tries;
        running.right += guesses[k] ? 1 : 0;
        // A stretch ends where the whole-number quotient steps up. 10 guesses in 4 stretches are
        // kept at guesses 3, 5, 8 and 10; with at least as many stretches as guesses, each guess
        // is kept.
        const bool stretchEnds =
                k + 1 == count || k * stretches / count != (k + 1) * stretches / count;
        if (stretchEnds)
            steps.append(running);
    }
    return steps;
}

LuckPlot plotCourse(const QList<Tally> &path, const RecordVerdict &verdict,
                    const LuckEvidence &evidence)
{
    LuckPlot plot;
    // Returning here also guards path.last() below.
    if (path.isEmpty())
        return plot;
    const double chance = evidence.chancePerTry();
    plot.tries = path.last().tries;
    plot.courseLine.append({0, 0});
    // The crossing, then the strongest evidence since, each where the thinned path passes it.
    QList<QPointF> marks;
    if (verdict.crossed != Departure::WithinLuck) {
        plot.crossing = aboveChance(verdict.crossing, chance);
        plot.strongest = aboveChance(verdict.evidenceAt, chance);
        // Must stay in order of guesses, as the loop below looks only at the first; followRecord
        // never sets the strongest evidence before the crossing.
        marks = {*plot.crossing, *plot.strongest};
    }
    for (const Tally &step : path) {
        const QPointF point = aboveChance(step, chance);
        for (; !marks.isEmpty() && marks.first().x() < point.x(); marks.removeFirst()) {
            // Skips a mark whose guess already has a corner: one that fell on the previous step,
            // or the strongest evidence when it is the crossing itself.
            if (plot.courseLine.last().x() < marks.first().x())
                plot.courseLine.append(marks.first());
        }
        plot.courseLine.append(point);
    }

    for (double tries : lineSamples(plot, evidence)) {
        const LuckEvidence::LuckLines lines = evidence.luckLines(tries);
        if (lines.below)
            plot.lowerLuckLine.append({tries, *lines.below});
        if (lines.above)
            plot.upperLuckLine.append({tries, *lines.above});
    }

    // One height serves both sides of chance. A furthest point of 18.75 becomes 20.25 with
    // headroom, which takes steps of 10 and ticks from -30 to 30.
    const double height =
            std::max({largestHeight(plot.courseLine), largestHeight(plot.lowerLuckLine),
                      largestHeight(plot.upperLuckLine)}) *
            (1 + Headroom);
    const double stepUp = tickStep(height, MostTicksUp);
    const int ticksEachSide = std::max(1, int(std::ceil(height / stepUp)));
    for (int tick = -ticksEachSide; tick <= ticksEachSide; ++tick)
        plot.ticksUp.append(tick * stepUp);
    const double stepAcross = tickStep(double(plot.tries), MostTicksAcross);
    // Steps are whole numbers, so the repeated sum stays exact and a last guess on a multiple gets
    // its tick: 150 gives 0, 50, 100 and 150.
    for (double guesses = 0; guesses <= double(plot.tries); guesses += stepAcross)
        plot.ticksAcross.append(guesses);
    return plot;
}

QString figureUp(double value)
{
    // The sign is put on separately, so the figure is formed from the size alone; zero gets none.
    const QString figure = figureAcross(std::abs(value));
    if (value > 0)
        return u'+' + figure;
    return value < 0 ? QChar(0x2212) + figure : figure;
}

QString figureAcross(double value)
{
    return formatWhole(qint64(std::llround(value)));
}
