#include "ui/platform/file_chooser_dialog.h"

#include <QAbstractItemView>
#include <QFileInfo>
#include <QLineEdit>

#include <algorithm>

FileChooserDialog::FileChooserDialog(QWidget *owner)
    : QFileDialog(owner, QString(), QString(), QStringLiteral("Select Files (*)"))
{
    setOption(QFileDialog::DontUseNativeDialog);
    setAcceptMode(QFileDialog::AcceptOpen);
    // ExistingFiles would refuse a typed name of a missing file; AnyFile takes it, and its list and
    // detail views are opened up to select several files at once.
    setFileMode(QFileDialog::AnyFile);
    for (const char *name : {"listView", "treeView"}) {
        if (auto *view = findChild<QAbstractItemView *>(QLatin1String(name)))
            view->setSelectionMode(QAbstractItemView::ExtendedSelection);
    }
}

void FileChooserDialog::accept()
{
    // The dialog reads quotes in a typed name as separators of several names.
    const auto *nameEdit = findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
    const QString typed = nameEdit ? nameEdit->text() : QString();
    if (typed.contains(u'"')) {
        const QFileInfo named(directory(), typed);
        if (named.exists() && !named.isDir()) {
            m_chosen = {named.absoluteFilePath()};
            QDialog::accept();
            return;
        }
    }
    m_chosen = selectedFiles();
    // With a folder first among several names the dialog would enter the folder and drop the rest.
    const bool someFile = std::any_of(m_chosen.cbegin(), m_chosen.cend(),
                                      [](const QString &path) { return !QFileInfo(path).isDir(); });
    if (m_chosen.size() > 1 && someFile) {
        QDialog::accept();
        return;
    }
    QFileDialog::accept();
}
