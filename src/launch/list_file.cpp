/*
 * Reads and writes a launch list file, which holds one entry per line. readListFile decodes the
 * bytes with text_codec, drops NUL characters, splits the text into lines, skips blank lines and
 * leading spaces, and stops at LaunchListModel::kMaxEntries, setting truncated when it does. The
 * opened flag records that the file itself could be opened, apart from any error text.
 * writeListFile refuses every entry that could not read back as the same single line, then hands
 * UTF-8 lines ending in CR LF to writeFileAtomically.
 */
#include "launch/list_file.h"

#include "launch/launch_list_model.h"
#include "platform/atomic_file.h"
#include "platform/text_codec.h"

#include <QFile>
#include <QFileInfo>

ListFileContents readListFile(const QString &path)
{
    ListFileContents contents;
    if (path.isEmpty()) {
        contents.error = QStringLiteral("no file name was given");
        return contents;
    }
    // A folder is caught before the open, so the user gets its own reason instead of a generic
    // open error.
    if (QFileInfo(path).isDir()) {
        contents.error = QStringLiteral("the name is that of a folder, not a file");
        return contents;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        contents.error = QStringLiteral("the file cannot be opened (%1)").arg(file.errorString());
        return contents;
    }
    contents.opened = true;

    QString text = decodeFileText(file.readAll());
    // A NUL cannot be part of a path or an address; dropping it keeps the rest of the line.
    text.remove(QChar(0));
    const QStringList lines = splitTextLines(text);
    for (const QString &line : lines) {
        qsizetype start = 0;
        // Only spaces are skipped at the start of a line. Tabs and trailing blanks stay part of
        // the entry, and a line of nothing but spaces is skipped.
        while (start < line.size() && line.at(start) == u' ')
            ++start;
        if (start == line.size())
            continue;
        // The check comes before the append, so a file with exactly kMaxEntries entries is not
        // marked truncated. Only a further non-blank line sets the flag.
        if (contents.entries.size() == LaunchListModel::kMaxEntries) {
            contents.truncated = true;
            break;
        }
        contents.entries.append(start == 0 ? line : line.sliced(start));
    }
    return contents;
}

bool writeListFile(const QString &path, const QStringList &entries, QString *error)
{
    QString ignored;
    // reason refers either to the caller's error or to a local string, so a null error still gives
    // writeFileAtomically a valid place for its reason.
    QString &reason = error ? *error : ignored;
    QByteArray bytes;
    bytes.reserve(entries.size() * 64);
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const QString &entry = entries.at(i);
        // Such an entry would read back split in two, or changed.
        if (entry.contains(u'\r') || entry.contains(u'\n') || entry.contains(QChar(0))) {
            // Entries are counted from 1 in the message, so the third entry is reported as "entry
            // 3".
            reason = QStringLiteral(
                         "entry %1 holds a line break or a NUL character, which a list file cannot hold")
                         .arg(i + 1);
            return false;
        }
        bytes += entry.toUtf8();
        bytes += "\r\n";
    }
    return writeFileAtomically(path, bytes, &reason);
}
