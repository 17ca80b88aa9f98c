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

    // Whether the file can be read; a missing file can. One that exists but cannot be read is
    // held back until a later check finds it readable: it is never written, so what it holds is
    // kept. False, with the reason in error, for such a file.
    bool checkReadable(QString *error);
    // Whether the last check found the file present but unreadable.
    bool isHeldBack() const { return m_heldBack; }

    // The stored value of key in section; empty text when the file, the section or the key is missing.
    QString value(const QString &section, const QString &key) const;

    // Stores value under key in section, so that the next start reads it. True also when the write
    // fails but the file gives that value already (nothing is lost); false, with the reason in
    // error, otherwise, and always while the file is held back.
    bool setValue(const QString &section, const QString &key, const QString &value, QString *error);

private:
    const AppState &m_state;
    bool m_heldBack = false;
};
