// SPDX-License-Identifier: MIT
#pragma once

#include "widgets/palette.h"
#include "widgets/windowtable.h"

// frmRecord: the figures of each test, a sentence each in the order of AllCardTests, and the
// chart of both.
inline constexpr ControlRow RecordWindowControls[]{
        {"lblRecordHeading", "", {240, 120, 8640, 300}},
        {"lblColorRecord", "", {240, 480, 8640, 1005}},
        {"lblCardRecord", "", {240, 1545, 8640, 1005}},
        {"picLuckChart", "", {240, 2610, 8640, 3120}},
        {"lblLuckLines", "", {240, 5790, 8640, 660}},
        {"cmdClear", "", {240, 6510, 1800, 465}, Colors::ButtonGrey},
        {"cmdSave", "", {2160, 6510, 1800, 465}, Colors::ButtonGrey},
        {"cmdClose", "", {7620, 6510, 1260, 465}, Colors::ButtonGrey},
};

inline constexpr WindowTable RecordWindowTable{"frmRecord",
                                               {9120, 7125},
                                               Colors::PanelPeach,
                                               RecordWindowControls};
