#pragma once

#include "core/platform/file_dialogs.h"

// The file dialogs and the folder picker over Qt's own dialogs (not the desktop's), which take
// names of files that do not exist yet and can be driven in end-to-end tests.
class QtFileDialogs : public FileDialogs
{
public:
    // "Open Saved File" over list files; a typed name of a missing file is taken.
    QString openListFile(QWidget *owner) override;
    // Starts with the name it returned last; asks before the list would replace an existing file,
    // and a "no" goes back to the dialog.
    QString saveListFile(QWidget *owner) override;
    // Several files at once, answered as a selection text; typed names of missing files are taken.
    QString chooseFiles(QWidget *owner) override;
    // Folders only, with the given window title.
    QString chooseFolder(QWidget *owner, const QString &title) override;

private:
    QString m_lastSaveName;
};
