// SPDX-License-Identifier: MIT
#include "qtarguments.h"

#include <algorithm>

namespace {

bool choosesPlatform(const std::vector<std::string> &arguments)
{
    // Qt reads "--platform" as "-platform" too.
    return std::ranges::any_of(arguments, [](const std::string &argument) {
        return argument == "-platform" || argument == "--platform";
    });
}

bool isWaylandSessionWithX11(const QProcessEnvironment &environment)
{
    // Either variable is enough to mark a Wayland session. An unset variable reads as empty, so it
    // counts the same as one set to nothing.
    const bool wayland = !environment.value(QStringLiteral("WAYLAND_DISPLAY")).isEmpty() ||
            environment.value(QStringLiteral("XDG_SESSION_TYPE")) == u"wayland";
    return wayland && !environment.value(QStringLiteral("DISPLAY")).isEmpty();
}

} // namespace

QtArguments::QtArguments(int argc, char **argv, const QProcessEnvironment &environment)
    : m_arguments(argv, argv + argc)
{
    // An argument, not the environment: programs the game starts (the browser) inherit that.
    if (isWaylandSessionWithX11(environment) &&
        environment.value(QStringLiteral("QT_QPA_PLATFORM")).isEmpty() &&
        !choosesPlatform(m_arguments)) {
        // Added at the end, so the program name stays first and the player's own arguments keep
        // their order.
        m_arguments.insert(m_arguments.end(), {"-platform", "xcb"});
    }
    // Pointers are taken only once the list is final: an insertion can move the strings and leave
    // earlier pointers dangling.
    for (std::string &argument : m_arguments)
        m_pointers.push_back(argument.data());
    // By convention argv ends in a null pointer that argc does not count, hence the count comes
    // from m_arguments.
    m_pointers.push_back(nullptr);
    m_argc = int(m_arguments.size());
}
