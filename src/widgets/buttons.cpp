// SPDX-License-Identifier: MIT
#include "buttons.h"

#include "fonts.h"
#include "palette.h"

// Builds push buttons from a definition and sets the hand pointer on other widgets. makeGreyButton
// only fills in a definition and leaves the work to makeButton, which creates the button under its
// owning parent, then names, places and styles it.
QPushButton *makeButton(QWidget *parent, const ButtonDefinition &definition)
{
    // The edges matter only when a face is set; the platform's button ignores them.
    QPushButton *button = definition.face
            ? new ClassicButton(definition.caption, *definition.face, definition.edges, parent)
            : new QPushButton(definition.caption, parent);
    button->setObjectName(QLatin1StringView(definition.name));
    placeTwips(button, definition.rect);
    button->setFont(definition.font);
    button->setAutoDefault(true);
    return button;
}

QPushButton *makeGreyButton(QWidget *parent, const char *name, const TwipsRect &rect,
                            const QString &caption)
{
    return makeButton(parent,
                      {.name = name,
                       .rect = rect,
                       .caption = caption,
                       .font = verdana(8.25, Weight::Bold),
                       .face = Colors::ButtonGrey});
}

void setHandPointer(QWidget *widget)
{
    widget->setCursor(Qt::PointingHandCursor);
}
