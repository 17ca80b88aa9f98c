#pragma once

#include <QFileDialog>
#include <QStringList>

// Qt's own file dialog choosing one or more files, including typed names of files that do not exist.
// Unlike the plain dialog it takes files picked together with a folder (rather than entering the
// folder), and a typed name holding double quotes as the one file it names (rather than as a list
// of quoted names).
class FileChooserDialog : public QFileDialog
{
    Q_OBJECT

public:
    explicit FileChooserDialog(QWidget *owner);

    // The full paths chosen, once the dialog was accepted.
    QStringList chosenFiles() const { return m_chosen; }

    void accept() override;

private:
    QStringList m_chosen;
};
