#include "core/settings/settings_file.h"

#include "core/settings/app_state.h"
#include "core/settings/profile_store.h"

SettingsFile::SettingsFile(const AppState &state) : m_state(state) {}

QString SettingsFile::path() const
{
    return m_state.dataPath + QStringLiteral("settings.ini");
}

QString SettingsFile::value(const QString &section, const QString &key) const
{
    return ProfileStore(path()).value(section, key);
}

bool SettingsFile::setValue(const QString &section, const QString &key, const QString &value, QString *error)
{
    return ProfileStore(path()).setValue(section, key, value, error);
}
