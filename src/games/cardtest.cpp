// SPDX-License-Identifier: MIT
#include "cardtest.h"

#include "rules.h"

#include "widgets/palette.h"

const CardTestFacts &facts(CardTest test)
{
    static const std::array<CardTestFacts, AllCardTests.size()> table{{
            //: A test's name: on a 241 x 81 px button (2 lines of about 22 characters) and in sentences.
            {QT_TRANSLATE_NOOP("CardTest", "Pick The Right Color Card"), QStringLiteral("color"), 2,
             Colors::ColorTestButton},
            //: A test's name: on a 241 x 81 px button (2 lines of about 22 characters) and in sentences.
            {QT_TRANSLATE_NOOP("CardTest", "Pick The Right Card"), QStringLiteral("card"),
             CardPlaces, Colors::CardTestButton},
    }};
    return table[std::size_t(test)];
}
