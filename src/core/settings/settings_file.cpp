#include "core/settings/settings_file.h"

#include "core/settings/app_state.h"
#include "core/settings/profile_store.h"
#include "core/settings/stored_settings.h"

#include <QDir>

SettingsFile::SettingsFile(const AppState &state) : m_state(state) {}

QString SettingsFile::path() const
{
    return m_state.dataPath + QStringLiteral("settings.ini");
}

bool SettingsFile::checkReadable(QString *error)
{
    m_heldBack = !ProfileStore(path()).isReadable(error);
    return !m_heldBack;
}

QString SettingsFile::value(const QString &section, const QString &key) const
{
    return ProfileStore(path()).value(section, key);
}

bool SettingsFile::setValue(const QString &section, const QString &key, const QString &value, QString *error)
{
    QString reason = QStringLiteral("it could not be read, so it is left as it is");
    // A write that fails loses nothing when the file gives the value already.
    if (!m_heldBack && (ProfileStore(path()).setValue(section, key, value, &reason) ||
                        StoredSettings::readsAs(key, this->value(section, key), value)))
        return true;
    // Told after the name of a list file, the reason must say which file it is about.
    *error = QStringLiteral("the settings file \"%1\" could not be changed: %2")
                 .arg(QDir::toNativeSeparators(path()), reason);
    return false;
}
