// Any bytes read as a list file give entries a list can hold, each taken from one line of the
// bytes, and those entries written to a list file read back the same.
#include "core/launch/launch_list_model.h"
#include "core/launch/list_file.h"
#include "fuzz_check.h"

#include <QTemporaryDir>

#include <algorithm>
#include <cstdint>

namespace {

// The lines that hold more than blanks and NULs: each gives exactly one entry. A byte-order mark
// at the start is not text.
qsizetype linesWithText(QByteArrayView bytes)
{
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes = bytes.sliced(3);
    qsizetype lines = 0;
    bool text = false;
    for (const char c : bytes) {
        if (c == '\r' || c == '\n') {
            lines += text;
            text = false;
        } else if (c != ' ' && c != '\0') {
            text = true;
        }
    }
    return lines + text;
}

// Whether the entry's text stands in the bytes, NULs aside, in one of the encodings a list file
// may hold.
bool standsIn(const QByteArray &bytes, const QString &entry)
{
    return bytes.contains(entry.toUtf8()) || bytes.contains(entry.toLatin1());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const ListFileContents contents = listFileEntries(bytes);
    const qsizetype lines = linesWithText(bytes);
    bytes.removeIf([](char c) { return c == '\0'; });

    fuzzCheck(contents.entries.size() == std::min<qsizetype>(lines, LaunchListModel::kMaxEntries),
              "one entry for each line with text, up to what a list holds");
    fuzzCheck(contents.truncated == (lines > LaunchListModel::kMaxEntries),
              "only a list too long is cut short");
    for (const QString &entry : contents.entries) {
        fuzzCheck(!entry.isEmpty() && !entry.startsWith(u' '), "no entry is empty or starts with a blank");
        fuzzCheck(std::none_of(entry.cbegin(), entry.cend(),
                               [](QChar c) { return c == u'\r' || c == u'\n' || c.unicode() == 0; }),
                  "no entry holds a line break or a NUL");
        fuzzCheck(standsIn(bytes, entry), "every entry is text of the file");
    }

    static const QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("list.orvl"));
    QString error;
    fuzzCheck(writeListFile(path, contents.entries, &error), "the entries read can be written");
    const ListFileContents again = readListFile(path);
    fuzzCheck(again.opened, "the written file opens");
    fuzzCheck(again.entries == contents.entries, "written entries read back the same");
    return 0;
}
