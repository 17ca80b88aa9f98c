/*
 * Reads and edits an INI file, reading the whole file again for every call and writing it back
 * whole through saveFile. readLines turns the file into Line records, keeping each line's own
 * bytes when the encoding is per-line; parseLine tells a section header, a key and any other line
 * apart on demand. findSection, sectionEnd and findKey find places by trimmed names compared
 * without case. An edit changes only the list entries it touches, and writeLines joins all lines
 * with CR LF.
 */
#include "core/settings/profile_store.h"

#include "core/platform/file_save.h"
#include "core/platform/file_system.h"
#include "core/platform/one_line_text.h"
#include "core/platform/text_codec.h"
#include "core/platform/text_line_reader.h"

#include <QFile>
#include <QList>

namespace {

enum class LineKind { Other, Section, Key };

struct ParsedLine
{
    LineKind kind = LineKind::Other;
    QString name;
    QString value;
};

// Blank lines and those starting with ; or # count as other. A header's name is what lies between
// [ and the last ], trimmed, so "[ a]b ]" names "a]b"; a [ with no ] at all is other.
ParsedLine parseLine(const QString &line)
{
    const QString text = line.trimmed();
    if (text.isEmpty() || text.startsWith(u';') || text.startsWith(u'#'))
        return {};
    if (text.startsWith(u'[')) {
        const qsizetype close = text.lastIndexOf(u']');
        if (close < 1)
            return {};
        return {LineKind::Section, text.sliced(1, close - 1).trimmed(), {}};
    }
    // A key needs at least one character before the first =, so "=x" is other; the value is all
    // after that =, trimmed, with one pair of matching outer quotes removed: key = "a b" gives a
    // b.
    const qsizetype equals = text.indexOf(u'=');
    if (equals < 1)
        return {};
    QString value = text.sliced(equals + 1).trimmed();
    if (value.size() >= 2 && (value.front() == u'"' || value.front() == u'\'') &&
        value.back() == value.front())
        value = value.sliced(1, value.size() - 2);
    return {LineKind::Key, text.first(equals).trimmed(), value};
}

// Names compare without regard to case, so [Main] and [MAIN] are the same section.
bool sameName(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// A line of the file: its text, and the bytes it is written back as. A line read from a file
// outside UTF-16 keeps its bytes, so a write changes no line but the one it sets.
struct Line
{
    QString text;
    QByteArray bytes;

    // A line made from text is stored as UTF-8, whatever encoding the file was read in.
    static Line ofText(const QString &text) { return {text, text.toUtf8()}; }
};

using Lines = QList<Line>;

// The lines of the file; a missing file has none.
bool readLines(const QString &path, Lines *lines, QString *error)
{
    lines->clear();
    QFile file;
    // A missing file reads as having no lines, so setValue can create it; a path that is no file,
    // or that cannot be opened, fails.
    switch (openRegularFile(file, path, error)) {
    case FileOpening::Missing:
        return true;
    case FileOpening::NotAFile:
    case FileOpening::Refused:
        return false;
    case FileOpening::Opened:
        break;
    }
    TextLineReader reader(file, ProfileStore::kMaxFileBytes);
    for (;;) {
        switch (reader.next()) {
        case TextLineReader::Status::Line:
            // Per-line text keeps its own bytes, so a Windows-1252 line is written back unchanged;
            // UTF-16 lines are turned into UTF-8, the encoding the file is written in.
            if (reader.encoding() == TextEncoding::PerLine)
                lines->append({reader.text(), reader.bytes().toByteArray()});
            else
                lines->append(Line::ofText(reader.text()));
            break;
        case TextLineReader::Status::End:
            return true;
        // The file is refused rather than cut short, since writing back only the lines read would
        // drop the rest.
        case TextLineReader::Status::TooLarge:
            *error =
                QStringLiteral("the file is larger than %1 MB, more than any settings file holds, so it is "
                               "left as it is")
                    .arg(ProfileStore::kMaxFileBytes / (1024 * 1024));
            return false;
        case TextLineReader::Status::ReadFailed:
            *error = QStringLiteral("the file cannot be read (%1)").arg(reader.errorString());
            return false;
        }
    }
}

bool writeLines(const QString &path, const Lines &lines, QString *error)
{
    QByteArray bytes;
    // The mark goes in only when the first line's own bytes begin with what textStart would take
    // for a mark; without it, reading back would drop those bytes.
    if (!lines.isEmpty())
        bytes += byteOrderMarkFor(lines.first().bytes);
    for (const Line &line : lines) {
        bytes += line.bytes;
        // Every line, the last included, ends with CR LF, whatever line ends the file had.
        bytes += "\r\n";
    }
    return saveFile(path, bytes, error);
}

bool validSection(const QString &section, QString *error)
{
    if (!fitsOnOneLine(section)) {
        *error = QStringLiteral("a section name must not hold a line break or a NUL character");
        return false;
    }
    // Blanks alone would trim to an empty name.
    if (section.trimmed().isEmpty()) {
        *error = QStringLiteral("the section name is empty");
        return false;
    }
    return true;
}

bool validKey(const QString &key, QString *error)
{
    if (!fitsOnOneLine(key)) {
        *error = QStringLiteral("a key name must not hold a line break or a NUL character");
        return false;
    }
    const QString name = key.trimmed();
    if (name.isEmpty()) {
        *error = QStringLiteral("the key name is empty");
        return false;
    }
    // Such a name would read back as a comment, a section header or a different key.
    if (name.contains(u'=') || name.startsWith(u';') || name.startsWith(u'#') || name.startsWith(u'[')) {
        *error = QStringLiteral("the key name \"%1\" cannot be stored in an INI file").arg(name);
        return false;
    }
    return true;
}

// Blanks around a value and one pair of matching quotes are dropped on reading; quoting such a
// value keeps it whole.
QString storedForm(const QString &value)
{
    // A value that already looks quoted is wrapped again so reading strips only the added pair:
    // "x" with its quotes is stored as ""x"" and reads back as "x".
    const bool quoted = value.size() >= 2 && (value.front() == u'"' || value.front() == u'\'') &&
                        value.back() == value.front();
    if (quoted || value != value.trimmed())
        return u'"' + value + u'"';
    return value;
}

// The first header at or after index from with the given name, or -1; the name is compared as
// parseLine trims it, so callers pass a trimmed name.
qsizetype findSection(const Lines &lines, const QString &section, qsizetype from = 0)
{
    for (qsizetype i = from; i < lines.size(); ++i) {
        const ParsedLine parsed = parseLine(lines.at(i).text);
        if (parsed.kind == LineKind::Section && sameName(parsed.name, section))
            return i;
    }
    return -1;
}

// The line after the section's last line: the next section header or the end of the file.
qsizetype sectionEnd(const Lines &lines, qsizetype header)
{
    for (qsizetype i = header + 1; i < lines.size(); ++i) {
        if (parseLine(lines.at(i).text).kind == LineKind::Section)
            return i;
    }
    return lines.size();
}

// Only the first matching key inside this one section counts, so a later section of the same name
// is not searched; storedName gets the key's spelling as it stands in the file.
qsizetype findKey(const Lines &lines, qsizetype header, const QString &key, QString *storedName = nullptr)
{
    const qsizetype end = sectionEnd(lines, header);
    for (qsizetype i = header + 1; i < end; ++i) {
        const ParsedLine parsed = parseLine(lines.at(i).text);
        if (parsed.kind == LineKind::Key && sameName(parsed.name, key)) {
            if (storedName)
                *storedName = parsed.name;
            return i;
        }
    }
    return -1;
}

} // namespace

// Only the path is held; nothing is read until a method is called.
ProfileStore::ProfileStore(QString path) : m_path(std::move(path)) {}

// Reads the whole file only to learn whether it can be read, with error telling why not.
bool ProfileStore::isReadable(QString *error) const
{
    Lines lines;
    return readLines(m_path, &lines, error);
}

QString ProfileStore::value(const QString &section, const QString &key) const
{
    Lines lines;
    QString error;
    if (!readLines(m_path, &lines, &error))
        return {};
    // The section and key names are trimmed to match how parseLine reads them.
    const qsizetype header = findSection(lines, section.trimmed());
    if (header < 0)
        return {};
    const qsizetype line = findKey(lines, header, key.trimmed());
    // An empty value, a missing key and an unreadable file all give empty text.
    return line < 0 ? QString() : parseLine(lines.at(line).text).value;
}

bool ProfileStore::setValue(const QString &section, const QString &key, const QString &value, QString *error)
{
    // All three parts are checked before the file is read, so an invalid call neither reads nor
    // writes.
    if (!validSection(section, error) || !validKey(key, error))
        return false;
    if (!fitsOnOneLine(value)) {
        *error = QStringLiteral("a value must not hold a line break or a NUL character");
        return false;
    }
    Lines lines;
    if (!readLines(m_path, &lines, error))
        return false;

    const QString sectionName = section.trimmed();
    const QString keyName = key.trimmed();
    const qsizetype header = findSection(lines, sectionName);
    // A new section goes at the end of the file, with its key right under the header.
    if (header < 0) {
        lines.append(Line::ofText(u'[' + sectionName + u']'));
        lines.append(Line::ofText(keyName + u'=' + storedForm(value)));
        return writeLines(m_path, lines, error);
    }
    QString storedName;
    const qsizetype line = findKey(lines, header, keyName, &storedName);
    // The file already holds it: nothing to write, and so nothing that can fail.
    if (line >= 0 && parseLine(lines.at(line).text).value == value)
        return true;
    if (line >= 0) {
        // The key keeps the spelling it has in the file, so setting COLOR over Color=red writes
        // Color= with the new value.
        lines[line] = Line::ofText(storedName + u'=' + storedForm(value));
        return writeLines(m_path, lines, error);
    }
    // After the section's last key, so comments in front of the next section stay with it.
    qsizetype insertAt = header + 1;
    // With no key in the section, insertAt stays right after the header.
    const qsizetype end = sectionEnd(lines, header);
    for (qsizetype i = header + 1; i < end; ++i) {
        if (parseLine(lines.at(i).text).kind == LineKind::Key)
            insertAt = i + 1;
    }
    lines.insert(insertAt, Line::ofText(keyName + u'=' + storedForm(value)));
    return writeLines(m_path, lines, error);
}

bool ProfileStore::removeKey(const QString &section, const QString &key, QString *error)
{
    Lines lines;
    if (!readLines(m_path, &lines, error))
        return false;
    const qsizetype header = findSection(lines, section.trimmed());
    // A missing section or key counts as done, and the file is not written.
    if (header < 0)
        return true;
    const qsizetype line = findKey(lines, header, key.trimmed());
    if (line < 0)
        return true;
    // Only the first matching key line goes; a copy of the key further down the section then
    // becomes the one value reads.
    lines.removeAt(line);
    return writeLines(m_path, lines, error);
}

bool ProfileStore::removeSection(const QString &section, QString *error)
{
    Lines lines;
    if (!readLines(m_path, &lines, error))
        return false;
    const QString name = section.trimmed();
    qsizetype header = findSection(lines, name);
    if (header < 0)
        return true;
    // A section that appears more than once goes as a whole, so no later copy of it reads back.
    while (header >= 0) {
        // Removes the header and every line up to the next header, comments included; the search
        // then resumes at the same index, where the next line now stands.
        lines.remove(header, sectionEnd(lines, header) - header);
        header = findSection(lines, name, header);
    }
    return writeLines(m_path, lines, error);
}
