// SPDX-License-Identifier: MIT
#include "testpanel.h"

#include "widgets/panels.h"

#include <QAbstractButton>
#include <QKeyEvent>

#include <optional>

namespace {

// The place an arrow key leads to from `place` among `places` in rows of `columns`; the edges
// hold. None for any other key.
std::optional<int> placeAfterArrow(int place, int key, int columns, int places)
{
    const int column = place % columns;
    switch (key) {
    case Qt::Key_Left:
        return column > 0 ? place - 1 : place;
    case Qt::Key_Right:
        return column < columns - 1 && place + 1 < places ? place + 1 : place;
    case Qt::Key_Up:
        return place >= columns ? place - columns : place;
    case Qt::Key_Down:
        return place + columns < places ? place + columns : place;
    default:
        return std::nullopt;
    }
}

} // namespace

TestPanel::TestPanel(QWidget *parent, const ControlRow &control, CardTest test,
                     RoundSequence &round, RandomSource &random)
    : QWidget(parent), m_round(round), m_random(random)
{
    shapePanel(this, control);
    // Its caption, never drawn, tells screen readers which test the keyboard has entered.
    setAccessibleName(facts(test).name());
}

ClickableLabel *TestPanel::makeDrawnCardPicture(const ControlRow &control)
{
    ClickableLabel *picture = makePicture(this, control);
    showPicture(picture, crystalBallPicture());
    picture->setAccessibleName(tr("Crystal ball"));
    return picture;
}

void TestPanel::arrangeChoices(const QList<QAbstractButton *> &choices, int columns)
{
    m_choices = choices;
    m_columns = columns;
    for (QAbstractButton *choice : choices)
        choice->installEventFilter(this);
}

// A button would walk the whole focus chain on Left and Right.
bool TestPanel::eventFilter(QObject *watched, QEvent *event)
{
    const qsizetype place = m_choices.indexOf(watched);
    if (place < 0 || event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    const std::optional<int> next =
            placeAfterArrow(int(place), static_cast<QKeyEvent *>(event)->key(), m_columns,
                            int(m_choices.size()));
    if (!next)
        return false;
    m_choices[*next]->setFocus(Qt::OtherFocusReason);
    return true;
}
