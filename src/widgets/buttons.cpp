// SPDX-License-Identifier: MIT
#include "buttons.h"

#include "fonts.h"

// Builds push buttons from layout rows: a row with a valid fill gets a ClassicButton in that
// colour, while one without gets the platform's own button and its edges setting is ignored.
QPushButton *makeButton(QWidget *parent, const ButtonDefinition &definition)
{
    const QColor &face = definition.control.fill;
    QPushButton *button = face.isValid()
            ? new ClassicButton(definition.caption, face, definition.edges, parent)
            : new QPushButton(definition.caption, parent);
    placeControl(button, definition.control);
    button->setFont(definition.font);
    // Qt turns this on by itself only inside a QDialog.
    button->setAutoDefault(true);
    return button;
}

QPushButton *makeGreyButton(QWidget *parent, const ControlRow &control, const QString &caption)
{
    return makeButton(
            parent, {.control = control, .caption = caption, .font = verdana(8.25, Weight::Bold)});
}

void setHandPointer(QWidget *widget)
{
    widget->setCursor(Qt::PointingHandCursor);
}
