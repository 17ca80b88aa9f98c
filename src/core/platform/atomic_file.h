#pragma once

#include <QByteArray>
#include <QString>

// Replaces the file at path with bytes in one step: the file holds either its former contents or
// all of bytes, never a part. False, with the reason in error, when it cannot be done.
bool writeFileAtomically(const QString &path, const QByteArray &bytes, QString *error);
