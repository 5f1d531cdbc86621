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

CardColour cardColour(int number)
{
    return number <= LastBlackCard ? CardColour::Black : CardColour::Red;
}

int drawColorCard(double r)
{
    return drawWholeNumber(r, LastPicture - FirstPicture + 1, FirstPicture);
}

bool isRightColor(CardColour guess, int drawnCard)
{
    return cardColour(drawnCard) == guess;
}

DealtCards dealCards(RandomSource &random)
{
    DealtCards cards{};
    for (int k = 0; k < CardPlaces; ++k)
        cards[k] = qint16(drawWholeNumber(random.next(), SlotHigh[k] - SlotLow[k] + 1, SlotLow[k]));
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
