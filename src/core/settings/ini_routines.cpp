#include "core/settings/ini_routines.h"

#include "core/platform/message_box.h"
#include "core/settings/profile_store.h"

#include <QFileInfo>

IniRoutines::IniRoutines(MessageBox &messages) : m_messages(messages) {}

bool IniRoutines::fileFound(const QString &iniFile, const QString &routine)
{
    const QFileInfo info(iniFile);
    if (info.isFile() && !info.isHidden())
        return true;
    m_messages.show(nullptr,
                    QStringLiteral("File not found: ") + iniFile + QStringLiteral("\r\n") +
                        QStringLiteral("Please refer to code in function '%1'").arg(routine),
                    QStringLiteral("INI file not found"), MessageBox::Icon::Exclamation);
    return false;
}

QString IniRoutines::getKeyValue(const QString &iniFile, const QString &iniSection, const QString &iniKey)
{
    if (!fileFound(iniFile, QStringLiteral("GetKeyVal")))
        return {};
    return ProfileStore(iniFile).value(iniSection, iniKey);
}

bool IniRoutines::addToIni(const QString &iniFile, const QString &iniSection, const QString &iniKey,
                           const QString &iniValue)
{
    if (!fileFound(iniFile, QStringLiteral("AddToINI")))
        return false;
    return ProfileStore(iniFile).setValue(iniSection, iniKey, iniValue);
}

bool IniRoutines::deleteSection(const QString &iniFile, const QString &iniSection)
{
    if (!fileFound(iniFile, QStringLiteral("DeleteSection")))
        return false;
    return ProfileStore(iniFile).removeSection(iniSection);
}

bool IniRoutines::deleteKey(const QString &iniFile, const QString &iniSection, const QString &iniKey)
{
    if (!fileFound(iniFile, QStringLiteral("DeleteKey")))
        return false;
    return ProfileStore(iniFile).removeKey(iniSection, iniKey);
}

bool IniRoutines::deleteKeyValue(const QString &iniFile, const QString &iniSection, const QString &iniKey)
{
    if (!fileFound(iniFile, QStringLiteral("DeleteKeyValue")))
        return false;
    return ProfileStore(iniFile).setValue(iniSection, iniKey, QString());
}
