// SPDX-License-Identifier: MIT
#pragma once

// What the program sets on Qt before its first window: the style every window is drawn in,
// the name desktops know it by, that only the program's own end-of-run ends the process, and
// on Windows the faces it ships beside itself.
void configureQtApplication();
// The program's texts, Qt's own and the form of numbers in the first of the desktop's languages
// (LANGUAGE, LC_ALL, LC_MESSAGES, LANG) that has a catalogue; English where none has, or where
// English comes first. English looks up nothing.
void loadTranslations();
