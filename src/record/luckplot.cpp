// SPDX-License-Identifier: MIT
#include "luckplot.h"

#include "luckevidence.h"

#include "games/chance.h"

#include <QLocale>

#include <algorithm>
#include <cmath>

namespace {

constexpr int LuckLineSamples = 96;
// Ticks either side of chance at most, and across.
constexpr int MostTicksUp = 3;
constexpr int MostTicksAcross = 4;

// The smallest of 1, 2, 5, 10, 20, 50... that spans `extent` in at most `mostTicks` steps.
double tickStep(double extent, int mostTicks)
{
    for (double power = 1;; power *= 10) {
        for (double factor : {1.0, 2.0, 5.0}) {
            if (extent <= factor * power * mostTicks)
                return factor * power;
        }
    }
}

void extend(QPolygonF &line, std::optional<double> value, double tries)
{
    if (value)
        line.append({tries, *value});
}

double largestHeight(const QPolygonF &line)
{
    double largest = 0;
    for (const QPointF &point : line)
        largest = std::max(largest, std::abs(point.y()));
    return largest;
}

} // namespace

LuckPlot plotCourse(const QList<Tally> &path, double chancePerTry)
{
    LuckPlot plot;
    if (path.isEmpty())
        return plot;
    plot.tries = path.last().tries;
    plot.courseLine.append({0, 0});
    for (const Tally &step : path)
        plot.courseLine.append(
                {double(step.tries), double(step.right) - double(step.tries) * chancePerTry});

    const LuckEvidence evidence(chancePerTry);
    for (int sample = 1; sample <= LuckLineSamples; ++sample) {
        const double tries = double(plot.tries) * sample / LuckLineSamples;
        const LuckEvidence::LuckLines lines = evidence.luckLines(tries);
        extend(plot.lowerLuckLine, lines.below, tries);
        extend(plot.upperLuckLine, lines.above, tries);
    }

    const double height =
            std::max({largestHeight(plot.courseLine), largestHeight(plot.lowerLuckLine),
                      largestHeight(plot.upperLuckLine)});
    const double stepUp = tickStep(height, MostTicksUp);
    const int ticksEachSide = std::max(1, int(std::ceil(height / stepUp)));
    for (int tick = -ticksEachSide; tick <= ticksEachSide; ++tick)
        plot.ticksUp.append(tick * stepUp);
    const double stepAcross = tickStep(double(plot.tries), MostTicksAcross);
    for (double guesses = 0; guesses <= double(plot.tries); guesses += stepAcross)
        plot.ticksAcross.append(guesses);
    return plot;
}

QString figureUp(double value)
{
    const QString figure = figureAcross(std::abs(value));
    if (value > 0)
        return u'+' + figure;
    return value < 0 ? QChar(0x2212) + figure : figure;
}

QString figureAcross(double value)
{
    return textLocale().toString(qint64(std::llround(value)));
}
