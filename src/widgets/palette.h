// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>

class QWidget;

// Every color of the program's windows, each once, named by its role; constant, so that the
// window tables can hold them. Black (#000000) and white (#FFFFFF) are QColorConstants'.
namespace Colors {
// The panels and bottom bars of the main, test and About windows.
inline constexpr QColor PanelPeach{0xFF, 0xC0, 0x80};
// The result window and the score view's text box.
inline constexpr QColor VerdictPeach{0xFF, 0xE0, 0xC0};
// The exit window's family panel and refer-a-friend panel.
inline constexpr QColor PromoNavy{0x00, 0x00, 0x80};

// Grey command button faces; also the classic edges' shadow.
inline constexpr QColor ButtonGrey{0x80, 0x80, 0x80};
inline constexpr QColor ColorTestButton{0xFF, 0x80, 0x80};
inline constexpr QColor CardTestButton{0x80, 0x80, 0xFF};

// The red card face, the wait panel and its text, the welcome line's first color.
inline constexpr QColor SignalRed{0xFF, 0x00, 0x00};
// The main window's invitation and hover texts and the branding links.
inline constexpr QColor InviteBlue{0x00, 0x00, 0xFF};
// The exit window's link check box.
inline constexpr QColor CheckBoxBlue{0x00, 0x00, 0xC0};
// The eight-card game's instructions.
inline constexpr QColor HintBlue{0x04, 0x0D, 0x59};
// The score summary and the About window's links.
inline constexpr QColor MaroonText{0x40, 0x00, 0x00};
// The exit window's home link on navy.
inline constexpr QColor HomeLinkYellow{0xFF, 0xFF, 0x00};
inline constexpr QColor RightVerdictGreen{0x00, 0x80, 0x00};
inline constexpr QColor WrongVerdictRed{0x80, 0x00, 0x00};
} // namespace Colors

// Fills the widget's background, its text boxes' included.
void setBackground(QWidget *widget, const QColor &color);
// The color of every kind of text the widget draws: plain, in a box, on a button.
void setTextColor(QWidget *widget, const QColor &color);
