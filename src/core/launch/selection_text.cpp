/*
 * Reads and builds the add-files dialog's selection text. Counting and lookup scan it for NUL
 * characters: the text before the first NUL is the folder, and each stretch after a NUL is one
 * file name. Building joins full paths back into that form.
 */
#include "core/launch/selection_text.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

int countSelectedFiles(const QString &selection)
{
    const auto nuls = int(selection.count(QChar::Null));
    return nuls == 0 ? 1 : nuls;
}

QString selectedFilePath(const QString &selection, int index)
{
    const qsizetype firstNul = selection.indexOf(QChar::Null);
    if (firstNul < 0)
        return selection;

    QString path = selection.left(firstNul);
    if (!path.endsWith(QDir::separator()))
        path += QDir::separator();
    if (index < 1)
        return path;

    qsizetype nameStart = firstNul;
    // Steps from the first NUL to the NUL just before the wanted name. For index 3 the loop runs
    // twice and lands on the third NUL; running out of NULs gives the folder alone.
    for (int i = 1; i < index; ++i) {
        nameStart = selection.indexOf(QChar::Null, nameStart + 1);
        if (nameStart < 0)
            return path;
    }
    ++nameStart;
    qsizetype nameEnd = selection.indexOf(QChar::Null, nameStart);
    if (nameEnd < 0)
        nameEnd = selection.size();
    return path + selection.mid(nameStart, nameEnd - nameStart);
}

QString selectionTextFor(const QStringList &paths)
{
    if (paths.size() < 2)
        return QDir::toNativeSeparators(paths.value(0));
    QString folder = QFileInfo(paths.first()).path();
    const bool oneFolder = std::all_of(paths.cbegin(), paths.cend(),
                                       [&](const QString &path) { return QFileInfo(path).path() == folder; });
    // Paths in different folders are given from the root, so each name part keeps its own folders.
    if (!oneFolder)
        folder = QDir::rootPath();
    QString selection = QDir::toNativeSeparators(folder);
    // The length cut off each path is the folder plus the separator after it, unless the folder
    // already ends with one, as a root does. For folder "/a" it is 3, so "/a/x" gives "x".
    const qsizetype prefix = folder.endsWith(u'/') ? folder.size() : folder.size() + 1;
    for (const QString &path : paths)
        selection += QChar::Null + QDir::toNativeSeparators(path.sliced(prefix));
    return selection;
}
