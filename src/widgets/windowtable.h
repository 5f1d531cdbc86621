// SPDX-License-Identifier: MIT
#pragma once

#include "twips.h"

#include <QColor>
#include <QLatin1StringView>

#include <span>
#include <stdexcept>
#include <string_view>

class QWidget;

// How a control takes its size: the box its row gives, the size of its text, or that of the
// picture it shows (its row's box until it shows one).
enum class Fit { Box, Text, Picture };

// A control as its window's table gives it: by object name, within its container, and with
// the colours the table gives for it.
struct ControlRow
{
    std::string_view name;
    std::string_view parent; // the container's object name; empty for the window's client area
    TwipsRect rect; // only the left and top of a control that fits its text
    QColor fill = {}; // background or face; none where transparent or the platform's own
    QColor ink = {}; // text; none for the default
    Fit fit = Fit::Box;
};

// A window's client area and its controls, each once, from the top of the drawing order down.
// The windows are laid out from these tables, and the real-window scenarios read them
// (tests/e2e/window_tables.cpp).
struct WindowTable
{
    std::string_view name;
    TwipsSize clientArea;
    QColor background;
    std::span<const ControlRow> controls;

    // The control of this name: a name the table lacks stops the build.
    consteval const ControlRow &operator[](std::string_view control) const
    {
        return rows(control, 1).front();
    }

    // `count` controls listed one after the other from this one, as a control array's.
    consteval std::span<const ControlRow> rows(std::string_view first, std::size_t count) const
    {
        for (std::size_t i = 0; i < controls.size(); ++i) {
            if (controls[i].name == first && i + count <= controls.size())
                return controls.subspan(i, count);
        }
        throw std::logic_error("the window table lacks this control");
    }
};

inline QLatin1StringView asObjectName(std::string_view name)
{
    return QLatin1StringView(name.data(), qsizetype(name.size()));
}

// Names the widget after its row and places it there; a widget that fits its text is moved
// only, and takes its size from the text it is given.
void placeControl(QWidget *widget, const ControlRow &control);
