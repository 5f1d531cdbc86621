// SPDX-License-Identifier: MIT
#include "settingsstore.h"

#include "scramble.h"

#include "platform/settingsbackend.h"

namespace {

// Keeps named texts in a settings backend, scrambling names and values on the way in and
// unscrambling values on the way out.
const QString Section = QStringLiteral("Settings");

} // namespace

SettingsStore::SettingsStore(SettingsBackend &backend, const QString &applicationName)
    : m_backend(backend), m_applicationName(applicationName)
{ }

std::optional<QString> SettingsStore::readSetting(const QString &name)
{
    // The name must be scrambled just as writeSetting does it, or the entry would not be found.
    const std::optional<QString> stored =
            m_backend.read({m_applicationName, Section, scrambleText(name)});
    if (!stored)
        return std::nullopt;
    return unscrambleText(*stored);
}

bool SettingsStore::writeSetting(const QString &name, const QString &value)
{
    return m_backend.write({m_applicationName, Section, scrambleText(name)}, scrambleText(value));
}
