// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

// Every character code moves by this much on the way into the settings store. Stored entries
// depend on it: it must never change.
constexpr int ScrambleShift = 7;

// Shifts each 8-bit character code up (ScrambleText) or down (UnscrambleText); a character whose
// code would leave 0..255 is dropped. Characters beyond 8 bits count as "?".
QString scrambleText(const QString &text);
QString unscrambleText(const QString &text);
