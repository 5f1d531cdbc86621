// SPDX-License-Identifier: MIT
#pragma once

// Takes in the mouse and key events queued so far and drops them, such as clicks made while
// the user-interface thread was blocked. Key releases go through: a release acts only on a key
// whose press went through, and a held key's repeats are told from new presses by the release
// before each.
void discardPendingInput();

// Makes sure what was painted has reached the screen before the user-interface thread blocks:
// the window system may otherwise hold back the pixels until the event loop runs again.
// Input arriving meanwhile is dropped like that of discardPendingInput().
void pushPaintingToScreen();
