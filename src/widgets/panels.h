// SPDX-License-Identifier: MIT
#pragma once

#include "windowtable.h"

#include <initializer_list>

class QWidget;

// Names, places and fills a panel as its row gives it, whatever kind of widget it is.
void shapePanel(QWidget *panel, const ControlRow &control);
QWidget *makePanel(QWidget *parent, const ControlRow &control);

// The first widget is drawn on top, as in the layout tables.
void stackTopFirst(std::initializer_list<QWidget *> widgets);
