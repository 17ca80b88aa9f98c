#pragma once

#include <QString>

class MessageBox;

// General routines on an INI file the caller names. Each first checks that the file is an ordinary
// file (not a folder, not hidden); when it is not, it tells the user and does nothing more, so no
// file is ever created by them. The write routines return false, with the reason in error, when
// nothing was written.
class IniRoutines
{
public:
    explicit IniRoutines(MessageBox &messages);

    // The whole value of iniKey in iniSection; empty when the file, section or key is missing.
    QString getKeyValue(const QString &iniFile, const QString &iniSection, const QString &iniKey);

    // Stores iniValue under iniKey in iniSection, adding section and key when missing.
    bool addToIni(const QString &iniFile, const QString &iniSection, const QString &iniKey,
                  const QString &iniValue, QString *error);

    // Removes iniSection with all its keys.
    bool deleteSection(const QString &iniFile, const QString &iniSection, QString *error);

    // Removes iniKey from iniSection.
    bool deleteKey(const QString &iniFile, const QString &iniSection, const QString &iniKey, QString *error);

    // Leaves iniKey in iniSection with an empty value, adding section and key when missing.
    bool deleteKeyValue(const QString &iniFile, const QString &iniSection, const QString &iniKey,
                        QString *error);

private:
    // The message names the routine by its long-standing name, which is not the code's own.
    bool fileFound(const QString &iniFile, const QString &routine);

    MessageBox &m_messages;
};
