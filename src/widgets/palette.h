// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>

// Colours that several windows share.
namespace Colours {
inline const QColor Peach{0xFF, 0xC0, 0x80}; // panels of the main, test and About windows
inline const QColor ButtonGrey{0x80, 0x80, 0x80};
inline const QColor Blue{0x00, 0x00, 0xFF};
inline const QColor Red{0xFF, 0x00, 0x00};
inline const QColor Black{0x00, 0x00, 0x00};
} // namespace Colours
