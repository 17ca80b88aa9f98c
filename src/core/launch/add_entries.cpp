#include "core/launch/add_entries.h"

#include "core/launch/append_entries.h"
#include "core/launch/selection_text.h"
#include "core/platform/file_dialogs.h"
#include "core/platform/message_box.h"

#include <QDir>
#include <QFileInfo>

namespace {

// A list file holds one entry per line, so such a name could not be saved and read back.
bool holdsLineBreak(const QString &name)
{
    return name.contains(QLatin1Char('\n')) || name.contains(QLatin1Char('\r'));
}

// Shows where the line breaks are, since the message box would break the line there.
QString shownName(QString name)
{
    name.replace(QLatin1String("\r\n"), QStringLiteral("\u21b5"));
    name.replace(QLatin1Char('\r'), QChar(0x21b5));
    name.replace(QLatin1Char('\n'), QChar(0x21b5));
    return name;
}

// The add-folder command reports a failure by number and description.
constexpr int kBadFolderNameError = 52;

} // namespace

void addChosenFiles(QWidget *owner, FileDialogs &dialogs, LaunchListModel &list, MessageBox &messages)
{
    const QString selection = dialogs.chooseFiles(owner);
    if (selection.isEmpty())
        return;

    QStringList paths;
    QStringList leftOut;
    const int count = countSelectedFiles(selection);
    for (int i = 1; i <= count; ++i) {
        const QString path = QDir::toNativeSeparators(selectedFilePath(selection, i));
        if (!QFileInfo(path).isFile())
            continue;
        if (holdsLineBreak(path))
            leftOut.append(shownName(path));
        else
            paths.append(path);
    }

    appendEntries(list, paths, messages, owner);
    if (!leftOut.isEmpty())
        messages.show(owner,
                      QStringLiteral("A list file holds one entry per line, so these names, which hold a "
                                     "line break (shown as \u21b5), were not added:\n\n%1")
                          .arg(leftOut.join(QLatin1Char('\n'))));
}

void addChosenFolder(QWidget *owner, FileDialogs &dialogs, LaunchListModel &list, MessageBox &messages)
{
    const QString folder = dialogs.chooseFolder(owner, QStringLiteral("Select folder"));
    if (folder.isEmpty())
        return;
    if (holdsLineBreak(folder)) {
        messages.show(owner,
                      QStringLiteral("%1\nThe folder name holds a line break, which a list file cannot "
                                     "keep, so it was not added: %2")
                          .arg(QString::number(kBadFolderNameError), shownName(folder)));
        return;
    }
    appendEntries(list, {folder}, messages, owner);
}
