// SPDX-License-Identifier: MIT
#include "rules.h"

#include "assets/catalogue.h"
#include "platform/randomsource.h"

#include <cmath>

namespace {

constexpr int LastBlackCard = 26;
constexpr int ColorComponents = 255;

int drawWholeNumber(double r, int count, int low)
{
    return int(std::floor(r * count)) + low;
}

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
    for (int k = 0; k < CardPlaces; ++k)
        cards[k] = qint16(drawWholeNumber(random.next(), HighestCardAt[k] - LowestCardAt[k] + 1,
                                          LowestCardAt[k]));
    return cards;
}

int chooseCardPlace(double r)
{
    return drawWholeNumber(r, CardPlaces, 0);
}

int drawColorComponent(double r)
{
    return drawWholeNumber(r, ColorComponents, 1);
}

int drawCoBrand(double r)
{
    // nearbyint follows the default rounding mode, which rounds halves to even.
    return int(std::nearbyint(r * 6 + 1));
}

int drawForumText(double r)
{
    return drawWholeNumber(r, ForumTextCount, 0);
}
