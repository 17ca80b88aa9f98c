/*
 * Finds the Windows data folder: the product's name below the machine-wide program-data folder,
 * with backslash separators.
 */
#include "core/platform/data_folder.h"
#include "core/product.h"

#include <windows.h>

#include <shlobj.h>

QString dataFolderBelow(const QString &base)
{
    QString folder = base;
    // Trailing separators of either kind are dropped, so exactly one stands before and after the
    // name. An empty base gives the name at the root.
    while (folder.endsWith(u'\\') || folder.endsWith(u'/'))
        folder.chop(1);
    return folder + u'\\' + Product::kName + u'\\';
}

QString locateDataFolder()
{
    // The machine-wide program-data folder, created by the shell when it is missing.
    wchar_t buffer[MAX_PATH] = {};
    // This stays empty when the shell call fails.
    QString base;
    if (SUCCEEDED(SHGetFolderPathW(nullptr, CSIDL_COMMON_APPDATA | CSIDL_FLAG_CREATE, nullptr,
                                   SHGFP_TYPE_CURRENT, buffer)))
        base = QString::fromWCharArray(buffer);
    const QString folder = dataFolderBelow(base);
    // Only the last level is made; when it exists already or cannot be made, the path is returned
    // all the same.
    CreateDirectoryW(reinterpret_cast<const wchar_t *>(folder.utf16()), nullptr);
    return folder;
}
