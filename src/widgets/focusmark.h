// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <QColor>

class QPainter;
class QRect;

// The classic dotted focus rectangle, this many pixels inside a control's outline.
constexpr int FocusMarkInset = 4;

// Where the focus rectangle of a control with this outline runs: no caption enters it.
QRect focusMarkRect(const QRect &outline);

// Draws the focus rectangle: every other pixel in `dots`, and the pixels between in `gaps` where
// given, so that the mark stays visible over a picture whatever its colors.
void drawFocusMark(QPainter &painter, const QRect &outline, const QColor &dots,
                   std::optional<QColor> gaps = std::nullopt);

// Dark dots on light faces, light dots on dark ones.
QColor focusDotsOn(const QColor &face);
