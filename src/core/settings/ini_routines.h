#pragma once

#include <QString>

class MessageBox;

// General routines on an INI file the caller names. Each first checks that the file is an ordinary
// file (not a folder, not hidden); when it is not, it tells the user and does nothing more, so no
// file is ever created by them. The write routines return false when nothing was written.
class IniRoutines
{
public:
    explicit IniRoutines(MessageBox &messages);

    // The whole value of IniKey in IniSection; empty when the file, section or key is missing.
    QString GetKeyVal(const QString &IniFile, const QString &IniSection, const QString &IniKey);

    // Stores IniValue under IniKey in IniSection, adding section and key when missing.
    bool AddToINI(const QString &IniFile, const QString &IniSection, const QString &IniKey,
                  const QString &IniValue);

    // Removes IniSection with all its keys.
    bool DeleteSection(const QString &IniFile, const QString &IniSection);

    // Removes IniKey from IniSection.
    bool DeleteKey(const QString &IniFile, const QString &IniSection, const QString &IniKey);

    // Leaves IniKey in IniSection with an empty value, adding section and key when missing.
    bool DeleteKeyValue(const QString &IniFile, const QString &IniSection, const QString &IniKey);

private:
    bool fileFound(const QString &IniFile, const QString &routine);

    MessageBox &m_messages;
};
