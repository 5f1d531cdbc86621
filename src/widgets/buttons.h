// SPDX-License-Identifier: MIT
#pragma once

#include "classicbutton.h"
#include "windowtable.h"

#include <QFont>
#include <QPushButton>

struct ButtonDefinition
{
    const ControlRow &control; // a row without a face makes the platform's own button
    QString caption = {};
    QFont font = {};
    ClassicButton::Edges edges = ClassicButton::Edges::Raised; // of a face that is set
};

// Enter and Space press a focused button, as players expect from any desktop window.
QPushButton *makeButton(QWidget *parent, const ButtonDefinition &definition);

// The grey command buttons of the bottom bars and dialogs: Verdana 8.25 pt bold on their
// row's face.
QPushButton *makeGreyButton(QWidget *parent, const ControlRow &control, const QString &caption);

// The pointing hand over whatever can be clicked besides a button.
void setHandPointer(QWidget *widget);
