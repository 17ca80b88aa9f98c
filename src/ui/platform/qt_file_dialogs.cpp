#include "ui/platform/qt_file_dialogs.h"

#include "core/launch/selection_text.h"
#include "ui/platform/file_chooser_dialog.h"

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
    FileChooserDialog dialog(owner);
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return selectionTextFor(dialog.chosenFiles());
}

QString QtFileDialogs::chooseFolder(QWidget *owner, const QString &title)
{
    QFileDialog dialog(owner, title);
    dialog.setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::ShowDirsOnly);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::Directory);
    return firstChosen(dialog);
}
