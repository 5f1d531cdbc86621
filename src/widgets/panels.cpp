// SPDX-License-Identifier: MIT
#include "panels.h"

#include "palette.h"

#include <QWidget>

#include <iterator>

// Creates colored panels and sets the drawing order of overlapping widgets. makePanel suits plain
// panels, while shapePanel gives an existing widget of another class the same treatment.
void shapePanel(QWidget *panel, const char *name, const TwipsRect &rect, const QColor &color)
{
    panel->setObjectName(QLatin1StringView(name));
    placeTwips(panel, rect);
    setBackground(panel, color);
}

QWidget *makePanel(QWidget *parent, const char *name, const TwipsRect &rect, const QColor &color)
{
    auto *panel = new QWidget(parent);
    shapePanel(panel, name, rect, color);
    return panel;
}

void stackTopFirst(std::initializer_list<QWidget *> widgets)
{
    // Each raise() puts a widget above its siblings, so the last one raised wins: for {A, B, C}
    // the order is C, B, A, which leaves A on top.
    for (auto widget = std::rbegin(widgets); widget != std::rend(widgets); ++widget)
        (*widget)->raise();
}
