#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringList>

// What reading a list file gave.
struct ListFileContents
{
    enum class Outcome {
        Whole,          // every entry of the file was read
        Missing,        // nothing has that name: an empty list, and nothing to lose by writing one
        NotAFile,       // a folder, a FIFO, a device or a socket has the name: nothing to lose either
        Unreadable,     // the file exists but cannot be opened for reading
        FailedPartWay,  // reading stopped at an error; entries holds what came before it
        TooManyEntries, // the file holds more entries than a list can; entries holds the first ones
        TooLarge,       // the file is larger than kMaxListFileBytes; entries holds those within them
    };

    // The entries in file order, at most LaunchListModel::kMaxEntries of them.
    QStringList entries;
    Outcome outcome = Outcome::Whole;
    // Why the file could not be read, for NotAFile, Unreadable and FailedPartWay.
    QString error;
};

// The most bytes of a list file read, and written: room for a full list of entries of 2,000 bytes
// each, far longer than paths and addresses get, while the memory a file of one huge line takes
// stays bounded.
inline constexpr qsizetype kMaxListFileBytes = 64 * 1024 * 1024;

// Reads a list file: one entry per line, whole, without the spaces in front of it and without a
// pair of double quotes around the rest; lines left empty and NUL characters are dropped. Lines end
// in CR LF, LF or CR; text is read as text_codec.h tells. Only a regular file is read, never waited on.
ListFileContents readListFile(const QString &path);

// The entries held by a list file's bytes, read as readListFile reads them.
ListFileContents listFileEntries(QByteArrayView bytes);

// Writes entries as a list file, each followed by CR LF, in UTF-8, through saveFile, so a failed
// write leaves the former file whole. An entry that reading would rob of blanks in front or of
// double quotes around it is written inside a pair of double quotes, so every entry reads back
// whole; a list the reader would not read back whole (more entries than a list holds, more bytes
// than it reads) is not written. False, with the reason in error, when it fails.
bool writeListFile(const QString &path, const QStringList &entries, QString *error);
