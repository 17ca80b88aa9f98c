#include "core/launch/list_file.h"

#include "core/launch/launch_list_model.h"
#include "core/platform/file_save.h"
#include "core/platform/text_codec.h"

#include <QFile>
#include <QFileInfo>
#include <QStringEncoder>

#include <algorithm>

ListFileContents listFileEntries(QByteArrayView bytes)
{
    ListFileContents contents;
    // Each line is decoded on its own: a full list's text is never held twice.
    const QByteArrayView text = withoutByteOrderMark(bytes);
    const TextEncoding encoding = textEncoding(text);
    const char *const data = text.data();
    const qsizetype size = text.size();
    QByteArray withoutNuls;
    qsizetype position = 0;
    while (position < size) {
        qsizetype end = position;
        while (end < size && data[end] != '\r' && data[end] != '\n')
            ++end;
        QByteArrayView line(data + position, end - position);
        // A NUL cannot be part of a path or an address; dropping it keeps the rest of the line.
        if (line.contains('\0')) {
            withoutNuls = line.toByteArray();
            withoutNuls.removeIf([](char c) { return c == '\0'; });
            line = withoutNuls;
        }
        while (!line.isEmpty() && line.front() == ' ')
            line = line.sliced(1);
        if (!line.isEmpty()) {
            if (contents.entries.size() == LaunchListModel::kMaxEntries) {
                contents.truncated = true;
                break;
            }
            contents.entries.append(decodeText(line, encoding));
        }
        // Each CR or LF ends a line; the empty line between the two of a CR LF is dropped like any other.
        position = end + 1;
    }
    return contents;
}

ListFileContents readListFile(const QString &path)
{
    ListFileContents contents;
    if (path.isEmpty()) {
        contents.error = QStringLiteral("no file name was given");
        return contents;
    }
    if (QFileInfo(path).isDir()) {
        contents.error = QStringLiteral("the name is that of a folder, not a file");
        return contents;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        contents.error = QStringLiteral("the file cannot be opened (%1)").arg(file.errorString());
        return contents;
    }
    contents = listFileEntries(file.readAll());
    contents.opened = true;
    return contents;
}

bool writeListFile(const QString &path, const QStringList &entries, QString *error)
{
    QString ignored;
    QString &reason = error ? *error : ignored;
    const QByteArrayView mark = entries.isEmpty() ? QByteArrayView() : byteOrderMarkFor(entries.first());
    qsizetype most = mark.size();
    for (const QString &entry : entries)
        most += entry.size() * 3 + 2;
    // One buffer for the whole file: a full list is written in about a millisecond.
    QByteArray bytes(most, Qt::Uninitialized);
    QStringEncoder utf8(QStringEncoder::Utf8);
    char *out = std::copy(mark.begin(), mark.end(), bytes.data());
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const QString &entry = entries.at(i);
        // Such an entry would read back split in two, or changed.
        if (std::any_of(entry.cbegin(), entry.cend(),
                        [](QChar c) { return c == u'\r' || c == u'\n' || c.unicode() == 0; })) {
            reason = QStringLiteral(
                         "entry %1 holds a line break or a NUL character, which a list file cannot hold")
                         .arg(i + 1);
            return false;
        }
        out = utf8.appendToBuffer(out, entry);
        *out++ = '\r';
        *out++ = '\n';
    }
    bytes.truncate(out - bytes.data());
    return saveFile(path, bytes, &reason);
}
