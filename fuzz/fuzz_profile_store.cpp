// Any bytes as settings.ini: a value is read without fault; a value stored reads back whole, every
// other value reads as it did before, and every other line keeps its bytes (a UTF-16 file is written
// again in UTF-8); a refused write leaves the file as it was.
#include "core/settings/profile_store.h"
#include "fuzz_check.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <fuzzer/FuzzedDataProvider.h>

namespace {

QString takeName(FuzzedDataProvider &input)
{
    return QString::fromStdString(input.ConsumeRandomLengthString(48));
}

bool sameName(const QString &a, const QString &b)
{
    return a.trimmed().compare(b.trimmed(), Qt::CaseInsensitive) == 0;
}

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool startsAsUtf16(QByteArrayView bytes)
{
    return bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF");
}

// The lines of a file outside UTF-16, as bytes: CR LF, LF and CR end a line, a UTF-8 byte-order
// mark at the start is none of them.
QList<QByteArray> byteLines(QByteArrayView bytes)
{
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes = bytes.sliced(3);
    QList<QByteArray> lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (bytes[i] != '\r' && bytes[i] != '\n')
            continue;
        lines.append(bytes.sliced(start, i - start).toByteArray());
        if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    if (start < bytes.size())
        lines.append(bytes.sliced(start).toByteArray());
    return lines;
}

// Whether all lines of before but at most one stand in after, in their order.
bool keptButOne(const QList<QByteArray> &before, const QList<QByteArray> &after)
{
    // matchedFront[i]: how many lines of after the first i lines of before take, matched as early
    // as they can; matchedBack[i]: from where the lines from i on can stand, matched as late.
    const qsizetype count = before.size();
    QList<qsizetype> matchedFront(count + 1, after.size() + 1);
    matchedFront[0] = 0;
    for (qsizetype i = 0, j = 0; i < count; ++i) {
        while (j < after.size() && after[j] != before[i])
            ++j;
        if (j == after.size())
            break;
        matchedFront[i + 1] = ++j;
    }
    QList<qsizetype> matchedBack(count + 1, -1);
    matchedBack[count] = after.size();
    for (qsizetype i = count - 1, j = after.size() - 1; i >= 0; --i) {
        while (j >= 0 && after[j] != before[i])
            --j;
        if (j < 0)
            break;
        matchedBack[i] = j--;
    }
    for (qsizetype skipped = 0; skipped < count; ++skipped) {
        if (matchedFront[skipped] <= after.size() && matchedBack[skipped + 1] >= matchedFront[skipped])
            return true;
    }
    return matchedFront[count] <= after.size();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzedDataProvider input(data, size);
    const QString section = takeName(input);
    const QString key = takeName(input);
    const QString value = takeName(input);
    const QString otherSection = takeName(input);
    const QString otherKey = takeName(input);
    const std::string contents = input.ConsumeRemainingBytesAsString();

    static const QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("settings.ini"));
    {
        QFile file(path);
        fuzzCheck(file.open(QIODevice::WriteOnly | QIODevice::Truncate), "the test file can be made");
        fuzzCheck(file.write(contents.data(), qint64(contents.size())) == qint64(contents.size()),
                  "the test file can be filled");
    }
    const QByteArray before = fileBytes(path);

    ProfileStore store(path);
    const QString otherBefore = store.value(otherSection, otherKey);
    QString error;
    if (!store.setValue(section, key, value, &error)) {
        fuzzCheck(!error.isEmpty(), "a refused write says why");
        fuzzCheck(fileBytes(path) == before, "a refused write leaves the file as it was");
        return 0;
    }
    const ProfileStore again(path);
    fuzzCheck(again.value(section, key) == value, "a stored value reads back whole");
    if (!(sameName(section, otherSection) && sameName(key, otherKey)))
        fuzzCheck(again.value(otherSection, otherKey) == otherBefore, "other values read as before");
    const QByteArray after = fileBytes(path);
    if (startsAsUtf16(before))
        fuzzCheck(!startsAsUtf16(after) && after.isValidUtf8(), "a UTF-16 file is written again in UTF-8");
    else
        fuzzCheck(keptButOne(byteLines(before), byteLines(after)),
                  "every line but the one set keeps its bytes");
    return 0;
}
