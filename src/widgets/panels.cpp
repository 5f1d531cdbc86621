// SPDX-License-Identifier: MIT
#include "panels.h"

#include "palette.h"

#include <QWidget>

#include <iterator>

// Makes panels from table rows and sets which widgets cover others.
void shapePanel(QWidget *panel, const ControlRow &control)
{
    placeControl(panel, control);
    setBackground(panel, control.fill);
}

QWidget *makePanel(QWidget *parent, const ControlRow &control)
{
    auto *panel = new QWidget(parent);
    shapePanel(panel, control);
    return panel;
}

void stackTopFirst(std::initializer_list<QWidget *> widgets)
{
    // Each raise() goes above all siblings, so the first must come last: {a, b} raises b, then a.
    for (auto widget = std::rbegin(widgets); widget != std::rend(widgets); ++widget)
        (*widget)->raise();
}
