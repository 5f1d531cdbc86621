// SPDX-License-Identifier: MIT
#include "rules.h"

#include "assets/catalogue.h"
#include "platform/randomsource.h"

namespace {

// Turns generator values into card numbers and places, and judges a colour guess by the card's
// number alone.
constexpr int LastBlackCard = 26;

} // namespace

CardColor cardColor(int number)
{
    return number <= LastBlackCard ? CardColor::Black : CardColor::Red;
}

int drawColorCard(double r)
{
    return drawWholeNumber(r, LastPicture - FirstPicture + 1, FirstPicture);
}

bool isRightColor(CardColor guess, int drawnCard)
{
    return cardColor(drawnCard) == guess;
}

DealtCards dealCards(RandomSource &random)
{
    DealtCards cards{};
    // Place 0 has five candidates, the others six: r = 0.5 gives 3 at place 0 and 9 at place 1.
    for (int k = 0; k < CardPlaces; ++k)
        cards[k] = qint16(drawWholeNumber(random.next(), HighestCardAt[k] - LowestCardAt[k] + 1,
                                          LowestCardAt[k]));
    return cards;
}

int chooseCardPlace(double r)
{
    return drawWholeNumber(r, CardPlaces, 0);
}
