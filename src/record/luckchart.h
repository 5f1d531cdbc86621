// SPDX-License-Identifier: MIT
#pragma once

#include "guessrecord.h"
#include "luckplot.h"

#include <QColor>
#include <QWidget>

// One test's course in the chart.
struct ChartCourse
{
    QString name;
    double chancePerTry;
    // The running tally after each stretch of guesses, as GuessRecord::path gives it.
    QList<Tally> path;
    QColor color;
};

// Each test's right answers above chance, guess by guess, in a panel and on a scale of its own,
// between its luck lines: drawn dashed in its colour, they are what luck alone crosses in at
// most 1 in 20 records over their whole length. Its accessible description gives the record
// window's verdict on each test.
class LuckChart : public QWidget
{
    Q_OBJECT
public:
    // A panel for each of `panels` courses, side by side.
    LuckChart(int panels, QWidget *parent);

    void setCourses(const QList<ChartCourse> &courses);
    // How many points a course needs at most: one a pixel across its panel.
    int plotWidth() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QRectF plotArea(int panel) const;
    void paintPanel(QPainter &painter, const ChartCourse &course, const LuckPlot &plot,
                    const QRectF &area) const;

    int m_panels;
    QList<ChartCourse> m_courses;
    QList<LuckPlot> m_plots;
};
