// Any selection text: the count and every path agree with the folder-then-names form.
#include "core/launch/selection_text.h"
#include "fuzz_check.h"

#include <QDir>

#include <cstdint>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // Any UTF-16, lone surrogates too: the dialog's answer is not checked text.
    QString selection(qsizetype(size / 2), Qt::Uninitialized);
    std::memcpy(selection.data(), data, size / 2 * 2);

    const int count = countSelectedFiles(selection);
    const QStringList parts = selection.split(QChar::Null);
    if (parts.size() == 1) {
        fuzzCheck(count == 1, "a text without NUL names one file");
        for (int index : {-1, 0, 1, 2})
            fuzzCheck(selectedFilePath(selection, index) == selection, "a text without NUL is the path");
        return 0;
    }
    fuzzCheck(count == parts.size() - 1, "one file for each NUL");
    QString folder = parts.first();
    if (!folder.endsWith(QDir::separator()))
        folder += QDir::separator();
    for (int index = 1; index <= count; ++index)
        fuzzCheck(selectedFilePath(selection, index) == folder + parts.at(index), "the path of each file");
    for (int index : {-1, 0, count + 1})
        fuzzCheck(selectedFilePath(selection, index) == folder, "an index outside gives the folder");
    return 0;
}
