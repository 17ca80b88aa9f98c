#include "core/platform/entry_opener.h"

#include <QFileInfo>
#include <QRegularExpression>

QUrl urlForEntry(const QString &entry)
{
    // One letter before the colon is a drive ("C:\x"), not a scheme.
    static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.\\-]+:"));
    if (scheme.match(entry).hasMatch())
        return QUrl(entry, QUrl::TolerantMode);
    return QUrl::fromLocalFile(QFileInfo(entry).absoluteFilePath());
}

QString openArgument(const QString &entry)
{
    const QUrl url = urlForEntry(entry);
    return url.isValid() ? QString::fromUtf8(url.toEncoded()) : entry;
}
