// Any bytes read as a list file give entries a list can hold, and those entries written to a list
// file read back the same.
#include "fuzz_check.h"
#include "launch/launch_list_model.h"
#include "launch/list_file.h"

#include <QTemporaryDir>

#include <algorithm>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const ListFileContents contents = listFileEntries(bytes);
    fuzzCheck(contents.entries.size() <= LaunchListModel::kMaxEntries, "no more entries than a list holds");
    fuzzCheck(!contents.truncated || contents.entries.size() == LaunchListModel::kMaxEntries,
              "only a full list is cut short");
    for (const QString &entry : contents.entries) {
        fuzzCheck(!entry.isEmpty(), "no empty entry");
        fuzzCheck(!entry.startsWith(u' '), "no entry starts with a blank");
        fuzzCheck(std::none_of(entry.cbegin(), entry.cend(),
                               [](QChar c) { return c == u'\r' || c == u'\n' || c.unicode() == 0; }),
                  "no entry holds a line break or a NUL");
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
