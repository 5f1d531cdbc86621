// SPDX-License-Identifier: MIT
#pragma once

#include "widgets/palette.h"
#include "widgets/windowtable.h"

// frmResult: picResult fills the window, so the window itself shows no colour of its own. The
// verdict's colour is set with its message.
inline constexpr ControlRow ResultWindowControls[]{
        {"picResult", "", {0, 0, 4695, 1700}, Colors::VerdictPeach},
        {"lblResult", "picResult", {120, 0, 4455, 855}},
        {"cmdTry", "picResult", {1080, 1080, 2535, 495}, Colors::ButtonGrey},
};

inline constexpr WindowTable ResultWindowTable{"frmResult", {4695, 1695}, {}, ResultWindowControls};
