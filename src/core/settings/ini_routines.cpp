#include "core/settings/ini_routines.h"

#include "core/platform/message_box.h"
#include "core/settings/profile_store.h"

#include <QFileInfo>

IniRoutines::IniRoutines(MessageBox &messages) : m_messages(messages) {}

bool IniRoutines::fileFound(const QString &IniFile, const QString &routine)
{
    const QFileInfo info(IniFile);
    if (info.isFile() && !info.isHidden())
        return true;
    m_messages.show(nullptr,
                    QStringLiteral("File not found: ") + IniFile + QStringLiteral("\r\n") +
                        QStringLiteral("Please refer to code in function '%1'").arg(routine),
                    QStringLiteral("INI file not found"), MessageBox::Icon::Exclamation);
    return false;
}

QString IniRoutines::GetKeyVal(const QString &IniFile, const QString &IniSection, const QString &IniKey)
{
    if (!fileFound(IniFile, QStringLiteral("GetKeyVal")))
        return {};
    return ProfileStore(IniFile).value(IniSection, IniKey);
}

bool IniRoutines::AddToINI(const QString &IniFile, const QString &IniSection, const QString &IniKey,
                           const QString &IniValue)
{
    if (!fileFound(IniFile, QStringLiteral("AddToINI")))
        return false;
    return ProfileStore(IniFile).setValue(IniSection, IniKey, IniValue);
}

bool IniRoutines::DeleteSection(const QString &IniFile, const QString &IniSection)
{
    if (!fileFound(IniFile, QStringLiteral("DeleteSection")))
        return false;
    return ProfileStore(IniFile).removeSection(IniSection);
}

bool IniRoutines::DeleteKey(const QString &IniFile, const QString &IniSection, const QString &IniKey)
{
    if (!fileFound(IniFile, QStringLiteral("DeleteKey")))
        return false;
    return ProfileStore(IniFile).removeKey(IniSection, IniKey);
}

bool IniRoutines::DeleteKeyValue(const QString &IniFile, const QString &IniSection, const QString &IniKey)
{
    if (!fileFound(IniFile, QStringLiteral("DeleteKeyValue")))
        return false;
    return ProfileStore(IniFile).setValue(IniSection, IniKey, QString());
}
