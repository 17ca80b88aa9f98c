#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringList>

// What reading a list file gave.
struct ListFileContents
{
    // The entries in file order, at most LaunchListModel::kMaxEntries of them.
    QStringList entries;
    // False when the file could not be opened; error then gives the reason.
    bool opened = false;
    // True when the file held more entries than a list can, and only the first ones were taken.
    bool truncated = false;
    QString error;
};

// Reads a list file: one entry per line, whole, without the spaces in front of it; empty lines and
// NUL characters are dropped. Lines end in CR LF, LF or CR; text is UTF-8 or, when not valid
// UTF-8, the 8-bit legacy encoding.
ListFileContents readListFile(const QString &path);

// The entries held by a list file's bytes, read as readListFile reads them.
ListFileContents listFileEntries(QByteArrayView bytes);

// Writes entries as a list file, each followed by CR LF, in UTF-8, through saveFile, so a failed
// write leaves the former file whole. False, with the reason in error, when it fails.
bool writeListFile(const QString &path, const QStringList &entries, QString *error = nullptr);
