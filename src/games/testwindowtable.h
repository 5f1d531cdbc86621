// SPDX-License-Identifier: MIT
#pragma once

#include "widgets/palette.h"
#include "widgets/windowtable.h"

// frmDisplay, with the panels of both tests: the colour test's fraPicKCards and the eight-card
// test's fraTenRightCard lie in the same place, the chosen one in front.
inline constexpr ControlRow TestWindowControls[]{
        {"Frame2", "", {120, 120, 9015, 735}, Colors::PanelPeach},
        {"Label61", "Frame2", {0, 180, 9000, 585}},
        {"Frame5", "", {120, 6360, 9015, 975}, Colors::PanelPeach},
        {"cmdBack", "Frame5", {6360, 300, 1260, 465}, Colors::ButtonGrey},
        {"cmdExit", "Frame5", {7680, 300, 1260, 465}, Colors::ButtonGrey},
        {"lblFullBrand", "Frame5", {120, 240, 5745, 615}, Colors::PanelPeach, Colors::InviteBlue},
        {"lblCobrand", "Frame5", {120, 240, 5745, 615}, Colors::PanelPeach, Colors::InviteBlue},
        // The wait panel, hidden but during the pause.
        {"picMessage", "", {1680, 3990, 5295, 920}, Colors::SignalRed},
        {"Label7", "picMessage", {60, 60, 5175, 465}, QColorConstants::White, Colors::SignalRed},
        {"Label6", "picMessage", {60, 600, 5175, 240}, QColorConstants::White, Colors::SignalRed},
        {"fraTenRightCard", "", {120, 960, 9015, 5295}, Colors::PanelPeach},
        {"fraPicKCards", "", {120, 960, 9015, 5295}, Colors::PanelPeach},
        // Pick The Right Color Card.
        {"Label1", "fraPicKCards", {1440, 600, 5565, 480}},
        {"cmdBlackCard", "fraPicKCards", {2760, 2400, 1575, 2175}, QColorConstants::Black},
        {"cmdRedCard", "fraPicKCards", {4680, 2400, 1575, 2175}, Colors::SignalRed},
        {"picDeckOfCards", "fraPicKCards", {7200, 240, 1500, 2010}, {}, {}, Fit::Picture},
        // Pick The Right Card: the eight places in two rows of four, places 0..3 on top.
        {"Label2", "fraTenRightCard", {1920, 600, 4755, 720}},
        {"Label3", "fraTenRightCard", {1920, 1680, 4755, 210}, {}, Colors::HintBlue},
        {"picCard0", "fraTenRightCard", {1920, 2160, 1065, 1440}},
        {"picCard1", "fraTenRightCard", {3120, 2160, 1065, 1440}},
        {"picCard2", "fraTenRightCard", {4320, 2160, 1065, 1440}},
        {"picCard3", "fraTenRightCard", {5520, 2160, 1065, 1440}},
        {"picCard4", "fraTenRightCard", {1920, 3720, 1065, 1440}},
        {"picCard5", "fraTenRightCard", {3120, 3720, 1065, 1440}},
        {"picCard6", "fraTenRightCard", {4320, 3720, 1065, 1440}},
        {"picCard7", "fraTenRightCard", {5520, 3720, 1065, 1440}},
        {"picTenCardResult", "fraTenRightCard", {7320, 480, 1500, 2010}, {}, {}, Fit::Picture},
        {"cmdRefresh", "fraTenRightCard", {6840, 4680, 1860, 465}, Colors::ButtonGrey},
};

inline constexpr WindowTable TestWindowTable{"frmDisplay",
                                             {9255, 7455},
                                             QColorConstants::Black,
                                             TestWindowControls};
