#pragma once

#include <QString>

// One INI file read and written a value at a time. Section and key names match without regard
// to letter case and to blanks around them; a value is read without the blanks around it and
// without one pair of matching quotes. Text is read as text_codec.h tells. A write keeps the bytes
// of every other line (comments, unknown sections and keys, their order, their encoding; a UTF-16
// file is written again in UTF-8), ends each line with CR LF, and goes through saveFile. A file that
// cannot be read, is no regular file or is larger than kMaxFileBytes reads as empty and is never
// overwritten. Writes report failure through their result and an error text giving the reason.
class ProfileStore
{
public:
    // More than any settings file holds; a larger file is not one.
    static constexpr qsizetype kMaxFileBytes = 1024 * 1024;

    explicit ProfileStore(QString path);

    // The file this store reads and writes.
    const QString &path() const { return m_path; }

    // Whether the file can be read (a missing file can); false, with the reason in error, when it
    // cannot, and then every value reads as empty.
    bool isReadable(QString *error) const;

    // The whole value of key in section; empty when the file, the section or the key is missing.
    QString value(const QString &section, const QString &key) const;

    // Stores value under key in section, creating the file, the section and the key when missing.
    // A file that already holds the value is not written.
    bool setValue(const QString &section, const QString &key, const QString &value, QString *error);

    // Removes key from section; a missing file, section or key is left as it is and counts as done.
    bool removeKey(const QString &section, const QString &key, QString *error);

    // Removes section with all its keys; a missing file or section is left as it is and counts as done.
    bool removeSection(const QString &section, QString *error);

private:
    QString m_path;
};
