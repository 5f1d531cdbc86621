// SPDX-License-Identifier: MIT
#include "qtarguments.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace {

using Arguments = std::vector<std::string>;

// The option an argument names: Qt reads "--name" as "-name" too.
std::string_view optionName(std::string_view argument)
{
    if (argument.starts_with("--"))
        argument.remove_prefix(1);
    return argument;
}

bool hasOption(const Arguments &arguments, std::string_view option)
{
    return std::ranges::any_of(arguments, [option](const std::string &argument) {
        return optionName(argument) == option;
    });
}

bool isSet(const QProcessEnvironment &environment, const char *variable)
{
    return !environment.value(QLatin1StringView(variable)).isEmpty();
}

bool choosesPlatform(const Arguments &arguments, const QProcessEnvironment &environment)
{
    return isSet(environment, "QT_QPA_PLATFORM") || hasOption(arguments, "-platform");
}

#ifdef Q_OS_WIN
// A Windows session always has its desktop; DISPLAY and WAYLAND_DISPLAY mean nothing there.
bool isWaylandSession(const QProcessEnvironment &)
{
    return false;
}
bool findsDisplay(const Arguments &, const QProcessEnvironment &)
{
    return true;
}
#else
bool isWaylandSession(const QProcessEnvironment &environment)
{
    return isSet(environment, "WAYLAND_DISPLAY") ||
            environment.value(QStringLiteral("XDG_SESSION_TYPE")) == u"wayland";
}

// Qt picks X11 or Wayland from these, or takes the player's choice of platform or X display.
bool findsDisplay(const Arguments &arguments, const QProcessEnvironment &environment)
{
    return choosesPlatform(arguments, environment) || hasOption(arguments, "-display") ||
            isSet(environment, "DISPLAY") || isWaylandSession(environment);
}
#endif

// The X11 platform's own options, which the offscreen one leaves for the program: taken out,
// with the values of those that have one.
void dropX11Options(Arguments &arguments)
{
    constexpr std::array withValue{std::string_view("-name"), std::string_view("-visual")};
    constexpr std::array alone{std::string_view("-nograb"), std::string_view("-dograb")};
    Arguments kept;
    for (auto argument = arguments.begin(); argument != arguments.end(); ++argument) {
        const std::string_view option = optionName(*argument);
        if (std::ranges::find(withValue, option) != withValue.end() &&
            argument + 1 != arguments.end())
            ++argument;
        else if (std::ranges::find(alone, option) == alone.end())
            kept.push_back(*argument);
    }
    arguments = std::move(kept);
}

} // namespace

QtArguments::QtArguments(int argc, char **argv, const QProcessEnvironment &environment)
    : m_arguments(argv, argv + argc), m_hasDisplay(findsDisplay(m_arguments, environment))
{
    if (!m_hasDisplay) {
        dropX11Options(m_arguments);
        m_arguments.insert(m_arguments.end(), {"-platform", "offscreen"});
    } else if (isWaylandSession(environment) && isSet(environment, "DISPLAY") &&
               !choosesPlatform(m_arguments, environment)) {
        // An argument, not the environment: programs the game starts (the browser) inherit that.
        m_arguments.insert(m_arguments.end(), {"-platform", "xcb"});
    }
    for (std::string &argument : m_arguments)
        m_pointers.push_back(argument.data());
    m_pointers.push_back(nullptr);
    m_argc = int(m_arguments.size());
}
