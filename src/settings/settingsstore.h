// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <optional>

class SettingsBackend;

// The program's named texts in the per-user store, under the section "Settings" of the program
// file's name, with names and values scrambled.
class SettingsStore
{
public:
    SettingsStore(SettingsBackend &backend, const QString &applicationName);

    // The empty text when there is no entry; nothing when the store cannot be read.
    std::optional<QString> readSetting(const QString &name);
    // False when the store could not be written.
    bool writeSetting(const QString &name, const QString &value);

private:
    SettingsBackend &m_backend;
    QString m_applicationName;
};
