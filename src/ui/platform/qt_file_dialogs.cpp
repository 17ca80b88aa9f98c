#include "ui/platform/qt_file_dialogs.h"

#include <QAbstractItemView>
#include <QDir>
#include <QFileDialog>

namespace {

QString firstChosen(QFileDialog &dialog)
{
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return QDir::toNativeSeparators(dialog.selectedFiles().value(0));
}

} // namespace

QString QtFileDialogs::openListFile(QWidget *owner)
{
    QFileDialog dialog(owner, QStringLiteral("Open Saved File"), QString(),
                       QStringLiteral("Saved File (*.orvl)"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::AnyFile);
    return firstChosen(dialog);
}

QString QtFileDialogs::saveListFile(QWidget *owner)
{
    QFileDialog dialog(owner, QString(), QString(), QStringLiteral(".orvl (*.orvl)"));
    dialog.setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::DontConfirmOverwrite);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    if (!m_lastSaveName.isEmpty())
        dialog.selectFile(QDir::fromNativeSeparators(m_lastSaveName));
    const QString name = firstChosen(dialog);
    if (!name.isEmpty())
        m_lastSaveName = name;
    return name;
}

QString QtFileDialogs::chooseFiles(QWidget *owner)
{
    QFileDialog dialog(owner, QString(), QString(), QStringLiteral("Select Files (*)"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // ExistingFiles would refuse a typed name of a missing file; AnyFile takes it, and its list
    // and detail views are opened up to select several files at once.
    dialog.setFileMode(QFileDialog::AnyFile);
    for (const char *name : {"listView", "treeView"}) {
        if (auto *view = dialog.findChild<QAbstractItemView *>(QLatin1String(name)))
            view->setSelectionMode(QAbstractItemView::ExtendedSelection);
    }
    if (dialog.exec() != QDialog::Accepted)
        return {};

    const QStringList files = dialog.selectedFiles();
    if (files.isEmpty())
        return {};
    if (files.size() == 1)
        return QDir::toNativeSeparators(files.first());
    const QDir folder = dialog.directory();
    QString selection = QDir::toNativeSeparators(folder.absolutePath());
    for (const QString &file : files)
        selection += QChar::Null + QDir::toNativeSeparators(folder.relativeFilePath(file));
    return selection;
}

QString QtFileDialogs::chooseFolder(QWidget *owner, const QString &title)
{
    QFileDialog dialog(owner, title);
    dialog.setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::ShowDirsOnly);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::Directory);
    return firstChosen(dialog);
}
