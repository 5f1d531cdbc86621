// SPDX-License-Identifier: MIT
#pragma once

#include "classicbutton.h"
#include "twips.h"

#include <QColor>
#include <QFont>
#include <QPushButton>

#include <optional>

struct ButtonDefinition
{
    const char *name;
    TwipsRect rect;
    QString caption = {};
    QFont font = {};
    std::optional<QColor> face = std::nullopt; // the platform's own button when unset
    ClassicButton::Edges edges = ClassicButton::Edges::Raised; // of a face that is set
};

// Enter and Space press a focused button, as players expect from any desktop window.
QPushButton *makeButton(QWidget *parent, const ButtonDefinition &definition);

// The grey command buttons of the bottom bars and dialogs: Verdana 8.25 pt bold on #808080.
QPushButton *makeGreyButton(QWidget *parent, const char *name, const TwipsRect &rect,
                            const QString &caption);

// The pointing hand over whatever can be clicked besides a button.
void setHandPointer(QWidget *widget);
