#include "ui/platform/qt_file_dialogs.h"

#include "core/launch/selection_text.h"
#include "core/product.h"
#include "ui/platform/file_chooser_dialog.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>

namespace {

// The save command writes a list under the chosen name with ".orvl" added when the name does not
// end with it. Names without any extension get it from the default suffix; a name with another
// extension gets it typed on here, so the dialog's own replace question is about the file that
// will really be written.
class ListSaveDialog : public QFileDialog
{
public:
    explicit ListSaveDialog(QWidget *owner)
        : QFileDialog(owner, QString(), QString(),
                      Product::kListExtension + QStringLiteral(" (*") + Product::kListExtension + u')')
    {
        setOption(QFileDialog::DontUseNativeDialog);
        setAcceptMode(QFileDialog::AcceptSave);
        setFileMode(QFileDialog::AnyFile);
        setDefaultSuffix(Product::kListExtension.sliced(1));
    }

protected:
    void accept() override
    {
        const QString chosen = selectedFiles().value(0);
        if (!chosen.isEmpty() && !chosen.endsWith(Product::kListExtension) && !QFileInfo(chosen).isDir()) {
            const QString written = chosen + Product::kListExtension;
            // Also drops the file picked in the list, which would stand before the name typed.
            selectFile(written);
            if (auto *nameEdit = findChild<QLineEdit *>(QStringLiteral("fileNameEdit")))
                nameEdit->setText(QFileInfo(written).fileName());
        }
        QFileDialog::accept();
    }
};

QString firstChosen(QFileDialog &dialog)
{
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return QDir::toNativeSeparators(dialog.selectedFiles().value(0));
}

} // namespace

QString QtFileDialogs::openListFile()
{
    QFileDialog dialog(m_owner, QStringLiteral("Open Saved File"), QString(),
                       QStringLiteral("Saved File (*") + Product::kListExtension + u')');
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::AnyFile);
    return firstChosen(dialog);
}

QString QtFileDialogs::saveListFile()
{
    ListSaveDialog dialog(m_owner);
    if (!m_lastSaveName.isEmpty())
        dialog.selectFile(QDir::fromNativeSeparators(m_lastSaveName));
    const QString name = firstChosen(dialog);
    if (!name.isEmpty())
        m_lastSaveName = name;
    return name;
}

QString QtFileDialogs::chooseFiles()
{
    FileChooserDialog dialog(m_owner);
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return selectionTextFor(dialog.chosenFiles());
}

QString QtFileDialogs::chooseFolder(const QString &title)
{
    QFileDialog dialog(m_owner, title);
    dialog.setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::ShowDirsOnly);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::Directory);
    return firstChosen(dialog);
}
