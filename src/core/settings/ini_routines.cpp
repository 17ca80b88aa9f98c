/*
 * Puts a file check in front of ProfileStore calls on an INI file the caller names. fileFound
 * shows the user a box naming the routine when the path is no ordinary visible file; the routine
 * then stops, a read giving empty text and a write giving false with notFound's reason. Each call
 * builds a fresh ProfileStore, so every routine reads the file anew.
 */
#include "core/settings/ini_routines.h"

#include "core/platform/message_box.h"
#include "core/settings/profile_store.h"

#include <QFileInfo>

IniRoutines::IniRoutines(MessageBox &messages) : m_messages(messages) {}

namespace {

// What a write routine gives for a file it did not find.
bool notFound(QString *error)
{
    *error = QStringLiteral("the file was not found");
    // The caller's error must point at a string, since it is written without a check.
    return false;
}

} // namespace

bool IniRoutines::fileFound(const QString &iniFile, const QString &routine)
{
    const QFileInfo info(iniFile);
    // isFile is false for a folder or a missing path, and a hidden file is refused as well.
    if (info.isFile() && !info.isHidden())
        return true;
    m_messages.show(QStringLiteral("File not found: ") + iniFile + QStringLiteral("\r\n") +
                        QStringLiteral("Please refer to code in function '%1'").arg(routine),
                    QStringLiteral("INI file not found"), MessageBox::Icon::Exclamation);
    return false;
}

QString IniRoutines::getKeyValue(const QString &iniFile, const QString &iniSection, const QString &iniKey)
{
    if (!fileFound(iniFile, QStringLiteral("GetKeyVal")))
        return {};
    // A file that cannot be read also gives empty text, since value drops the reason.
    return ProfileStore(iniFile).value(iniSection, iniKey);
}

bool IniRoutines::addToIni(const QString &iniFile, const QString &iniSection, const QString &iniKey,
                           const QString &iniValue, QString *error)
{
    if (!fileFound(iniFile, QStringLiteral("AddToINI")))
        return notFound(error);
    return ProfileStore(iniFile).setValue(iniSection, iniKey, iniValue, error);
}

bool IniRoutines::deleteSection(const QString &iniFile, const QString &iniSection, QString *error)
{
    if (!fileFound(iniFile, QStringLiteral("DeleteSection")))
        return notFound(error);
    return ProfileStore(iniFile).removeSection(iniSection, error);
}

bool IniRoutines::deleteKey(const QString &iniFile, const QString &iniSection, const QString &iniKey,
                            QString *error)
{
    if (!fileFound(iniFile, QStringLiteral("DeleteKey")))
        return notFound(error);
    return ProfileStore(iniFile).removeKey(iniSection, iniKey, error);
}

bool IniRoutines::deleteKeyValue(const QString &iniFile, const QString &iniSection, const QString &iniKey,
                                 QString *error)
{
    if (!fileFound(iniFile, QStringLiteral("DeleteKeyValue")))
        return notFound(error);
    // An empty value is written as the key and = with nothing after it, since storedForm leaves an
    // empty string unquoted.
    return ProfileStore(iniFile).setValue(iniSection, iniKey, QString(), error);
}
