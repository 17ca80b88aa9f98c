#pragma once

#include "core/platform/file_dialogs.h"

class QWidget;

// The file dialogs and the folder picker over Qt's own dialogs (not the desktop's), which take
// names of files that do not exist yet and can be driven in end-to-end tests.
class QtFileDialogs : public FileDialogs
{
public:
    // The dialogs show over owner.
    explicit QtFileDialogs(QWidget *owner = nullptr) : m_owner(owner) {}

    // "Open Saved File" over list files; a typed name of a missing file is taken.
    QString openListFile() override;
    // Starts with the name it returned last; asks before the list would replace an existing file,
    // and a "no" goes back to the dialog.
    QString saveListFile() override;
    // Several files at once, answered as a selection text; typed names of missing files are taken.
    QString chooseFiles() override;
    // Folders only, with the given window title.
    QString chooseFolder(const QString &title) override;

private:
    QWidget *m_owner;
    QString m_lastSaveName;
};
