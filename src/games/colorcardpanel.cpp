// SPDX-License-Identifier: MIT
#include "colorcardpanel.h"

#include "roundsequence.h"
#include "scoreboard.h"
#include "testwindowtable.h"

#include "assets/catalogue.h"
#include "platform/randomsource.h"
#include "widgets/buttons.h"
#include "widgets/fonts.h"
#include "widgets/labels.h"
#include "widgets/panels.h"

namespace {

// Takes a black or red guess and judges it against a card drawn from the pack. The constructor
// builds the two faces and the result picture, and a click on either face goes to guess() with its
// colour. guess() hands RoundSequence a callback that draws, shows and judges the card;
// RoundSequence runs it after the wait, or drops it if another guess is still in progress.
QPushButton *makeCardFace(QWidget *parent, const ControlRow &control, const QString &accessibleName)
{
    QPushButton *button =
            makeButton(parent, {.control = control, .edges = ClassicButton::Edges::Plain});
    // The face is made without a caption, so this name is what tells a screen reader which colour
    // it picks.
    button->setAccessibleName(accessibleName);
    setHandPointer(button);
    return button;
}

} // namespace

ColorCardPanel::ColorCardPanel(QWidget *parent, RoundSequence &round, RandomSource &random)
    : TestPanel(parent, TestWindowTable["fraPicKCards"], CardTest::ColorCard, round, random)
{
    QLabel *instruction =
            makeLabel(this,
                      {.control = TestWindowTable["Label1"],
                       //: Wrapped in 371 x 32 px: 2 lines of about 53 characters.
                       .text = tr("Close your eyes, think deeply and then click on any card of "
                                  "your choice."),
                       .font = verdana(9.75, Weight::Bold),
                       .alignment = Qt::AlignHCenter | Qt::AlignTop,
                       .wordWrap = true});
    m_blackFace = makeCardFace(this, TestWindowTable["cmdBlackCard"],
                               //: Read out by screen readers: a card face to pick.
                               tr("Black card"));
    QPushButton *redFace = makeCardFace(this, TestWindowTable["cmdRedCard"],
                                        //: Read out by screen readers: a card face to pick.
                                        tr("Red card"));
    m_drawnCard = makeDrawnCardPicture(TestWindowTable["picDeckOfCards"]);

    stackTopFirst({instruction, m_blackFace, redFace, m_drawnCard});
    // Two columns put both faces in one row: Left and Right move between them, Up and Down stay
    // put.
    arrangeChoices({m_blackFace, redFace}, 2);
    connect(m_blackFace, &QPushButton::clicked, this, [this] { guess(CardColor::Black); });
    connect(redFace, &QPushButton::clicked, this, [this] { guess(CardColor::Red); });
}

void ColorCardPanel::focusFirstChoice()
{
    m_blackFace->setFocus();
}

void ColorCardPanel::guess(CardColor color)
{
    m_round.play(CardTest::ColorCard, [this, color] {
        // Drawn inside the callback, so an ignored click uses up no random number. The picture,
        // the name and the judgement all take this one number and so agree: 0.5 gives floor(0.5 x
        // 52 + 1) = 27, a red card.
        const int drawnCard = drawColorCard(m_random.next());
        showCard(m_drawnCard, Catalogue::ColorTestPack, drawnCard);
        return RoundSequence::Draw{cardName(Catalogue::ColorTestPack, drawnCard),
                                   isRightColor(color, drawnCard)};
    });
}
