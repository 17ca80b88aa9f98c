#pragma once

#include <QString>
#include <QUrl>

// The URL an entry is opened as: an entry with a scheme of two or more letters is an address,
// anything else is a local file or folder, made absolute.
QUrl urlForEntry(const QString &entry);

// The one argument the desktop's "open" command gets for an entry: its URL, percent-encoded; an
// address that does not parse as a URL goes as its own text, so the command never gets nothing.
QString openArgument(const QString &entry);

// Hands an entry to the desktop's "open" action (default application, file manager, browser).
// The entry is always passed as one argument; the outcome is not reported.
class EntryOpener
{
public:
    virtual ~EntryOpener() = default;
    virtual void open(const QString &entry) = 0;
};
