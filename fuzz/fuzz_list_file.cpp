// Any bytes read as a list file give entries a list can hold, and those entries written to a list
// file read back the same.
#include "fuzz_check.h"
#include "launch/launch_list_model.h"
#include "launch/list_file.h"
#include "platform/text_codec.h"

#include <QRegularExpression>
#include <QStringDecoder>

#include <QTemporaryDir>

#include <algorithm>
#include <cstdint>

namespace {

// The entries as the reader's rules state them, worked out the slow way from the whole text.
QStringList entriesByTheRules(const QByteArray &bytes)
{
    QString text = decodeFileText(bytes);
    text.remove(QChar(0));
    QStringList entries;
    for (const QString &line : text.split(QRegularExpression(QStringLiteral("[\r\n]")))) {
        qsizetype start = 0;
        while (start < line.size() && line.at(start) == u' ')
            ++start;
        if (start < line.size() && entries.size() < LaunchListModel::kMaxEntries)
            entries.append(line.sliced(start));
    }
    return entries;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const QByteArrayView text = withoutByteOrderMark(bytes);
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString decoded = utf8.decode(text);
    fuzzCheck((textEncoding(text) == TextEncoding::Utf8) == !utf8.hasError(),
              "text is UTF-8 exactly when Qt's decoder takes it without error");

    const ListFileContents contents = listFileEntries(bytes);
    fuzzCheck(contents.entries == entriesByTheRules(bytes), "the entries are the text's lines by the rules");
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
