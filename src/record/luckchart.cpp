// SPDX-License-Identifier: MIT
#include "luckchart.h"

#include "widgets/fonts.h"
#include "widgets/palette.h"

#include <QPainter>

#include <algorithm>

namespace {

// Around each panel's plot: the tick figures and the upright axis title on the left, the test's
// name above, the tick figures and the axis title below. The left one is the least: it grows
// with the widest figure up.
constexpr QMarginsF PlotMargins{54, 24, 14, 34};
constexpr double TickLength = 3;
// Between a tick and its figure, and the figures up and the axis title beside them.
constexpr double FigureGap = 2;
constexpr double TitleGap = 3;
// Left of the axis title, at the panel's edge.
constexpr double EdgeGap = 2;
// Added to a text's own width, so that its first and last pixels stay in its box.
constexpr double TextPadding = 2;
// The stroke of the course's colour before the test's name.
constexpr double LegendLength = 16;
constexpr double LegendGap = 4;
// The ring round the point where the course first crossed a luck line, and the dot where the
// evidence was strongest since.
constexpr double CrossingRadius = 4;
constexpr double StrongestRadius = 2.5;

// Where a value of guesses across and right answers above chance up stands in the plot.
QPointF inPlot(const LuckPlot &plot, const QRectF &area, const QPointF &value)
{
    return QPointF(area.left() + area.width() * value.x() / double(plot.tries),
                   area.center().y() - area.height() / 2 * value.y() / plot.top());
}

void drawChartText(QPainter &painter, const ChartText &text)
{
    if (!text.upright) {
        painter.drawText(text.box, text.flags, text.text);
        return;
    }
    painter.save();
    painter.translate(text.box.center());
    painter.rotate(-90);
    painter.drawText(QRectF(-text.box.height() / 2, -text.box.width() / 2, text.box.height(),
                            text.box.width()),
                     text.flags, text.text);
    painter.restore();
}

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

QRectF LuckChart::place(int panel) const
{
    const double panelWidth = double(width()) / m_panels;
    return QRectF(panel * panelWidth, 0, panelWidth, height());
}

int LuckChart::plotWidth() const
{
    return std::max(1, int(place(0).marginsRemoved(PlotMargins).width()));
}

QList<ChartPanel> LuckChart::panels() const
{
    QList<ChartPanel> laidOut;
    for (int panel = 0; panel < m_courses.size(); ++panel)
        laidOut.append(layOut(panel));
    return laidOut;
}

ChartPanel LuckChart::layOut(int index) const
{
    const ChartCourse &course = m_courses[index];
    const LuckPlot &plot = course.plot;
    const QFontMetricsF metrics(font());
    ChartPanel panel;
    panel.place = place(index);
    // One line to the left or right of `point` or centred on it, its middle at `point` up, kept
    // inside the panel across.
    auto line = [&](const QPointF &point, const QString &text, Qt::Alignment alignment) {
        QRectF box(0, 0, metrics.horizontalAdvance(text) + TextPadding, metrics.height());
        if (alignment & Qt::AlignRight)
            box.moveRight(point.x());
        else if (alignment & Qt::AlignLeft)
            box.moveLeft(point.x());
        else
            box.moveLeft(point.x() - box.width() / 2);
        box.moveLeft(std::clamp(box.left(), panel.place.left(), panel.place.right() - box.width()));
        box.moveTop(point.y() - metrics.height() / 2);
        return ChartText{text, box};
    };

    // The upright axis title stands beside the widest figure up, however wide the language
    // writes it, and the plot beside the figures.
    double widest = 0;
    for (double value : plot.ticksUp)
        widest = std::max(widest, metrics.horizontalAdvance(figureUp(value)) + TextPadding);
    QMarginsF margins = PlotMargins;
    margins.setLeft(
            std::max(PlotMargins.left(),
                     EdgeGap + metrics.height() + TitleGap + widest + FigureGap + TickLength));
    panel.plot = panel.place.marginsRemoved(margins);
    const QRectF &area = panel.plot;

    panel.texts.append(line({area.left() + LegendLength + LegendGap, PlotMargins.top() / 2},
                            course.name, Qt::AlignLeft));
    if (plot.tries == 0) {
        panel.texts.append({m_emptyPanel, area, Qt::AlignCenter | Qt::TextWordWrap});
        return panel;
    }
    for (double value : plot.ticksUp) {
        const double y = inPlot(plot, area, {0, value}).y();
        panel.texts.append(
                line({area.left() - TickLength - FigureGap, y}, figureUp(value), Qt::AlignRight));
    }
    const double figuresY = area.bottom() + TickLength + metrics.height() / 2;
    for (double guesses : plot.ticksAcross) {
        const double x = inPlot(plot, area, {guesses, 0}).x();
        panel.texts.append(line({x, figuresY}, figureAcross(guesses), Qt::AlignHCenter));
    }
    panel.texts.append(line({area.center().x(), figuresY + metrics.height()},
                            //: The chart's axis title across, under the figures: one line.
                            tr("Guesses"), Qt::AlignHCenter));
    //: The chart's axis title up, turned beside a 208 px high panel: about 30 characters.
    const QString title = tr("Right answers above chance");
    const double length = metrics.horizontalAdvance(title) + TextPadding;
    const double titleRight = area.left() - TickLength - FigureGap - widest - TitleGap;
    QRectF titleBox(titleRight - metrics.height(), 0, metrics.height(), length);
    // Centred on the plot, kept inside the panel up.
    titleBox.moveTop(std::clamp(area.center().y() - length / 2, panel.place.top(),
                                panel.place.bottom() - length));
    panel.texts.append({title, titleBox, Qt::AlignCenter, true});
    return panel;
}

void LuckChart::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    for (int panel = 0; panel < m_courses.size(); ++panel)
        paintPanel(painter, m_courses[panel], layOut(panel));
}

void LuckChart::paintPanel(QPainter &painter, const ChartCourse &course,
                           const ChartPanel &panel) const
{
    const LuckPlot &plot = course.plot;
    const QRectF &area = panel.plot;
    const QPointF legend(area.left(), PlotMargins.top() / 2);
    painter.setPen(QPen(course.color, 2));
    painter.drawLine(legend, legend + QPointF(LegendLength, 0));
    painter.setPen(QPen(Qt::black, 1));
    for (const ChartText &text : panel.texts)
        drawChartText(painter, text);
    painter.drawRect(area);
    if (plot.tries == 0)
        return;

    auto at = [&](const QPointF &value) { return inPlot(plot, area, value); };
    auto mapped = [&](const QPolygonF &line) {
        QPolygonF points;
        for (const QPointF &value : line)
            points.append(at(value));
        return points;
    };

    for (double value : plot.ticksUp) {
        const QPointF point = at({0, value});
        painter.drawLine(point, point - QPointF(TickLength, 0));
    }
    for (double guesses : plot.ticksAcross) {
        const QPointF point = at({guesses, -plot.top()});
        painter.drawLine(point, point + QPointF(0, TickLength));
    }
    painter.setPen(QPen(Colors::ButtonGrey, 1));
    painter.drawLine(at({0, 0}), at({double(plot.tries), 0}));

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
    if (plot.strongest) {
        painter.save();
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::black);
        painter.drawEllipse(at(*plot.strongest), StrongestRadius, StrongestRadius);
        painter.restore();
    }
}
