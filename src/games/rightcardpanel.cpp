// SPDX-License-Identifier: MIT
#include "rightcardpanel.h"

#include "roundsequence.h"
#include "scoreboard.h"
#include "testwindowtable.h"

#include "assets/catalogue.h"
#include "platform/randomsource.h"
#include "widgets/buttons.h"
#include "widgets/fonts.h"
#include "widgets/labels.h"
#include "widgets/notice.h"
#include "widgets/panels.h"

namespace {

// Two rows of four, places 0..3 on top.
constexpr std::span<const ControlRow> CardPlaceRows = TestWindowTable.rows("picCard0", CardPlaces);
constexpr int CardsPerRow = 4;

// ", card 1 of 8": where a place lies among the eight, for a screen reader.
QString placeSuffix(int place)
{
    //: Read out after a card's name: its place %1 among the %2 cards.
    return QCoreApplication::translate("RightCardPanel", ", card %1 of %2")
            .arg(place + 1)
            .arg(CardPlaces);
}

} // namespace

RightCardPanel::RightCardPanel(QWidget *parent, RoundSequence &round, RandomSource &random)
    : TestPanel(parent, TestWindowTable["fraTenRightCard"], CardTest::RightCard, round, random)
{
    QLabel *instruction = makeLabel(this,
                                    {.control = TestWindowTable["Label2"],
                                     //: Wrapped in 317 x 48 px: 3 lines of about 45 characters.
                                     .text = tr("The Chosen Card is one of the Eight Cards "
                                                "displayed below. Concentrate And Pick The "
                                                "Chosen Card."),
                                     .font = verdana(9.75, Weight::Bold),
                                     .alignment = Qt::AlignHCenter | Qt::AlignTop,
                                     .wordWrap = true});
    QLabel *refreshHint =
            makeLabel(this,
                      {.control = TestWindowTable["Label3"],
                       //: One line of 317 px: about 50 characters. Names the Refresh button.
                       .text = tr("Click on Refresh to Change the Displayed Cards."),
                       .font = verdana(9, Weight::Bold)});
    keepOnOneLine(refreshHint);

    for (int k = 0; k < CardPlaces; ++k) {
        m_cardFaces[k] = makePictureButton(this, CardPlaceRows[k]);
        setHandPointer(m_cardFaces[k]);
        connect(m_cardFaces[k], &QAbstractButton::clicked, this, [this, k] { guess(k); });
    }

    m_chosenCard = makeDrawnCardPicture(TestWindowTable["picTenCardResult"]);

    QPushButton *refreshButton = makeGreyButton(
            this, TestWindowTable["cmdRefresh"],
            //: Button, 124 x 31 px: one line of about 18 characters. Deals eight new cards.
            tr("&Refresh"));
    // The eight new cards are read out, as a sighted player sees them change.
    m_refreshNotice = new Notice(this);
    connect(refreshButton, &QPushButton::clicked, this, [this] {
        // A screen reader can press it during a guess, which judges the cards it was made on.
        if (m_round.isPlaying())
            return;
        deal();
        QStringList cards;
        for (int number : m_dealtCards)
            cards << cardName(Catalogue::RightCardPack, number);
        m_refreshNotice->announce(tr("New cards: %1.").arg(cards.join(u", ")));
    });

    stackTopFirst({instruction, refreshHint});
    arrangeChoices({m_cardFaces.begin(), m_cardFaces.end()}, CardsPerRow);
}

void RightCardPanel::deal()
{
    m_dealtCards = dealCards(m_random);
    for (int k = 0; k < CardPlaces; ++k)
        showCard(m_cardFaces[k], Catalogue::RightCardPack, m_dealtCards[k], placeSuffix(k));
}

void RightCardPanel::focusFirstChoice()
{
    m_cardFaces[0]->setFocus();
}

void RightCardPanel::guess(int place)
{
    m_round.play(CardTest::RightCard, [this, place] {
        const int chosenPlace = chooseCardPlace(m_random.next());
        const int drawnCard = m_dealtCards[chosenPlace];
        // A screen reader hears the result picture's new name as the draw.
        showCard(m_chosenCard, Catalogue::RightCardPack, drawnCard);
        return RoundSequence::Draw{cardName(Catalogue::RightCardPack, drawnCard),
                                   m_dealtCards[place] == drawnCard};
    });
}
