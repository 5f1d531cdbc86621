// SPDX-License-Identifier: MIT
#pragma once

#include "luckplot.h"

#include <QColor>
#include <QWidget>

// One test's course in the chart, and the record window's verdict on it.
struct ChartCourse
{
    QString name;
    LuckPlot plot;
    QColor color;
    QString verdict;
};

// Each test's right answers above chance, guess by guess, in a panel and on a scale of its own,
// between its luck lines: drawn dashed in its colour, each is what luck alone crosses in at most
// 1 in 40 records, and a ring marks where the course first crossed one. Its accessible
// description gives the record window's verdict on each test.
class LuckChart : public QWidget
{
    Q_OBJECT
public:
    // A panel for each of `panels` courses, side by side.
    LuckChart(int panels, QWidget *parent);

    // `emptyPanel` stands in a panel with no guesses.
    void setCourses(const QList<ChartCourse> &courses, const QString &emptyPanel);
    bool hasLuckLines() const;
    // How many points a course needs at most: one a pixel across its panel.
    int plotWidth() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QRectF plotArea(int panel) const;
    void paintPanel(QPainter &painter, const ChartCourse &course, const QRectF &area) const;

    int m_panels;
    QList<ChartCourse> m_courses;
    QString m_emptyPanel;
};
