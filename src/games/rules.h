// SPDX-License-Identifier: MIT
#pragma once

#include <QtGlobal>

#include <array>

class RandomSource;

// The games' rules and every random draw of the program, as pure functions. A draw turns a
// value r of the shared generator (0 <= r < 1) into a whole number as floor(r x n + low),
// computed as floor(r x n) + low: adding low before the floor can round an r just below 1 up
// past the top. Only the branding draw rounds instead.

// CardColor: IMGCards numbers 1..26 are black, 27..52 red; read from the number, never from
// the picture.
enum class CardColor { Black, Red };
CardColor cardColor(int number);

// Pick The Right Color Card: floor(r x 52 + 1), an IMGCards number 1..52.
int drawColorCard(double r);
bool isRightColor(CardColor guess, int drawnCard);

// Pick The Right Card: place k deals one IMGTencard number from its own range, so the eight
// always differ; floor(r x 8) is the place 0..7 of the card then drawn.
constexpr int CardPlaces = 8;
using DealtCards = std::array<qint16, CardPlaces>;
constexpr std::array<qint16, CardPlaces> LowestCardAt{1, 6, 12, 18, 24, 30, 36, 42};
constexpr std::array<qint16, CardPlaces> HighestCardAt{5, 11, 17, 23, 29, 35, 41, 47};
// Takes the next eight values of the source, one for each place in order.
DealtCards dealCards(RandomSource &random);
int chooseCardPlace(double r);

// The welcome line: floor(r x 255 + 1), a color component 1..255, never 0.
int drawColorComponent(double r);

// The branding labels at start-up: r x 6 + 1 rounded to the nearest whole number, halves to
// even, 1..7. 1, 3 and 5 bring the co-branding label to the front, 2, 4 and 6 the
// full-branding one, and 7 changes nothing.
int drawCoBrand(double r);

// The exit window: floor(r x 4), which of its four forum texts it shows.
constexpr int ForumTextCount = 4;
int drawForumText(double r);
