// SPDX-License-Identifier: MIT
#include "luckchart.h"

#include "luckband.h"

#include "widgets/fonts.h"
#include "widgets/palette.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace {

constexpr QMarginsF PlotMargins{44, 26, 12, 22};
// The smallest height shown either side of chance, so that a few guesses do not fill it.
constexpr double SmallestRange = 3;
constexpr int BandSamples = 64;

qint64 lastTries(const ChartCourse &course)
{
    return course.path.isEmpty() ? 0 : course.path.last().tries;
}

} // namespace

LuckChart::LuckChart(QWidget *parent) : QWidget(parent)
{
    setAccessibleName(QStringLiteral("Your guesses against luck"));
    setFont(verdana(8.25));
    setBackground(this, Colors::VerdictPeach);
}

void LuckChart::setCourses(const QList<ChartCourse> &courses)
{
    m_courses = courses;
    QStringList words;
    for (const ChartCourse &course : courses) {
        words.append(course.name + QStringLiteral(": ") +
                     (course.path.isEmpty()
                              ? QStringLiteral("no guesses yet.")
                              : describeStanding(course.path.last(), course.chancePerTry)));
    }
    setAccessibleDescription(words.join(u' '));
    update();
}

QRectF LuckChart::plotArea() const
{
    return QRectF(rect()).marginsRemoved(PlotMargins);
}

int LuckChart::plotWidth() const
{
    return std::max(1, int(plotArea().width()));
}

void LuckChart::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF area = plotArea();

    qint64 tries = 1;
    double range = SmallestRange;
    for (const ChartCourse &course : std::as_const(m_courses)) {
        tries = std::max(tries, lastTries(course));
        range = std::max(range, luckBandHalfWidth(lastTries(course), course.chancePerTry));
        for (const Tally &step : course.path)
            range = std::max(range, std::abs(aboveChance(step, course.chancePerTry)));
    }
    range *= 1.1;
    auto at = [&](double guesses, double above) {
        return QPointF(area.left() + area.width() * guesses / double(tries),
                       area.center().y() - area.height() / 2 * above / range);
    };

    // Chance itself, and the axes' figures.
    painter.setPen(QPen(Qt::black, 1));
    painter.drawRect(area);
    painter.setPen(QPen(Colors::ButtonGrey, 1));
    painter.drawLine(at(0, 0), at(double(tries), 0));
    painter.setPen(Qt::black);
    const QFontMetrics metrics(font());
    auto label = [&](const QPointF &point, const QString &text, Qt::Alignment alignment) {
        QRectF box(0, 0, metrics.horizontalAdvance(text) + 2, metrics.height());
        if (alignment & Qt::AlignRight)
            box.moveRight(point.x());
        else
            box.moveLeft(point.x());
        box.moveTop(point.y() - metrics.height() / 2.0);
        painter.drawText(box, Qt::AlignCenter, text);
    };
    label(at(0, range) + QPointF(-4, 0), QStringLiteral("+%1").arg(std::round(range)),
          Qt::AlignRight);
    label(at(0, 0) + QPointF(-4, 0), QStringLiteral("0"), Qt::AlignRight);
    label(at(0, -range) + QPointF(-4, 0), QStringLiteral("-%1").arg(std::round(range)),
          Qt::AlignRight);
    label(QPointF(area.left(), area.bottom() + metrics.height() / 2.0 + 2), QStringLiteral("0"),
          Qt::AlignLeft);
    const QString last = QStringLiteral("%1 guesses").arg(tries);
    label(QPointF(area.right(), area.bottom() + metrics.height() / 2.0 + 2), last, Qt::AlignRight);

    qreal legendLeft = area.left();
    for (const ChartCourse &course : std::as_const(m_courses)) {
        // The band grows with the square root of the guesses.
        const qint64 courseTries = lastTries(course);
        QPainterPath upper, lower;
        for (int sample = 0; sample <= BandSamples && courseTries > 0; ++sample) {
            const double guesses = double(courseTries) * sample / BandSamples;
            const double half =
                    luckBandHalfWidth(qint64(std::llround(guesses)), course.chancePerTry);
            const QPointF top = at(guesses, half), bottom = at(guesses, -half);
            if (sample == 0) {
                upper.moveTo(top);
                lower.moveTo(bottom);
            } else {
                upper.lineTo(top);
                lower.lineTo(bottom);
            }
        }
        painter.setPen(QPen(course.color, 1, Qt::DashLine));
        painter.drawPath(upper);
        painter.drawPath(lower);

        QPainterPath line(at(0, 0));
        for (const Tally &step : course.path)
            line.lineTo(at(double(step.tries), aboveChance(step, course.chancePerTry)));
        painter.setPen(QPen(course.color, 2));
        painter.drawPath(line);

        const QPointF legend(legendLeft, PlotMargins.top() / 2);
        painter.drawLine(legend, legend + QPointF(16, 0));
        painter.setPen(Qt::black);
        label(legend + QPointF(20, 0), course.name, Qt::AlignLeft);
        legendLeft += 28 + metrics.horizontalAdvance(course.name);
    }
}
