// Any bytes read as a list file give entries a list can hold, each taken from one line of the
// bytes in one of the encodings a list file may hold, and those entries written to a list file
// read back the same.
#include "core/launch/launch_list_model.h"
#include "core/launch/list_file.h"
#include "fuzz_check.h"

#include <QStringEncoder>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdint>
#include <string>

namespace {

// The most entries a list holds, as the user is told.
constexpr int kListCap = 32767;

// The file's text as code units, undecoded: one byte each, or two after a UTF-16 byte-order mark.
// An odd byte at the end of UTF-16 is a unit of its own.
struct Units
{
    QList<char16_t> units;
    bool utf16 = false;
    bool bigEndian = false;
};

Units unitsOf(QByteArrayView bytes)
{
    Units text;
    text.utf16 = bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF");
    if (!text.utf16) {
        if (bytes.startsWith("\xEF\xBB\xBF"))
            bytes = bytes.sliced(3);
        for (const char c : bytes)
            text.units.append(char16_t(static_cast<unsigned char>(c)));
        return text;
    }
    text.bigEndian = bytes.startsWith("\xFE\xFF");
    bytes = bytes.sliced(2);
    for (qsizetype i = 0; i + 1 < bytes.size(); i += 2) {
        const auto first = static_cast<unsigned char>(bytes[i]);
        const auto second = static_cast<unsigned char>(bytes[i + 1]);
        text.units.append(text.bigEndian ? char16_t(first << 8 | second) : char16_t(second << 8 | first));
    }
    if (bytes.size() % 2)
        text.units.append(char16_t(0xFFFD));
    return text;
}

// The lines that hold more than blanks, NULs and an empty pair of double quotes: each gives exactly
// one entry.
qsizetype linesWithEntries(const QList<char16_t> &units)
{
    qsizetype lines = 0;
    // The line so far, without NULs and without the blanks in front.
    std::u16string line;
    const auto endLine = [&] {
        lines += !line.empty() && line != u"\"\"";
        line.clear();
    };
    for (const char16_t unit : units) {
        if (unit == u'\r' || unit == u'\n')
            endLine();
        else if (unit != 0 && !(unit == u' ' && line.empty()))
            line += unit;
    }
    endLine();
    return lines;
}

// Whether the entry stands in the bytes, NULs aside, in UTF-8 or in Windows-1252 (as the system's
// own code page tables have it).
bool standsInBytes(const QByteArray &bytes, const QString &entry)
{
    if (bytes.contains(entry.toUtf8()))
        return true;
    QStringEncoder windows1252("windows-1252");
    const QByteArray encoded = windows1252.encode(entry);
    return !windows1252.hasError() && bytes.contains(encoded);
}

// Whether the entry stands in the UTF-16 text, NULs aside; a replacement character stands for a
// unit that is no character (half a surrogate pair, an odd byte).
bool standsInUtf16(const QString &text, const QString &entry)
{
    const QStringList pieces = entry.split(QChar::ReplacementCharacter);
    return std::all_of(pieces.cbegin(), pieces.cend(),
                       [&](const QString &piece) { return text.contains(piece); });
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const ListFileContents contents = listFileEntries(bytes);
    Units text = unitsOf(bytes);
    const qsizetype lines = linesWithEntries(text.units);

    fuzzCheck(contents.entries.size() == std::min<qsizetype>(lines, kListCap),
              "one entry for each line that holds one, up to what a list holds");
    fuzzCheck((contents.outcome == ListFileContents::Outcome::TooManyEntries) == (lines > kListCap),
              "only a list too long is cut short");
    bytes.removeIf([](char c) { return c == '\0'; });
    text.units.removeIf([](char16_t unit) { return unit == 0; });
    const QString utf16Text(reinterpret_cast<const QChar *>(text.units.constData()), text.units.size());
    for (const QString &entry : contents.entries) {
        fuzzCheck(!entry.isEmpty(), "no entry is empty");
        fuzzCheck(std::none_of(entry.cbegin(), entry.cend(),
                               [](QChar c) { return c == u'\r' || c == u'\n' || c.unicode() == 0; }),
                  "no entry holds a line break or a NUL");
        fuzzCheck(entry.isValidUtf16(), "every entry is whole characters");
        fuzzCheck(text.utf16 ? standsInUtf16(utf16Text, entry) : standsInBytes(bytes, entry),
                  "every entry is text of the file");
    }

    static const QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("list.orvl"));
    QString error;
    fuzzCheck(writeListFile(path, contents.entries, &error), "the entries read can be written");
    const ListFileContents again = readListFile(path);
    fuzzCheck(again.outcome == ListFileContents::Outcome::Whole, "the written file reads whole");
    fuzzCheck(again.entries == contents.entries, "written entries read back the same");
    return 0;
}
