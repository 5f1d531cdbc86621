// SPDX-License-Identifier: MIT
#pragma once

#include "widgets/palette.h"
#include "widgets/windowtable.h"

// frmAbout.
inline constexpr ControlRow AboutWindowControls[]{
        {"picIcon", "", {150, 150, 510, 510}, {}, {}, Fit::Picture},
        {"cmdOK", "", {4650, 3600, 1260, 345}, Colors::ButtonGrey},
        {"lblHomePage", "", {1320, 2203, 0, 0}, {}, Colors::MaroonText, Fit::Text},
        // As wide as the description above it: a wider box reaches past the window's right
        // edge and cuts the wrapped words there.
        {"Label3", "", {120, 2520, 5865, 615}},
        {"lblCoBrand", "", {3240, 3180, 0, 0}, {}, Colors::MaroonText, Fit::Text},
        // The rule from (-60, 3510) to (6090, 3510), one pixel high.
        {"Line2", "", {-60, 3510, 6150, TwipsPerPixel}, QColorConstants::Black},
        {"Label2", "", {960, 240, 0, 0}, {}, {}, Fit::Text},
        {"Label1", "", {120, 720, 5865, 1455}},
};

inline constexpr WindowTable AboutWindowTable{"frmAbout",
                                              {6060, 4020},
                                              Colors::PanelPeach,
                                              AboutWindowControls};
