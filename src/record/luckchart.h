// SPDX-License-Identifier: MIT
#pragma once

#include "guessrecord.h"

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

// Right answers above chance, guess by guess, one line per test, each with the band that luck
// alone stays inside 95 % of the time drawn dashed in its colour. Its accessible description
// says the same in words.
class LuckChart : public QWidget
{
    Q_OBJECT
public:
    explicit LuckChart(QWidget *parent = nullptr);

    void setCourses(const QList<ChartCourse> &courses);
    // How many points a course needs at most: one a pixel across.
    int plotWidth() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QRectF plotArea() const;

    QList<ChartCourse> m_courses;
};
