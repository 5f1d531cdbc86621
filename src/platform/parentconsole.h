// SPDX-License-Identifier: MIT
#pragma once

// Windows starts a program of the desktop without standard output and error, even from a
// console: those that lead nowhere are given the console of the program that started this one,
// if it has one. Those already redirected (to a file, a pipe) stay as they are.
void reachParentConsole();
