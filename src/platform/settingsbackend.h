// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <optional>

struct SettingKey
{
    QString application;
    QString section;
    QString name;
};

// A per-user store of named texts, grouped by application and section.
class SettingsBackend
{
public:
    virtual ~SettingsBackend() = default;
    // The stored text, the empty text when there is no such entry, or nothing when the store
    // cannot be read.
    virtual std::optional<QString> read(const SettingKey &key) = 0;
    // False when the store could not be written.
    virtual bool write(const SettingKey &key, const QString &value) = 0;
};

// A key per application in the user's registry on Windows, an INI file per application in the
// user's configuration folder elsewhere.
class QtSettingsBackend final : public SettingsBackend
{
public:
    std::optional<QString> read(const SettingKey &key) override;
    bool write(const SettingKey &key, const QString &value) override;
};
