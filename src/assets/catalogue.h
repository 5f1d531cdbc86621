// SPDX-License-Identifier: MIT
#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>

// The two numbered sets of card faces, one for each game, addressed by picture number 1..52.
// The same number stands for different cards in the two sets.
enum class Catalogue {
    ColorTestPack, // color game: clubs, spades, diamonds, hearts (hearts end J, K, Q)
    RightCardPack, // eight-card game: clubs, diamonds, hearts, spades (each ends K, Q, J)
};

constexpr int FirstPicture = 1;
constexpr int LastPicture = 52;

QPixmap cardPicture(Catalogue catalogue, int number);
// "Queen of hearts": what a picture shows, for screen readers and for checking the orders.
QString cardName(Catalogue catalogue, int number);

QPixmap crystalBallPicture();
QIcon appIcon();
QPixmap appIconPicture();
QIcon resultIcon();
