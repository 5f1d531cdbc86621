// SPDX-License-Identifier: MIT
#pragma once

#include "twips.h"

#include <QColor>

#include <initializer_list>

class QWidget;

// Names, places and colors a panel, whatever kind of widget it is.
void shapePanel(QWidget *panel, const char *name, const TwipsRect &rect, const QColor &color);
QWidget *makePanel(QWidget *parent, const char *name, const TwipsRect &rect, const QColor &color);

// The first widget is drawn on top, as in the layout tables.
void stackTopFirst(std::initializer_list<QWidget *> widgets);
