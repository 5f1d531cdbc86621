// SPDX-License-Identifier: MIT
#include "luckchart.h"

#include "widgets/fonts.h"
#include "widgets/palette.h"

#include <QPainter>

#include <algorithm>

namespace {

// Around each panel's plot: the tick figures and the upright axis title on the left, the test's
// name above, the tick figures and the axis title below.
constexpr QMarginsF PlotMargins{54, 24, 14, 34};
constexpr double TickLength = 3;
// The ring round the point where the course first crossed a luck line.
constexpr double CrossingRadius = 4;

} // namespace

LuckChart::LuckChart(int panels, QWidget *parent) : QWidget(parent), m_panels(panels)
{
    setAccessibleName(tr("Your guesses against luck"));
    setFont(verdana(8.25));
    setBackground(this, Colors::VerdictPeach);
}

void LuckChart::setCourses(const QList<ChartCourse> &courses, const QString &emptyPanel)
{
    m_courses = courses;
    m_emptyPanel = emptyPanel;
    QStringList verdicts;
    for (const ChartCourse &course : courses)
        verdicts.append(course.verdict);
    setAccessibleDescription(verdicts.join(u' '));
    update();
}

bool LuckChart::hasLuckLines() const
{
    return std::any_of(m_courses.begin(), m_courses.end(),
                       [](const ChartCourse &course) { return course.plot.hasLuckLines(); });
}

QRectF LuckChart::plotArea(int panel) const
{
    const double panelWidth = double(width()) / m_panels;
    return QRectF(panel * panelWidth, 0, panelWidth, height()).marginsRemoved(PlotMargins);
}

int LuckChart::plotWidth() const
{
    return std::max(1, int(plotArea(0).width()));
}

void LuckChart::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    for (int panel = 0; panel < m_courses.size(); ++panel)
        paintPanel(painter, m_courses[panel], plotArea(panel));
}

void LuckChart::paintPanel(QPainter &painter, const ChartCourse &course, const QRectF &area) const
{
    const LuckPlot &plot = course.plot;
    const QFontMetricsF metrics(font());
    const QRectF panel = area.marginsAdded(PlotMargins);
    // Writes `text` to the left or right of `point` or centred on it, its middle at `point` up,
    // kept inside the panel across.
    auto label = [&](const QPointF &point, const QString &text, Qt::Alignment alignment) {
        QRectF box(0, 0, metrics.horizontalAdvance(text) + 2, metrics.height());
        if (alignment & Qt::AlignRight)
            box.moveRight(point.x());
        else if (alignment & Qt::AlignLeft)
            box.moveLeft(point.x());
        else
            box.moveLeft(point.x() - box.width() / 2);
        box.moveLeft(std::clamp(box.left(), panel.left(), panel.right() - box.width()));
        box.moveTop(point.y() - metrics.height() / 2);
        painter.drawText(box, Qt::AlignCenter, text);
    };

    const QPointF legend(area.left(), PlotMargins.top() / 2);
    painter.setPen(QPen(course.color, 2));
    painter.drawLine(legend, legend + QPointF(16, 0));
    painter.setPen(Qt::black);
    label(legend + QPointF(20, 0), course.name, Qt::AlignLeft);
    painter.setPen(QPen(Qt::black, 1));
    painter.drawRect(area);
    if (plot.tries == 0) {
        painter.drawText(area, Qt::AlignCenter | Qt::TextWordWrap, m_emptyPanel);
        return;
    }

    auto at = [&](const QPointF &value) {
        return QPointF(area.left() + area.width() * value.x() / double(plot.tries),
                       area.center().y() - area.height() / 2 * value.y() / plot.top());
    };
    auto mapped = [&](const QPolygonF &line) {
        QPolygonF points;
        for (const QPointF &value : line)
            points.append(at(value));
        return points;
    };

    // Each figure at the height or the place of its value.
    painter.setPen(QPen(Colors::ButtonGrey, 1));
    painter.drawLine(at({0, 0}), at({double(plot.tries), 0}));
    painter.setPen(Qt::black);
    for (double value : plot.ticksUp) {
        const QPointF point = at({0, value});
        painter.drawLine(point, point - QPointF(TickLength, 0));
        label(point - QPointF(TickLength + 2, 0), figureUp(value), Qt::AlignRight);
    }
    const double figuresY = area.bottom() + TickLength + metrics.height() / 2;
    for (double guesses : plot.ticksAcross) {
        const QPointF point = at({guesses, -plot.top()});
        painter.drawLine(point, point + QPointF(0, TickLength));
        label({point.x(), figuresY}, figureAcross(guesses), Qt::AlignHCenter);
    }
    label({area.center().x(), figuresY + metrics.height()},
          //: The chart's axis title across, under the figures: one line.
          tr("Guesses"), Qt::AlignHCenter);
    painter.save();
    painter.translate(panel.left() + metrics.height() / 2 + 2, area.center().y());
    painter.rotate(-90);
    painter.drawText(
            QRectF(-panel.height() / 2, -metrics.height() / 2, panel.height(), metrics.height()),
            //: The chart's axis title up, turned beside a 200 px high panel: about 35 characters.
            Qt::AlignCenter, tr("Right answers above chance"));
    painter.restore();

    painter.setClipRect(area);
    painter.setPen(QPen(course.color, 1, Qt::DashLine));
    painter.drawPolyline(mapped(plot.lowerLuckLine));
    painter.drawPolyline(mapped(plot.upperLuckLine));
    painter.setPen(QPen(course.color, 2));
    painter.drawPolyline(mapped(plot.courseLine));
    painter.setClipping(false);
    // Whole even at the frame: a crossing at the first guesses lies on it.
    if (plot.crossing) {
        painter.setPen(QPen(Qt::black, 1.5));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(at(*plot.crossing), CrossingRadius, CrossingRadius);
    }
}
