// SPDX-License-Identifier: MIT
#include "windowtable.h"

#include <QWidget>

// Fit::Picture takes the row's box here just as Fit::Box does; only Fit::Text ignores it.
void placeControl(QWidget *widget, const ControlRow &control)
{
    widget->setObjectName(asObjectName(control.name));
    if (control.fit == Fit::Text)
        moveTwips(widget, control.rect.left, control.rect.top);
    else
        placeTwips(widget, control.rect);
}
