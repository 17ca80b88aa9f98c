#include "core/launch/list_file.h"

#include "core/launch/launch_list_model.h"
#include "core/platform/file_save.h"
#include "core/platform/file_system.h"
#include "core/platform/one_line_text.h"
#include "core/platform/text_codec.h"
#include "core/platform/text_line_reader.h"

#include <QBuffer>
#include <QFile>
#include <QStringEncoder>

#include <algorithm>

namespace {

// The entry a line holds: without the blanks in front of it, and without a pair of double quotes
// around the rest, the way paths that hold commas or blanks are often written.
template <typename Line> Line entryIn(Line line)
{
    while (!line.isEmpty() && line.front() == u' ')
        line = line.sliced(1);
    if (line.size() >= 2 && line.front() == u'"' && line.back() == u'"')
        return line.sliced(1, line.size() - 2);
    return line;
}

// The entry a line's text gives; empty when it gives none.
QString entryOfText(QString text)
{
    // A NUL cannot be part of a path or an address; dropping it keeps the rest of the line.
    text.remove(QChar(0));
    return entryIn(QStringView(text)).toString();
}

// The entry the reader's current line gives. In 8-bit text blanks and double quotes are single
// bytes, dropped before the line is decoded, so a full list's lines are each converted once.
QString entryOfLine(const TextLineReader &lines)
{
    const QByteArrayView bytes = lines.bytes();
    if (lines.encoding() != TextEncoding::PerLine || bytes.contains('\0'))
        return entryOfText(lines.text());
    return decodeLine(entryIn(bytes), TextEncoding::PerLine);
}

ListFileContents readEntries(QIODevice &device)
{
    ListFileContents contents;
    TextLineReader lines(device, kMaxListFileBytes);
    for (;;) {
        switch (lines.next()) {
        case TextLineReader::Status::Line:
            break;
        case TextLineReader::Status::End:
            return contents;
        case TextLineReader::Status::TooLarge:
            contents.outcome = ListFileContents::Outcome::TooLarge;
            return contents;
        case TextLineReader::Status::ReadFailed:
            contents.outcome = ListFileContents::Outcome::FailedPartWay;
            contents.error = QStringLiteral("the file cannot be read (%1)").arg(lines.errorString());
            return contents;
        }
        QString entry = entryOfLine(lines);
        if (entry.isEmpty())
            continue;
        if (contents.entries.size() == LaunchListModel::kMaxEntries) {
            contents.outcome = ListFileContents::Outcome::TooManyEntries;
            return contents;
        }
        contents.entries.append(std::move(entry));
    }
}

} // namespace

ListFileContents listFileEntries(QByteArrayView bytes)
{
    QBuffer buffer;
    buffer.setData(bytes.data(), bytes.size());
    buffer.open(QIODevice::ReadOnly);
    return readEntries(buffer);
}

ListFileContents readListFile(const QString &path)
{
    ListFileContents contents;
    contents.outcome = ListFileContents::Outcome::Unreadable;
    if (path.isEmpty()) {
        contents.error = QStringLiteral("no file name was given");
        return contents;
    }
    QFile file;
    switch (openRegularFile(file, path, &contents.error)) {
    case FileOpening::Opened:
        return readEntries(file);
    case FileOpening::Missing:
        contents.outcome = ListFileContents::Outcome::Missing;
        return contents;
    case FileOpening::NotAFile:
        contents.outcome = ListFileContents::Outcome::NotAFile;
        return contents;
    case FileOpening::Refused:
        break;
    }
    return contents;
}

bool writeListFile(const QString &path, const QStringList &entries, QString *error)
{
    if (entries.size() > LaunchListModel::kMaxEntries) {
        *error = QStringLiteral("a list file holds at most %1 entries, and this list has %2")
                     .arg(LaunchListModel::kMaxEntries)
                     .arg(entries.size());
        return false;
    }
    const QByteArray firstLine = entries.isEmpty() ? QByteArray() : entries.first().toUtf8();
    const QByteArrayView mark = byteOrderMarkFor(firstLine);
    qsizetype most = mark.size();
    for (const QString &entry : entries)
        most += entry.size() * 3 + 4;
    // One buffer for the whole file: a full list is written in about a millisecond.
    QByteArray bytes(most, Qt::Uninitialized);
    QStringEncoder utf8(QStringEncoder::Utf8);
    char *out = std::copy(mark.begin(), mark.end(), bytes.data());
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const QString &entry = entries.at(i);
        // Such an entry would read back split in two, or changed.
        if (!fitsOnOneLine(entry)) {
            *error = QStringLiteral(
                         "entry %1 holds a line break or a NUL character, which a list file cannot hold")
                         .arg(i + 1);
            return false;
        }
        // Quotes of its own keep the blanks in front and the quotes around that the reader drops.
        const bool quoted = entryIn(QStringView(entry)).size() != entry.size();
        if (quoted)
            *out++ = '"';
        out = utf8.appendToBuffer(out, entry);
        if (quoted)
            *out++ = '"';
        *out++ = '\r';
        *out++ = '\n';
    }
    bytes.truncate(out - bytes.data());
    // Text from other encodings can take up to three times its bytes in UTF-8: a list read whole
    // could otherwise be written too large to be read whole again.
    if (bytes.size() > kMaxListFileBytes) {
        *error = QStringLiteral("the list would take %1 MB as a list file, more than the %2 MB a list file "
                                "can hold; remove or shorten some entries")
                     .arg(double(bytes.size()) / (1024 * 1024), 0, 'f', 1)
                     .arg(kMaxListFileBytes / (1024 * 1024));
        return false;
    }
    return saveFile(path, bytes, error);
}
