// SPDX-License-Identifier: MIT
#pragma once

#include <QProcessEnvironment>

#include <string>
#include <vector>

// The command line Qt starts with. Under a Wayland session that also offers an X server
// (XWayland: DISPLAY is set) the program runs through X11, unless the player chose a platform
// (QT_QPA_PLATFORM or -platform): only X11 lets a program centre its windows, keep minimise and
// maximise off its title bar and keep the exit window above the others. Without an X server
// it runs on Wayland, as Qt decides. With no display at all Qt starts offscreen, only to take
// its own options, so that one it does not know is told as such before the missing display.
// On Windows there is always a desktop, and the command line goes to Qt as it is.
class QtArguments
{
public:
    QtArguments(int argc, char **argv, const QProcessEnvironment &environment);
    QtArguments(const QtArguments &) = delete;
    QtArguments &operator=(const QtArguments &) = delete;

    // Qt keeps both for the whole run, and may take out the arguments it reads itself.
    int &argc() { return m_argc; }
    char **argv() { return m_pointers.data(); }

    // False when neither the environment nor the arguments give a display to play on.
    bool hasDisplay() const { return m_hasDisplay; }

private:
    std::vector<std::string> m_arguments;
    std::vector<char *> m_pointers;
    int m_argc;
    bool m_hasDisplay;
};
