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

// A text the chart writes and the box it stands in, with the flags it is drawn with there; an
// upright one is turned a quarter left within its box.
struct ChartText
{
    QString text;
    QRectF box;
    int flags = Qt::AlignCenter;
    bool upright = false;
};

// Where one panel of the chart stands, its plot's frame and every text it writes.
struct ChartPanel
{
    QRectF place;
    QRectF plot;
    QList<ChartText> texts;
};

// Each test's right answers above chance, guess by guess, in a panel and on a scale of its own,
// between its luck lines: drawn dashed in its colour, each is what luck alone crosses in at most
// 1 in 40 records; a ring marks where the course first crossed one, a dot where the evidence on
// that side was strongest since. Its accessible description gives the record window's verdict on
// each test.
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
    // Each course's panel as it is drawn.
    QList<ChartPanel> panels() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QRectF place(int panel) const;
    ChartPanel layOut(int panel) const;
    void paintPanel(QPainter &painter, const ChartCourse &course, const ChartPanel &panel) const;

    int m_panels;
    QList<ChartCourse> m_courses;
    QString m_emptyPanel;
};
