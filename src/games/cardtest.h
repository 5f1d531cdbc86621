// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>
#include <QCoreApplication>
#include <QString>

#include <array>

enum class CardTest { ColorCard, RightCard };

// Both tests in the order the score view and the record list them.
constexpr std::array AllCardTests{CardTest::ColorCard, CardTest::RightCard};

// Everything that sets the two tests apart outside their panels.
struct CardTestFacts
{
    // "Pick The Right Color Card" or "Pick The Right Card", as the record's CSV writes it.
    const char *englishName;
    // The test's name inside the record file, which stores it: never changed.
    QString recordKey;
    // A blind guess is right once in this many: the two colours, or the eight cards.
    int choices;
    // The face of the main window's button that opens the test.
    QColor buttonColor;

    double chancePerGuess() const { return 1.0 / choices; }
    // The name in the player's language.
    QString name() const { return QCoreApplication::translate("CardTest", englishName); }
};

const CardTestFacts &facts(CardTest test);
