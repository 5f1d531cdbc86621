// SPDX-License-Identifier: MIT
#pragma once

// What the program sets on Qt before its first window: the style every window is drawn in,
// the name desktops know it by, and that only the program's own end-of-run ends the process.
void configureQtApplication();
// The program's texts and Qt's own in the first of the desktop's languages that has them
// (LANGUAGE, LC_ALL, LC_MESSAGES, LANG); English where none has.
void loadTranslations();
