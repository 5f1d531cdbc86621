// SPDX-License-Identifier: MIT
#pragma once

#include "scoreboard.h"

#include "assets/catalogue.h"
#include "widgets/labels.h"
#include "widgets/windowtable.h"

#include <QWidget>

class QAbstractButton;
class RandomSource;
class RoundSequence;

// The play area of one card test. Both lie in the same place on the same peach, the chosen one
// in front; each is named for screen readers by its test, and each shows its drawn card in a
// picture that holds the crystal ball until the first draw.
class TestPanel : public QWidget
{
    Q_OBJECT
public:
    // The game's first choice takes the keyboard focus.
    virtual void focusFirstChoice() = 0;

protected:
    TestPanel(QWidget *parent, const ControlRow &control, CardTest test, RoundSequence &round,
              RandomSource &random);

    ClickableLabel *makeDrawnCardPicture(const ControlRow &control);
    // The test's choices, in rows of `columns` from the top left: the arrow keys move the focus
    // among them and hold at the edges, never leaving them for the window's other buttons.
    void arrangeChoices(const QList<QAbstractButton *> &choices, int columns);

    bool eventFilter(QObject *watched, QEvent *event) override;

    RoundSequence &m_round;
    RandomSource &m_random;

private:
    QList<QAbstractButton *> m_choices;
    int m_columns = 1;
};

// Shows a card and names the picture after it for screen readers, `nameSuffix` after the name.
template<typename PictureBox>
void showCard(PictureBox *box, Catalogue catalogue, int number, const QString &nameSuffix = {})
{
    showPicture(box, cardPicture(catalogue, number));
    box->setAccessibleName(cardName(catalogue, number) + nameSuffix);
}
