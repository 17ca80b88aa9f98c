/*
 * Two commands ask FileDialogs for names and pass them to appendEntries, which adds them to the
 * list and reports through MessageBox. Chosen files are picked out of the selection one by one and
 * kept only when they are files. A chosen folder is first checked to fit on one line; if it does
 * not, it is refused with a numbered message.
 */
#include "ui/add_entries.h"

#include "core/launch/append_entries.h"
#include "core/launch/launch_list_model.h"
#include "core/launch/selection_text.h"
#include "core/platform/file_dialogs.h"
#include "core/platform/message_box.h"
#include "core/platform/one_line_text.h"

#include <QDir>
#include <QFileInfo>

namespace {

// The add-folder command reports a failure by number and description.
constexpr int kBadFolderNameError = 52;

} // namespace

void addChosenFiles(FileDialogs &dialogs, LaunchListModel &list, MessageBox &messages)
{
    const QString selection = dialogs.chooseFiles();
    if (selection.isEmpty())
        return;

    QStringList paths;
    const int count = countSelectedFiles(selection);
    // The selection is indexed from 1 through count inclusive.
    for (int i = 1; i <= count; ++i) {
        // Separators are made native before the file check, so the entry added uses the platform's
        // form.
        const QString path = QDir::toNativeSeparators(selectedFilePath(selection, i));
        if (QFileInfo(path).isFile())
            paths.append(path);
    }
    appendEntries(list, paths, messages);
}

void addChosenFolder(FileDialogs &dialogs, LaunchListModel &list, MessageBox &messages)
{
    const QString folder = dialogs.chooseFolder(QStringLiteral("Select folder"));
    if (folder.isEmpty())
        return;
    // A list file holds one entry per line, and writeListFile would refuse the whole list over one
    // such name.
    if (!fitsOnOneLine(folder)) {
        // The message opens with the number 52 on a line of its own. The folder name is then shown
        // on one line.
        messages.show(QStringLiteral("%1\nThe folder name holds a line break or a NUL character, "
                                     "which a list file cannot keep, so it was not added: %2")
                          .arg(QString::number(kBadFolderNameError), shownOnOneLine(folder)));
        return;
    }
    appendEntries(list, {folder}, messages);
}
