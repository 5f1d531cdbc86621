// SPDX-License-Identifier: MIT
#pragma once

#include "widgets/palette.h"
#include "widgets/windowtable.h"

// frmExitPromo, with the refer-a-friend panel Frame2.
inline constexpr ControlRow ExitPromoWindowControls[]{
        {"Frame6", "", {7320, 120, 3735, 4575}, Colors::PromoNavy, QColorConstants::White},
        {"lblGoToHome", "Frame6", {75, 4250, 0, 0}, {}, Colors::HomeLinkYellow, Fit::Text},
        {"Label3", "Frame6", {120, 360, 3495, 3855}, {}, QColorConstants::White},
        {"Frame2", "", {120, 3240, 7065, 1455}, Colors::PromoNavy, QColorConstants::White},
        {"txtName", "Frame2", {85, 360, 3375, 285}},
        {"txtEmail", "Frame2", {3600, 360, 3375, 285}},
        {"txtFriendName", "Frame2", {85, 720, 3375, 285}},
        {"txtFriendEmail", "Frame2", {3600, 720, 3375, 285}},
        {"cmdSubmit", "Frame2", {1920, 1080, 3375, 285}},
        // Below the panel's lower edge, so never seen.
        {"txtMessage", "Frame2", {4800, 3600, 1815, 495}},
        {"cmdClose", "", {6000, 2760, 1245, 375}},
        {"Check1", "", {30, 2040, 7185, 555}, {}, Colors::CheckBoxBlue},
        {"picExitPromoIcon", "", {360, 120, 540, 540}, {}, {}, Fit::Picture},
        {"Label2", "", {120, 840, 6975, 1095}},
        {"lblExitPromoCaption", "", {1080, 240, 0, 0}, {}, {}, Fit::Text},
};

// Positions and sizes are in units of 15 to the pixel, so this window's 11115 x 4725 is 741 x 315
// px. A control that names a parent is placed from that parent's corner: txtMessage at 3600 lies
// below Frame2, which is 1455 high. Frame6 ends at 7320 + 3735 = 11055, just inside the width.
// ReferralPanel looks its rows up here by name, as in ExitPromoWindowTable["Frame2"], so a row
// renamed here must be renamed there too.
inline constexpr WindowTable ExitPromoWindowTable{"frmExitPromo",
                                                  {11115, 4725},
                                                  QColorConstants::White,
                                                  ExitPromoWindowControls};
