// SPDX-License-Identifier: MIT
#include "settingsbackend.h"

#include <QSettings>

namespace {

// QSettings needs an organization, or it reports an access error and writes to a folder
// named "Unknown Organization".
constexpr auto OrganizationFolder = "Quorvex";

// Windows keeps a program's settings in the user's registry, here under
// HKEY_CURRENT_USER\Software\Quorvex\<application>; elsewhere they are an INI file in the
// user's configuration folder.
#ifdef Q_OS_WIN
constexpr auto StoreFormat = QSettings::NativeFormat;
#else
constexpr auto StoreFormat = QSettings::IniFormat;
#endif

QString keyPath(const SettingKey &key)
{
    return key.section + u'/' + key.name;
}

} // namespace

std::optional<QString> QtSettingsBackend::read(const SettingKey &key)
{
    const QSettings settings(StoreFormat, QSettings::UserScope, OrganizationFolder,
                             key.application);
    if (settings.status() != QSettings::NoError)
        return std::nullopt;
    return settings.value(keyPath(key)).toString();
}

bool QtSettingsBackend::write(const SettingKey &key, const QString &value)
{
    QSettings settings(StoreFormat, QSettings::UserScope, OrganizationFolder, key.application);
    if (settings.status() != QSettings::NoError)
        return false;
    settings.setValue(keyPath(key), value);
    settings.sync();
    return settings.status() == QSettings::NoError;
}
