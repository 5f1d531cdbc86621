// SPDX-License-Identifier: MIT
#pragma once

// Takes in the mouse and key events queued so far and drops them, such as clicks made while
// the user-interface thread was blocked.
void discardPendingInput();
