// SPDX-License-Identifier: MIT
#pragma once

#include "widgets/palette.h"
#include "widgets/windowtable.h"

// frmMain. The bottom bar Frame5 is drawn over the lowest 375 twips of the play area fraMain.
inline constexpr ControlRow MainWindowControls[]{
        {"Frame2", "", {120, 120, 8895, 615}, Colors::PanelPeach},
        {"Label61", "Frame2", {120, 120, 8625, 585}},
        {"Frame5", "", {120, 5400, 8895, 975}, Colors::PanelPeach},
        {"cmdExit", "Frame5", {7440, 320, 1260, 465}, Colors::ButtonGrey},
        {"lblFullBrand", "Frame5", {120, 240, 5745, 615}, Colors::PanelPeach, Colors::InviteBlue},
        {"lblCobrand", "Frame5", {120, 240, 5745, 615}, Colors::PanelPeach, Colors::InviteBlue},
        {"fraMain", "", {120, 840, 8895, 4935}, Colors::PanelPeach},
        {"cmdRightCard", "fraMain", {4560, 2160, 3615, 1215}, Colors::CardTestButton},
        {"cmdScore", "fraMain", {360, 3780, 8175, 615}, Colors::ButtonGrey},
        {"cmdPickCards", "fraMain", {720, 2160, 3615, 1215}, Colors::ColorTestButton},
        // Hidden until the score view first opens.
        {"fraScore", "fraMain", {360, 1710, 8175, 1935}, Colors::PanelPeach},
        {"txtScore", "fraScore", {240, 600, 7815, 975}, Colors::VerdictPeach, Colors::MaroonText},
        {"Label3", "fraMain", {2640, 1680, 0, 0}, {}, Colors::InviteBlue, Fit::Text},
        {"Label2", "fraMain", {240, 855, 8295, 855}},
        // The load steps move it to its start off the left edge of fraMain.
        {"lblWelCome",
         "fraMain",
         {1920, 120, 4035, 675},
         QColorConstants::Black,
         Colors::SignalRed},
        {"lblCaption", "fraMain", {3960, 3430, 0, 0}, {}, Colors::InviteBlue, Fit::Text},
        {"Label1", "fraMain", {-120, 120, 9015, 735}, QColorConstants::Black},
};

inline constexpr WindowTable MainWindowTable{"frmMain",
                                             {9120, 6555},
                                             QColorConstants::Black,
                                             MainWindowControls};
