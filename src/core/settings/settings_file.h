#pragma once

#include <QString>

struct AppState;

// "settings.ini" in the data folder, read and written one key at a time.
class SettingsFile
{
public:
    explicit SettingsFile(const AppState &state);

    // The settings file: the data folder followed by "settings.ini".
    QString path() const;

    // The stored value of key in section; empty text when the file, the section or the key is missing.
    QString value(const QString &section, const QString &key) const;

    // Stores value under key in section; false, with the reason in error, when it cannot be stored.
    bool setValue(const QString &section, const QString &key, const QString &value, QString *error = nullptr);

private:
    const AppState &m_state;
};
