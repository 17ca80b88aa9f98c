// Any bytes as settings.ini: a value is read without fault; a value stored reads back whole, and
// every other value reads as it did before; a refused write leaves the file as it was.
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
    return 0;
}
