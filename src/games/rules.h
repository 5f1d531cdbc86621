// SPDX-License-Identifier: MIT
#pragma once

#include <QtGlobal>

#include <array>

class RandomSource;

// The games' rules and their random draws, as pure functions of values r of the shared
// generator (drawWholeNumber).

// CardColor: ColorTestPack numbers 1..26 are black, 27..52 red; read from the number, never from
// the picture.
enum class CardColor { Black, Red };
CardColor cardColor(int number);

// Pick The Right Color Card: floor(r x 52 + 1), a ColorTestPack number 1..52.
int drawColorCard(double r);
bool isRightColor(CardColor guess, int drawnCard);

// Pick The Right Card: place k deals one RightCardPack number from its own range, so the eight
// always differ; floor(r x 8) is the place 0..7 of the card then drawn.
constexpr int CardPlaces = 8;
using DealtCards = std::array<qint16, CardPlaces>;
constexpr std::array<qint16, CardPlaces> LowestCardAt{1, 6, 12, 18, 24, 30, 36, 42};
constexpr std::array<qint16, CardPlaces> HighestCardAt{5, 11, 17, 23, 29, 35, 41, 47};
// Takes the next eight values of the source, one for each place in order.
DealtCards dealCards(RandomSource &random);
int chooseCardPlace(double r);
