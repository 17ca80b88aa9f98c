#pragma once

#include <QString>

// The file dialogs and the folder picker, behind an interface so tests answer them without a
// modal dialog. Every call returns an empty text when the user cancels; an implementation knows the
// window its dialogs show over.
class FileDialogs
{
public:
    virtual ~FileDialogs() = default;

    // A list file to open.
    virtual QString openListFile() = 0;
    // A name to save a list under, as typed or chosen; the dialog starts with the name it
    // returned the last time.
    virtual QString saveListFile() = 0;
    // The chosen files as a selection text: the full path alone for one file; for several,
    // the folder followed by a NUL before each name.
    virtual QString chooseFiles() = 0;
    // A folder's path, exactly as the picker returns it.
    virtual QString chooseFolder(const QString &title) = 0;
};
